#pragma once
// How much text one paste or one separator conversion may bring into an edit box. A line
// costs a box about 150 to 180 bytes (the document's block, its fragments, an undo step) and
// a character about 7, so a paste of more than FreeLineBreaks line breaks must hold at least
// MinLineCharacters characters a line on average (its line break included) for the box to
// hold at most 40 bytes a pasted byte; the first FreeLineBreaks cost at most 2 MB whatever
// they hold. The character and line limits keep the wait within seconds.

#include <cstdint>
#include <string_view>

#include "core/text.h"

namespace kt {

struct TextSize {
    std::int64_t characters = 0;
    std::int64_t lineBreaks = 0;
};

inline constexpr std::int64_t MaxTextCharacters = 15'000'000;
inline constexpr std::int64_t MaxTextLineBreaks = 1'000'000;
inline constexpr std::int64_t FreeLineBreaks = 10'000;
inline constexpr std::int64_t MinLineCharacters = 6;

bool boxTakes(TextSize size);

// The characters of text as a box counts them (a code page 936 pair is one, CR LF two) and
// its line breaks (CR LF, a lone CR or LF).
TextSize textSizeOf(std::string_view text);

// 粘贴的文本过长：一次最多粘贴15000000个字符、1000000行；超过10000行时平均每行至少6个字符
Text pasteTooLargeMessage();
// 转换后的文本过长：最多15000000个字符、1000000行；超过10000行时平均每行至少6个字符
Text conversionTooLargeMessage();

}  // namespace kt
