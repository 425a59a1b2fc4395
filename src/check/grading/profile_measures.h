#pragma once
// What a verifier reads off one scan reflectance profile: its reflectances and contrasts,
// the elements that the global threshold cuts it into, and the flaws within them.

#include <vector>

namespace kt::check {

struct ProfileMeasures {
    double rMin = 0;  // reflectances, 0 to 1
    double rMax = 0;
    double symbolContrast = 0;  // rMax - rMin
    double threshold = 0;       // the global threshold, halfway between them
    double minEdgeContrast = 0;  // of the least distinct pair of neighbouring elements
    double modulation = 0;       // minEdgeContrast against symbolContrast
    double defects = 0;  // the deepest dip or bump within one element, against symbolContrast
    // The elements from the first dark one to the last, bar and space in turn, in samples;
    // their edges where the profile crosses the threshold.
    std::vector<double> widths;
    double firstEdge = 0;  // the first bar's leading edge, in samples from the profile's start
};

// Samples one pixel apart, the light margins before and after the symbol included.
ProfileMeasures measureProfile(const std::vector<double>& profile);

}  // namespace kt::check
