// The page cut into tiles: every pixel owned by exactly one tile, every tile within its
// limits.

#include <gtest/gtest.h>

#include <vector>

#include "check/page/check_tiles.h"

namespace kt::check {
namespace {

TEST(CheckTiles, OwnEveryPixelOnceAndDrawWithinTheLimits)
{
    const TileLimits small{64 * 64, 48, 4, 3, 10, 12};
    const struct {
        const char* name;
        int width, height;
        TileLimits limits;
    } cases[] = {
        {"a page smaller than a tile", 30, 20, small},
        {"a narrow tall page", 40, 1000, small},
        {"a wide short page", 1000, 30, small},
        {"a page of many tiles both ways", 333, 277, small},
        {"a single row of pixels", 500, 1, small},
        {"A4 at 2400 dpi", 19843, 28063, TileLimits{24 << 20, 13598, 750, 200, 6430, 5330}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Tile> tiles = planTiles(c.width, c.height, c.limits);
        ASSERT_FALSE(tiles.empty());
        std::int64_t owned = 0;
        for (const Tile& tile : tiles) {
            owned += tile.own.pixels();
            EXPECT_TRUE(tile.drawn.holds(tile.own));
            EXPECT_TRUE((PixelBox{0, 0, c.width, c.height}.holds(tile.drawn)));
            EXPECT_LE(tile.drawn.pixels(), std::max<std::int64_t>(c.limits.pixels, c.width));
            EXPECT_LE(tile.drawn.width(), c.limits.widest);
        }
        // Owned parts do not overlap, so their areas add up to the page only when each pixel
        // is owned once.
        EXPECT_EQ(owned, std::int64_t{c.width} * c.height);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            for (std::size_t j = i + 1; j < tiles.size(); ++j) {
                const PixelBox& a = tiles[i].own;
                const PixelBox& b = tiles[j].own;
                EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top
                            || b.bottom <= a.top);
            }
        }
    }
}

}  // namespace
}  // namespace kt::check
