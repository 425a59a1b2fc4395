#include <gtest/gtest.h>

#include "commands/text_size.h"

namespace kt {
namespace {

// Characters as a box counts them and line breaks as it makes them.
TEST(TextSize, CountsCharactersAndLineBreaksAsABoxDoes)
{
    const struct {
        const char* text;
        std::int64_t characters;
        std::int64_t lineBreaks;
    } cases[] = {
        {"", 0, 0},
        {"12\r\n34", 6, 1},
        {"1\r\r\n\n", 5, 3},
        {"\xD6\xD0\xCE\xC4", 2, 0},        // two pairs
        {"\xD6\r\n", 3, 1},                // a lead byte never pairs with a line break
        {"1\xD6", 2, 0},                   // nor with nothing
        {"\xD6" "a\xD6" "b", 2, 0},        // any other byte after a lead byte is its pair
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextSize size = textSizeOf(c.text);
        EXPECT_EQ(size.characters, c.characters);
        EXPECT_EQ(size.lineBreaks, c.lineBreaks);
    }
}

TEST(TextSize, ABoxTakesUpToItsLimits)
{
    const struct {
        TextSize size;
        bool taken;
    } cases[] = {
        {{MaxTextCharacters, 0}, true},
        {{MaxTextCharacters + 1, 0}, false},
        {{MaxTextLineBreaks * MinLineCharacters, MaxTextLineBreaks}, true},
        {{MaxTextCharacters, MaxTextLineBreaks + 1}, false},
        {{FreeLineBreaks, FreeLineBreaks}, true},
        {{(FreeLineBreaks + 1) * MinLineCharacters, FreeLineBreaks + 1}, true},
        {{(FreeLineBreaks + 1) * MinLineCharacters - 1, FreeLineBreaks + 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.characters << " " << c.size.lineBreaks);
        EXPECT_EQ(boxTakes(c.size), c.taken);
    }
}

}  // namespace
}  // namespace kt
