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
        // ... but 1 and 7, and 2 and 8, differ only in their bars' width.
        {"ink spread on 1s", "5111111111112", withGain(widths("5111111111112"), 0.4), true,
         0.4},
        {"ink loss on 8s", "3888888888883", withGain(widths("3888888888883"), -0.4), true,
         0.4},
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

}  // namespace
}  // namespace kt::check
