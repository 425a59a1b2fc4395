#pragma once
// What the finder knows of a symbology: the runs of its symbol from the first bar to the last,
// so that its symbols are found by their bars alone.

#include <span>
#include <string_view>

#include "core/symbol.h"

namespace kt::check {

// The symbologies are core's; UPC-A's bars are EAN-13's, and it is found as EAN-13.
using kt::SymbolKind;

// A stretch of a symbol's runs (bars and the spaces between them), in the order drawn: a
// guard of runs one module wide each, or digits of four runs over seven modules each.
struct RunStretch {
    bool isGuard = false;
    int count = 0;  // runs of a guard, digits of a digit stretch

    int runs() const { return isGuard ? count : count * 4; }
    int modules() const { return isGuard ? count : count * 7; }
};

struct FinderFacts {
    SymbolKind kind;
    std::string_view name;
    const Symbology& symbol;
    std::span<const RunStretch> stretches;  // from the first bar, which is dark, to the last

    int runs() const;
};

const FinderFacts& factsOf(SymbolKind kind);

}  // namespace kt::check
