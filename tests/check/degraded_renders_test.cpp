// The verifier held to the grades that print faults of known size earn. Each row's grades were
// worked out from its own numbers by a 1-D model of the scan, apart from the checker
// (degraded_renders_model.py, beside this file):
//   the render's pixels, each the exact mean of the blurred drawing over it, seen through a
//   0.150 mm round aperture (its line spread a semicircle) in 660 nm light, the red channel
//   linearised; the global threshold halfway between Rmax and Rmin cuts the profile into
//   elements;
//   symbol contrast SC = Rmax - Rmin: A >= 70 %, B >= 55 %, C >= 40 %, D >= 20 %;
//   Rmin <= 0.5 Rmax and every edge contrast >= 15 %, or the line fails;
//   modulation ECmin / SC: A >= 0.70, B >= 0.60, C >= 0.50, D >= 0.40;
//   defects ERNmax / SC, quiet zones included: A <= 0.15, B <= 0.20, C <= 0.25, D <= 0.30;
//   decode by edge-to-similar-edge measurements e1, e2 of each character of width T, read
//   against thresholds at (n + 0.5) T / 7, with the quiet zones clear; decodability the
//   least margin, in half-modules, of any measurement; the characters 1, 2, 7 and 8, whose
//   e1 and e2 match those of another, read again by their bars' width against a threshold
//   midway between the two characters' bar sums, one module from each, so a gain of g
//   modules a bar leaves them 1 - 2g: A >= 0.62, B >= 0.50, C >= 0.37, D >= 0.25;
//   a scan line's grade its lowest, the symbol's the mean of ten lines spread evenly over
//   the middle 80 % of the bars' height.
// Sources: the grade table of linear symbols as verifier makers publish it (Axicon,
// "Interpretation of results"; Cognex, "ISO/IEC 15416"), and GS1's edge-to-similar-edge
// reference decode. A fault that spans part of the height names the scan lines it crosses.
//
// The ratchet: a row at a resolution where the checker disagrees today is listed, with why,
// in KnownDisagreements. The test fails when any other row disagrees, and when a listed one
// has come to agree: whoever mends the checker deletes the rows it mends, so the list only
// shrinks.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "check/report/check_document.h"
#include "degraded_render.h"

namespace kt::check {
namespace {

using degrade::DegradedSymbol;
using degrade::Flaw;
using degrade::grey;
using degrade::MarginMark;
using degrade::reflectanceOf;

constexpr std::array<double, 3> Dpis = {300, 600, 1200};

constexpr const char* Code = "5901234123457";  // holds 1, 2 and 7, and 4-module bars and spaces
// Its first 4-module bar and its first 4-module space, counted from its first bar.
constexpr int WideBar = 20;
constexpr int WideSpace = 41;

struct Row {
    const char* name;
    DegradedSymbol symbol;
    std::array<double, 3> grades;  // at 300, 600 and 1200 dpi
    const char* letters;           // the same
    const char* why;               // the measures that set the grade
};

DegradedSymbol ean13(DegradedSymbol s)
{
    s.code = Code;
    return s;
}

DegradedSymbol withFlaw(Flaw flaw)
{
    DegradedSymbol s{.code = Code};
    s.flaws = {flaw};
    return s;
}

DegradedSymbol withMark(MarginMark mark)
{
    DegradedSymbol s{.code = Code};
    s.marks = {mark};
    return s;
}

const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        {"CleanBlackOnWhite", ean13({}), {4, 4, 4}, "AAA", "SC 85 %, MOD 1.0, V 0.98"},
        // Neutral greys.
        {"Contrast78", ean13({.ink = grey(0.06), .ground = grey(0.84)}), {4, 4, 4}, "AAA",
         "SC 78 %"},
        {"Contrast65", ean13({.ink = grey(0.10), .ground = grey(0.75)}), {3, 3, 3}, "BBB",
         "SC 65 %"},
        {"Contrast54", ean13({.ink = grey(0.20), .ground = grey(0.74)}), {2, 2, 2}, "CCC",
         "SC 54 %"},
        {"Contrast30", ean13({.ink = grey(0.25), .ground = grey(0.55)}), {1, 1, 1}, "DDD",
         "SC 30 %, Rmin 0.45 Rmax"},
        {"GreyBarsOverHalfThePaper", ean13({.ink = grey(0.40), .ground = grey(0.75)}),
         {0, 0, 0}, "FFF", "Rmin 0.53 Rmax fails though SC is 35 %"},
        // Coloured stock and inks, red light deciding.
        {"BlackOnYellow", ean13({.ink = {0.04, 0.04, 0.045}, .ground = {0.80, 0.62, 0.04}}),
         {4, 4, 4}, "AAA", "SC 76 %"},
        {"BlackOnRedStock", ean13({.ink = {0.04, 0.04, 0.045}, .ground = {0.62, 0.05, 0.06}}),
         {3, 3, 3}, "BBB", "SC 58 %: red stock is light in red light"},
        {"BlackOnKraft", ean13({.ink = {0.04, 0.04, 0.045}, .ground = {0.48, 0.33, 0.19}}),
         {2, 2, 2}, "CCC", "SC 44 %"},
        {"RedInkOnWhite", ean13({.ink = reflectanceOf(0xE60012), .ground = grey(0.88)}),
         {0, 0, 0}, "FFF", "SC 9 %, Rmin 0.90 Rmax, ECmin 9 %"},
        {"DarkBlueInkOnWhite", ean13({.ink = reflectanceOf(0x1C3F94), .ground = grey(0.88)}),
         {4, 4, 4}, "AAA", "SC 87 %"},
        // Bar gain and loss: e1 and e2 keep their widths; the 1s, 2s and 7s lose margin.
        {"Gain008", ean13({.barGainMm = 0.08}), {3, 3, 3}, "BBB", "V 0.51 = 1 - 2 * 0.24"},
        {"Gain010", ean13({.barGainMm = 0.10}), {2, 2, 2}, "CCC", "V 0.39"},
        {"Gain012", ean13({.barGainMm = 0.12}), {1, 1, 1}, "DDD",
         "V 0.27; MOD 0.92 at 300 dpi, the 0.21 mm spaces a pixel and a half wide"},
        {"Gain015", ean13({.barGainMm = 0.15}), {0, 0, 0}, "FFF", "V 0.09, still decoded"},
        {"Loss008", ean13({.barGainMm = -0.08}), {3, 3, 3}, "BBB", "V 0.51"},
        {"Loss012", ean13({.barGainMm = -0.12}), {1, 1, 1}, "DDD", "V 0.27"},
        // Blur, as 10 %-90 % edge spread.
        {"Blur010", ean13({.blurMm = 0.10}), {4, 4, 4}, "AAA", "MOD 0.98"},
        {"Blur013", ean13({.blurMm = 0.13}), {4, 4, 4}, "AAA", "MOD 0.95 to 0.98"},
        {"Blur028", ean13({.blurMm = 0.28}), {3, 3, 3}, "BBB", "MOD 0.65 to 0.69"},
        {"Blur032", ean13({.blurMm = 0.32}), {2, 2, 2}, "CCC", "MOD 0.55 to 0.59"},
        {"Blur037", ean13({.blurMm = 0.37}), {1, 1, 1}, "DDD", "MOD 0.43 to 0.46, V 0.89"},
        {"Blur020At80Percent", ean13({.moduleMm = 0.264, .blurMm = 0.20}), {3, 4, 4}, "BAA",
         "MOD 0.73 and 0.74; 300 dpi pixels, 0.085 mm, blur it to 0.67"},
        // Voids through the whole height of a 4-module bar.
        {"Void002Depth060", withFlaw({.element = WideBar, .widthMm = 0.02, .depth = 0.6}),
         {4, 4, 4}, "AAA", "defects 0.10"},
        {"Void002Depth100", withFlaw({.element = WideBar, .widthMm = 0.02, .depth = 1}),
         {3, 3, 3}, "BBB", "defects 0.17; 0.16 at 300 dpi, the void a quarter pixel"},
        {"Void003Depth075", withFlaw({.element = WideBar, .widthMm = 0.03, .depth = 0.75}),
         {3, 3, 3}, "BBB", "defects 0.19; 0.18 at 300 dpi"},
        {"Void003Depth090", withFlaw({.element = WideBar, .widthMm = 0.03, .depth = 0.9}),
         {2, 2, 2}, "CCC", "defects 0.23; 0.22 at 300 dpi"},
        {"Void0034Depth100", withFlaw({.element = WideBar, .widthMm = 0.034, .depth = 1}),
         {1, 1, 1}, "DDD", "defects 0.28; 0.26 at 300 dpi"},
        {"Void006Depth100", withFlaw({.element = WideBar, .widthMm = 0.06, .depth = 1}),
         {0, 0, 0}, "FFF", "defects 0.48; 0.40 at 300 dpi"},
        // Specks through the whole height of a 4-module space.
        {"Speck004Depth055", withFlaw({.element = WideSpace, .widthMm = 0.04, .depth = 0.55}),
         {3, 3, 3}, "BBB", "defects 0.18"},
        {"Speck004Depth070", withFlaw({.element = WideSpace, .widthMm = 0.04, .depth = 0.70}),
         {2, 2, 2}, "CCC", "defects 0.23"},
        {"Speck0045Depth075",
         withFlaw({.element = WideSpace, .widthMm = 0.045, .depth = 0.75}), {1, 1, 1}, "DDD",
         "defects 0.27 to 0.28"},
        // Spots that split an element on some lines: those lines fail to decode.
        {"VoidSpotOnLines1To3",
         withFlaw({.element = WideBar, .widthMm = 0.25, .depth = 1, .top = 0, .bottom = 0.32}),
         {2.8, 2.8, 2.8}, "BBB", "3 of 10 lines 0, the rest 4"},
        {"InkSpotOnLines6To10",
         withFlaw({.element = WideSpace, .widthMm = 0.25, .depth = 1, .top = 0.5, .bottom = 1}),
         {2, 2, 2}, "CCC", "5 of 10 lines 0, the rest 4"},
        {"FineNoise",
         ean13({.noise = 0.025}), {4, 4, 4}, "AAA",
         "sigma 0.025 a pixel; through the aperture 0.016 at 300 dpi, 0.004 at 1200: defects "
         "under 0.12"},
        // Marks in and beyond the light margins, 11 modules on the left and 7 on the right.
        {"MarkInLeftMarginOnLines1To5",
         withMark({.left = true, .gapMm = 1, .widthMm = 0.5, .top = 0, .bottom = 0.5}),
         {2, 2, 2}, "CCC", "the quiet zone broken on 5 of 10 lines"},
        {"MarkInRightMargin", withMark({.left = false, .gapMm = 1, .widthMm = 0.5}), {0, 0, 0},
         "FFF", "the quiet zone broken on every line"},
        {"MarkBeyondLeftMargin", withMark({.left = true, .gapMm = 4.5, .widthMm = 0.5}),
         {4, 4, 4}, "AAA", "13.6 modules out, past the margin"},
        {"FaintMarkInLeftMargin",
         withMark({.left = true, .gapMm = 1, .widthMm = 1, .depth = 0.22}), {2, 2, 2}, "CCC",
         "the quiet zone's defects 0.22"},
        // Each symbology, clean.
        {"Ean8", {.kind = SymbolKind::Ean8, .code = "96385074"}, {4, 4, 4}, "AAA", "clean"},
        {"UpcA", {.kind = SymbolKind::UpcA, .code = "036000291452"}, {4, 4, 4}, "AAA", "clean"},
        {"UpcENumberSystem0", {.kind = SymbolKind::UpcE, .code = "04252614"}, {4, 4, 4}, "AAA",
         "clean"},
        {"UpcENumberSystem1", {.kind = SymbolKind::UpcE, .code = "12345670"}, {4, 4, 4}, "AAA",
         "clean"},
        {"Ean13AddOn2", {.code = Code, .addOn = "12"}, {4, 4, 4}, "AAA", "clean"},
        {"Ean13AddOn5", {.code = "9780201379624", .addOn = "51995"}, {4, 4, 4}, "AAA", "clean"},
    };
    return table;
}

// Rows, by name and resolution, where the checker disagrees today. Delete a row once it agrees.
const std::map<std::string, std::string>& knownDisagreements()
{
    static const std::map<std::string, std::string> known = {
    };
    return known;
}

std::string key(const Row& row, double dpi)
{
    return std::string(row.name) + "@" + std::to_string(static_cast<int>(dpi));
}

// What the checker made of row at dpi, and whether it agrees: one code, read as the row's,
// graded to the row's letter, within half a grade, and on the same side of passing.
struct Verdict {
    bool agrees = false;
    std::string said;
};

Verdict checkRow(const Row& row, int index)
{
    const double dpi = Dpis[static_cast<std::size_t>(index)];
    const degrade::DegradedRender render = degrade::renderDegraded(row.symbol, dpi);
    const Result<DocumentCheck> result =
        checkPicture({render.width, render.height, render.pixels}, dpi);
    std::ostringstream said;
    if (!result)
        return {false, "no check: " + result.reason().text.toStdString()};
    if (result->codes.size() != 1) {
        said << result->codes.size() << " codes found";
        return {false, said.str()};
    }
    const CodeCheck& code = result->codes.front();
    // Without digits drawn, nothing tells UPC-A from EAN-13 with a leading 0.
    const bool sameCode = code.code == row.symbol.code
                          || (row.symbol.kind == SymbolKind::UpcA
                              && code.code == "0" + row.symbol.code);
    said << "read " << code.read << " as " << code.code << (code.addOn.empty() ? "" : "+")
         << code.addOn;
    if (!code.read || !sameCode || code.addOn != row.symbol.addOn || !code.grade)
        return {false, said.str() + (code.grade ? "" : ", no grade")};
    const SymbolGrade& g = *code.grade;
    const double expected = row.grades[static_cast<std::size_t>(index)];
    said << ", grade " << g.grade << " " << g.letter << " (SC " << g.symbolContrast << ", MOD "
         << g.modulation << ", defects " << g.defects << ", V " << g.decodability << ", "
         << g.linesDecoded << " lines decoded)";
    const bool agrees = g.letter == row.letters[index] && std::abs(g.grade - expected) <= 0.5
                        && (g.grade >= PassingGrade) == (expected >= PassingGrade);
    return {agrees, said.str()};
}

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class DegradedRenders : public testing::TestWithParam<Row> {};

TEST_P(DegradedRenders, GradeAsTheirFaultsEarn)
{
    const Row& row = GetParam();
    for (int i = 0; i < static_cast<int>(Dpis.size()); ++i) {
        const Verdict verdict = checkRow(row, i);
        const std::string at = key(row, Dpis[static_cast<std::size_t>(i)]);
        const bool known = knownDisagreements().count(at) > 0;
        const std::string expected = std::string("expected ") + row.letters[i] + " "
                                     + std::to_string(row.grades[static_cast<std::size_t>(i)])
                                     + " (" + row.why + ")";
        if (!verdict.agrees && !known)
            ADD_FAILURE() << at << ": " << expected << "; the checker " << verdict.said;
        if (verdict.agrees && known)
            ADD_FAILURE() << at << " now agrees (" << verdict.said
                          << "): delete it from KnownDisagreements";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DegradedRenders, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

TEST(DegradedRenderTable, KnownDisagreementsNameRowsOfTheTable)
{
    std::set<std::string> keys;
    for (const Row& row : rows()) {
        for (const double dpi : Dpis)
            keys.insert(key(row, dpi));
    }
    for (const auto& [at, why] : knownDisagreements())
        EXPECT_TRUE(keys.count(at)) << at << " names no row";
}

// The flaws above sit in the elements the model put them in.
TEST(DegradedRenderTable, WideElementsAreTheModelsOnes)
{
    const DegradedSymbol s{.code = Code};
    EXPECT_EQ(degrade::widestElement(s, true), WideBar);
    EXPECT_EQ(degrade::widestElement(s, false), WideSpace);
}

}  // namespace
}  // namespace kt::check
