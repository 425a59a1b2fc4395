// The finder on renders of every symbology and of the print faults a scanner still reads:
// each symbol found once, read as drawn, in the light that shows it, and as zbar reads it.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "check/finding/check_find.h"
#include "degraded_render.h"
#include "zbar_read.h"

namespace kt::check {
namespace {

using degrade::DegradedSymbol;
using degrade::grey;
using degrade::reflectanceOf;

constexpr SymbolKind Kinds[] = {SymbolKind::Ean13, SymbolKind::Ean8, SymbolKind::UpcE};
constexpr const char* Code = "5901234123457";

DegradedSymbol ean13(DegradedSymbol s)
{
    s.code = Code;
    return s;
}

DegradedSymbol withVoid(double widthMm)
{
    DegradedSymbol s{.code = Code};
    s.flaws = {{.element = degrade::widestElement(s, true), .widthMm = widthMm, .depth = 1}};
    return s;
}

struct Row {
    const char* name;
    DegradedSymbol symbol;
    const char* read;  // the code as found: UPC-A as EAN-13's thirteen digits
    Light light = Light::Red;
    // zbar knows no UPC-E of number system 1, and reads pixels, not a scanner's spot: a
    // hairline void or pixel noise cuts its bars.
    bool zbarReads = true;
};

const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        /* 0*/ {"EAN-13", ean13({}), Code},
        /* 1*/ {"EAN-8", {.kind = SymbolKind::Ean8, .code = "96385074"}, "96385074"},
        /* 2*/ {"UPC-A", {.kind = SymbolKind::UpcA, .code = "036000291452"}, "0036000291452"},
        /* 3*/ {"UPC-E of 0", {.kind = SymbolKind::UpcE, .code = "04252614"}, "04252614"},
        /* 4*/ {"UPC-E of 1", {.kind = SymbolKind::UpcE, .code = "14252611"}, "14252611",
                Light::Red, false},
        /* 5*/ {"at 80 %", ean13({.moduleMm = 0.264}), Code},
        /* 6*/ {"at 200 %", ean13({.moduleMm = 0.66}), Code},
        /* 7*/ {"contrast 78 %", ean13({.ink = grey(0.06), .ground = grey(0.84)}), Code},
        /* 8*/ {"contrast 65 %", ean13({.ink = grey(0.10), .ground = grey(0.75)}), Code},
        /* 9*/ {"contrast 54 %", ean13({.ink = grey(0.20), .ground = grey(0.74)}), Code},
        /*10*/ {"black on yellow", ean13({.ink = grey(0.04), .ground = {0.80, 0.62, 0.04}}), Code},
        /*11*/ {"black on red stock", ean13({.ink = grey(0.04), .ground = {0.62, 0.05, 0.06}}), Code},
        /*12*/ {"black on kraft", ean13({.ink = grey(0.04), .ground = {0.48, 0.33, 0.19}}), Code},
        /*13*/ {"blur of 0.13 mm at 80 %", ean13({.moduleMm = 0.264, .blurMm = 0.13}), Code},
        /*14*/ {"blur of 0.13 mm, bars spread 0.1 mm", ean13({.barGainMm = 0.1, .blurMm = 0.13}), Code},
        /*15*/ {"a void of 0.02 mm through a bar", withVoid(0.02), Code, Light::Red, false},
        /*16*/ {"a void of 0.03 mm through a bar", withVoid(0.03), Code, Light::Red, false},
        /*17*/ {"fine noise", ean13({.noise = 0.04}), Code, Light::Red, false},
        // Unseen in red light: the eye sees it, and so must the finder, to grade it F.
        /*18*/ {"red ink on white", ean13({.ink = reflectanceOf(0xE60012), .ground = grey(0.88)}),
                Code, Light::Darkest},
    };
    return table;
}

RasterView viewOf(const degrade::DegradedRender& render)
{
    return {render.width, render.height, render.pixels.data(),
            static_cast<std::size_t>(render.width), render.pixelsPerMm, 0, 0};
}

int rowStep(const degrade::DegradedRender& render)
{
    return static_cast<int>(std::lround(0.5 * render.pixelsPerMm));
}

// zbar gives UPC-A its twelve digits and an add-on's after its symbol's.
std::string asZbarReads(const FoundSymbol& found, SymbolKind drawn)
{
    const std::string code = drawn == SymbolKind::UpcA ? found.code.substr(1) : found.code;
    return code + found.addOn.value_or("");
}

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class FindRenders : public testing::TestWithParam<Row> {};

TEST_P(FindRenders, FindEachSymbolOnceAndReadItAsZbarDoes)
{
    const Row& row = GetParam();
    for (const double dpi : {300.0, 600.0, 1200.0}) {
        SCOPED_TRACE(dpi);
        const degrade::DegradedRender render = degrade::renderDegraded(row.symbol, dpi);
        const std::vector<FoundSymbol> found = findSymbols(viewOf(render), rowStep(render), Kinds);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].code, row.read);
        EXPECT_FALSE(found[0].addOn);
        EXPECT_EQ(found[0].light, row.light);
        const double module = row.symbol.moduleMm * render.pixelsPerMm;
        EXPECT_NEAR(found[0].module, module, 0.02 * module);
        EXPECT_NEAR(found[0].left, render.barsLeft - row.symbol.barGainMm / 2 * render.pixelsPerMm,
                    0.5 * module);
        if (row.zbarReads) {
            const std::vector<std::string> zbar =
                zbarRead(render.pixels.data(), render.width, render.height);
            EXPECT_EQ(zbar, std::vector<std::string>{asZbarReads(found[0], row.symbol.kind)});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FindRenders, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<Row>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(FindRenders, ReadsAddOnsOfTwoAndFiveRightOfEverySymbology)
{
    const struct {
        DegradedSymbol symbol;
        const char* read;
    } cases[] = {
        {{.code = Code, .addOn = "12"}, Code},
        {{.code = "9780201379624", .addOn = "51995"}, "9780201379624"},
        {{.kind = SymbolKind::Ean8, .code = "55123457", .addOn = "12"}, "55123457"},
        {{.kind = SymbolKind::UpcE, .code = "01234531", .addOn = "05"}, "01234531"},
        {{.kind = SymbolKind::UpcA, .code = "012345678905", .addOn = "51299"}, "0012345678905"},
    };
    for (const auto& c : cases) {
        for (const double dpi : {300.0, 1200.0}) {
            SCOPED_TRACE(c.symbol.code + "+" + c.symbol.addOn + " at " + std::to_string(dpi));
            const degrade::DegradedRender render = degrade::renderDegraded(c.symbol, dpi);
            const std::vector<FoundSymbol> found =
                findSymbols(viewOf(render), rowStep(render), Kinds);
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0].code, c.read);
            EXPECT_EQ(found[0].addOn, c.symbol.addOn);
            EXPECT_EQ(zbarRead(render.pixels.data(), render.width, render.height),
                      std::vector<std::string>{asZbarReads(found[0], c.symbol.kind)});
        }
    }
}

}  // namespace
}  // namespace kt::check
