#include "core/family_pattern.h"

#include <algorithm>
#include <array>

#include "core/check_digit.h"
#include "core/ean_sets.h"
#include "core/module_pattern.h"

namespace kt {

namespace {

// EAN-8's left half is all odd parity.
constexpr std::string_view Ean8Parity = "AAAA";

// For UPC-E of number system 0, by check digit: the set of each of the six symbols.
// Number system 1 takes the other set throughout.
constexpr std::array<std::string_view, 10> UpcEParity = {
    "BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
    "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};

// For a five-digit add-on, by its checksum; a two-digit one's by its value modulo 4.
constexpr std::array<std::string_view, 10> FiveDigitParity = {
    "BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
    "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};
constexpr std::array<std::string_view, 4> TwoDigitParity = {"AA", "AB", "BA", "BB"};

constexpr std::string_view StartGuard = Ean13.guards[0].modules;
constexpr std::string_view CentreGuard = Ean13.guards[1].modules;
constexpr std::string_view EndGuard = Ean13.guards[2].modules;
constexpr std::string_view UpcEEndGuard = UpcE.guards[1].modules;
constexpr std::string_view AddOnStart = "1011";
constexpr std::string_view AddOnSeparator = "01";

int digitAt(std::string_view digits, std::size_t index)
{
    return index < digits.size() ? digitValue(digits.substr(index, 1)) : 0;
}

char flipped(char parity) { return parity == 'A' ? 'B' : 'A'; }

// Four or six left symbols in the sets of parity, the centre guard, as many right symbols.
Text twoHalves(std::string_view digits, std::string_view parity)
{
    const std::size_t half = parity.size();
    Text modules(StartGuard);
    for (std::size_t i = 0; i < half; ++i)
        modules += leftSymbol(parity[i], digitAt(digits, i));
    modules += CentreGuard;
    for (std::size_t i = half; i < 2 * half; ++i)
        modules += SetC[digitAt(digits, i)];
    return modules += EndGuard;
}

Text upcEModules(std::string_view code)
{
    const Text parity = upcEParity(digitAt(code, 0), digitAt(code, 7));
    Text modules(StartGuard);
    for (std::size_t i = 0; i < 6; ++i)
        modules += leftSymbol(parity[i], digitAt(code, i + 1));
    return modules += UpcEEndGuard;
}

}  // namespace

Text upcEParity(int numberSystem, int checkDigit)
{
    Text parity(UpcEParity[static_cast<std::size_t>((checkDigit % 10 + 10) % 10)]);
    if (numberSystem == 1)
        std::transform(parity.begin(), parity.end(), parity.begin(), flipped);
    return parity;
}

Text upcEToUpcA(std::string_view body)
{
    const auto d = [&](std::size_t i) { return body.size() > i ? body[i] : '0'; };
    const Text system(1, d(0));
    const Text six = {d(1), d(2), d(3), d(4), d(5), d(6)};
    // The last of the six digits says where the zeros that were left out stood.
    switch (digitAt(body, 6)) {
    case 0:
    case 1:
    case 2:
        return system + six.substr(0, 2) + six[5] + "0000" + six.substr(2, 3);
    case 3:
        return system + six.substr(0, 3) + "00000" + six.substr(3, 2);
    case 4:
        return system + six.substr(0, 4) + "00000" + six[4];
    default:
        return system + six.substr(0, 5) + "0000" + six[5];
    }
}

int familyCheckDigit(SymbolKind kind, std::string_view body)
{
    // EAN-13's weights, counted from the right, serve every member once the body is
    // padded with leading zeros to EAN-13's twelve digits.
    const auto padded = [](std::string_view digits) {
        const std::size_t length = facts(SymbolKind::Ean13).bodyLength;
        return Text(length - std::min(digits.size(), length), '0') + Text(digits.substr(0, length));
    };
    const std::string_view kept = body.substr(0, facts(kind).bodyLength);
    if (kind == SymbolKind::UpcE)
        return computeCheckDigit(padded(upcEToUpcA(kept)));
    return computeCheckDigit(padded(kept));
}

Text familyModules(SymbolKind kind, std::string_view code)
{
    switch (kind) {
    case SymbolKind::Ean13: {
        const Text body(code.substr(0, 12));
        const Text withLightModule = buildModulePattern(body, digitAt(code, 12));
        return withLightModule.substr(0, facts(kind).modules);
    }
    case SymbolKind::Ean8:
        return twoHalves(code, Ean8Parity);
    case SymbolKind::UpcA:
        return familyModules(SymbolKind::Ean13, "0" + Text(code.substr(0, 12)));
    case SymbolKind::UpcE:
        return upcEModules(code);
    }
    return {};
}

Text addOnModules(std::string_view addOn)
{
    int total = 0;
    std::string_view parity;
    if (addOn.size() == 2) {
        parity = TwoDigitParity[(digitAt(addOn, 0) * 10 + digitAt(addOn, 1)) % 4];
    } else {
        for (std::size_t i = 0; i < 5; ++i)
            total += digitAt(addOn, i) * (i % 2 == 0 ? 3 : 9);
        parity = FiveDigitParity[total % 10];
    }
    Text modules(AddOnStart);
    for (std::size_t i = 0; i < parity.size(); ++i) {
        if (i > 0)
            modules += AddOnSeparator;
        modules += leftSymbol(parity[i], digitAt(addOn, i));
    }
    return modules;
}

}  // namespace kt
