#pragma once
// The one rule every path applies to a line of a code list before it makes a code of it.

#include <string_view>

#include "core/symbol.h"
#include "core/text.h"

namespace kt {

// Whether a code line, spaces removed, has the characters of a whole body; a double-byte
// character counts as one, as the list box counts it. A shorter line makes no code.
inline bool holdsBody(std::string_view codeLine)
{
    return textLength(codeLine) >= Ean13.bodyLength;
}

}  // namespace kt
