#pragma once

#include "toolkit/toolkit.h"

namespace kt {

// Empties CodeListEdit and nothing else: the preview and the last document stay.
void clearCodeList(Toolkit& ui);

}  // namespace kt
