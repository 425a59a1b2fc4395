#include "svg/code_count.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/text.h"

namespace kt {
namespace {

struct CountCase {
    const char* list;
    std::size_t codes;
};

const CountCase countCases[] = {
    /* 0*/ {"", 0},
    /* 1*/ {"\r\n\r\n", 0},
    /* 2*/ {"6901234567892", 1},
    /* 3*/ {"6901234567892\r\n\r\n4006381333931\r\n", 2},
    /* 4*/ {"  \r\n1 \r\n", 1},              // a line of spaces is empty
    /* 5*/ {"\xA1\xA1\r\n1", 1},             // so is one of ideographic spaces
    /* 6*/ {"1\r \n2", 2},                   // removing the space makes a line break
    /* 7*/ {"1\r\n\n\r2", 2},                // lone LF and CR are no line breaks
    /* 8*/ {"\xB0\r\n", 1},                  // a lead byte takes the CR with it
    /* 9*/ {"\xB0\xA1\r\n\xB0", 1},          // a lone lead byte at the end is dropped
    /*10*/ {"1\r\n\r", 2},
};

TEST(CountCodes, CountsTheNonEmptyLinesOfTheSplitList)
{
    for (std::size_t row = 0; row < std::size(countCases); ++row) {
        const CountCase& c = countCases[row];
        const std::vector<Text> lines = splitText(removeSpaces(c.list), "\r\n");
        const auto split = static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [](const Text& l) { return !l.empty(); }));
        EXPECT_EQ(countCodes(c.list), c.codes) << "row " << row;
        EXPECT_EQ(split, c.codes) << "row " << row;
    }
}

}  // namespace
}  // namespace kt
