#pragma once
// The fixed measures of the symbols the program draws, written once for every room.

#include <array>
#include <string_view>

namespace kt {

// A guard's modules from its first one (0 is the first bar's leading module), '1' dark.
struct Guard {
    int first = 0;
    std::string_view modules;
};

// Measures that tell one symbology from another, in modules unless named otherwise.
struct Symbology {
    int bodyLength;        // characters of a code line that count; the check digit follows
    int modules;           // from the first bar's leading edge to the last bar's trailing edge
    std::array<Guard, 3> guards;  // their bars run longer than the data bars
    int leftLightMargin;   // light modules required before the first bar
    int rightLightMargin;  // and after the last
    double barHeightMm;    // of the data bars, at 100 %
    double guardBarHeightMm;

    // Whether module m is dark and part of a guard bar.
    constexpr bool isGuardBar(int m) const
    {
        for (const Guard& guard : guards) {
            const int offset = m - guard.first;
            if (offset >= 0 && offset < static_cast<int>(guard.modules.size()))
                return guard.modules[static_cast<std::size_t>(offset)] == '1';
        }
        return false;
    }
};

inline constexpr Symbology Ean13{
    .bodyLength = 12,
    .modules = 3 +      // start guard
               7 * 6 +  // left half
               5 +      // centre guard
               7 * 6 +  // right half, check digit included
               3,       // end guard
    .guards = {{{0, "101"}, {45, "01010"}, {92, "101"}}},
    .leftLightMargin = 11,
    .rightLightMargin = 7,
    .barHeightMm = 22.85,
    .guardBarHeightMm = 24.50,
};

// Shared by every symbol of the family: the module at 100 %, and the range of sizes GS1
// allows, in percent of that.
inline constexpr double NominalModuleMm = 0.330;
inline constexpr double LeastMagnification = 80;
inline constexpr double MostMagnification = 200;

}  // namespace kt
