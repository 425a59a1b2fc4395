#pragma once

#include <cstddef>
#include <string_view>

namespace kt {

// The code lines of a code list text: its lines, split at CR LF once spaces are removed, that
// are not empty.
struct CodeLines {
    std::size_t count = 0;
    int lastRow = 0;  // 1-based line number of the last of them; 0 when there is none
};

// Found without splitting the list, so that a list too long for a document is refused at once.
CodeLines findCodeLines(std::string_view listText);

}  // namespace kt
