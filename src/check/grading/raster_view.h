#pragma once
// A read-only window on a render: one 0x00RRGGBB word a pixel, at a known resolution and at a
// known place on the page.

#include <cstddef>
#include <cstdint>

namespace kt::check {

inline constexpr std::uint32_t White = 0x00FFFFFF;

struct RasterView {
    int width = 0;
    int height = 0;
    const std::uint32_t* pixels = nullptr;
    std::size_t stride = 0;  // words from one row to the next
    double pixelsPerMm = 0;
    int originX = 0;  // the page's device pixel of pixels[0]
    int originY = 0;
    // Drawn by a renderer that smooths an edge by mixing ink and ground in sRGB values rather
    // than in light, as cairo does; a picture read from a file is taken as it is.
    bool blendedInSrgb = false;

    // At page device pixels; what lies outside the view reads as paper.
    std::uint32_t at(int x, int y) const
    {
        x -= originX;
        y -= originY;
        if (x < 0 || y < 0 || x >= width || y >= height)
            return White;
        return pixels[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)];
    }
};

}  // namespace kt::check
