#pragma once
// The page cut into tiles that are drawn one at a time, so that memory stays bounded
// whatever the page's size. Each tile owns a part of the page and draws a margin beyond it,
// so that a symbol whose top left it owns is usually drawn whole in it.

#include <cstdint>
#include <vector>

namespace kt::check {

// Device pixels [left, right) x [top, bottom).
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    std::int64_t pixels() const { return std::int64_t{width()} * height(); }
    bool holds(const PixelBox& other) const
    {
        return other.left >= left && other.top >= top && other.right <= right
               && other.bottom <= bottom;
    }
};

struct Tile {
    PixelBox own;
    PixelBox drawn;  // own and its margins, within the page
};

struct TileLimits {
    std::int64_t pixels = 0;  // drawn at once, at most
    int widest = 0;           // drawn width, at most
    // How far the margins reach beyond the part a tile owns: an eighth of the tile before it
    // and a half after it at most.
    int left = 0;
    int up = 0;
    int right = 0;
    int down = 0;
};

std::vector<Tile> planTiles(int pageWidth, int pageHeight, const TileLimits& limits);

}  // namespace kt::check
