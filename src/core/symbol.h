#pragma once
// The fixed measures of the symbols the program draws, written once for every room: the
// codes of the EAN/UPC family, their digits, modules, guard bars, light margins and nominal
// bar heights, and the add-ons of two and five digits.

#include <array>
#include <span>
#include <string_view>

namespace kt {

enum class SymbolKind { Ean13, Ean8, UpcA, UpcE };

inline constexpr std::array<SymbolKind, 4> AllSymbolKinds = {
    SymbolKind::Ean13, SymbolKind::Ean8, SymbolKind::UpcA, SymbolKind::UpcE};

// Modules first to last, 1-based, counted from the first module of the start guard.
struct ModuleSpan {
    int first;
    int last;
};

// Measures that tell one symbology from another, in modules unless named otherwise.
struct Symbology {
    int bodyLength;        // digits typed; the check digit follows them
    int modules;           // from the first bar's leading edge to the last bar's trailing edge
    int leftLightMargin;   // light modules required before the first bar
    int rightLightMargin;  // and after the last
    double barHeightMm;    // of the data bars, at 100 %
    std::string_view name;   // as the command line takes it
    std::string_view title;  // as people write it
    // Modules whose bars reach down to the guards' length: the guards, and for UPC-A the
    // first and last symbol characters as well.
    std::span<const ModuleSpan> longBars;
};

namespace symbology_detail {
inline constexpr std::array<ModuleSpan, 3> Ean13Long = {{{1, 3}, {46, 50}, {93, 95}}};
inline constexpr std::array<ModuleSpan, 3> Ean8Long = {{{1, 3}, {32, 36}, {65, 67}}};
inline constexpr std::array<ModuleSpan, 3> UpcALong = {{{1, 10}, {46, 50}, {86, 95}}};
inline constexpr std::array<ModuleSpan, 2> UpcELong = {{{1, 3}, {46, 51}}};
}  // namespace symbology_detail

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
    .name = "ean13",
    .title = "EAN-13",
    .longBars = symbology_detail::Ean13Long,
};

inline constexpr Symbology Ean8{
    .bodyLength = 7,
    .modules = 3 + 7 * 4 + 5 + 7 * 4 + 3,
    .leftLightMargin = 7,
    .rightLightMargin = 7,
    .barHeightMm = 18.23,
    .name = "ean8",
    .title = "EAN-8",
    .longBars = symbology_detail::Ean8Long,
};

inline constexpr Symbology UpcA{
    .bodyLength = 11,
    .modules = 3 + 7 * 6 + 5 + 7 * 6 + 3,
    .leftLightMargin = 9,
    .rightLightMargin = 9,
    .barHeightMm = 22.85,
    .name = "upca",
    .title = "UPC-A",
    .longBars = symbology_detail::UpcALong,
};

inline constexpr Symbology UpcE{
    .bodyLength = 7,  // the number system, 0 or 1, and six digits
    .modules = 3 +      // start guard
               7 * 6 +  // six symbols, their sets chosen by the check digit
               6,       // end guard
    .leftLightMargin = 9,
    .rightLightMargin = 7,
    .barHeightMm = 22.85,
    .name = "upce",
    .title = "UPC-E",
    .longBars = symbology_detail::UpcELong,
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
