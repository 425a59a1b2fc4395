#include <gtest/gtest.h>

#include "commands/messages.h"
#include "commands/separator.h"
#include "commands/text_size.h"
#include "fake_toolkit.h"

namespace kt {
namespace {

struct SeparatorCase {
    const char* source;
    const char* separator;
    const char* list;
};

const SeparatorCase separatorCases[] = {
    /* 0*/ {"123,456", ",", "123\r\n456"},
    /* 1*/ {"1,,2,", ",", "1\r\n\r\n2\r\n"},
    /* 2*/ {"1,2\r\n3", "", "1,2\r\n3"},
    /* 3*/ {"", ",", ""},
    /* 4*/ {"1; 2;3; ", "; ", "1\r\n2;3\r\n"},
    /* 5*/ {"1x2X3", "x", "1\r\n2X3"},
    /* 6*/ {" 1 ,2", ",", " 1 \r\n2"},
};

TEST(ConvertSeparators, ReplacesTheListWithOnePiecePerLineAndCloses)
{
    for (std::size_t row = 0; row < std::size(separatorCases); ++row) {
        const SeparatorCase& c = separatorCases[row];
        SCOPED_TRACE(testing::Message() << "row " << row);
        FakeToolkit ui;
        ui.texts[Control::CodeListEdit] = "4006381333931\r\n";
        ui.whileSeparatorWindowOpen = [&c](FakeToolkit& user) {
            user.texts[Control::SourceTextEdit] = c.source;
            user.texts[Control::SeparatorEdit] = c.separator;
            convertSeparators(user);
        };

        openSeparatorWindow(ui);

        EXPECT_EQ(ui.texts[Control::CodeListEdit], c.list);
        EXPECT_EQ(ui.log, (std::vector<std::string>{"openSeparatorWindow", "setEditText",
                                                     "setEditText", "closeSeparatorWindow"}));
        EXPECT_TRUE(ui.messages.empty());
    }
}

// A result larger than a box takes is refused before the list changes; the window stays open
// for another separator. The result's line breaks count: the source's and the separator's.
TEST(ConvertSeparators, RefusesAResultLargerThanABoxTakes)
{
    // 转换后的文本过长：最多15000000个字符、1000000行，一行最多2500000个字符；
    // 超过10000行时平均每行至少6个字符
    const Text message =
        "\xD7\xAA\xBB\xBB\xBA\xF3\xB5\xC4\xCE\xC4\xB1\xBE\xB9\xFD\xB3\xA4\xA3\xBA\xD7\xEE\xB6\xE0"
        "15000000\xB8\xF6\xD7\xD6\xB7\xFB\xA1\xA2" "1000000\xD0\xD0\xA3\xAC\xD2\xBB\xD0\xD0\xD7\xEE\xB6\xE0"
        "2500000\xB8\xF6\xD7\xD6\xB7\xFB\xA3\xBB\xB3\xAC\xB9\xFD"
        "10000\xD0\xD0\xCA\xB1\xC6\xBD\xBE\xF9\xC3\xBF\xD0\xD0\xD6\xC1\xC9\xD9"
        "6\xB8\xF6\xD7\xD6\xB7\xFB";
    auto repeated = [](const Text& piece, std::int64_t count) {
        Text text;
        for (std::int64_t i = 0; i < count; ++i)
            text += piece;
        return text;
    };
    const std::int64_t many = FreeLineBreaks + 1;
    const Text longLines = repeated(Text(MaxLineCharacters, '7') + ",", 5);
    const std::int64_t lastLine = MaxTextCharacters - 5 * (MaxLineCharacters + 2) - 2;
    static_assert(MinAverageLineCharacters == 6, "the rows below hold lines of 5 and 6 characters");
    const struct {
        Text source;
        bool taken;
    } cases[] = {
        {repeated("1234,", many), true},  // lines of 4 characters and CR LF
        {repeated("123,", many), false},
        {repeated("123\r\n", many), false},
        {repeated("123456789,", MaxTextLineBreaks + 1), false},
        {Text(MaxLineCharacters, '7') + "," + Text(MaxLineCharacters, '7'), true},
        {Text(MaxLineCharacters + 1, '7') + ",", false},
        // The most characters, the commas turned into CR LF: one character more each.
        {longLines + Text(lastLine, '7') + ",", true},
        {longLines + Text(lastLine + 1, '7') + ",", false},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        FakeToolkit ui;
        ui.texts[Control::CodeListEdit] = "4006381333931\r\n";
        ui.whileSeparatorWindowOpen = [&](FakeToolkit& user) {
            user.texts[Control::SourceTextEdit] = cases[row].source;
            user.texts[Control::SeparatorEdit] = ",";
            convertSeparators(user);
        };

        openSeparatorWindow(ui);

        if (cases[row].taken) {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_NE(ui.texts[Control::CodeListEdit], "4006381333931\r\n");
            continue;
        }
        EXPECT_EQ(ui.messages, (std::vector<RecordedMessage>{{message, ErrorTitle,
                                                               MessageIcon::Error,
                                                               MessageOwner::None}}));
        EXPECT_EQ(ui.texts[Control::CodeListEdit], "4006381333931\r\n");
        EXPECT_EQ(ui.log, (std::vector<std::string>{"openSeparatorWindow", "message " + message}));
    }
}

}  // namespace
}  // namespace kt
