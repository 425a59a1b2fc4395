#pragma once

#include <cstddef>
#include <string_view>

namespace kt {

// How many codes a code list text gives a document: its lines, split at CR LF once spaces
// are removed, that are not empty. Counted without splitting the list, so that a list too
// long for a document is refused at once.
std::size_t countCodes(std::string_view listText);

}  // namespace kt
