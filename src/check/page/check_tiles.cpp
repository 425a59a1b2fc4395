#include "check/page/check_tiles.h"

#include <algorithm>

namespace kt::check {

namespace {

// The parts a side of drawn length drawn and page length page is owned in: the reach before
// and after, and the owned length.
struct Cut {
    int before = 0;
    int owned = 0;
    int after = 0;
};

Cut cut(int drawn, int page, int before, int after)
{
    if (drawn >= page)
        return {0, page, 0};
    Cut c{std::min(before, drawn / 8), 0, std::min(after, drawn / 2)};
    c.owned = std::max(1, drawn - c.before - c.after);
    return c;
}

}  // namespace

std::vector<Tile> planTiles(int pageWidth, int pageHeight, const TileLimits& limits)
{
    std::vector<Tile> tiles;
    if (pageWidth <= 0 || pageHeight <= 0)
        return tiles;
    const int drawnWidth = std::min(pageWidth, limits.widest);
    const auto rows = std::max<std::int64_t>(1, limits.pixels / drawnWidth);
    const int drawnHeight = static_cast<int>(std::min<std::int64_t>(pageHeight, rows));
    const Cut across = cut(drawnWidth, pageWidth, limits.left, limits.right);
    const Cut down = cut(drawnHeight, pageHeight, limits.up, limits.down);
    for (int top = 0; top < pageHeight; top += down.owned) {
        for (int left = 0; left < pageWidth; left += across.owned) {
            Tile tile;
            tile.own = {left, top, std::min(pageWidth, left + across.owned),
                        std::min(pageHeight, top + down.owned)};
            tile.drawn = {std::max(0, left - across.before), std::max(0, top - down.before),
                          std::min(pageWidth, tile.own.right + across.after),
                          std::min(pageHeight, tile.own.bottom + down.after)};
            tiles.push_back(tile);
        }
    }
    return tiles;
}

}  // namespace kt::check
