#pragma once
// A row of a render as the finder sees it: reflectance through a window a tenth of a
// millimetre wide, and the edges where it crosses midway between the darkest and the
// lightest levels near them, so that any ink on any ground shows its bars.

#include <cstdint>
#include <span>
#include <vector>

#include "check/grading/raster_view.h"

namespace kt::check {

// The light a row is seen in: a scanner's red at 660 nm, or the darkest of the three
// channels, in which every ink that the eye sees shows.
enum class Light { Red, Darkest };

// Reflectance 0 to 1 of an sRGB colour in light.
float reflectanceIn(Light light, std::uint32_t colour);

// Rows y of view in both lights, each pixel the mean of a square about it. Darkest is
// filled only where some colour shows less in red light than in its darkest channel: the
// return says whether it was.
struct RowLevels {
    std::vector<float> red;
    std::vector<float> darkest;
};
bool readRow(const RasterView& view, int y, RowLevels& levels);
// The same down the columns first, first + step, ... of view, top to bottom, read together
// row by row, as columns lie apart in memory: a symbol turned a quarter lies across them.
// Darkest is empty where it was not filled.
std::vector<RowLevels> readColumns(const RasterView& view, int first, int step);

// The edges along a row of levels, in pixels from its start (pixel x's centre is x + 0.5).
// The first starts a dark run, and they alternate from there.
std::vector<double> findEdges(std::span<const float> levels, double pixelsPerMm);

}  // namespace kt::check
