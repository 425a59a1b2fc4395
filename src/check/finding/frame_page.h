#pragma once
// The page as a turned symbol's frame sees it: where its edges lie, so that the light margins
// are measured in the frame as on an upright symbol.

#include "check/finding/check_measure.h"
#include "check/finding/turned_find.h"
#include "check/finding/upright_view.h"

namespace kt::check {

// Moves placed's frame, and its view upright, so that the page begins at the frame's x 0 and
// y 0 on the lines through its symbol's middle; the page's extent along them. A frame of
// quarter turns sees the page's edges where they are, a tilted one where those lines meet
// them.
PageExtent moveOntoPage(PlacedSymbol& placed, UprightView& upright, double pageWidth,
                        double pageHeight);

}  // namespace kt::check
