#include "check/digits/digit_measures.h"

#include <algorithm>
#include <cmath>

#include "check/grading/scan_profile.h"

namespace kt::check {

namespace {

// How far below the bars digits are looked for, in modules: past a baseline and descent.
constexpr double DigitDepthModules = 14;
// How far up into the bars digits are sought, in their height: further up, the scan lines
// cross them and the grade says so.
constexpr double RaisedShare = 0.25;
// Less than this between ground and ink is nothing drawn at all.
constexpr double LeastInk = 0.01;
// How far a bar's edge may waver across the column beside it, in parts of the way from the
// threshold to the ground.
constexpr double EdgeWaver = 0.25;

struct Region {
    int x0, x1;     // columns of the zone
    int yTop;       // of the bars
    int yFrom;      // a row within the bars: digits raised into the bars are sought from here
    int yBelow;     // the first row wholly below the bars
    int yEnd;
};

// The luminance of every pixel of a region, read once: row by row from yFrom.
struct Luminances {
    int width = 0;
    std::vector<float> values;

    float at(int column, int row) const
    {
        return values[static_cast<std::size_t>(row * width + column)];
    }
};

Luminances luminancesOf(const RasterView& raster, const Region& r)
{
    Luminances l{std::max(0, r.x1 - r.x0), {}};
    l.values.reserve(static_cast<std::size_t>(l.width * (r.yEnd - r.yFrom)));
    for (int y = r.yFrom; y < r.yEnd; ++y) {
        for (int x = r.x0; x < r.x1; ++x)
            l.values.push_back(static_cast<float>(luminance(raster.at(x, y))));
    }
    return l;
}

// The columns of the zone that are the spaces': light where the search begins. One beside a
// bar is only when it stays clearly light up the bars, as far again as the search reaches
// into them: where the bars do not stand square to the pixels, a bar's edge wavers across it
// from row to row.
std::vector<bool> spacesOf(const RasterView& raster, const Luminances& l, const Region& r,
                           double threshold, double ground)
{
    const int rows = r.yEnd - r.yFrom;
    const auto light = [&](int c) { return c < 0 || c >= l.width || l.at(c, 0) >= threshold; };
    const double clear = threshold + (ground - threshold) * EdgeWaver;
    std::vector<bool> spaces(static_cast<std::size_t>(l.width), false);
    for (int c = 0; rows > 0 && c < l.width; ++c) {
        bool space = light(c);
        if (space && !(light(c - 1) && light(c + 1))) {
            for (int y = std::max(r.yTop, 2 * r.yFrom - r.yBelow); space && y < r.yFrom; ++y)
                space = luminance(raster.at(r.x0 + c, y)) >= clear;
        }
        spaces[static_cast<std::size_t>(c)] = space;
    }
    return spaces;
}

// Glyphs as runs of columns that hold ink: below the bars in every column, within the bars
// only in the spaces' columns.
std::vector<GlyphBox> glyphsOf(const Luminances& l, const Region& r, double threshold,
                               const std::vector<bool>& spaces)
{
    std::vector<GlyphBox> glyphs;
    bool inGlyph = false;
    const int rows = r.yEnd - r.yFrom;
    for (int c = 0; c < l.width; ++c) {
        const bool space = spaces[static_cast<std::size_t>(c)];
        int top = -1, bottom = -1;
        for (int row = space ? 0 : r.yBelow - r.yFrom; row < rows; ++row) {
            if (l.at(c, row) >= threshold)
                continue;
            if (top < 0)
                top = row;
            bottom = row + 1;
        }
        const int x = r.x0 + c;
        if (top < 0) {
            inGlyph = false;
        } else if (!inGlyph) {
            glyphs.push_back({x, r.yFrom + top, x + 1, r.yFrom + bottom});
            inGlyph = true;
        } else {
            GlyphBox& g = glyphs.back();
            g.right = x + 1;
            g.top = std::min(g.top, r.yFrom + top);
            g.bottom = std::max(g.bottom, r.yFrom + bottom);
        }
    }
    return glyphs;
}

// Whether column x holds ink on the rows of glyph, with paper just above it: a digit's part
// beyond its zone, not a guard bar reaching down beside it.
bool glyphColumn(const RasterView& raster, int x, const GlyphBox& glyph, double threshold)
{
    if (luminance(raster.at(x, glyph.top - 1)) < threshold)
        return false;
    for (int y = glyph.top; y < glyph.bottom; ++y) {
        if (luminance(raster.at(x, y)) < threshold)
            return true;
    }
    return false;
}

// A group's outer glyphs whole: a wide digit beside a guard may reach past its zone's edge,
// which stands clear of the guard's ink spread.
void widenOuterGlyphs(const RasterView& raster, std::vector<GlyphBox>& glyphs, double module,
                      double threshold)
{
    if (glyphs.empty())
        return;
    const int most = static_cast<int>(std::ceil(module));
    GlyphBox& first = glyphs.front();
    for (int k = 0; k < most && glyphColumn(raster, first.left - 1, first, threshold); ++k)
        --first.left;
    GlyphBox& last = glyphs.back();
    for (int k = 0; k < most && glyphColumn(raster, last.right, last, threshold); ++k)
        ++last.right;
}

}  // namespace

double luminance(std::uint32_t colour)
{
    if ((colour & White) == White)
        return 1;  // the paper, most of every render
    return 0.2126 * linearChannel(colour >> 16) + 0.7152 * linearChannel(colour >> 8)
           + 0.0722 * linearChannel(colour);
}

DigitMeasures measureDigits(const RasterView& raster, const SymbolPlace& place,
                            const std::vector<DigitZone>& zones)
{
    DigitMeasures result;
    const double m = place.module;
    std::vector<Region> regions;
    std::vector<Luminances> seen;
    double ground = 0, darkest = 1;
    for (const DigitZone& zone : zones) {
        const Region r{static_cast<int>(std::ceil(place.left + zone.from * m)),
                       static_cast<int>(std::floor(place.left + zone.to * m)),
                       static_cast<int>(std::ceil(place.top)),
                       static_cast<int>(place.bottom - (place.bottom - place.top) * RaisedShare),
                       static_cast<int>(std::floor(place.bottom)) + 1,
                       static_cast<int>(std::ceil(place.bottom + DigitDepthModules * m))};
        regions.push_back(r);
        seen.push_back(luminancesOf(raster, r));
        DigitGroupMeasure group;
        const auto below = seen.back().values.begin()
                           + static_cast<std::ptrdiff_t>((r.yBelow - r.yFrom) * seen.back().width);
        double lightest = 0, inkiest = 1;
        if (below < seen.back().values.end()) {
            const auto [low, high] = std::minmax_element(below, seen.back().values.end());
            lightest = *high;
            inkiest = *low;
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
        result.groups[i].glyphs =
            glyphsOf(seen[i], regions[i], result.threshold,
                     spacesOf(raster, seen[i], regions[i], result.threshold, ground));
        widenOuterGlyphs(raster, result.groups[i].glyphs, m, result.threshold);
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

DigitMeasures measureDigitsIn(const RasterView& raster, const GlyphBox& box)
{
    DigitMeasures result;
    // No bars cross the box: every column is sought from its top.
    const Region r{box.left, box.right, box.top, box.top, box.top, std::max(box.top, box.bottom)};
    const Luminances seen = luminancesOf(raster, r);
    DigitGroupMeasure group;
    if (!seen.values.empty()) {
        const auto [low, high] = std::minmax_element(seen.values.begin(), seen.values.end());
        group.inked = *high - *low > LeastInk;
        group.contrastRatio = (*high + 0.05) / (*low + 0.05);
        result.threshold = (*high + *low) / 2;
    }
    if (group.inked)
        group.glyphs = glyphsOf(seen, r, result.threshold,
                                std::vector<bool>(static_cast<std::size_t>(seen.width), true));
    result.groups.push_back(std::move(group));
    return result;
}

const std::vector<DigitZone>& digitZonesOf(SymbolKind kind)
{
    static const std::vector<DigitZone> ean8 = {{3.5, 31.5}, {35.5, 63.5}};
    static const std::vector<DigitZone> upcA = {{10.5, 45.5}, {49.5, 84.5}};
    static const std::vector<DigitZone> upcE = {{3.5, 44.5}};
    switch (kind) {
    case SymbolKind::Ean8:
        return ean8;
    case SymbolKind::UpcA:
        return upcA;
    case SymbolKind::UpcE:
        return upcE;
    default:
        return Ean13DigitZones;
    }
}

}  // namespace kt::check
