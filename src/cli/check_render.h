#pragma once
// A document drawn by librsvg at a chosen resolution, one horizontal band of the page at a
// time, as grey levels.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "cli/check_geometry.h"

namespace kt::check {

// The page as the renderer lays it out.
struct Page {
    double cssWidth = 0;   // the viewport, in CSS pixels (1/96 in)
    double cssHeight = 0;
    int width = 0;         // device pixels at the chosen resolution
    int height = 0;
    double scale = 1;      // device pixels per CSS pixel
    double pixelsPerMm = 0;
    Affine toDevice;       // from the root's user space to device pixels
};

// Grey levels, 0 black to 255 white, of the device rows [top, top + height).
struct GreyBand {
    int width = 0;
    int height = 0;
    int top = 0;
    double pageWidth = 0;   // device pixels, before rounding up to whole ones
    int pageHeight = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t at(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                      + static_cast<std::size_t>(x)];
    }
};

// The page of a document: its width and height, or its viewBox, or else what it draws.
// Nothing, with the renderer's message, when librsvg cannot read it.
std::optional<Page> layOutPage(const QByteArray& source, double dpi, QString* error);

// Draws source on white over the device rows [top, top + height) of page.
bool renderBand(const QByteArray& source, const Page& page, int top, int height, GreyBand& out,
                QString* error);

}  // namespace kt::check
