#pragma once
// A symbol drawn turned or tilted on the page, seen upright: its part of the page copied into a
// raster of its own, in which its bars stand as an upright symbol's do, at the page's
// resolution, so that whatever reads across the bars of one reads across those of any.

#include <cstdint>
#include <vector>

#include "check/grading/raster_view.h"
#include "check/page/check_geometry.h"
#include "check/page/check_tiles.h"

namespace kt::check {

// A frame's pixels as a view: at(x, y) reads the frame's pixel (x, y), which lies about the
// page's point toPage.map({x + 0.5, y + 0.5}).
struct UprightView {
    std::vector<std::uint32_t> pixels;
    RasterView view;
    Affine toPage;  // from the frame's plane to the page's device pixels
};

// The frame of a symbol turned by quarter turns clockwise, as a read across its bars meets them:
// from its first bar to its last, top of the bars to bottom. Its pixels are the page's.
Affine quarterTurnFrame(int quarters);

// area of a frame (its pixels) copied from page, which toPage maps onto it. Where toPage is a
// frame of quarter turns at whole pixels, pixels are copied as they are; else each is read
// between the four nearest of the page, weighed by their distance. What lies beyond page reads
// as paper.
UprightView uprightView(const RasterView& page, const Affine& toPage, const PixelBox& area);

// The page's pixels that the frame's area takes, and one more about them.
PixelBox pageBoxOf(const Affine& toPage, const PixelBox& area);

// Whether a frame maps whole pixels onto whole pixels.
bool movesWholePixels(const Affine& toPage);

}  // namespace kt::check
