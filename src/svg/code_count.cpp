#include "svg/code_count.h"

#include "core/text.h"

namespace kt {

std::size_t countCodes(std::string_view listText)
{
    const Text list = removeSpaces(listText);
    const std::string_view t = list;
    std::size_t codes = 0;
    std::size_t lineStart = 0;
    std::size_t i = 0;
    // Steps as splitting does: a byte of 0x80 or above takes the next byte with it.
    while (i + 2 <= t.size()) {
        if (t[i] == '\r' && t[i + 1] == '\n') {
            codes += i > lineStart ? 1 : 0;
            i += 2;
            lineStart = i;
        } else {
            i += static_cast<unsigned char>(t[i]) >= 0x80 ? 2 : 1;
        }
    }
    return codes + (lineStart < t.size() ? 1 : 0);
}

}  // namespace kt
