#include <gtest/gtest.h>

#include "commands/text_size.h"

namespace kt {
namespace {

// Characters as a box counts them, line breaks as it makes them, and the longest line
// without its line break.
TEST(TextSize, CountsCharactersAndLinesAsABoxDoes)
{
    const struct {
        const char* text;
        std::int64_t characters;
        std::int64_t lineBreaks;
        std::int64_t longestLine;
    } cases[] = {
        {"", 0, 0, 0},
        {"12\r\n345", 7, 1, 3},
        {"123\r\n45", 7, 1, 3},
        {"1\r\r\n\n", 5, 3, 1},
        {"1\r22\n", 5, 2, 2},
        {"\xD6\xD0\xCE\xC4", 2, 0, 2},       // two pairs
        {"\xD6\r\n", 3, 1, 1},               // a lead byte never pairs with a line break
        {"1\xD6", 2, 0, 2},                  // nor with nothing
        {"\xD6" "a\xD6" "b\n1", 4, 1, 2},    // any other byte after a lead byte is its pair
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextSize size = textSizeOf(c.text);
        EXPECT_EQ(size.characters, c.characters);
        EXPECT_EQ(size.lineBreaks, c.lineBreaks);
        EXPECT_EQ(size.longestLine, c.longestLine);
    }
}

TEST(TextSize, ABoxTakesUpToItsLimits)
{
    const struct {
        TextSize size;
        bool taken;
    } cases[] = {
        {{MaxTextCharacters, 6, MaxLineCharacters}, true},
        {{MaxTextCharacters + 1, 6, MaxLineCharacters}, false},
        {{MaxLineCharacters + 1, 0, MaxLineCharacters + 1}, false},
        {{MaxTextLineBreaks * MinAverageLineCharacters, MaxTextLineBreaks, 5}, true},
        {{MaxTextCharacters, MaxTextLineBreaks + 1, 14}, false},
        {{FreeLineBreaks, FreeLineBreaks, 0}, true},
        {{(FreeLineBreaks + 1) * MinAverageLineCharacters, FreeLineBreaks + 1, 5}, true},
        {{(FreeLineBreaks + 1) * MinAverageLineCharacters - 1, FreeLineBreaks + 1, 5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.characters << " " << c.size.lineBreaks);
        EXPECT_EQ(boxTakes(c.size), c.taken);
    }
}

}  // namespace
}  // namespace kt
