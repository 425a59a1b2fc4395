#pragma once
// How far a decoded line's bars and spaces stray from the widths the code gives them: what a
// printer sets a bar width reduction by.

#include <optional>
#include <vector>

namespace kt::check {

struct ElementStray {
    bool bar = true;
    int nominalModules = 0;
    double modules = 0;  // measured less nominal: wider above 0, narrower below
    double mm = 0;
};

// The element whose width strays most from its nominal modules. Widths in samples, bar
// first, pixelsPerMm samples a millimetre; the module is the line's own, its elements' sum
// over their modules, so that a symbol printed larger or smaller strays nowhere.
std::optional<ElementStray> worstElement(const std::vector<double>& widths,
                                         const std::vector<int>& modules, double pixelsPerMm);

}  // namespace kt::check
