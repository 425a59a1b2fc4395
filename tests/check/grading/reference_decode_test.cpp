#include "check/grading/reference_decode.h"

#include <gtest/gtest.h>

#include "core/module_pattern.h"
#include "synthetic_symbol.h"

namespace kt::check {
namespace {

// Every bar wider by gain modules, every space narrower by as much.
std::vector<double> withGain(std::vector<double> widths, double gain)
{
    for (std::size_t k = 0; k < widths.size(); ++k)
        widths[k] += k % 2 == 0 ? gain : -gain;
    return widths;
}

TEST(ReferenceDecode, ReadsEveryCharacterAndParity)
{
    // Between them every digit stands in each set and every first digit's parity.
    const std::vector<std::string> codes = {
        "4006381333931", "1234567890128", "0000000000000", "9999999999994",
        "2777777777777", "3888888888883", "5111111111112", "6222222222228",
        "7012345678908", "8765432109876",
    };
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        const LineDecode read = decodeEan13(widthsOf(symbolModules(code)));
        EXPECT_TRUE(read.decoded);
        EXPECT_EQ(read.text, code);
        EXPECT_DOUBLE_EQ(read.decodability, 1);
    }
}

TEST(ReferenceDecode, Margins)
{
    struct Row {
        const char* name;
        std::string code;
        std::vector<double> widths;
        bool decoded;
        double decodability;
    };
    const auto widths = [](const std::string& code) { return widthsOf(symbolModules(code)); };
    std::vector<double> stretched = widths("4006381333931");
    for (double& w : stretched)
        w *= 3.7;
    std::vector<double> skewed = widths("9999999999994");
    skewed[3] += 0.4;  // first space of the first character
    skewed[4] -= 0.4;
    std::vector<double> misshapen = widths("9999999999994");
    misshapen[3] += 0.6;
    misshapen[4] -= 0.6;
    std::vector<double> short_ = widths("4006381333931");
    short_.pop_back();
    const std::vector<Row> rows = {
        {"any unit", "4006381333931", stretched, true, 1},
        // Edge-to-similar-edge measures ignore a spread that widens every bar alike ...
        {"ink spread, no 1 2 7 8", "9999999999994", withGain(widths("9999999999994"), 0.25),
         true, 1},
        // ... but 1 and 7, and 2 and 8, differ only in their bars' width: a 1 of set A has
        // bars of 3 modules, its 7 of 5, the threshold between them 4; 0.4 modules more on
        // each bar leaves 4 - 3.8 of the module that nominal bars keep.
        {"ink spread on 1s", "5111111111112", withGain(widths("5111111111112"), 0.4), true,
         0.2},
        // An 8 of set A has bars of 5 modules against its 2's 3: 4.2 against the threshold 4.
        {"ink loss on 8s", "3888888888883", withGain(widths("3888888888883"), -0.4), true,
         0.2},
        {"ink spread past the threshold: 1s read as 7s", "",
         withGain(widths("5111111111112"), 0.55), false, 0},
        {"an edge 0.4 modules astray", "9999999999994", skewed, true, 0.2},
        {"an edge past the threshold", "", misshapen, false, 0},
        {"an element missing", "", short_, false, 0},
        {"wrong check digit", "", widthsOf(buildModulePattern("400638133393", 2).substr(0, 95)),
         false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LineDecode read = decodeEan13(row.widths);
        EXPECT_EQ(read.decoded, row.decoded);
        EXPECT_EQ(read.text, row.code);
        EXPECT_NEAR(read.decodability, row.decodability, 1e-9);
    }
}

// Decodability worked out by hand from element widths in modules: for each character the
// least of the margins of its two edge measurements, (0.5 - |e - nearest whole|) / 0.5, and
// for 1, 2, 7 and 8 of its bars' width, |bars - threshold| / 1, the threshold halfway between
// the bars of the two characters that share its edge measurements.
TEST(ReferenceDecode, DecodabilityWorkedByHand)
{
    constexpr double X = 0.33;  // mm
    // 5901234123457: sets A B B A A B on the left, so a 2 of set A (bars 3, its 8's 5, the
    // threshold 4) and a 1 of set B (bars 4, its 7's 2, the threshold 3).
    const std::string code = "5901234123457";
    const std::vector<double> nominal = widthsOf(symbolModules(code));
    const auto moved = [&](std::size_t element, double by) {
        std::vector<double> w = nominal;
        w[element] += by;
        w[element + 1] -= by;
        return w;
    };
    // The first character, a 9 of set A: elements 3 to 6, space 3, bar 1, space 1, bar 2.
    constexpr std::size_t Nine = 3;
    // The fourth, the 2 of set A: space 2, bar 1, space 2, bar 2.
    constexpr std::size_t Two = 3 + 3 * 4;
    struct Row {
        const char* name;
        std::vector<double> widths;
        double decodability;
    };
    const std::vector<Row> rows = {
        {"nominal", nominal, 1},
        // Bars 0.12 mm wider: the 2's bars 3 + 2 (0.12 / 0.33) = 3.727, 0.273 below 4; the
        // check digit 7 of set C's 2.727, as far below its 3.
        {"bars 0.12 mm wider", withGain(nominal, 0.12 / X), 1 - 2 * 0.12 / X},
        // Narrower: the 1 of set B's bars 4 - 0.727 = 3.273, 0.273 above 3.
        {"bars 0.12 mm narrower", withGain(nominal, -0.12 / X), 1 - 2 * 0.12 / X},
        {"bars 0.08 mm wider", withGain(nominal, 0.08 / X), 1 - 2 * 0.08 / X},
        {"bars 0.08 mm narrower", withGain(nominal, -0.08 / X), 1 - 2 * 0.08 / X},
        // The 9's bar starts 0.3 modules late: e2 = 0.7 + 1 = 1.7, (0.5 - 0.3) / 0.5.
        {"an edge 0.3 modules late", moved(Nine, 0.3), 0.4},
        // The 2's first bar starts 0.35 late: e2 = 0.65 + 2 = 2.65 (margin 0.3); its bars
        // 2.65, 1.35 from 4.
        {"the 2's first bar narrowed", moved(Two, 0.35), 0.3},
        // Its last bar 0.3 narrower at its start: e2 = 1 + 2.3 = 3.3 (margin 0.4); bars 2.7.
        {"the 2's last bar narrowed", moved(Two + 2, 0.3), 0.4},
        // Bars 0.2 modules wider and the 9's edge 0.1 late: the 2's bars 3.4 (margin 0.6),
        // the 9's e2 = 0.9 + 0.2 + 1 - 0.2 = 1.9 (margin 0.8).
        {"spread and a stray edge", withGain(moved(Nine, 0.1), 0.2), 0.6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LineDecode read = decodeEan13(row.widths);
        EXPECT_TRUE(read.decoded);
        EXPECT_EQ(read.text, code);
        EXPECT_NEAR(read.decodability, row.decodability, 1e-9);
    }
    // Only the way towards the threshold costs margin: 0111111000008 has its 1s in set A
    // (bars 3, threshold 4) and its 8 in set C (bars 2, threshold 3), so ink loss takes
    // them further from their thresholds and every margin stays whole.
    const LineDecode away = decodeEan13(withGain(widthsOf(symbolModules("0111111000008")), -0.3));
    EXPECT_EQ(away.text, "0111111000008");
    EXPECT_NEAR(away.decodability, 1, 1e-9);
}

}  // namespace
}  // namespace kt::check
