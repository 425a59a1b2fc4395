#pragma once
// Every EAN-13 code that zbar reads in a band of the render, and where.

#include <string>
#include <vector>

#include "check/check_render.h"

namespace kt::check {

// Band pixels: x of the first and last bar as the reader saw them, and the rows on which it
// read the code.
struct Sighting {
    std::string code;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

std::vector<Sighting> readCodes(const GreyBand& band);

}  // namespace kt::check
