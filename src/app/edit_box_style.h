#pragma once

class QPlainTextEdit;
class QWidget;

namespace kt {

// Black on white; the selection shows only while the box has the focus.
void paintAsEditBox(QWidget& edit);

// Long lines wrap at the right edge, between any two characters. Wrapping at word boundaries
// first costs time in the square of a line's length where a line offers none (codes joined
// by commas): the layout looks for a boundary through the rest of the line for every row.
void wrapAtRightEdge(QPlainTextEdit& edit);

}  // namespace kt
