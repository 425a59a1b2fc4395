#pragma once
// How much text one paste or one separator conversion may bring into an edit box, so that
// the box holds at most 40 bytes of memory a pasted byte above what it held, and the wait
// stays within seconds. A line costs a box about 150 to 180 bytes (the document's block, its
// fragments, an undo step) and a character about 7: past FreeLineBreaks line breaks, a text
// must hold MinAverageLineCharacters characters a line on average (its line break
// included). A line on screen is shaped whole, at 42 to 46 bytes a character while it is
// laid out or its caret drawn: MaxLineCharacters keeps what that adds beyond 40 bytes a
// byte to about 16 MB, as the free line breaks keep theirs to 2 MB, and still takes a
// spreadsheet row of 150,000 codes.

#include <cstdint>
#include <string_view>

#include "core/text.h"

namespace kt {

struct TextSize {
    std::int64_t characters = 0;
    std::int64_t lineBreaks = 0;
    std::int64_t longestLine = 0;  // in characters, its line break left out
};

inline constexpr std::int64_t MaxTextCharacters = 15'000'000;
inline constexpr std::int64_t MaxTextLineBreaks = 1'000'000;
inline constexpr std::int64_t MaxLineCharacters = 2'500'000;
inline constexpr std::int64_t FreeLineBreaks = 10'000;
inline constexpr std::int64_t MinAverageLineCharacters = 6;

bool boxTakes(TextSize size);

// The characters of text as a box counts them (a code page 936 pair is one, CR LF two), its
// line breaks (CR LF, a lone CR or LF) and its longest line.
TextSize textSizeOf(std::string_view text);

// 粘贴的文本过长：一次最多粘贴15000000个字符、1000000行，一行最多2500000个字符；
// 超过10000行时平均每行至少6个字符
Text pasteTooLargeMessage();
// 转换后的文本过长：最多15000000个字符、1000000行，一行最多2500000个字符；
// 超过10000行时平均每行至少6个字符
Text conversionTooLargeMessage();

}  // namespace kt
