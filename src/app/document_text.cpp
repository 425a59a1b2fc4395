#include "app/document_text.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace kt {

namespace {

constexpr char16_t BlockBreak = QChar::ParagraphSeparator;

// Whether c starts a block when inserted: LF, CR, a paragraph separator or a frame mark (CR
// LF is one break, which only toRawText knows).
bool breaksBlock(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case BlockBreak:
    case 0xFDD0:  // beginning of frame
    case 0xFDD1:  // end of frame
        return true;
    default:
        return false;
    }
}

// Whether inserting c leaves raw, a character of the document's raw text.
bool becomes(QChar c, QChar raw)
{
    return c == raw || (raw == BlockBreak && breaksBlock(c));
}

// The text as the document would hold it after inserting it: every break that starts a block
// becomes one paragraph separator, as in the document's raw text.
QString toRawText(const QString& text)
{
    QString raw;
    raw.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        raw += breaksBlock(text[i]) ? QChar(BlockBreak) : text[i];
    }
    return raw;
}

}  // namespace

void setDocumentText(QPlainTextEdit& box, const QString& text)
{
    // Without CR LF each character of text stays one of the document's, so the text itself
    // is compared and inserted: a list of a million lines is not copied once more.
    if (text.contains(QStringLiteral("\r\n"))) {
        setDocumentText(box, toRawText(text));
        return;
    }
    QTextDocument& document = *box.document();
    const QString before = document.toRawText();

    const qsizetype shorter = std::min(before.size(), text.size());
    const qsizetype head =
        std::mismatch(text.begin(), text.begin() + shorter, before.begin(), becomes).first
        - text.begin();
    const qsizetype tail = std::mismatch(text.rbegin(), text.rend() - head, before.rbegin(),
                                         before.rend() - head, becomes)
                               .first
                           - text.rbegin();
    const qsizetype removed = before.size() - head - tail;
    // Removing costs about as much per line as inserting; past that, a fresh fill is cheaper.
    if (removed > head + tail) {
        box.setPlainText(text);
        return;
    }

    // Switching undo off leaves no entry for the change, and none before it that would no
    // longer fit the text.
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    cursor.setPosition(static_cast<int>(head));
    cursor.setPosition(static_cast<int>(head + removed), QTextCursor::KeepAnchor);
    cursor.insertText(head + tail == 0 ? text : text.sliced(head, text.size() - head - tail));
    document.setUndoRedoEnabled(true);
    box.setTextCursor(QTextCursor(&document));
    box.verticalScrollBar()->setValue(0);
}

void pastePlainText(QPlainTextEdit& box, const QString& text)
{
    QTextCursor cursor = box.textCursor();
    cursor.insertText(text);
    box.setTextCursor(cursor);
    box.ensureCursorVisible();
}

}  // namespace kt
