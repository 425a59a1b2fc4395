#pragma once
// A multi-line box that may hold a million lines: the code list and the separator window's
// source box. What the box does at that size in one go (paste, cut, select all, undo, redo,
// and the same from its context menu) shows the wait cursor; a paste larger than the box
// takes in reasonable time and memory (boxTakes) is refused before anything changes; and
// selecting text offers it to other programs (the X primary selection) without copying it
// until one asks.

#include <QPlainTextEdit>

namespace kt {

class LongTextEdit : public QPlainTextEdit {
public:
    explicit LongTextEdit(QWidget* parent);

    // What selecting text offers other programs: the plain text, made when it is asked for.
    QMimeData* selectionOffer() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    // Set while the user copies, cuts or drags: then the data is taken at once, as it is.
    bool takingSelection_ = false;
};

}  // namespace kt
