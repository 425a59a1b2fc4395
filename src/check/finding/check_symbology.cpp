#include "check/finding/check_symbology.h"

#include <numeric>

namespace kt::check {

namespace {

// Start guard, six digits, centre guard, six digits, end guard: 59 runs.
constexpr RunStretch Ean13Runs[] = {{true, 3}, {false, 6}, {true, 5}, {false, 6}, {true, 3}};

constexpr FinderFacts Ean13Facts{SymbolKind::Ean13, "EAN-13", Ean13, Ean13Runs};

// Start guard, four digits, centre guard, four digits, end guard: 43 runs.
constexpr RunStretch Ean8Runs[] = {{true, 3}, {false, 4}, {true, 5}, {false, 4}, {true, 3}};
constexpr FinderFacts Ean8Facts{SymbolKind::Ean8, "EAN-8", Ean8, Ean8Runs};

// Start guard, six digits, the end guard of six runs: 33 runs.
constexpr RunStretch UpcERuns[] = {{true, 3}, {false, 6}, {true, 6}};
constexpr FinderFacts UpcEFacts{SymbolKind::UpcE, "UPC-E", UpcE, UpcERuns};

}  // namespace

int FinderFacts::runs() const
{
    return std::accumulate(stretches.begin(), stretches.end(), 0,
                           [](int sum, const RunStretch& s) { return sum + s.runs(); });
}

const FinderFacts& factsOf(SymbolKind kind)
{
    switch (kind) {
    case SymbolKind::Ean8:
        return Ean8Facts;
    case SymbolKind::UpcE:
        return UpcEFacts;
    default:
        return Ean13Facts;
    }
}

}  // namespace kt::check
