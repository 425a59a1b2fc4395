#pragma once
// One code measured on the render: where its bars' edges fall, and what that makes of the
// module, the bars' height and width, and the light margins beside them.

#include <string_view>

#include "check/finding/check_find.h"
#include "check/grading/raster_view.h"
#include "check/page/check_geometry.h"
#include "check/page/check_result.h"

namespace kt::check {

// Page device pixels.
struct BarMeasures {
    double left = 0;    // leading edge of the first bar
    double right = 0;   // trailing edge of the last bar
    double top = 0;     // of the data bars
    double bottom = 0;
    double module = 0;
    double gain = 0;    // mean width of a bar less its nominal width
    double quietLeft = 0;
    double quietRight = 0;
    bool leftToEdge = false;   // nothing drawn before the page ends
    bool rightToEdge = false;
};

// The page's extent in device pixels: what lies beyond is not drawn.
struct PageExtent {
    double width = 0;
    int height = 0;
};

// Measures the symbol found in view against pattern, the modules of the code it read from
// its start guard to its end guard, by the facts of its symbology; why not, in a designer's
// words, when its bars cannot be measured.
Result<BarMeasures> measureBars(const RasterView& view, const FoundSymbol& found,
                                std::string_view pattern, const PageExtent& page);

}  // namespace kt::check
