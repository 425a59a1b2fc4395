#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

#include "app/preview_canvas.h"
#include "app/qt_colour.h"
#include "app/qt_toolkit.h"
#include "codepage/system_text.h"

namespace kt {

namespace {

const Text LineBreak = "\r\n";

// Faces of 32 bytes or more do not fit a font request; such a name, like none at all, gets the
// system's default face.
constexpr std::size_t FaceNameLimit = 32;

PreviewCanvas& canvasOf(const QtToolkit& ui)
{
    return *qobject_cast<PreviewCanvas*>(ui.widget(Control::PreviewCanvas));
}

// The bytes that a block contributes to the edit box's text: what the whole text gives, with
// a line separator inside the block read as a line break as well.
Text blockText(const QString& text)
{
    QString plain = text;
    plain.replace(QChar::Nbsp, u' ');
    plain.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return toSystemText(plain);
}

struct CaretInDocument {
    const QTextDocument* document = nullptr;
    int position = 0;  // the start of the selection
};

CaretInDocument caretInDocument(QWidget* edit)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(edit))
        return {plain->document(), plain->textCursor().selectionStart()};
    return {};
}

}  // namespace

// The rules about the caret's line search back for LF and CR, and forward for CR. A line
// break is never the second byte of a pair, so a walk is back in step at the start of every
// line: the caret's block suffices, led by the line break before it.
TextAroundCaret QtToolkit::editTextAroundCaret(Control edit)
{
    const CaretInDocument caret = caretInDocument(widget(edit));
    if (!caret.document)
        return {editText(edit), caretOffset(edit)};

    const QTextBlock caretBlock = caret.document->findBlock(caret.position);
    const QString caretBlockText = caretBlock.text();
    const int column = caret.position - caretBlock.position();
    Text window;
    if (caretBlock.previous().isValid())
        window = LineBreak;
    window += blockText(caretBlockText.left(column));
    const int caretInWindow = static_cast<int>(window.size());
    window += blockText(caretBlockText.mid(column));
    return {std::move(window), caretInWindow};
}

void QtToolkit::clearCanvas()
{
    canvasOf(*this).clear();
}

void QtToolkit::setCanvasFillColour(Colour colour)
{
    canvasOf(*this).setFillColour(toQColor(colour));
}

void QtToolkit::fillCanvasRect(int x1, int y1, int x2, int y2)
{
    canvasOf(*this).fillRect(x1, y1, x2, y2);
}

void QtToolkit::setCanvasFont(const Text& face, int points)
{
    PreviewCanvas& canvas = canvasOf(*this);
    const QString name = face.empty() || face.size() >= FaceNameLimit
                             ? QStringLiteral("宋体")
                             : fromSystemText(face);
    const long pixels = std::lround(points * canvas.logicalDpiY() / 72.0);
    canvas.setTextFont(name, static_cast<int>(pixels));
}

void QtToolkit::setCanvasTextColour(Colour colour)
{
    canvasOf(*this).setTextColour(toQColor(colour));
}

void QtToolkit::writeCanvasText(int x, int y, const Text& text)
{
    canvasOf(*this).writeText(x, y, fromSystemText(text));
}

}  // namespace kt
