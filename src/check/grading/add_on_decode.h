#pragma once
// The reference decode of the add-ons of two and five digits: a start pattern of a bar, a
// space and a bar of 1, 1 and 2 modules, then left-half characters of sets A and B, each
// after the first behind a delineator of a 1-module space and bar. The sets carry the check:
// the value modulo 4 for two digits, the digits weighted 3 and 9 in turn modulo 10 for five.

#include <vector>

#include "check/grading/reference_decode.h"

namespace kt::check {

// Either add-on, told apart by its count of elements.
LineDecode decodeAddOn(const std::vector<double>& widths);

}  // namespace kt::check
