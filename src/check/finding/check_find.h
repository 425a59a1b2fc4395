#pragma once
// Symbols found on a render by their bars alone: on rows across the page, a run of bars and
// spaces whose widths fit a symbology, and the same run again on the rows below.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "check/finding/check_symbology.h"
#include "check/grading/raster_view.h"

namespace kt::check {

// How much ink a colour shows, 0 full to 255 none: its darkest channel, so that a bar of any
// colour counts as drawn, however a scanner's light sees it.
inline std::uint8_t lightness(std::uint32_t colour)
{
    const std::uint32_t red = (colour >> 16) & 0xFF, green = (colour >> 8) & 0xFF;
    const std::uint32_t blue = colour & 0xFF;
    return static_cast<std::uint8_t>(std::min({red, green, blue}));
}

// Where a row is dark enough to be a bar.
inline constexpr int InkThreshold = 128;

// One row's view of a symbol: device pixels along the row.
struct RowSighting {
    double left = 0;   // leading edge of the first bar
    double right = 0;  // trailing edge of the last bar
    double module = 0;
};

// The symbols of a symbology that cross one row of lightness levels.
std::vector<RowSighting> findOnRow(std::span<const std::uint8_t> levels,
                                   const FinderFacts& facts);

// A symbol seen on neighbouring scan rows, in page device pixels.
struct FoundSymbol {
    SymbolKind kind = SymbolKind::Ean13;
    double left = 0;
    double right = 0;
    double module = 0;
    std::vector<int> rows;  // the scan rows that crossed it, top to bottom

    int firstRow() const { return rows.front(); }
    int lastRow() const { return rows.back(); }
};

// Every symbol of these kinds on the rows of view that are multiples of rowStep,
// seen on at least MinimumRows of them.
inline constexpr int MinimumRows = 3;
std::vector<FoundSymbol> findSymbols(const RasterView& view, int rowStep,
                                     std::span<const SymbolKind> kinds);

}  // namespace kt::check
