#pragma once

#include "toolkit/toolkit.h"

namespace kt {

// Opens SeparatorWindow and returns once it has closed.
void openSeparatorWindow(Toolkit& ui);

// Puts SourceTextEdit into CodeListEdit with every SeparatorEdit text turned into a line
// break, then closes SeparatorWindow; a result larger than a box takes (boxTakes) is refused
// with a message, the list unchanged and the window open.
void convertSeparators(Toolkit& ui);

}  // namespace kt
