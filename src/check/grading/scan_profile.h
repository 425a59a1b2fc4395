#pragma once
// The scan reflectance profile: how much red light (660 nm, the light of retail scanners)
// comes back from each point of a line across the bars, seen through a circular aperture.

#include <vector>

#include "check/grading/raster_view.h"

namespace kt::check {

// GS1's aperture for EAN/UPC symbols, and the light it is measured in.
inline constexpr double ApertureMm = 0.150;
inline constexpr int WavelengthNm = 660;

// An sRGB channel, 0 to 255, as the linear light 0 to 1 it stands for.
double linearChannel(std::uint32_t value);

// Reflectance 0 to 1 of a pixel in red light: its red channel, linearised from sRGB.
double redReflectance(std::uint32_t colour);

// A circular aperture laid on the pixel grid: each weight is the share of its pixel that
// the disc covers, the whole summing to 1.
struct Aperture {
    int radius = 0;  // pixels each side of the centre pixel
    std::vector<double> weights;  // (2 radius + 1) squared, row by row
};

Aperture circularAperture(double diameterMm, double pixelsPerMm);

// Reflectance at the centre of every pixel from x0 to x1 (page device pixels, x1 excluded)
// on the row y.
struct ScanProfile {
    int x0 = 0;
    std::vector<double> reflectance;
};

ScanProfile scanProfile(const RasterView& raster, const Aperture& aperture, int y, int x0, int x1);

}  // namespace kt::check
