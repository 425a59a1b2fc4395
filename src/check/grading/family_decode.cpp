#include "check/grading/family_decode.h"

#include <algorithm>

#include "core/family_pattern.h"
#include "core/upce_suppression.h"

namespace kt::check {

namespace {

constexpr std::size_t CharacterElements = 4;
// Elements of the guards: start, EAN-8's centre, UPC-E's end.
constexpr std::size_t GuardElements = 3;
constexpr std::size_t CentreElements = 5;
constexpr std::size_t UpcEEndElements = 6;

// Characters read one after another from at, left half or right; their digits appended to
// digits and their sets to parity. False when one cannot be read.
bool readCharacters(const std::vector<double>& widths, std::size_t at, int count, bool leftHalf,
                    std::string& digits, std::string& parity, double& decodability)
{
    for (int k = 0; k < count; ++k, at += CharacterElements) {
        const std::optional<CharacterRead> read = readSymbolCharacter(&widths[at], leftHalf);
        if (!read)
            return false;
        decodability = std::min(decodability, read->margin);
        digits += static_cast<char>('0' + read->digit);
        parity += read->evenParity ? 'B' : 'A';
    }
    return true;
}

LineDecode checked(SymbolKind kind, const std::string& text, double decodability)
{
    const int bodyLength = facts(kind).bodyLength;
    const std::string body = text.substr(0, bodyLength);
    if (familyCheckDigit(kind, body) != text[bodyLength] - '0')
        return {};
    LineDecode read{true, text, std::max(0.0, decodability),
                    elementModules(familyModules(kind, text)), {}};
    // The symbol reads, but as a second name of a number that has its own UPC-E.
    if (kind == SymbolKind::UpcE && !isSuppressedUpcE(body))
        read.suppressedForm = suppressedUpcE(body).value_or("") + text.back();
    return read;
}

}  // namespace

LineDecode decodeEan8(const std::vector<double>& widths)
{
    constexpr std::size_t Elements = 2 * GuardElements + CentreElements + 8 * CharacterElements;
    if (widths.size() != Elements)
        return {};
    std::string digits, parity;
    double decodability = 1;
    const std::size_t right = GuardElements + 4 * CharacterElements + CentreElements;
    if (!readCharacters(widths, GuardElements, 4, true, digits, parity, decodability)
        || !readCharacters(widths, right, 4, false, digits, parity, decodability)
        || parity.substr(0, 4) != "AAAA")
        return {};
    return checked(SymbolKind::Ean8, digits, decodability);
}

LineDecode decodeUpcA(const std::vector<double>& widths)
{
    LineDecode read = decodeEan13(widths);
    if (!read.decoded || read.text[0] != '0')
        return {};
    read.text.erase(0, 1);
    return read;
}

LineDecode decodeUpcE(const std::vector<double>& widths)
{
    constexpr std::size_t Elements = GuardElements + 6 * CharacterElements + UpcEEndElements;
    if (widths.size() != Elements)
        return {};
    std::string digits, parity;
    double decodability = 1;
    if (!readCharacters(widths, GuardElements, 6, true, digits, parity, decodability))
        return {};
    // The sets of the six characters carry the number system and the check digit.
    for (const int numberSystem : {0, 1})
        for (int check = 0; check <= 9; ++check)
            if (upcEParity(numberSystem, check) == parity)
                return checked(SymbolKind::UpcE,
                               static_cast<char>('0' + numberSystem) + digits
                                   + static_cast<char>('0' + check),
                               decodability);
    return {};
}

ReferenceDecode referenceDecode(SymbolKind kind)
{
    switch (kind) {
    case SymbolKind::Ean8:
        return decodeEan8;
    case SymbolKind::UpcA:
        return decodeUpcA;
    case SymbolKind::UpcE:
        return decodeUpcE;
    default:
        return decodeEan13;
    }
}

}  // namespace kt::check
