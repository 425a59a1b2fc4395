#pragma once
// The digits under a symbol as its render shows them, whether drawn as text or as outlines:
// where their ink lies, how high it stands, how clear of the bars, and how well it shows.

#include <optional>
#include <vector>

#include "check/grading/raster_view.h"
#include "check/grading/symbol_grade.h"
#include "core/symbol.h"

namespace kt::check {

// Where a group of digits stands, in modules from the first bar's leading edge.
struct DigitZone {
    double from = 0;
    double to = 0;
};

// EAN-13's two groups, under the bars between the guards' bars, half a module clear of each
// for its ink spread. The leading digit before the bars and any mark after them stand in the
// light margins, where they are not judged.
inline const std::vector<DigitZone> Ean13DigitZones = {{3.5, 45.5}, {49.5, 91.5}};

// The same for each symbology: UPC-A's outer digits and UPC-E's number system and check
// digit stand in the margins, and its outer symbols' long bars reach down beside its groups.
const std::vector<DigitZone>& digitZonesOf(SymbolKind kind);

// Page device pixels, right and bottom excluded.
struct GlyphBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct DigitGroupMeasure {
    bool inked = false;  // anything at all drawn there that differs from the ground
    // The ground's luminance against the darkest ink's, as (L1 + 0.05) / (L2 + 0.05).
    double contrastRatio = 1;
    std::vector<GlyphBox> glyphs;  // left to right
};

struct DigitMeasures {
    std::vector<DigitGroupMeasure> groups;
    std::optional<double> heightMm;     // from the highest glyph's top to the lowest's bottom
    std::optional<double> clearanceMm;  // from the bars' bottom to the digits' top; below 0
                                        // they reach into the bars
    double threshold = 0;  // luminance that parts ink from ground
};

// Relative luminance 0 to 1 of an sRGB colour, as the eye weighs it.
double luminance(std::uint32_t colour);

DigitMeasures measureDigits(const RasterView& raster, const SymbolPlace& place,
                            const std::vector<DigitZone>& zones = Ean13DigitZones);

// The digits standing within box on clear ground, as one group: an add-on's, above its bars.
DigitMeasures measureDigitsIn(const RasterView& raster, const GlyphBox& box);

}  // namespace kt::check
