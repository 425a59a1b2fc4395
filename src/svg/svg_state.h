#pragma once
// What outlives one copy command: the last document built, whether its list was empty, and
// the print settings that copy and save draw with. The window owns one and hands it to the
// copy, save and print settings commands.

#include "core/text.h"
#include "svg/print_controls.h"

namespace kt {

struct SvgState {
    Text svgDocument;
    bool emptyListFlag = false;
    // Last while the program runs; every start has the defaults.
    PrintControls printControls;
};

// Gives the document's memory back, as the window does on exit.
void releaseSvgDocument(SvgState& state);

}  // namespace kt
