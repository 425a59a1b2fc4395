#include "svg/code_count.h"

#include "core/text.h"

namespace kt {

CodeLines findCodeLines(std::string_view listText)
{
    const Text list = removeSpaces(listText);
    const std::string_view t = list;
    CodeLines found;
    int row = 1;
    std::size_t lineStart = 0;
    const auto endLine = [&](std::size_t lineEnd) {
        if (lineEnd > lineStart) {
            ++found.count;
            found.lastRow = row;
        }
    };
    std::size_t i = 0;
    // Steps as splitting does: a byte of 0x80 or above takes the next byte with it.
    while (i + 2 <= t.size()) {
        if (t[i] == '\r' && t[i + 1] == '\n') {
            endLine(i);
            ++row;
            i += 2;
            lineStart = i;
        } else {
            i += static_cast<unsigned char>(t[i]) >= 0x80 ? 2 : 1;
        }
    }
    endLine(t.size());
    return found;
}

}  // namespace kt
