#pragma once
// The fixed measures of the symbols the program draws, written once for every room.

namespace kt {

// Measures that tell one symbology from another, in modules unless named otherwise.
struct Symbology {
    int bodyLength;        // digits typed; the check digit follows them
    int modules;           // from the first bar's leading edge to the last bar's trailing edge
    int leftLightMargin;   // light modules required before the first bar
    int rightLightMargin;  // and after the last
    double barHeightMm;    // of the data bars, at 100 %
};

inline constexpr Symbology Ean13{
    .bodyLength = 12,
    .modules = 3 +      // start guard
               7 * 6 +  // left half
               5 +      // centre guard
               7 * 6 +  // right half, check digit included
               3,       // end guard
    .leftLightMargin = 11,
    .rightLightMargin = 7,
    .barHeightMm = 22.85,
};

// Shared by every symbol of the family: the module at 100 %, and the range of sizes GS1
// allows, in percent of that.
inline constexpr double NominalModuleMm = 0.330;
inline constexpr double LeastMagnification = 80;
inline constexpr double MostMagnification = 200;

}  // namespace kt
