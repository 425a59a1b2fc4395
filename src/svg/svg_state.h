#pragma once
// What outlives one copy command: the last document built, and whether its list was empty.
// The window owns one and hands it to the copy and save commands; the save command reads it.

#include "core/text.h"

namespace kt {

struct SvgState {
    Text svgDocument;
    bool emptyListFlag = false;
};

// Gives the document's memory back, as the window does on exit.
void releaseSvgDocument(SvgState& state);

}  // namespace kt
