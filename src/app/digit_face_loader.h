#pragma once
// The preview's digits are set in the same face as the documents'. The package installs the
// stand-in face; a program run from its build tree loads the one it was built with.

namespace kt {

// Makes the stand-in digit face known to the application when the desktop lacks it.
void loadDigitFace();

}  // namespace kt
