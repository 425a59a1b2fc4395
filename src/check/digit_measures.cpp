#include "check/digit_measures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kt::check {

namespace {

// How far below the bars digits are looked for, in modules: past a baseline and descent.
constexpr double DigitDepthModules = 16;
// Less than this between ground and ink is nothing drawn at all.
constexpr double LeastInk = 0.01;

const std::array<double, 256>& linear()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (std::size_t i = 0; i < t.size(); ++i) {
            const double c = static_cast<double>(i) / 255;
            t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

struct Region {
    int x0, x1;     // columns of the zone
    int yMid;       // the bars' middle row: digits raised into the bars are sought from here
    int yBelow;     // the first row wholly below the bars
    int yEnd;
};

// Ink below the bars in every column, and within the bars only in the spaces' columns.
std::vector<std::vector<bool>> inkOf(const RasterView& raster, const Region& r, double threshold)
{
    const auto w = static_cast<std::size_t>(r.x1 - r.x0);
    std::vector<std::vector<bool>> ink(static_cast<std::size_t>(r.yEnd - r.yMid),
                                       std::vector<bool>(w));
    for (int x = r.x0; x < r.x1; ++x) {
        const bool space = luminance(raster.at(x, r.yMid)) >= threshold;
        for (int y = space ? r.yMid : r.yBelow; y < r.yEnd; ++y)
            ink[static_cast<std::size_t>(y - r.yMid)][static_cast<std::size_t>(x - r.x0)] =
                luminance(raster.at(x, y)) < threshold;
    }
    return ink;
}

std::vector<GlyphBox> glyphsOf(const std::vector<std::vector<bool>>& ink, const Region& r)
{
    std::vector<GlyphBox> glyphs;
    const auto w = static_cast<std::size_t>(r.x1 - r.x0);
    bool inGlyph = false;
    for (std::size_t c = 0; c <= w; ++c) {
        int top = -1, bottom = -1;
        for (std::size_t row = 0; c < w && row < ink.size(); ++row) {
            if (ink[row][c]) {
                if (top < 0)
                    top = static_cast<int>(row);
                bottom = static_cast<int>(row) + 1;
            }
        }
        const int x = r.x0 + static_cast<int>(c);
        if (top >= 0 && !inGlyph) {
            glyphs.push_back({x, r.yMid + top, x + 1, r.yMid + bottom});
            inGlyph = true;
        } else if (top >= 0) {
            GlyphBox& g = glyphs.back();
            g.right = x + 1;
            g.top = std::min(g.top, r.yMid + top);
            g.bottom = std::max(g.bottom, r.yMid + bottom);
        } else {
            inGlyph = false;
        }
    }
    return glyphs;
}

}  // namespace

double luminance(std::uint32_t colour)
{
    const auto& t = linear();
    return 0.2126 * t[(colour >> 16) & 0xFF] + 0.7152 * t[(colour >> 8) & 0xFF]
           + 0.0722 * t[colour & 0xFF];
}

DigitMeasures measureDigits(const RasterView& raster, const SymbolPlace& place,
                            const std::vector<DigitZone>& zones)
{
    DigitMeasures result;
    const double m = place.module;
    std::vector<Region> regions;
    double ground = 0, darkest = 1;
    for (const DigitZone& zone : zones) {
        const Region r{static_cast<int>(std::ceil(place.left + zone.from * m)),
                       static_cast<int>(std::floor(place.left + zone.to * m)),
                       static_cast<int>((place.top + place.bottom) / 2),
                       static_cast<int>(std::floor(place.bottom)) + 1,
                       static_cast<int>(std::ceil(place.bottom + DigitDepthModules * m))};
        regions.push_back(r);
        DigitGroupMeasure group;
        double lightest = 0, inkiest = 1;
        for (int y = r.yBelow; y < r.yEnd; ++y) {
            for (int x = r.x0; x < r.x1; ++x) {
                const double l = luminance(raster.at(x, y));
                lightest = std::max(lightest, l);
                inkiest = std::min(inkiest, l);
            }
        }
        group.inked = lightest - inkiest > LeastInk;
        group.contrastRatio = (lightest + 0.05) / (inkiest + 0.05);
        ground = std::max(ground, lightest);
        darkest = std::min(darkest, inkiest);
        result.groups.push_back(group);
    }
    result.threshold = (ground + darkest) / 2;
    int top = 0, bottom = 0;
    bool any = false;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (!result.groups[i].inked)
            continue;
        result.groups[i].glyphs = glyphsOf(inkOf(raster, regions[i], result.threshold), regions[i]);
        for (const GlyphBox& g : result.groups[i].glyphs) {
            top = any ? std::min(top, g.top) : g.top;
            bottom = any ? std::max(bottom, g.bottom) : g.bottom;
            any = true;
        }
    }
    if (any) {
        result.heightMm = (bottom - top) / raster.pixelsPerMm;
        result.clearanceMm = (top - place.bottom) / raster.pixelsPerMm;
    }
    return result;
}

}  // namespace kt::check
