#include "check/finding/upright_view.h"

#include <algorithm>
#include <cmath>

namespace kt::check {

namespace {

// The page's pixel at whole page coordinates x, y, counted from the view's origin.
std::uint32_t pixelAt(const RasterView& page, int x, int y)
{
    if (x < 0 || y < 0 || x >= page.width || y >= page.height)
        return White;
    return page.pixels[static_cast<std::size_t>(y) * page.stride + static_cast<std::size_t>(x)];
}

// The colour tx across and ty down between four neighbouring pixels, channel by channel.
std::uint32_t blend(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11,
                    double tx, double ty)
{
    std::uint32_t colour = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const auto channel = [&](std::uint32_t p) { return double((p >> shift) & 0xFF); };
        const double top = channel(p00) + (channel(p10) - channel(p00)) * tx;
        const double bottom = channel(p01) + (channel(p11) - channel(p01)) * tx;
        const double value = top + (bottom - top) * ty;
        colour |= static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L)) << shift;
    }
    return colour;
}

// Each pixel of the frame's area from the page's pixel it lies on.
void copyWhole(const RasterView& page, const Affine& toPage, const PixelBox& area,
               std::uint32_t* out)
{
    const Point first = toPage.map(Point{area.left + 0.5, area.top + 0.5});
    const int x0 = static_cast<int>(std::floor(first.x)) - page.originX;
    const int y0 = static_cast<int>(std::floor(first.y)) - page.originY;
    const int ax = static_cast<int>(toPage.a), ay = static_cast<int>(toPage.b);
    const int bx = static_cast<int>(toPage.c), by = static_cast<int>(toPage.d);
    for (int j = 0; j < area.height(); ++j) {
        int x = x0 + j * bx, y = y0 + j * by;
        for (int i = 0; i < area.width(); ++i, x += ax, y += ay)
            *out++ = pixelAt(page, x, y);
    }
}

// Each pixel of the frame's area read between the four page pixels about its centre.
void resample(const RasterView& page, const Affine& toPage, const PixelBox& area,
              std::uint32_t* out)
{
    for (int j = 0; j < area.height(); ++j) {
        for (int i = 0; i < area.width(); ++i) {
            const Point at = toPage.map(Point{area.left + i + 0.5, area.top + j + 0.5});
            // Pixel centres lie half a pixel in.
            const double fx = at.x - 0.5 - page.originX, fy = at.y - 0.5 - page.originY;
            const double floorX = std::floor(fx), floorY = std::floor(fy);
            const int x = static_cast<int>(floorX), y = static_cast<int>(floorY);
            *out++ = blend(pixelAt(page, x, y), pixelAt(page, x + 1, y), pixelAt(page, x, y + 1),
                           pixelAt(page, x + 1, y + 1), fx - floorX, fy - floorY);
        }
    }
}

}  // namespace

Affine quarterTurnFrame(int quarters)
{
    // Where the frame's x and y axes point on the page, y down and turns clockwise.
    switch (((quarters % 4) + 4) % 4) {
    case 1:
        return {0, 1, -1, 0, 0, 0};
    case 2:
        return {-1, 0, 0, -1, 0, 0};
    case 3:
        return {0, -1, 1, 0, 0, 0};
    default:
        return {};
    }
}

bool movesWholePixels(const Affine& toPage)
{
    const auto whole = [](double v) { return v == std::round(v); };
    const auto unit = [](double v) { return v == 0 || v == 1 || v == -1; };
    return unit(toPage.a) && unit(toPage.b) && unit(toPage.c) && unit(toPage.d)
           && std::abs(toPage.a) + std::abs(toPage.b) == 1
           && std::abs(toPage.c) + std::abs(toPage.d) == 1 && whole(toPage.e) && whole(toPage.f);
}

PixelBox pageBoxOf(const Affine& toPage, const PixelBox& area)
{
    const Box box = toPage.map(Box{double(area.left), double(area.top), double(area.right),
                                   double(area.bottom)});
    return {static_cast<int>(std::floor(box.left)) - 1, static_cast<int>(std::floor(box.top)) - 1,
            static_cast<int>(std::ceil(box.right)) + 1,
            static_cast<int>(std::ceil(box.bottom)) + 1};
}

UprightView uprightView(const RasterView& page, const Affine& toPage, const PixelBox& area)
{
    UprightView upright;
    upright.toPage = toPage;
    upright.pixels.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, area.pixels())));
    if (movesWholePixels(toPage))
        copyWhole(page, toPage, area, upright.pixels.data());
    else
        resample(page, toPage, area, upright.pixels.data());
    upright.view = {area.width(),     area.height(), upright.pixels.data(),
                    static_cast<std::size_t>(area.width()), page.pixelsPerMm, area.left,
                    area.top};
    return upright;
}

}  // namespace kt::check
