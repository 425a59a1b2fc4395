#include "svg/code_count.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/text.h"

namespace kt {
namespace {

struct CodeLinesCase {
    const char* list;
    std::size_t count;
    int lastRow;
};

const CodeLinesCase codeLinesCases[] = {
    /* 0*/ {"", 0, 0},
    /* 1*/ {"\r\n\r\n", 0, 0},
    /* 2*/ {"6901234567892", 1, 1},
    /* 3*/ {"6901234567892\r\n\r\n4006381333931\r\n\r\n", 2, 3},
    /* 4*/ {"  \r\n1 \r\n  ", 1, 2},             // a line of spaces is empty
    /* 5*/ {"\xA1\xA1\r\n1", 1, 2},               // so is one of ideographic spaces
    /* 6*/ {"1\r \n2", 2, 2},                     // removing the space makes a line break
    /* 7*/ {"1\r\n\n\r2", 2, 2},                  // lone LF and CR are no line breaks
    /* 8*/ {"\xB0\r\n1", 2, 2},                   // a lead byte before a line break stands alone
    /* 9*/ {"\xB0\xA1\r\n\xB0", 1, 1},            // a lone lead byte at the end is dropped
    /*10*/ {"1\r\n\r", 2, 2},
};

TEST(FindCodeLines, CountsTheNonEmptyLinesOfTheSplitListAndFindsTheLast)
{
    for (std::size_t row = 0; row < std::size(codeLinesCases); ++row) {
        const CodeLinesCase& c = codeLinesCases[row];
        const CodeLines found = findCodeLines(c.list);
        EXPECT_EQ(found.count, c.count) << "row " << row;
        EXPECT_EQ(found.lastRow, c.lastRow) << "row " << row;

        // The same as splitting the list finds.
        const std::vector<Text> lines = splitText(removeSpaces(c.list), "\r\n");
        const auto isCode = [](const Text& line) { return !line.empty(); };
        EXPECT_EQ(static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), isCode)),
                  c.count)
            << "row " << row;
        EXPECT_EQ(lines.rend() - std::find_if(lines.rbegin(), lines.rend(), isCode), c.lastRow)
            << "row " << row;
    }
}

}  // namespace
}  // namespace kt
