#include "svg/code_count.h"

#include <algorithm>

#include "core/text.h"

namespace kt {

CodeLines findCodeLines(std::string_view listText)
{
    const Text list = removeSpaces(listText);
    const std::string_view rest = list;
    CodeLines found;
    int row = 1;
    // No pair of bytes holds a line break, so every CR LF ends a line, as splitting finds.
    for (std::size_t lineStart = 0;; ++row) {
        const std::size_t lineEnd = std::min(rest.find("\r\n", lineStart), rest.size());
        if (lineEnd > lineStart) {
            ++found.count;
            found.lastRow = row;
        }
        if (lineEnd == rest.size())
            return found;
        lineStart = lineEnd + 2;
    }
}

}  // namespace kt
