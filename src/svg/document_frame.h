#pragma once
// What stands around the groups of a document: a root that carries the document's physical
// size, the style the groups refer to, and one group that makes a unit of the groups one
// point. Programs that paste a document take its root's children and read their units as
// CSS pixels, ignoring the root's size; the scaling group keeps the size in their hands too.

#include <string_view>

#include "core/text.h"
#include "svg/barcode_group.h"

namespace kt {

// Where a document's groups lie: rows 1 to lastRow, or all at the stacked place.
struct DocumentExtent {
    bool stacked = false;
    int lastRow = 1;  // the last row that holds a code; a list without codes frames one row
};

// The nominal size: one unit of the groups is one point, a module 0.94 pt = 0.3316 mm.
inline constexpr double NominalMagnification = 1.0;

// The colour of bars and digits unless asked otherwise: a placeholder spot colour, which a
// scanner's red light barely tells from the paper; prepress prints the spot in a dark ink.
inline constexpr std::string_view DefaultInk = "#E60012";

// What one row's group covers, light margins included, in the groups' units: x as the groups
// place it, y from the row's bar tops down.
struct GroupBounds {
    double left;
    double right;
    double top;
    double bottom;
};

// An EAN-13 group of the window's.
extern const GroupBounds Ean13GroupBounds;

// The head of a document whose groups lie in extent, drawn at magnification times the
// nominal size, its bars and digits in ink ("#RRGGBB"). Its viewBox spans every row plus the
// quiet zones left and right of the bars. The groups never name the colour: only the head
// does, so every group keeps its bytes whatever the ink. Their digits are text in the
// style's face, or outlines that the head's <defs> holds.
Text documentHead(DocumentExtent extent, double magnification = NominalMagnification,
                  std::string_view ink = DefaultInk, DigitForm digits = DigitForm::Text);

// The same for groups that each cover bounds.
Text documentHead(DocumentExtent extent, double magnification, const GroupBounds& bounds,
                  std::string_view ink = DefaultInk, DigitForm digits = DigitForm::Text);

// Closes the scaling group and the root.
inline constexpr std::string_view DocumentTail = "</g></svg>";

}  // namespace kt
