#pragma once
// A document drawn by librsvg at a chosen resolution, one horizontal band of the page at a
// time, as grey levels.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "check/check_geometry.h"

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

// The device rows [top, top + height) as drawn, one 0x00RRGGBB word a pixel; read as grey
// levels, 0 black to 255 white. The words are kept and only the pixels read are made grey:
// a reader scans a few rows in many, and a measure a few rows and columns.
struct GreyBand {
    int width = 0;
    int height = 0;
    int top = 0;
    double pageWidth = 0;   // device pixels, before rounding up to whole ones
    int pageHeight = 0;
    std::vector<std::uint32_t> colours;

    std::uint8_t at(int x, int y) const
    {
        return grey(colours[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                            + static_cast<std::size_t>(x)]);
    }

    // Luma (BT.601) of a colour, in weights of 256ths.
    static std::uint8_t grey(std::uint32_t colour)
    {
        return static_cast<std::uint8_t>((77 * ((colour >> 16) & 0xFF)
                                          + 150 * ((colour >> 8) & 0xFF) + 29 * (colour & 0xFF))
                                         >> 8);
    }
};

// The page of a document: its width and height, or its viewBox, or else what it draws.
// Nothing, with the renderer's message, when librsvg cannot read it.
std::optional<Page> layOutPage(const QByteArray& source, double dpi, QString* error);

// Draws source on white over the device rows [top, top + height) of page, into out's
// memory, which is reused from band to band.
bool renderBand(const QByteArray& source, const Page& page, int top, int height, GreyBand& out,
                QString* error);

}  // namespace kt::check
