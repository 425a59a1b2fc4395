#include "degraded_render.h"

#include <zbar.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace kt::degrade {
namespace {

constexpr double Dpis[] = {300, 600, 1200};

double redAt(const DegradedRender& r, int x, int y)
{
    return reflectanceOf(r.pixels[static_cast<std::size_t>(y) * r.width + x]).red;
}

// What zbar reads on the whole render, by luminance as any scanner would.
std::string zbarRead(const DegradedRender& r)
{
    std::vector<unsigned char> grey(r.pixels.size());
    for (std::size_t i = 0; i < grey.size(); ++i) {
        const std::uint32_t p = r.pixels[i];
        grey[i] = static_cast<unsigned char>(
            ((p >> 16 & 0xFF) * 299 + (p >> 8 & 0xFF) * 587 + (p & 0xFF) * 114) / 1000);
    }
    const std::unique_ptr<zbar::zbar_image_scanner_t, void (*)(zbar::zbar_image_scanner_t*)>
        scanner(zbar::zbar_image_scanner_create(), zbar::zbar_image_scanner_destroy);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 1);
    const std::unique_ptr<zbar::zbar_image_t, void (*)(zbar::zbar_image_t*)> image(
        zbar::zbar_image_create(), zbar::zbar_image_destroy);
    zbar::zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(image.get(), static_cast<unsigned>(r.width),
                              static_cast<unsigned>(r.height));
    zbar::zbar_image_set_data(image.get(), grey.data(), grey.size(), nullptr);
    std::string read;
    if (zbar::zbar_scan_image(scanner.get(), image.get()) > 0) {
        for (auto* s = zbar::zbar_image_first_symbol(image.get()); s; s = zbar::zbar_symbol_next(s))
            read += std::string(read.empty() ? "" : " ") + zbar::zbar_symbol_get_data(s);
    }
    return read;
}

// Where the red reflectance first crosses level going right along row y from x, by linear
// interpolation between pixel centres.
double crossing(const DegradedRender& r, int y, int x, double level)
{
    for (double before = redAt(r, x, y); x + 1 < r.width; ++x) {
        const double after = redAt(r, x + 1, y);
        if ((before - level) * (after - level) <= 0 && before != after)
            return x + 0.5 + (before - level) / (before - after);
        before = after;
    }
    return -1;
}

TEST(DegradedRender, CleanRendersScanAsTheirCode)
{
    struct Row {
        SymbolKind kind;
        const char* code;
        const char* addOn;
        const char* read;  // as zbar gives it: an add-on follows its code
    } rows[] = {
        {SymbolKind::Ean13, "5901234123457", "", "5901234123457"},
        {SymbolKind::Ean8, "96385074", "", "96385074"},
        {SymbolKind::UpcA, "036000291452", "", "036000291452"},
        {SymbolKind::UpcE, "04252614", "", "04252614"},
        {SymbolKind::Ean13, "9780201379624", "51995", "978020137962451995"},
    };
    for (const Row& row : rows) {
        for (const double dpi : Dpis) {
            const DegradedSymbol symbol{.kind = row.kind, .code = row.code, .addOn = row.addOn};
            EXPECT_EQ(zbarRead(renderDegraded(symbol, dpi)), row.read)
                << row.code << " at " << dpi << " dpi";
        }
    }
}

// The edges of the first and last bar, and of the widest bar, where the red crosses halfway:
// an exact area cover puts them where the module and the gain say, at any resolution.
TEST(DegradedRender, EdgesLieWhereTheModuleAndGainPutThem)
{
    struct Row {
        double moduleMm;
        double gainMm;
    } rows[] = {{0.33, 0}, {0.264, 0}, {0.33, 0.1}, {0.33, -0.08}};
    for (const Row& row : rows) {
        for (const double dpi : Dpis) {
            const DegradedSymbol symbol{.code = "5901234123457", .moduleMm = row.moduleMm,
                                        .barGainMm = row.gainMm};
            const DegradedRender r = renderDegraded(symbol, dpi);
            const double ppm = dpi / 25.4;
            const int y = static_cast<int>((r.barsTop + r.barsBottom) / 2);
            const double half = (symbol.ink.red + symbol.ground.red) / 2;
            const double first = crossing(r, y, 0, half);
            // From the light module before the end guard's last bar: that bar's leading edge.
            const double lastLead =
                crossing(r, y, static_cast<int>(r.barsRight - 1.5 * row.moduleMm * ppm), half);
            const std::string where = std::to_string(row.moduleMm) + " mm, gain "
                                      + std::to_string(row.gainMm) + ", "
                                      + std::to_string(dpi) + " dpi";
            EXPECT_NEAR((lastLead - first) / 94, row.moduleMm * ppm, 0.01) << where;
            EXPECT_NEAR(first, r.barsLeft - row.gainMm / 2 * ppm, 0.15) << where;

            const std::vector<int> widths = elementModules(symbol);
            const int widest = widestElement(symbol, true);
            int start = 0;
            for (int e = 0; e < widest; ++e)
                start += widths[static_cast<std::size_t>(e)];
            const double lead = r.barsLeft + start * row.moduleMm * ppm;
            const double from = crossing(r, y, static_cast<int>(lead - ppm * row.moduleMm / 2),
                                         half);
            const double to = crossing(r, y, static_cast<int>(from) + 1, half);
            EXPECT_EQ(widths[static_cast<std::size_t>(widest)], 4) << where;
            EXPECT_NEAR(to - from, (4 * row.moduleMm + row.gainMm) * ppm, 0.15) << where;
        }
    }
}

TEST(DegradedRender, BlurSpreadsAnEdgeFromTenToNinetyPercentOverItsWidth)
{
    for (const double spread : {0.10, 0.25, 0.40}) {
        // A mark wide enough that its leading edge falls alone.
        DegradedSymbol symbol{.code = "5901234123457", .blurMm = spread};
        symbol.marks = {{.left = true, .gapMm = 1.5, .widthMm = 1.5}};
        const DegradedRender r = renderDegraded(symbol, 1200);
        const int y = static_cast<int>((r.barsTop + r.barsBottom) / 2);
        // The edge's fall from pixel to pixel, as weights: their spread is the blur's, widened
        // by a pixel's width twice over, once by the pixels' cover and once by the steps.
        const auto from = static_cast<int>(r.barsLeft - 4 * r.pixelsPerMm);
        const auto to = static_cast<int>(r.barsLeft - 2.25 * r.pixelsPerMm);
        double sum = 0, moment = 0, square = 0;
        for (int x = from; x < to; ++x) {
            const double fall = redAt(r, x, y) - redAt(r, x + 1, y);
            sum += fall;
            moment += fall * x;
            square += fall * x * x;
        }
        const double mean = moment / sum;
        const double sigma = std::sqrt(square / sum - mean * mean - 2.0 / 12) / r.pixelsPerMm;
        EXPECT_NEAR(sigma * 2 * 1.28155, spread, 0.01 * spread) << spread;
    }
}

TEST(DegradedRender, ColoursAreTheReflectancesAsked)
{
    EXPECT_EQ(rgbOf(grey(0.5)), 0xBCBCBCu);
    EXPECT_NEAR(reflectanceOf(0x808080).red, 0.21586, 1e-5);
    EXPECT_NEAR(reflectanceOf(0xE60012).red, 0.79130, 1e-5);
    EXPECT_NEAR(reflectanceOf(0xE60012).green, 0.0, 1e-9);

    const DegradedSymbol symbol{.code = "5901234123457", .ink = {0.21, 0.05, 0.40},
                                .ground = {0.62, 0.55, 0.09}};
    const DegradedRender r = renderDegraded(symbol, 600);
    const int y = static_cast<int>((r.barsTop + r.barsBottom) / 2);
    const Reflectance paper = reflectanceOf(r.pixels[static_cast<std::size_t>(y) * r.width + 2]);
    // Within half a step of 8-bit sRGB, 0.0034 at the most of these.
    EXPECT_NEAR(paper.red, 0.62, 0.0035);
    EXPECT_NEAR(paper.green, 0.55, 0.0035);
    EXPECT_NEAR(paper.blue, 0.09, 0.0015);
    // The middle of the first bar, two modules of the start guard in.
    const double ppm = r.pixelsPerMm;
    const auto bar = static_cast<int>(r.barsLeft + 0.5 * 0.33 * ppm);
    EXPECT_NEAR(redAt(r, bar, y), 0.21, 0.0025);
}

TEST(DegradedRender, FlawsAndMarksTakeTheColourOfTheirDepth)
{
    DegradedSymbol symbol{.code = "5901234123457"};
    const int bar = widestElement(symbol, true);
    const int space = widestElement(symbol, false);
    symbol.flaws = {{.element = bar, .widthMm = 0.2, .depth = 0.5},
                    {.element = space, .widthMm = 0.2, .depth = 1, .top = 0.5}};
    symbol.marks = {{.left = true, .gapMm = 1, .widthMm = 0.5, .depth = 0.25}};
    const DegradedRender r = renderDegraded(symbol, 1200);
    const double ppm = r.pixelsPerMm;
    const std::vector<int> widths = elementModules(symbol);
    const auto centreOf = [&](int element) {
        int start = 0;
        for (int e = 0; e < element; ++e)
            start += widths[static_cast<std::size_t>(e)];
        return static_cast<int>(r.barsLeft
                                + (start + widths[static_cast<std::size_t>(element)] / 2.0)
                                      * 0.33 * ppm);
    };
    const double ink = symbol.ink.red, ground = symbol.ground.red;
    const auto upper = static_cast<int>(r.barsTop + 0.25 * (r.barsBottom - r.barsTop));
    const auto lower = static_cast<int>(r.barsTop + 0.75 * (r.barsBottom - r.barsTop));
    EXPECT_NEAR(redAt(r, centreOf(bar), upper), (ink + ground) / 2, 0.003);
    EXPECT_NEAR(redAt(r, centreOf(space), upper), ground, 0.003);
    EXPECT_NEAR(redAt(r, centreOf(space), lower), ink, 0.003);
    const auto mark = static_cast<int>(r.barsLeft - 1.25 * ppm);
    EXPECT_NEAR(redAt(r, mark, upper), ground - 0.25 * (ground - ink), 0.003);
    EXPECT_NEAR(redAt(r, static_cast<int>(r.barsLeft - 0.5 * ppm), upper), ground, 0.003);
}

TEST(DegradedRender, NoiseHasItsDeviationAndFollowsItsSeed)
{
    DegradedSymbol symbol{.code = "5901234123457", .ground = grey(0.5), .noise = 0.04};
    const DegradedRender r = renderDegraded(symbol, 600);
    // The paper above the bars.
    double sum = 0, squares = 0;
    int n = 0;
    for (int y = 0; y < static_cast<int>(r.barsTop) - 2; ++y) {
        for (int x = 0; x < r.width; ++x, ++n) {
            const double red = redAt(r, x, y);
            sum += red;
            squares += red * red;
        }
    }
    const double mean = sum / n;
    EXPECT_NEAR(mean, 0.5, 0.002);
    EXPECT_NEAR(std::sqrt(squares / n - mean * mean), 0.04, 0.002);

    EXPECT_EQ(renderDegraded(symbol, 600).pixels, r.pixels);
    symbol.seed = 2;
    EXPECT_NE(renderDegraded(symbol, 600).pixels, r.pixels);
}

}  // namespace
}  // namespace kt::degrade
