#pragma once
// A symbology's reference decode: what a verifier reads from the widths of the elements
// that the global threshold gives, and by how wide a margin it reads them.

#include <functional>
#include <string>
#include <vector>

namespace kt::check {

struct LineDecode {
    bool decoded = false;
    std::string text;          // every character, check digit included, when decoded
    double decodability = 0;   // 0 to 1: the smallest margin of any measurement
};

// Element widths, bar first, in any unit.
using ReferenceDecode = std::function<LineDecode(const std::vector<double>&)>;

// EAN-13 by edge-to-similar-edge measurements: the two of each symbol character, read in
// sevenths of its width, and its bars' width where two characters share those.
LineDecode decodeEan13(const std::vector<double>& widths);

}  // namespace kt::check
