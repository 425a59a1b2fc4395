#include "app/document_text.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace kt {

namespace {

constexpr char16_t BlockBreak = QChar::ParagraphSeparator;

// The text as the document would hold it after inserting it: every break that starts a block
// (LF, CR, CR LF, a paragraph separator, a frame mark) becomes one paragraph separator, as in
// the document's raw text.
QString toRawText(const QString& text)
{
    QString raw;
    raw.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'\r':
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            [[fallthrough]];
        case u'\n':
        case 0xFDD0:  // beginning of frame
        case 0xFDD1:  // end of frame
            raw += QChar(BlockBreak);
            break;
        default:
            raw += QChar(c);
        }
    }
    return raw;
}

}  // namespace

void setDocumentText(QPlainTextEdit& box, const QString& text)
{
    QTextDocument& document = *box.document();
    const QString before = document.toRawText();
    const QString after = toRawText(text);

    const qsizetype shorter = std::min(before.size(), after.size());
    const qsizetype head =
        std::mismatch(before.begin(), before.begin() + shorter, after.begin()).first
        - before.begin();
    const qsizetype tail =
        std::mismatch(before.rbegin(), before.rend() - head, after.rbegin(),
                      after.rend() - head)
            .first
        - before.rbegin();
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
    cursor.insertText(after.sliced(head, after.size() - head - tail));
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
