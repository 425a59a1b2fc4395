#pragma once
// The fixed measures of the symbols the program draws, written once for every room: the
// codes of the EAN/UPC family, their digits, modules, guard bars, light margins and nominal
// bar heights, and the add-ons of two and five digits.

#include <array>
#include <string_view>

namespace kt {

enum class SymbolKind { Ean13, Ean8, UpcA, UpcE };

inline constexpr std::array<SymbolKind, 4> AllSymbolKinds = {
    SymbolKind::Ean13, SymbolKind::Ean8, SymbolKind::UpcA, SymbolKind::UpcE};

// A guard's modules from its first one (0 is the first bar's leading module), '1' dark.
struct Guard {
    int first = 0;
    std::string_view modules;
};

// A symbol character's width in modules.
inline constexpr int SymbolCharacterModules = 7;

// Measures that tell one symbology from another, in modules unless named otherwise.
struct Symbology {
    int bodyLength;        // characters of a code line that count; the check digit follows
    int modules;           // from the first bar's leading edge to the last bar's trailing edge
    std::array<Guard, 3> guards;  // their bars run longer than the data bars
    int leftLightMargin;   // light modules required before the first bar
    int rightLightMargin;  // and after the last
    double barHeightMm;    // of the data bars, at 100 %
    double guardBarHeightMm;
    std::string_view name;   // as the command line takes it
    std::string_view title;  // as people write it
    // UPC-A's first and last symbol characters run as long as its guards.
    bool longOuterSymbols = false;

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

    // Whether a bar that starts at module m runs as long as the guards.
    constexpr bool isLongBar(int m) const
    {
        const int firstSymbol = static_cast<int>(guards[0].modules.size());
        const int lastSymbol = modules - firstSymbol - SymbolCharacterModules;
        const auto inSymbol = [m](int first) {
            return m >= first && m < first + SymbolCharacterModules;
        };
        return isGuardBar(m) || (longOuterSymbols && (inSymbol(firstSymbol) || inSymbol(lastSymbol)));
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
    .name = "ean13",
    .title = "EAN-13",
};

inline constexpr Symbology Ean8{
    .bodyLength = 7,
    .modules = 3 + 7 * 4 + 5 + 7 * 4 + 3,
    .guards = {{{0, "101"}, {31, "01010"}, {64, "101"}}},
    .leftLightMargin = 7,
    .rightLightMargin = 7,
    .barHeightMm = 18.23,
    .guardBarHeightMm = 19.88,  // 5 modules longer, as EAN-13's
    .name = "ean8",
    .title = "EAN-8",
};

inline constexpr Symbology UpcA{
    .bodyLength = 11,
    .modules = 3 + 7 * 6 + 5 + 7 * 6 + 3,
    .guards = {{{0, "101"}, {45, "01010"}, {92, "101"}}},
    .leftLightMargin = 9,
    .rightLightMargin = 9,
    .barHeightMm = 22.85,
    .guardBarHeightMm = 24.50,
    .name = "upca",
    .title = "UPC-A",
    .longOuterSymbols = true,
};

inline constexpr Symbology UpcE{
    .bodyLength = 7,  // the number system, 0 or 1, and six digits
    .modules = 3 +      // start guard
               7 * 6 +  // six symbols, their sets chosen by the check digit
               6,       // end guard
    .guards = {{{0, "101"}, {45, "010101"}, {}}},
    .leftLightMargin = 9,
    .rightLightMargin = 7,
    .barHeightMm = 22.85,
    .guardBarHeightMm = 24.50,
    .name = "upce",
    .title = "UPC-E",
};

constexpr const Symbology& facts(SymbolKind kind)
{
    switch (kind) {
    case SymbolKind::Ean8:
        return Ean8;
    case SymbolKind::UpcA:
        return UpcA;
    case SymbolKind::UpcE:
        return UpcE;
    default:
        return Ean13;
    }
}

// Shared by every symbol of the family: the module at 100 %, and the range of sizes GS1
// allows, in percent of that.
inline constexpr double NominalModuleMm = 0.330;
inline constexpr double LeastMagnification = 80;
inline constexpr double MostMagnification = 200;

// The add-ons of two and five digits, drawn right of the main symbol.
inline constexpr int AddOnStartModules = 4;      // "1011"
inline constexpr int AddOnSeparatorModules = 2;  // "01" between digits
constexpr int addOnModules(int digits)
{
    return AddOnStartModules + 7 * digits + AddOnSeparatorModules * (digits - 1);
}
// The light gap between the main symbol and its add-on: 7 to 12 modules, at least 9 after
// UPC-A and UPC-E. It is drawn at 9 after every symbol.
inline constexpr int LeastAddOnGapModules = 7;
inline constexpr int LeastUpcAddOnGapModules = 9;
inline constexpr int MostAddOnGapModules = 12;
inline constexpr int AddOnGapModules = 9;
inline constexpr int AddOnRightMarginModules = 5;
// At 100 % beside a symbol of EAN-13's bar height, in proportion beside others; the add-on's
// bars end level with the main symbol's guards, its digits stand above them.
inline constexpr double AddOnBarHeightMm = 21.90;

}  // namespace kt
