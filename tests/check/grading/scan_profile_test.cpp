#include "check/grading/scan_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace kt::check {
namespace {

TEST(ScanProfile, RedLightLinearisedFromSrgb)
{
    struct Row {
        std::uint32_t colour;
        double reflectance;
    };
    const Row rows[] = {
        {0xFFFFFF, 1},       {0x000000, 0},        {0xE60012, 0.7913},
        {0xFF0000, 1},       {0x00FFFF, 0},        {0x808080, 0.2159},
        {0x0A0000, 0.00304},  // the straight part of the sRGB curve near black
    };
    for (const Row& row : rows)
        EXPECT_NEAR(redReflectance(row.colour), row.reflectance, 5e-4) << std::hex << row.colour;
}

TEST(ScanProfile, ApertureIsADiscOfItsDiameter)
{
    for (const double dpi : {300.0, 600.0, 1200.0, 2400.0}) {
        SCOPED_TRACE(dpi);
        const double pixelsPerMm = dpi / 25.4;
        const Aperture a = circularAperture(ApertureMm, pixelsPerMm);
        const int side = 2 * a.radius + 1;
        ASSERT_EQ(a.weights.size(), static_cast<std::size_t>(side * side));
        EXPECT_NEAR(std::accumulate(a.weights.begin(), a.weights.end(), 0.0), 1, 1e-12);
        // Symmetric, and no pixel weighs more than one wholly inside the disc.
        const double centre = a.weights[a.weights.size() / 2];
        for (int i = 0; i < side * side; ++i) {
            EXPECT_NEAR(a.weights[static_cast<std::size_t>(i)],
                        a.weights[static_cast<std::size_t>(side * side - 1 - i)], 1e-12);
            EXPECT_LE(a.weights[static_cast<std::size_t>(i)], centre + 1e-12);
        }
        // A pixel's weight is its share of the disc's area.
        const double r = ApertureMm * pixelsPerMm / 2;
        if (r > 1)
            EXPECT_NEAR(centre, 1 / (M_PI * r * r), 0.05 / (M_PI * r * r));
    }
}

TEST(ScanProfile, AnEdgeSeenThroughTheAperture)
{
    // Ink left of x = 20, paper right of it, at 1200 dpi: the aperture blurs the edge over its
    // diameter, symmetrically about it.
    constexpr int Side = 40;
    std::vector<std::uint32_t> pixels(Side * Side, White);
    for (int y = 0; y < Side; ++y)
        std::fill_n(pixels.begin() + y * Side, 20, 0x000000u);
    const double pixelsPerMm = 1200 / 25.4;
    const RasterView view{Side, Side, pixels.data(), Side, pixelsPerMm, 0, 0};
    const Aperture a = circularAperture(ApertureMm, pixelsPerMm);
    const ScanProfile p = scanProfile(view, a, 20, 10, 30);  // samples 10 to 29
    ASSERT_EQ(p.reflectance.size(), 20u);
    const auto at = [&](int x) { return p.reflectance[static_cast<std::size_t>(x - 10)]; };
    EXPECT_NEAR(at(10), 0, 1e-12);
    EXPECT_NEAR(at(29), 1, 1e-12);
    for (int k = 0; k < 10; ++k)
        EXPECT_NEAR(at(19 - k) + at(20 + k), 1, 1e-12);
    // Blurred over the aperture's width: 0.15 mm is 7 pixels here.
    EXPECT_GT(at(19), 0.2);
    EXPECT_LT(at(16), 0.001);
}

TEST(ScanProfile, AnEdgeMixedInSrgbReadsAsItsShareOfInk)
{
    // Ink, an edge pixel and ground on a row, seen through an aperture of one pixel. A
    // renderer that mixes in sRGB values writes a pixel that ink covers by a share c as
    // ground + c (ink - ground); a picture's pixel is taken as the light it shows.
    struct Row {
        std::uint8_t ink, edge, ground;
        bool blended;
        double reflectance;
    };
    const double kraft = linearChannel(200), brown = linearChannel(40);
    const Row rows[] = {
        {0, 204, 255, true, 0.8},  // a fifth of it inked
        {0, 204, 255, false, linearChannel(204)},
        {40, 120, 200, true, brown + 0.5 * (kraft - brown)},
        {40, 120, 200, false, linearChannel(120)},
    };
    for (const Row& row : rows) {
        std::uint32_t pixels[3] = {std::uint32_t{row.ink} << 16, std::uint32_t{row.edge} << 16,
                                   std::uint32_t{row.ground} << 16};
        RasterView view{3, 1, pixels, 3, 10, 0, 0, row.blended};
        const ScanProfile p = scanProfile(view, circularAperture(0.01, 10), 0, 0, 3);
        ASSERT_EQ(p.reflectance.size(), 3u);
        EXPECT_NEAR(p.reflectance[0], linearChannel(row.ink), 1e-12);
        EXPECT_NEAR(p.reflectance[1], row.reflectance, 1e-9) << int(row.edge) << row.blended;
        EXPECT_NEAR(p.reflectance[2], linearChannel(row.ground), 1e-12);
    }
}

}  // namespace
}  // namespace kt::check
