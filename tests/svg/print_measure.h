#pragma once
// Measures printed codes in a rendered image: the module from the pixels, the light margins
// around the bars, and how far the digits stay below the data bars. The image is a render
// of a document on white at a known resolution.

#include <QImage>

#include <vector>

namespace kt {

struct PrintedRow {
    double moduleMillimetres = 0;
    double leftQuietModules = 0;   // light modules from the image's left edge to the first bar
    double rightQuietModules = 0;  // from the last bar to the right edge
    double digitGapUnits = 0;      // data bars' bottom to the digits' top; negative: overlap
};

// One entry per code, top to bottom. dotsPerInch: the render's resolution; unitsPerPoint:
// the document's magnification, to give the gap in the groups' units.
std::vector<PrintedRow> measurePrintedRows(const QImage& image, double dotsPerInch,
                                           double unitsPerPoint = 1);

// The nominal module of the symbol, 0.330 mm.
inline constexpr double NominalModuleMillimetres = 0.330;

}  // namespace kt
