#include "app/line_layout.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <climits>
#include <cmath>

namespace kt {

LineLayout::LineLayout(QTextDocument* document)
    : QPlainTextDocumentLayout(document)
{
}

QRectF LineLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (block.isValid() && block.layout()->lineCount() == 0)
        layOut(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void LineLayout::layOut(const QTextBlock& block) const
{
    QTextDocument& document = *this->document();
    const qreal margin = document.documentMargin();
    const QTextOption option = document.defaultTextOption();
    QTextLayout& layout = *block.layout();
    layout.setTextOption(option);

    qreal lineWidth = frameBoundingRect(nullptr).width();  // the view's width; 0 before it has one
    if (lineWidth <= 0)
        lineWidth = INT_MAX;
    lineWidth -= 2 * margin;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        lineWidth -= QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));

    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0)
            height += std::ceil(line.leading());
    }
    layout.endLayout();

    const int lines = document.lineCount();
    QTextBlock(block).setLineCount(block.isVisible() ? layout.lineCount() : 0);
    if (document.lineCount() != lines)
        sizeChanged();
}

void LineLayout::sizeChanged() const
{
    if (tellingSize_)
        return;
    tellingSize_ = true;
    emit const_cast<LineLayout*>(this)->documentSizeChanged(documentSize());
    tellingSize_ = false;
}

void LineLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    const QTextDocument& document = *this->document();
    const int blockCount = document.blockCount();
    const QTextBlock first = document.findBlock(from);
    const QTextBlock last = document.findBlock(std::max(0, from + charsRemoved + charsAdded - 1));

    bool visibilityChanged = false;
    if (first == last && blockCount == blockCount_) {
        // Typing within a line: that line alone is laid out again.
        if (first.isValid() && first.length()) {
            const qreal before = blockBoundingRect(first).height();
            layOut(first);
            if (blockBoundingRect(first).height() == before) {
                emit updateBlock(first);
                return;
            }
        }
    } else {
        for (QTextBlock block = first; block.isValid(); block = block.next()) {
            block.clearLayout();
            if (block.isVisible() ? block.lineCount() == 0 : block.lineCount() > 0) {
                visibilityChanged = true;
                block.setLineCount(block.isVisible() ? 1 : 0);
            }
            if (block == last)
                break;
        }
    }

    if (blockCount != blockCount_ || visibilityChanged) {
        const bool oneAddedAtEnd =
            blockCount - blockCount_ == 1 && last.blockNumber() == blockCount - 1;
        blockCount_ = blockCount;
        sizeChanged();
        if (oneAddedAtEnd) {
            for (QTextBlock block = first;; block = block.next()) {
                emit updateBlock(block);
                if (block == last)
                    return;
            }
        }
    }
    emit update(QRectF(0., -document.documentMargin(), 1e9, 1e9));
}

}  // namespace kt
