#include <gtest/gtest.h>

#include "commands/messages.h"
#include "commands/verify.h"
#include "fake_toolkit.h"

namespace kt {
namespace {

struct VerifyCase {
    const char* list;
    const char* verified;  // nullptr: a short line refuses the list
};

// GBK: 条 CC F5, 码 C2 EB; ideographic space A1 A1.
const VerifyCase verifyCases[] = {
    /* 0*/ {"", ""},
    /* 1*/ {"123456789012", "1234567890128\r\n"},
    /* 2*/ {"1234567890120\r\n", "1234567890128\r\n"},
    /* 3*/ {"12345678901299", "1234567890128\r\n"},
    /* 4*/ {"1234 5678 9012", "1234567890128\r\n"},
    /* 5*/ {"1234\xA1\xA1" "5678\xA1\xA1" "9012", "1234567890128\r\n"},
    /* 6*/ {"123456789012\r\n\r\n400638133393\r\n", "1234567890128\r\n\r\n4006381333931\r\n"},
    /* 7*/ {"  \xA1\xA1 \r\n123456789012", "\r\n1234567890128\r\n"},
    /* 8*/ {"\r\n", "\r\n"},
    /* 9*/ {"ABCDEFGHIJKL", "ABCDEFGHIJKL0\r\n"},
    /*10*/ {"\t123456789012", "\t123456789012\r\n"},
    /*11*/ {"123456789012\n400638133393", "1234567890128\r\n"},
    /*12*/ {"\xCC\xF5\xC2\xEB" "12345678", "\xCC\xF5\xC2\xEB" "123456784\r\n"},
    // A character cut in two ends as "?", as the list box reads back its first half.
    /*13*/ {"12345678901\xCC\xF5", "12345678901?4\r\n"},
    /*14*/ {"12345678901", nullptr},
    /*15*/ {"123456789012\r\n12345678901\r\n400638133393", nullptr},
    /*16*/ {"123456789012\r\n400638133393\r\n1234 5678 901", nullptr},
    /*17*/ {"1234 5678 901\r\n1\r\n123456789012\r\n", nullptr},
    /*18*/ {"\xA1\xA1" "1\xA1\xA1\r\n", nullptr},
    // The euro sign is the single byte 0x80: it stays whole and never takes a line break.
    /*19*/ {"12345678901\x80" "5", "12345678901\x80" "4\r\n"},
    /*20*/ {"123456789012\x80\r\n400638133393", "1234567890128\r\n4006381333931\r\n"},
    /*21*/ {"12345678901\x80\r\n400638133393", "12345678901\x80" "4\r\n4006381333931\r\n"},
    // A lead byte standing last in the body would take the check digit as its second byte.
    /*22*/ {"1234\xCB" "578901\xCB\r\n", "1234\xCB" "578901?2\r\n"},
    /*23*/ {"1234567890\xCB\xCB\r\n", "1234567890\xCB\xCB" "5\r\n"},  // a whole pair stays
};

TEST(VerifyCodeList, RewritesEveryLineOrRefusesTheWholeList)
{
    for (std::size_t row = 0; row < std::size(verifyCases); ++row) {
        const VerifyCase& c = verifyCases[row];
        SCOPED_TRACE(testing::Message() << "row " << row);
        FakeToolkit ui;
        ui.texts[Control::CodeListEdit] = c.list;

        verifyCodeList(ui);

        if (c.verified) {
            EXPECT_EQ(ui.texts[Control::CodeListEdit], c.verified);
            EXPECT_TRUE(ui.messages.empty());
            verifyCodeList(ui);
            EXPECT_EQ(ui.texts[Control::CodeListEdit], c.verified) << "not idempotent";
        } else {
            EXPECT_EQ(ui.texts[Control::CodeListEdit], c.list);
            EXPECT_EQ(ui.log, std::vector<std::string>{"message " + Text(ShortLineMessage)});
            const RecordedMessage shortLine{ShortLineMessage, ConfirmTitle, MessageIcon::None,
                                            MessageOwner::None};
            EXPECT_EQ(ui.messages, std::vector<RecordedMessage>{shortLine});
        }
    }
}

TEST(VerifyText, NamesTheFirstShortLineCountingEveryLine)
{
    const struct {
        const char* list;
        int shortLine;
    } cases[] = {
        {"12345678901", 1},
        {"123456789012\r\n\r\n  \r\n1234 5678 901\r\n1\r\n", 4},
        {"123456789012\n1\r\n12", 2},  // a lone LF does not end a line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const VerifyResult verified = verifyText(c.list);
        EXPECT_EQ(verified.shortLine, c.shortLine);
        EXPECT_EQ(verified.text, "");
    }
}

}  // namespace
}  // namespace kt
