#pragma once
// Controls for print that the command line offers beyond the window: the size the document
// is printed at, bars narrowed for a press's ink spread, the quiet zone mark, the ink, and
// digits drawn as outlines.

#include <optional>
#include <string_view>

#include "core/text.h"
#include "svg/barcode_group.h"
#include "svg/document_frame.h"

namespace kt {

struct PrintControls {
    double magnification = 100;  // percent of the nominal size
    double barReductionMm = 0;   // at the printed size
    bool quietZoneMark = false;
    Text ink = Text(DefaultInk);  // "#RRGGBB", upper case
    // Outlines for a printer or a program without the digit face.
    DigitForm digits = DigitForm::Text;

    bool operator==(const PrintControls&) const = default;
};

// "#RRGGBB" in upper case, from six hex digits after a '#' in either case; nothing otherwise.
std::optional<Text> inkColour(std::string_view text);

// A module printed at magnification: 0.94 pt at 100 %.
double moduleMm(double magnification);

// The reduction must leave every bar more than half of its narrowest width.
bool reductionFits(const PrintControls& controls);

// The groups' style for these controls: the reduction in units of the group.
GroupStyle groupStyle(const PrintControls& controls);

// A <desc> element that says what the document was made for, for prepress to audit.
Text printDescription(const PrintControls& controls);

// The head of a document in extent printed with controls; described, it says so in a <desc>.
Text printHead(DocumentExtent extent, const PrintControls& controls, bool described);

// head with element inserted as the first child of its root.
Text withFirstChild(std::string_view head, std::string_view element);

}  // namespace kt
