#include "core/module_pattern.h"

#include <array>

#include "core/ean_sets.h"
#include "core/symbol.h"

namespace kt {
namespace {

// For the first digit: the set (A or B) of each of the six left-half symbols.
constexpr std::array<std::string_view, 10> ParityTable = {
    "AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
    "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

constexpr std::size_t PatternLength = Ean13.modules + 1;  // and a trailing light module
constexpr const Guard& StartGuard = Ean13.guards[0];
constexpr const Guard& CentreGuard = Ean13.guards[1];
constexpr const Guard& EndGuard = Ean13.guards[2];

int digitAt(std::string_view body, int position) {
    return digitValue(midText(body, position, 1));
}

}  // namespace

Text buildModulePattern(std::string_view body, int checkDigit) {
    const std::string_view parity = ParityTable[digitAt(body, 1)];
    Text pattern;
    pattern.reserve(PatternLength);
    pattern += StartGuard.modules;
    for (int k = 1; k <= 6; ++k) {
        const int digit = digitAt(body, k + 1);
        pattern += leftSymbol(parity[k - 1], digit);
    }
    pattern += CentreGuard.modules;
    for (int k = 1; k <= 5; ++k) pattern += SetC[digitAt(body, k + 7)];
    pattern += SetC[(checkDigit % 10 + 10) % 10];
    pattern += EndGuard.modules;
    pattern += '0';
    return pattern;
}

}  // namespace kt
