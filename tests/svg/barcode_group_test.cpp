#include "svg/barcode_group.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <vector>

#include "core/group_layout.h"
#include "core/symbol.h"
#include "fixture_group.h"
#include "svg/digit_outlines.h"

namespace kt {
namespace {

TEST(BarcodeGroup, WorkedExampleInEachLayout)
{
    struct Case {
        std::optional<int> row;
        std::string fixture;
        std::size_t length;
    };
    const Case cases[] = {
        {1, "row1", 2936},
        {std::nullopt, "stacked", 3009},
        {2, "row2", 2979},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const Text expected = fixtureGroup(c.fixture);
        ASSERT_EQ(expected.size(), c.length);
        EXPECT_EQ(buildBarcodeGroup("690123456789", 0, c.row), expected);
    }
    // Only the first 12 bytes are read, and the 13th digit is always computed.
    EXPECT_EQ(buildBarcodeGroup("6901234567897xyz", 0, 1), fixtureGroup("row1"));
}

TEST(BarcodeGroup, ShiftAndRowMoveEveryVerticalPosition)
{
    EXPECT_EQ(buildBarcodeGroup("690123456789", 0, 3), fixtureGroupAt("170", "243.6427"));
    EXPECT_EQ(buildBarcodeGroup("690123456789", 5, 1), fixtureGroupAt("5", "78.6427"));
    EXPECT_EQ(buildBarcodeGroup("690123456789", 10), fixtureGroupAt("-75", "-1.3573"));
}

std::vector<std::string> allMatches(const std::string& text, const std::regex& pattern)
{
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

TEST(BarcodeGroup, AnyBodyGivesThirtyBarsOfAllowedWidthsAndThirteenDigits)
{
    const std::set<std::string> widths = {"0.94", "1.88", "2.82", "3.76"};
    std::mt19937 random(20240611);
    for (int n = 0; n < 20; ++n) {
        Text body;
        for (int i = 0; i < 12; ++i)
            body += static_cast<char>('0' + random() % 10);
        const int row = static_cast<int>(random() % 1000) + 1;
        SCOPED_TRACE(body + " row " + std::to_string(row));
        const Text group = buildBarcodeGroup(body, 0, row);

        const auto barWidths = allMatches(group, std::regex(R"re(width="([^"]*)")re"));
        ASSERT_EQ(barWidths.size(), 30u);
        for (const std::string& width : barWidths)
            EXPECT_TRUE(widths.count(width)) << width;
        EXPECT_EQ(allMatches(group, std::regex(R"re(height="(69\.45)")re")).size(), 6u);
        const auto barX = allMatches(group, std::regex(R"re( x="([^"]*)")re"));
        EXPECT_EQ(barX.front(), "10.2");
        EXPECT_EQ(barX.back(), "98.56");

        const auto digits = allMatches(group, std::regex(R"re(>(.) </text>)re"));
        ASSERT_EQ(digits.size(), 13u);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(digits[i], body.substr(i, 1));
        for (const std::string& top : allMatches(group, std::regex(R"re( y="([^"]*)")re")))
            EXPECT_EQ(top, std::to_string((row - 1) * 85));
    }
}

// The group draws the symbol's measures at one point a unit: its guard bars long, and the
// heights of both kinds of bar those of the symbol at 100 %.
TEST(BarcodeGroup, BarsStandAtTheSymbolsModulesAndHeights)
{
    constexpr double MmPerPoint = 25.4 / 72;
    const Text group = buildBarcodeGroup("690123456789", 0, 1);
    const std::regex bar(R"re(<rect class="st0" x="([^"]*)" [^>]* height="([^"]*)"/>)re");
    int longBars = 0;
    for (auto it = std::sregex_iterator(group.begin(), group.end(), bar);
         it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]);
        const double height = std::stod((*it)[2]);
        const int module = static_cast<int>(std::lround((x - GroupFirstBarX) / GroupModule));
        SCOPED_TRACE(module);
        EXPECT_NEAR(x, GroupFirstBarX + module * GroupModule, 1e-4);
        const bool isLong = Ean13.isGuardBar(module);
        longBars += isLong;
        EXPECT_NEAR(height * MmPerPoint, isLong ? Ean13.guardBarHeightMm : Ean13.barHeightMm,
                    0.005);
    }
    EXPECT_EQ(longBars, 6);
}

// A press's reduction moves both edges of every bar in by half of it; the mark is one more
// element, and everything else stays as the window writes it.
TEST(BarcodeGroup, AStyleNarrowsEveryBarAboutItsCentreAndAddsTheMark)
{
    const auto written = [](const GroupStyle& style) {
        std::vector<char> room(BarcodeGroupRoom);
        return Text(room.data(), writeBarcodeGroup(room.data(), "690123456789", 0, 2, style));
    };
    const auto numbers = [](const Text& group, const char* name) {
        std::vector<double> values;
        for (const std::string& value :
             allMatches(group, std::regex(std::string(" ") + name + R"re(="([^"]*)")re")))
            values.push_back(std::stod(value));
        return values;
    };
    const Text plain = buildBarcodeGroup("690123456789", 0, 2);
    EXPECT_EQ(written(GroupStyle{}), plain);
    const std::vector<double> x = numbers(plain, "x");
    const std::vector<double> width = numbers(plain, "width");
    for (const double reduction : {0.05, 0.3, 0.46}) {
        SCOPED_TRACE(reduction);
        const Text narrow = written(GroupStyle{reduction, false});
        const std::vector<double> narrowX = numbers(narrow, "x");
        const std::vector<double> narrowWidth = numbers(narrow, "width");
        ASSERT_EQ(narrowX.size(), 30u);
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_NEAR(narrowWidth[i], width[i] - reduction, 1e-9);
            EXPECT_NEAR(narrowX[i] + narrowWidth[i] / 2, x[i] + width[i] / 2, 1e-5);
        }
        EXPECT_EQ(narrow.substr(narrow.find("<text")), plain.substr(plain.find("<text")));
    }
    const Text marked = written(GroupStyle{0, true});
    EXPECT_EQ(marked, plain.substr(0, plain.size() - 4)
                          + "<text transform=\"matrix(1 0 0 1 99.532 158.6427)\" "
                            "class=\"st0 st1 st2\" >&gt;</text></g>");
}

TEST(BarcodeGroup, BodyBytesAreWrittenAsWellFormedText)
{
    // One byte goes into each element, so either byte of a double-byte character (here the
    // lead byte of "条" cut off at the 12th byte) could never stand alone.
    const Text body = "<&>\t\x01\r\n\x7F" "12\xD0\xCC";
    const std::vector<std::string> expected = {"&lt;", "&amp;", "&gt;", "\t", "?", "?",
                                               "?",    "\x7F",  "1",    "2",  "?", "?"};
    const Text group = buildBarcodeGroup(body, 0, 1);
    const auto digits = allMatches(group, std::regex(R"re(>([^<]*) </text>)re"));
    ASSERT_EQ(digits.size(), 13u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(digits[i], expected[i]) << "digit " << i + 1;
    // The bars still encode the raw bytes: every non-digit counts 0.
    const auto bars = [](const Text& g) { return g.substr(0, g.find("<text")); };
    EXPECT_EQ(bars(group), bars(buildBarcodeGroup("000000001200", 0, 1)));
}

// Outlines draw the same bars, with no class a host's style could match, and each digit as a
// use of its glyph placed where its text element stands; the code stays findable by title.
TEST(BarcodeGroup, OutlinesDrawTheSameCodeWithUsesOfTheGlyphs)
{
    const auto written = [](const GroupStyle& style, std::string_view body) {
        std::vector<char> room(BarcodeGroupRoom);
        return Text(room.data(), writeBarcodeGroup(room.data(), body, 0, 2, style));
    };
    const GroupStyle outlines{0, true, DigitForm::Outlines};
    const Text text = written(GroupStyle{0, true}, "690123456789");
    const Text drawn = written(outlines, "690123456789");

    EXPECT_TRUE(drawn.starts_with("<g><title>6901234567892</title><rect x="));
    EXPECT_EQ(drawn.find("<text"), Text::npos);
    EXPECT_EQ(drawn.find("class="), Text::npos);
    const auto bars = [](const Text& group) {
        return allMatches(group, std::regex(R"re(<rect(?: class="st0")?( [^>]*)/>)re"));
    };
    EXPECT_EQ(bars(drawn), bars(text));

    const auto places = [](const Text& group, const char* pattern) {
        return allMatches(group, std::regex(pattern));
    };
    const std::vector<std::string> textPlaces =
        places(text, R"re(<text transform="matrix\(1 0 0 1 ([^)]*)\))re");
    const std::vector<std::string> usePlaces = places(drawn, R"re(" x="([^"]*" y="[^"]*)"/>)re");
    ASSERT_EQ(textPlaces.size(), 14u);  // the digits and the mark
    ASSERT_EQ(usePlaces.size(), 14u);
    for (std::size_t i = 0; i < textPlaces.size(); ++i)
        EXPECT_EQ(std::regex_replace(usePlaces[i], std::regex(R"(" y=")"), " "), textPlaces[i]);
    const std::string shown = "6901234567892>";
    const std::vector<std::string> glyphs = places(drawn, R"re(xlink:href="([^"]*)")re");
    ASSERT_EQ(glyphs.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(glyphs[i], outlineReference(shown[i])) << i;

    // A body with other characters has no outlines for them; callers refuse it first.
    EXPECT_TRUE(hasOutlines("0123456789>"));
    for (const char* body : {"69012345678x", "6901 2345678", "<690123456789"})
        EXPECT_FALSE(hasOutlines(body)) << body;
}

}  // namespace
}  // namespace kt
