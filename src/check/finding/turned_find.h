#pragma once
// Symbols found however they are turned on the page: across rows when their bars stand up,
// across columns when they lie down (codes on cans and bottles run so), and tilted up to a
// few degrees either way, by rotation or by shear. Each is seen in a frame of its own in which
// it stands upright, read left to right.

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "check/finding/check_find.h"
#include "check/finding/upright_view.h"
#include "check/grading/raster_view.h"
#include "check/page/check_geometry.h"

namespace kt::check {

struct PlacedSymbol {
    FoundSymbol found;  // in the frame: its rows are the frame's
    Affine toPage;      // from the frame's plane to the page's device pixels
    // Clockwise from the page's x axis, 0 to 360 degrees: the direction its bars are read in.
    double angle = 0;

    bool upright() const
    {
        return toPage.a == 1 && toPage.d == 1 && toPage.b == 0 && toPage.c == 0;
    }
};

// Columns are searched this many times further apart than rows: a symbol lying down is
// crossed by as many of them along its bars' length, and reading columns costs the most.
inline constexpr int ColumnSteps = 4;

// Every symbol of these kinds on view, upright or turned by quarter turns, tilted or not: on
// its rows that are multiples of step and its columns that are multiples of ColumnSteps
// steps, seen on at least MinimumRows of them. An upright one is framed by the page itself.
std::vector<PlacedSymbol> findPlaced(const RasterView& view, int step,
                                     std::span<const SymbolKind> kinds);

// The frame of placed made true to its bars' tops on view, a view of its frame: a sheared
// symbol's tops do not stand square to its bars. Nothing where they do, or where they cannot
// be told.
std::optional<PlacedSymbol> squaredToTops(const RasterView& view, const PlacedSymbol& placed);

// The part of a frame a symbol's view takes, given its symbol.
using FrameArea = std::function<PixelBox(const FoundSymbol&)>;

// What areaOf gives for placed's symbol, and as much more above and below as the lines that
// found it rise across it: they cross a tilted symbol's frame aslant, and its bars reach
// beyond the rows their middles give.
PixelBox placedArea(const PlacedSymbol& placed, const FrameArea& areaOf);

// The view of placed on page over its placedArea, with placed's frame squared to its bars'
// tops. An upright symbol's is page itself, unless its tops say otherwise.
UprightView placedView(const RasterView& page, PlacedSymbol& placed, const FrameArea& areaOf);

// The inverse of a frame's map onto the page.
Affine inverted(const Affine& map);

}  // namespace kt::check
