#pragma once
// The decoder's reading of one symbol found on the render.

#include <optional>
#include <string>

#include "check/finding/check_find.h"
#include "check/grading/raster_view.h"

namespace kt::check {

// What zbar reads of symbol on the rows that found it, with everything beside its bars made
// paper, so that neither a neighbour nor a repeat of it is read with it; nothing when zbar
// reads no symbol of its kind there.
std::optional<std::string> readSymbol(const RasterView& view, const FoundSymbol& symbol);

// The digits of an add-on of two or five that zbar reads right of symbol, at a gap of 7 to
// 12 modules; nothing when there is none.
std::optional<std::string> readAddOn(const RasterView& view, const FoundSymbol& symbol);

}  // namespace kt::check
