// The finder on rows drawn from codes' module patterns: each symbol found once, at its place
// and module, and read, whatever its size, its ink spread and its neighbours.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "check/finding/check_find.h"
#include "core/check_digit.h"
#include "core/module_pattern.h"

namespace kt::check {
namespace {

std::string patternOf(const std::string& body)
{
    return buildModulePattern(body, computeCheckDigit(body));
}

// Pixels a millimetre at 300 dpi.
constexpr double At300Dpi = 300 / 25.4;

// A row of reflectances with the pattern's bars from x = left, each module module pixels
// wide, every bar widened by gain pixels on each side; the coverage of each pixel as a
// smoothing renderer would give it.
void drawBars(std::vector<float>& row, const std::string& pattern, double left,
              double module, double gain = 0)
{
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        if (pattern[k] != '1' || (k > 0 && pattern[k - 1] == '1'))
            continue;
        const std::size_t end = std::min(pattern.find('0', k), pattern.size());
        const double from = left + static_cast<double>(k) * module - gain;
        const double to = left + static_cast<double>(end) * module + gain;
        for (int x = static_cast<int>(std::floor(from)); x < static_cast<int>(std::ceil(to)); ++x) {
            const double covered = std::min<double>(to, x + 1) - std::max<double>(from, x);
            float& level = row[static_cast<std::size_t>(x)];
            level = std::max(0.0f, level - static_cast<float>(covered));
        }
    }
}

TEST(CheckFind, FindsEachSymbolOnARowAtItsPlaceAndModule)
{
    const std::string first = "6901234567892";
    const std::string similar = "6901234567885";
    const struct {
        const char* name;
        double module;
        double pixelsPerMm;
        double gain;  // in modules, each side
        std::vector<std::pair<std::string, double>> symbols;  // code, left in modules
    } cases[] = {
        {"at 80 % and 300 dpi", 3.12, At300Dpi, 0, {{first, 11}}},
        {"at 100 % and 600 dpi", 7.8, 2 * At300Dpi, 0, {{first, 11}}},
        {"at 200 % and 1200 dpi", 31.2, 4 * At300Dpi, 0, {{first, 11}}},
        {"at the least module drawn", 1.5, At300Dpi, 0, {{first, 11}}},
        {"bars widened by a third of a module", 3.12, At300Dpi, 0.15, {{first, 11}}},
        {"bars narrowed by a third of a module", 3.12, At300Dpi, -0.15, {{first, 11}}},
        {"the same code twice side by side", 3.9, At300Dpi, 0, {{first, 11}, {first, 124}}},
        {"codes of similar digits side by side", 3.9, At300Dpi, 0, {{first, 11}, {similar, 124}}},
        {"neighbours two modules apart", 3.9, At300Dpi, 0, {{first, 11}, {first, 108}}},
    };
    const SymbolKind kinds[] = {SymbolKind::Ean13, SymbolKind::Ean8, SymbolKind::UpcE};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double lastLeft = c.symbols.back().second;
        std::vector<float> row(static_cast<std::size_t>((lastLeft + 120) * c.module), 1.0f);
        for (const auto& [code, left] : c.symbols)
            drawBars(row, patternOf(code.substr(0, 12)), left * c.module, c.module, c.gain * c.module);
        const std::vector<RowSighting> seen = findOnRow(row, c.pixelsPerMm, kinds);
        ASSERT_EQ(seen.size(), c.symbols.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].kind, SymbolKind::Ean13);
            EXPECT_EQ(seen[i].code, c.symbols[i].first);
            const double left = c.symbols[i].second * c.module - c.gain * c.module;
            EXPECT_NEAR(seen[i].left, left, 0.1);
            EXPECT_NEAR(seen[i].right, left + (95 + 2 * c.gain) * c.module, 0.1);
            EXPECT_NEAR(seen[i].module, c.module, c.module * 0.01);
        }
    }
}

TEST(CheckFind, FindsNothingWhereTheBarsAreNotASymbols)
{
    const std::string pattern = patternOf("400638133393");
    std::string noBar = pattern;
    noBar.replace(noBar.find("010", 20), 3, "000");  // a bar of one module, in a digit
    std::string wideGuard = pattern;
    wideGuard[1] = '1';  // the start guard's space filled
    const struct {
        const char* name;
        std::string pattern;
        double module;
    } cases[] = {
        {"a bar removed", noBar, 4},
        {"the start guard filled", wideGuard, 4},
        {"modules narrower than a pixel", pattern, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> row(static_cast<std::size_t>(130 * c.module), 1.0f);
        drawBars(row, c.pattern, 11 * c.module, c.module);
        const SymbolKind kinds[] = {SymbolKind::Ean13};
        EXPECT_TRUE(findOnRow(row, At300Dpi, kinds).empty());
    }
}

// A page of rows, as a renderer leaves it: the symbols' rows found together, each symbol once.
TEST(CheckFind, JoinsTheRowsOfEachSymbolAndKeepsSymbolsApart)
{
    const std::string pattern = patternOf("590123412345");
    const double module = 3;
    const int width = 260 * 3, height = 400, step = 6;
    std::vector<std::uint32_t> page(static_cast<std::size_t>(width) * height, White);
    std::vector<float> row(static_cast<std::size_t>(width));
    // Two codes side by side from row 20 to 200, a third under the first from 260 to 290
    // (too short to be seen on three rows), a fourth under the second from 240 to 390.
    const struct {
        double left;
        int top, bottom;
    } drawn[] = {{11, 20, 200}, {130, 20, 200}, {11, 260, 270}, {130, 240, 390}};
    for (const auto& d : drawn) {
        std::fill(row.begin(), row.end(), 1.0f);
        drawBars(row, pattern, d.left * module, module);
        for (int y = d.top; y < d.bottom; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto level = static_cast<std::uint32_t>(row[static_cast<std::size_t>(x)] * 255);
                if (level < 255)
                    page[static_cast<std::size_t>(y) * width + x] = level * 0x010101;
            }
        }
    }
    const RasterView view{width, height, page.data(), static_cast<std::size_t>(width), 10, 0, 0};
    const SymbolKind kinds[] = {SymbolKind::Ean13};
    const std::vector<FoundSymbol> found = findSymbols(view, step, kinds);
    ASSERT_EQ(found.size(), 3u);
    const struct {
        double left;
        int firstRow, lastRow;
    } expected[] = {{11, 24, 198}, {130, 24, 198}, {130, 240, 384}};
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(found[i].left, expected[i].left * module, 0.1);
        EXPECT_EQ(found[i].firstRow(), expected[i].firstRow);
        EXPECT_EQ(found[i].lastRow(), expected[i].lastRow);
    }
}

}  // namespace
}  // namespace kt::check
