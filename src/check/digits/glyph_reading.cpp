#include "check/digits/glyph_reading.h"

#include <algorithm>
#include <cmath>

namespace kt::check {

namespace {

// Below this a glyph is no digit of the face; the program's own outlines match their face at
// 0.9 and more at 300 dpi, other faces' digits fall short of it on the shapes that differ.
constexpr double LeastLikeness = 0.8;
constexpr int Samples = 3;  // a cell's side, sampled

}  // namespace

GlyphImage glyphImage(const RasterView& raster, const GlyphBox& box, double threshold)
{
    GlyphImage image;
    const double cell = static_cast<double>(box.bottom - box.top) / GlyphImage::Rows;
    const double left = (box.left + box.right) / 2.0 - cell * GlyphImage::Columns / 2;
    for (int r = 0; r < GlyphImage::Rows; ++r) {
        for (int c = 0; c < GlyphImage::Columns; ++c) {
            int ink = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const double x = left + (c + (sx + 0.5) / Samples) * cell;
                    const double y = box.top + (r + (sy + 0.5) / Samples) * cell;
                    ink += luminance(raster.at(static_cast<int>(std::floor(x)),
                                               static_cast<int>(std::floor(y))))
                           < threshold;
                }
            }
            image.cover[static_cast<std::size_t>(r * GlyphImage::Columns + c)] =
                static_cast<double>(ink) / (Samples * Samples);
        }
    }
    return image;
}

double likeness(const GlyphImage& a, const GlyphImage& b)
{
    const auto n = static_cast<double>(a.cover.size());
    double meanA = 0, meanB = 0;
    for (std::size_t i = 0; i < a.cover.size(); ++i) {
        meanA += a.cover[i] / n;
        meanB += b.cover[i] / n;
    }
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.cover.size(); ++i) {
        ab += (a.cover[i] - meanA) * (b.cover[i] - meanB);
        aa += (a.cover[i] - meanA) * (a.cover[i] - meanA);
        bb += (b.cover[i] - meanB) * (b.cover[i] - meanB);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

std::optional<std::string> readOutlines(const RasterView& raster, const DigitMeasures& measures,
                                        const DigitShapes& shapes, std::size_t perGroup)
{
    std::string digits;
    for (const DigitGroupMeasure& group : measures.groups) {
        if (group.glyphs.size() != perGroup)
            return std::nullopt;
        for (const GlyphBox& box : group.glyphs) {
            const GlyphImage glyph = glyphImage(raster, box, measures.threshold);
            double best = 0;
            std::size_t which = 0;
            for (std::size_t d = 0; d < shapes.size(); ++d) {
                const double l = likeness(glyph, shapes[d]);
                if (l > best) {
                    best = l;
                    which = d;
                }
            }
            if (best < LeastLikeness)
                return std::nullopt;
            digits += static_cast<char>('0' + which);
        }
    }
    return digits;
}

}  // namespace kt::check
