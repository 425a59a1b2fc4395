// Codes of the EAN/UPC family as printed: rendered at 600 dpi, measured from the pixels
// against GS1's dimensions and read back by a real barcode reader.

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/family_code.h"
#include "core/family_pattern.h"
#include "print_fixture.h"
#include "svg/family_group.h"

namespace kt {
namespace {

constexpr double PixelsPerUnit = DotsPerInch / 72;  // a unit of the groups is a point
constexpr double MillimetresPerPixel = 25.4 / DotsPerInch;
// Readers report add-ons apart from their symbols, and UPC-A and UPC-E under their own names.
const std::string FamilyReading =
    "-Supca.enable -Supce.enable -Sean2.enable -Sean5.enable";

FamilyCode familyCode(SymbolKind kind, const std::string& line)
{
    const auto read = readFamilyCode(kind, line);
    EXPECT_TRUE(std::holds_alternative<FamilyCode>(read)) << line;
    return std::holds_alternative<FamilyCode>(read) ? std::get<FamilyCode>(read) : FamilyCode{};
}

// A document of lines of kind, one a row, as svg --symbology writes it.
Text familyDocument(SymbolKind kind, const std::vector<std::string>& lines)
{
    std::vector<FamilyCode> codes;
    int addOnDigits = 0;
    for (const std::string& line : lines) {
        codes.push_back(familyCode(kind, line));
        addOnDigits = std::max(addOnDigits, static_cast<int>(codes.back().addOn.size()));
    }
    const GroupStyle style;
    Text document = documentHead({false, static_cast<int>(codes.size())}, NominalMagnification,
                                 familyBounds(kind, addOnDigits, style));
    for (std::size_t i = 0; i < codes.size(); ++i)
        document += buildFamilyGroup(codes[i], static_cast<int>(i) + 1, style);
    return document + Text(DocumentTail);
}

bool isInk(const QImage& image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 128;
}

struct InkRun {
    int begin;
    int end;  // past the last pixel
};

std::vector<InkRun> inkRunsAcross(const QImage& image, int y)
{
    std::vector<InkRun> runs;
    for (int x = 0; x < image.width();) {
        if (!isInk(image, x, y)) {
            ++x;
            continue;
        }
        InkRun run{x, x};
        while (x < image.width() && isInk(image, x, y))
            ++x;
        run.end = x;
        runs.push_back(run);
    }
    return runs;
}

InkRun inkRunDown(const QImage& image, int x, int y)
{
    InkRun run{y, y};
    while (run.begin > 0 && isInk(image, x, run.begin - 1))
        --run.begin;
    while (run.end < image.height() && isInk(image, x, run.end))
        ++run.end;
    return run;
}

// A one-row document measured: its bars along a line that crosses every one of them, split
// into the main symbol and the add-on at the gap between them.
struct PrintedSymbol {
    std::vector<InkRun> main;
    std::vector<InkRun> addOn;
    int scanY = 0;
};

PrintedSymbol findBars(const QImage& image, int mainBars, int addOnBars)
{
    for (int y = 0; y < image.height(); y += 4) {
        const std::vector<InkRun> runs = inkRunsAcross(image, y);
        if (static_cast<int>(runs.size()) == mainBars + addOnBars)
            return {{runs.begin(), runs.begin() + mainBars}, {runs.begin() + mainBars, runs.end()},
                    y};
    }
    return {};
}

int barCount(std::string_view modules)
{
    int bars = 0;
    for (std::size_t i = 0; i < modules.size(); ++i)
        bars += modules[i] == '1' && (i == 0 || modules[i - 1] == '0');
    return bars;
}

double millimetres(int pixels) { return pixels * MillimetresPerPixel; }

}  // namespace

class FamilyPrint : public PrintTest {};

TEST_F(FamilyPrint, EveryCodeAndAddOnScansAsItself)
{
    struct Case {
        const char* name;
        SymbolKind kind;
        std::vector<std::string> lines;
        std::vector<std::string> read;
    };
    const std::vector<Case> cases = {
        {"ean8", SymbolKind::Ean8, {"9638507", "5512345+12", "0000000 90000"},
         {"00000000", "12", "55123457", "90000", "96385074"}},
        {"upca", SymbolKind::UpcA, {"03600029145", "012345678905 51299", "98765432109+03"},
         {"012345678905", "03", "036000291452", "51299", "987654321098"}},
        // The reader knows number system 0 only; the standard's tables test number system 1.
        {"upce", SymbolKind::UpcE, {"0425261", "0123453+05", "0654329", "0111112 10000"},
         {"01111127", "01234531", "04252614", "05", "06543297", "10000"}},
        // The add-ons' sets: by value modulo 4, and by each of the ten checksums.
        {"addons", SymbolKind::Ean13,
         {"9771234567003+00", "9771234567003+01", "9771234567003+02", "9771234567003+03",
          "9780306406157 00000", "9780306406157 10000", "9780306406157 20000",
          "9780306406157 30000", "9780306406157 40000", "9780306406157 50000",
          "9780306406157 60000", "9780306406157 70000", "9780306406157 80000",
          "9780306406157 90000"},
         {"00", "00000", "01", "02", "03", "10000", "20000", "30000", "40000", "50000", "60000",
          "70000", "80000", "90000", "9771234567003", "9780306406157"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = render(familyDocument(c.kind, c.lines), c.name);
        ASSERT_FALSE(image.isNull());
        const std::set<std::string> read = decode(c.name, FamilyReading);
        EXPECT_EQ(std::vector<std::string>(read.begin(), read.end()), c.read);
    }
}

TEST_F(FamilyPrint, SymbolsHaveGs1sModuleMarginsHeightsAndAddOnGap)
{
    struct Case {
        SymbolKind kind;
        std::string line;
        int longBars;  // guards, and UPC-A's outer symbols
        int leastGap;
    };
    const std::vector<Case> cases = {
        {SymbolKind::Ean13, "4006381333931+12", 6, 7},
        {SymbolKind::Ean8, "9638507+51299", 6, 7},
        {SymbolKind::UpcA, "03600029145+12", 10, 9},
        {SymbolKind::UpcE, "0425261+51299", 5, 9},
    };
    for (const Case& c : cases) {
        const Symbology& symbol = facts(c.kind);
        SCOPED_TRACE(symbol.title);
        const FamilyCode code = familyCode(c.kind, c.line);
        const QImage image = render(familyDocument(c.kind, {c.line}), Text(symbol.name));
        ASSERT_FALSE(image.isNull());
        const PrintedSymbol bars = findBars(image, barCount(familyModules(c.kind, code.code)),
                                           barCount(addOnModules(code.addOn)));
        ASSERT_FALSE(bars.main.empty());

        const double module = double(bars.main.back().end - bars.main.front().begin) / symbol.modules;
        EXPECT_NEAR(millimetres(1) * module, DocumentModuleMillimetres, 0.01);
        EXPECT_GE(bars.main.front().begin / module, symbol.leftLightMargin - 0.2);
        const double gap = (bars.addOn.front().begin - bars.main.back().end) / module;
        EXPECT_GE(gap, c.leastGap - 0.2);
        EXPECT_LE(gap, MostAddOnGapModules + 0.2);
        EXPECT_NEAR((bars.addOn.back().end - bars.addOn.front().begin) / module,
                    addOnModules(static_cast<int>(code.addOn.size())), 0.3);
        EXPECT_GE((image.width() - bars.addOn.back().end) / module, AddOnRightMarginModules - 0.2);

        // Data bars at the symbol's nominal height, guards 5 modules longer.
        std::vector<InkRun> heights;
        for (const InkRun& bar : bars.main)
            heights.push_back(inkRunDown(image, (bar.begin + bar.end) / 2, bars.scanY));
        const auto length = [](const InkRun& run) { return run.end - run.begin; };
        const auto shorter = [&](const InkRun& a, const InkRun& b) { return length(a) < length(b); };
        const int shortest = length(*std::min_element(heights.begin(), heights.end(), shorter));
        const InkRun guard = *std::max_element(heights.begin(), heights.end(), shorter);
        const int longest = length(guard);
        EXPECT_NEAR(millimetres(shortest), symbol.barHeightMm, 0.05);
        EXPECT_NEAR(millimetres(longest - shortest), 5 * NominalModuleMm, 0.05);
        EXPECT_EQ(std::count_if(heights.begin(), heights.end(),
                                [&](const InkRun& run) { return length(run) > shortest + 4; }),
                  c.longBars);

        // The add-on's bars end level with the guards, and its digits stand clear above them.
        const InkRun addOnBar = inkRunDown(image, (bars.addOn[0].begin + bars.addOn[0].end) / 2,
                                        bars.scanY);
        EXPECT_NEAR(millimetres(length(addOnBar)),
                    AddOnBarHeightMm * symbol.barHeightMm / Ean13.barHeightMm, 0.05);
        EXPECT_NEAR(addOnBar.end, guard.end, 2);
        int digitsBottom = -1;
        for (int y = addOnBar.begin - 1; y >= 0 && digitsBottom < 0; --y)
            for (int x = bars.addOn.front().begin; x < bars.addOn.back().end; ++x)
                if (isInk(image, x, y)) {
                    digitsBottom = y;
                    break;
                }
        ASSERT_GE(digitsBottom, 0) << "no add-on digits above the bars";
        EXPECT_GE((addOnBar.begin - 1 - digitsBottom) / PixelsPerUnit, 0.25);
        EXPECT_GT(digitsBottom, 8 * PixelsPerUnit) << "add-on digits cut at the document's top";
    }
}

}  // namespace kt
