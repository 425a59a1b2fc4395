#include "commands/text_size.h"

#include <algorithm>

namespace kt {

namespace {

// 粘贴的文本过长：一次最多粘贴
constexpr char PasteHead[] = "\xD5\xB3\xCC\xF9\xB5\xC4\xCE\xC4\xB1\xBE\xB9\xFD\xB3\xA4\xA3\xBA"
                             "\xD2\xBB\xB4\xCE\xD7\xEE\xB6\xE0\xD5\xB3\xCC\xF9";
// 转换后的文本过长：最多
constexpr char ConversionHead[] =
    "\xD7\xAA\xBB\xBB\xBA\xF3\xB5\xC4\xCE\xC4\xB1\xBE\xB9\xFD\xB3\xA4\xA3\xBA\xD7\xEE\xB6\xE0";
// 个字符、
constexpr char CharactersAnd[] = "\xB8\xF6\xD7\xD6\xB7\xFB\xA1\xA2";
// 行，一行最多
constexpr char LinesLongest[] = "\xD0\xD0\xA3\xAC\xD2\xBB\xD0\xD0\xD7\xEE\xB6\xE0";
// 个字符；超过
constexpr char CharactersBeyond[] = "\xB8\xF6\xD7\xD6\xB7\xFB\xA3\xBB\xB3\xAC\xB9\xFD";
// 行时平均每行至少
constexpr char LinesAverage[] = "\xD0\xD0\xCA\xB1\xC6\xBD\xBE\xF9\xC3\xBF\xD0\xD0\xD6\xC1\xC9\xD9";
// 个字符
constexpr char Characters[] = "\xB8\xF6\xD7\xD6\xB7\xFB";

Text numberText(std::int64_t n)
{
    return std::to_string(n);
}

// 15000000个字符、1000000行，一行最多2500000个字符；超过10000行时平均每行至少6个字符
Text rule()
{
    return joinTexts({numberText(MaxTextCharacters), CharactersAnd,
                      numberText(MaxTextLineBreaks), LinesLongest, numberText(MaxLineCharacters),
                      CharactersBeyond, numberText(FreeLineBreaks), LinesAverage,
                      numberText(MinAverageLineCharacters), Characters});
}

}  // namespace

bool boxTakes(TextSize size)
{
    return size.characters <= MaxTextCharacters && size.lineBreaks <= MaxTextLineBreaks
           && size.longestLine <= MaxLineCharacters
           && (size.lineBreaks <= FreeLineBreaks
               || size.characters >= MinAverageLineCharacters * size.lineBreaks);
}

TextSize textSizeOf(std::string_view text)
{
    TextSize size;
    std::int64_t lineStart = 0;  // in characters
    for (std::size_t i = 0; i < text.size(); ++i, ++size.characters) {
        const char c = text[i];
        const bool last = i + 1 == text.size();
        const bool beforeBreak = !last && (text[i + 1] == '\r' || text[i + 1] == '\n');
        if (c == '\n' || c == '\r') {
            size.longestLine = std::max(size.longestLine, size.characters - lineStart);
            lineStart = size.characters + 1;
            if (c == '\n' || last || text[i + 1] != '\n')
                ++size.lineBreaks;  // CR LF at its LF
        } else if (static_cast<unsigned char>(c) >= 0x80 && !last && !beforeBreak) {
            ++i;  // a pair
        }
    }
    size.longestLine = std::max(size.longestLine, size.characters - lineStart);
    return size;
}

Text pasteTooLargeMessage()
{
    return PasteHead + rule();
}

Text conversionTooLargeMessage()
{
    return ConversionHead + rule();
}

}  // namespace kt
