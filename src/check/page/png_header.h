#pragma once
// What a PNG file says of itself before its pixels are decoded: its size, so that a picture
// too large to check is refused unread, and the resolution it was rendered at, which the
// decoder does not give.

#include <QByteArray>

#include <optional>

#include "check/page/check_result.h"

namespace kt::check {

struct PngHeader {
    int width = 0;
    int height = 0;
    // From its pHYs chunk in pixels per metre; nothing when it has none or gives only the
    // pixels' aspect.
    std::optional<double> dotsPerInch;
};

// Whether bytes begin as every PNG file does.
bool isPng(const QByteArray& bytes);

// Why not when bytes are no PNG file, its header is cut short, or its pixels are not square.
Result<PngHeader> readPngHeader(const QByteArray& bytes);

}  // namespace kt::check
