#pragma once
// The layout of a box that may hold a million lines. Qt's plain-text layout keeps track of
// its widest line; when that line is laid out again narrower (with a document margin other
// than Qt's default, every time it is laid out again) it measures every block of the
// document anew, which gives each block a layout object of about 300 bytes: a paste of a
// million lines costs 300 MB more, and typing in that line goes through every block. A box
// that wraps at its width has no use for its widest line, so this layout lays out each block
// as Qt's does, without that search.

#include <QPlainTextDocumentLayout>

namespace kt {

class LineLayout final : public QPlainTextDocumentLayout {
public:
    explicit LineLayout(QTextDocument* document);

    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    void layOut(const QTextBlock& block) const;
    // Tells the views that the document's line count changed, once: a view that adjusts to
    // it lays blocks out, which must not tell it again while it does.
    void sizeChanged() const;

    int blockCount_ = 1;
    mutable bool tellingSize_ = false;
};

}  // namespace kt
