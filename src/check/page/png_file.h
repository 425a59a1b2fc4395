#pragma once
// A PNG file read through libpng: what it says of itself before its pixels, so that a picture
// too large to check is refused unread, and its pixels, on white where it is transparent.
// Only png_file.cpp includes libpng.

#include <QByteArray>

#include <optional>

#include "check/page/check_render.h"
#include "check/page/check_result.h"

namespace kt::check {

struct PngHeader {
    int width = 0;
    int height = 0;
    // From its pHYs chunk in pixels per metre; nothing when it has none or gives only the
    // pixels' aspect.
    std::optional<double> dotsPerInch;
};

// A row is read whole by libpng, eight bytes a pixel at most, whatever the picture's height.
inline constexpr int WidestPicture = 1'000'000;

// Why not, in a designer's words, when bytes are no PNG file, are damaged, or hold more than
// MostPicturePixels or a row wider than WidestPicture; its pixels must be square.
Result<PngHeader> readPngHeader(const QByteArray& bytes);

// The pixels, read straight into the picture; the same reasons, and any fault of its pixel
// data, when it cannot.
Result<Picture> readPng(const QByteArray& bytes);

}  // namespace kt::check
