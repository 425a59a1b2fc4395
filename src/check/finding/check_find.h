#pragma once
// Symbols found on a render by their bars alone: on rows across the page, a run of bars and
// spaces that fits a symbology and reads as one of its codes, and the same again on the rows
// below; the code the most of those rows read is the symbol's.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "check/finding/check_edges.h"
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

// Where a row of lightness is dark enough to be a bar, for those who measure on it.
inline constexpr int InkThreshold = 128;

// One row's view of a symbol: pixels along the row.
struct RowSighting {
    SymbolKind kind = SymbolKind::Ean13;
    double left = 0;   // the first bar's edge along the row
    double right = 0;  // the last bar's
    double module = 0;
    std::optional<std::string> code;   // when its elements read as one
    std::optional<std::string> addOn;  // read after it
    double addOnGap = 0;  // from its last bar to the add-on's first, in modules
    // Read from right to left: the symbol stands upside down on the row, its add-on left of it.
    bool backwards = false;
};

// The symbols of these kinds that cross one row of levels, read either way, a symbol within a
// longer one left out.
std::vector<RowSighting> findOnRow(std::span<const float> levels, double pixelsPerMm,
                                   std::span<const SymbolKind> kinds);

// How often each text was read.
struct Tally {
    std::vector<std::pair<std::string, int>> counts;

    void add(const std::string& text);
    // The text read the most, the first read of those tied; nothing when none was read
    // at least least times.
    std::optional<std::string> winner(int least = 1) const;
};

// A symbol seen on neighbouring scan rows, in page device pixels.
struct FoundSymbol {
    SymbolKind kind = SymbolKind::Ean13;
    double left = 0;   // its ends along its first row
    double right = 0;
    double module = 0;
    std::vector<int> rows;  // the scan rows that crossed it, top to bottom
    Light light = Light::Red;  // in which it was seen
    std::string code;  // as the most of its rows read it
    std::optional<std::string> addOn;
    double addOnGap = 0;  // in modules
    Tally codes, addOns;  // what each row read
    // How far its ends move along the rows from one row of pixels to the next: a symbol tilted
    // on the page leans across them.
    double drift = 0;
    bool backwards = false;  // read from right to left

    int firstRow() const { return rows.front(); }
    int lastRow() const { return rows.back(); }
};

// The lines a view is searched along: its rows, or its columns, whose rows are then the
// page's columns and whose ends lie down them.
enum class Lines { Rows, Columns };

// Every symbol of these kinds on the rows of view that are multiples of rowStep, seen on at
// least MinimumRows of them and read on one at least: in red light, and where red shows
// none, in the darkest channel's.
inline constexpr int MinimumRows = 3;
std::vector<FoundSymbol> findSymbols(const RasterView& view, int rowStep,
                                     std::span<const SymbolKind> kinds,
                                     Lines lines = Lines::Rows);

}  // namespace kt::check
