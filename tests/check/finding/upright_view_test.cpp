// A symbol's part of the page seen upright: quarter turns copy pixels as they are, any other
// frame reads between them.

#include <gtest/gtest.h>

#include <vector>

#include "check/finding/upright_view.h"

namespace kt::check {
namespace {

// Three pixels by two, each its own colour.
const std::vector<std::uint32_t> Page = {1, 2, 3, 4, 5, 6};

RasterView pageView(int originX = 0, int originY = 0)
{
    return {3, 2, Page.data(), 3, 10, originX, originY};
}

std::vector<std::uint32_t> copied(const UprightView& upright)
{
    return {upright.pixels.begin(), upright.pixels.end()};
}

TEST(UprightView, TurnsThePageByQuarterTurnsPixelForPixel)
{
    constexpr std::uint32_t W = White;
    const struct {
        int quarters;
        PixelBox area;  // of the frame
        int width;
        std::vector<std::uint32_t> pixels;
    } cases[] = {
        {0, {0, 0, 3, 2}, 3, {1, 2, 3, 4, 5, 6}},
        // A symbol turned clockwise on the page reads from the page's top down.
        {1, {0, -3, 2, 0}, 2, {3, 6, 2, 5, 1, 4}},
        {2, {-3, -2, 0, 0}, 3, {6, 5, 4, 3, 2, 1}},
        {3, {-2, 0, 0, 3}, 2, {4, 1, 5, 2, 6, 3}},
        // What lies beyond the page is paper.
        {1, {-1, -3, 2, -2}, 3, {W, 3, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.quarters << " quarter turns");
        const UprightView upright = uprightView(pageView(), quarterTurnFrame(c.quarters), c.area);
        EXPECT_EQ(upright.view.width, c.width);
        EXPECT_EQ(copied(upright), c.pixels);
        EXPECT_EQ(upright.view.at(c.area.left, c.area.top), c.pixels.front());
    }
}

TEST(UprightView, ReadsThePageAtItsOriginInPageCoordinates)
{
    const Affine turned = quarterTurnFrame(2);
    const UprightView upright = uprightView(pageView(100, 50), turned, {-103, -52, -100, -50});
    EXPECT_EQ(copied(upright), (std::vector<std::uint32_t>{6, 5, 4, 3, 2, 1}));
}

TEST(UprightView, ReadsBetweenPixelsWhereTheFrameIsNotThePagesGrid)
{
    // Grey levels 0, 100 and 200 across the page, the same on both rows.
    const std::vector<std::uint32_t> grey = {0, 100 * 0x010101u, 200 * 0x010101u,
                                             0, 100 * 0x010101u, 200 * 0x010101u};
    const RasterView page{3, 2, grey.data(), 3, 10, 0, 0};
    const struct {
        const char* name;
        Affine toPage;
        PixelBox area;
        std::vector<std::uint32_t> pixels;
    } cases[] = {
        {"half a pixel across", {1, 0, 0, 1, 0.5, 0}, {0, 0, 2, 1},
         {50 * 0x010101u, 150 * 0x010101u}},
        {"a quarter pixel down", {1, 0, 0, 1, 0, 0.25}, {0, 0, 3, 1},
         {0, 100 * 0x010101u, 200 * 0x010101u}},
        // Halfway between 50 on the last row and paper, 255, below it.
        {"half a pixel both ways, to paper below", {1, 0, 0, 1, 0.5, 0.5}, {0, 1, 1, 2},
         {153 * 0x010101u}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(movesWholePixels(c.toPage));
        EXPECT_EQ(copied(uprightView(page, c.toPage, c.area)), c.pixels);
    }
}

TEST(UprightView, BoxesTheFramesAreaOnThePage)
{
    // A quarter turn takes frame rows to page columns; one pixel more is taken about them.
    const PixelBox box = pageBoxOf(quarterTurnFrame(1), {0, -3, 2, 0});
    EXPECT_EQ(box.left, -1);
    EXPECT_EQ(box.top, -1);
    EXPECT_EQ(box.right, 4);
    EXPECT_EQ(box.bottom, 3);
}

}  // namespace
}  // namespace kt::check
