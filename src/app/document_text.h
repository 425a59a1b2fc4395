#pragma once
// Setting and inserting the text of a multi-line box at the cost of what changes, so that a
// list of a million lines is not rebuilt for a block added at its end.

#include <QString>

class QMimeData;
class QPlainTextEdit;

namespace kt {

// Leaves the box as setPlainText(text) would: the same blocks, the caret at the start, the
// view at the top and no undo history. When most of the old text stays, only the stretch
// that differs is replaced.
void setDocumentText(QPlainTextEdit& box, const QString& text);

// Inserts text at the caret, replacing the selection, as one undo step: what a paste of plain
// text does, without the copy of a whole second document that Qt's own paste makes.
void pastePlainText(QPlainTextEdit& box, const QString& text);

}  // namespace kt
