#pragma once
// What tells UPC-A from EAN-13 of a leading zero where no digits are written as text: UPC-A's
// first and last symbol characters run as long as its guard bars.

#include <string_view>

#include "check/finding/check_edges.h"
#include "check/grading/raster_view.h"
#include "check/grading/symbol_grade.h"

namespace kt::check {

// Whether the EAN-13 symbol of code at place, seen in light, shows UPC-A's long outer bars.
bool showsUpcABars(const RasterView& view, const SymbolPlace& place, std::string_view code,
                   Light light);

}  // namespace kt::check
