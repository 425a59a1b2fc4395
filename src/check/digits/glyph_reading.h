#pragma once
// Digits drawn as outlines, read by their shapes: each glyph on the render is held against
// the digits of a face drawn at its size, and read where one of them matches it closely.

#include <array>
#include <optional>
#include <string>

#include "check/digits/digit_measures.h"
#include "check/grading/raster_view.h"

namespace kt::check {

// A glyph's ink on a grid of cells, scaled by its height and centred on its box, so that a
// narrow '1' keeps its narrowness.
struct GlyphImage {
    static constexpr int Columns = 12;
    static constexpr int Rows = 18;
    std::array<double, Columns * Rows> cover{};  // 0 paper to 1 ink, row by row
};

GlyphImage glyphImage(const RasterView& raster, const GlyphBox& box, double threshold);

// The ten digits of a face, '0' first.
using DigitShapes = std::array<GlyphImage, 10>;

// How alike two glyphs are: their covers' correlation, 1 for the same shape.
double likeness(const GlyphImage& a, const GlyphImage& b);

// The groups' digits left to right, when each group holds as many glyphs as expected and
// every glyph is one of shapes beyond doubt; nothing otherwise.
std::optional<std::string> readOutlines(const RasterView& raster, const DigitMeasures& measures,
                                        const DigitShapes& shapes, std::size_t perGroup = 6);

}  // namespace kt::check
