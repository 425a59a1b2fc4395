#include "check/check_symbology.h"

#include <numeric>

namespace kt::check {

namespace {

// Start guard, six digits, centre guard, six digits, end guard: 59 runs.
constexpr RunStretch Ean13Runs[] = {{true, 3}, {false, 6}, {true, 5}, {false, 6}, {true, 3}};

constexpr FinderFacts Ean13Facts{SymbolKind::Ean13, "EAN-13", Ean13, Ean13Runs};

}  // namespace

int FinderFacts::runs() const
{
    return std::accumulate(stretches.begin(), stretches.end(), 0,
                           [](int sum, const RunStretch& s) { return sum + s.runs(); });
}

const FinderFacts& factsOf(SymbolKind kind)
{
    switch (kind) {
    case SymbolKind::Ean13:
        break;
    }
    return Ean13Facts;
}

}  // namespace kt::check
