#include "app/long_text_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/document_text.h"
#include "app/line_layout.h"
#include "app/wait_cursor.h"
#include "codepage/system_text.h"
#include "commands/text_size.h"

namespace kt {

namespace {

const QString PlainText = QStringLiteral("text/plain");

// The keys whose work grows with the text.
bool isLongKey(const QKeyEvent& event)
{
    for (const QKeySequence::StandardKey key :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::SelectAll,
          QKeySequence::Undo, QKeySequence::Redo}) {
        if (event.matches(key))
            return true;
    }
    return false;
}

bool takesSelection(const QKeyEvent& event)
{
    return event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Cut);
}

// The selection's plain text, read from the box only when another program asks for it: a
// selection of a million lines costs nothing until then.
class SelectionOffer final : public QMimeData {
public:
    explicit SelectionOffer(const QTextCursor& selection)
        : selection_(selection)
    {
    }

    QStringList formats() const override { return {PlainText}; }
    bool hasFormat(const QString& type) const override { return type == PlainText; }

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override
    {
        if (type != PlainText || selection_.isNull())
            return {};
        QString text = selection_.selectedText();
        text.replace(QChar::ParagraphSeparator, u'\n');
        return text;
    }

private:
    QTextCursor selection_;  // follows the box's edits until it is read
};

// The size of text as a box takes it: every LF, lone CR, paragraph separator or frame mark
// starts a block.
TextSize sizeOf(const QString& text)
{
    TextSize size{text.size(), 0, 0};
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (text[i].unicode()) {
        case u'\r':
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                break;  // CR LF at its LF
            [[fallthrough]];
        case u'\n':
        case QChar::ParagraphSeparator:
        case 0xFDD0:  // beginning of frame
        case 0xFDD1:  // end of frame
            ++size.lineBreaks;
            break;
        default:
            continue;
        }
        size.longestLine = std::max<std::int64_t>(size.longestLine, i - lineStart);
        lineStart = i + 1;
    }
    size.longestLine = std::max<std::int64_t>(size.longestLine, text.size() - lineStart);
    return size;
}

}  // namespace

LongTextEdit::LongTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    // A document of its own, laid out without Qt's search for the widest line.
    auto* document = new QTextDocument(this);
    document->setDefaultFont(font());
    document->setDocumentLayout(new LineLayout(document));
    setDocument(document);
    document->documentLayout()->setPaintDevice(viewport());
}

QMimeData* LongTextEdit::selectionOffer() const
{
    return new SelectionOffer(textCursor());
}

void LongTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (!isLongKey(*event)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const WaitCursor wait;
    takingSelection_ = takesSelection(*event);
    QPlainTextEdit::keyPressEvent(event);
    takingSelection_ = false;
}

void LongTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->globalPos()));
    // The menu closes before its chosen action runs; from then on the box works. Its actions
    // carry Qt's names for them.
    std::optional<WaitCursor> wait;
    connect(menu.get(), &QMenu::aboutToHide, this, [this, &wait, &menu] {
        const QAction* chosen = menu->activeAction();
        if (!chosen)
            return;
        wait.emplace();
        takingSelection_ = chosen->objectName() == u"edit-copy"
                           || chosen->objectName() == u"edit-cut";
    });
    {
        const WaitCursorPause pause;
        menu->exec(event->globalPos());
    }
    takingSelection_ = false;
}

void LongTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    const WaitCursor wait;
    const QString text = source->text();
    if (!boxTakes(sizeOf(text))) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("错误！"),
                        fromSystemText(pasteTooLargeMessage()), QMessageBox::Ok, window());
        const WaitCursorPause pause;
        box.exec();
        return;
    }
    pastePlainText(*this, text);
}

QMimeData* LongTextEdit::createMimeDataFromSelection() const
{
    if (takingSelection_)
        return QPlainTextEdit::createMimeDataFromSelection();
    return selectionOffer();
}

}  // namespace kt
