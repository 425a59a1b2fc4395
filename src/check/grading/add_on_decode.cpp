#include "check/grading/add_on_decode.h"

#include <algorithm>

#include "core/ean_sets.h"
#include "core/family_pattern.h"

namespace kt::check {

namespace {

constexpr std::size_t StartElements = 3;
constexpr std::size_t CharacterElements = 4;
constexpr std::size_t DelineatorElements = 2;
constexpr std::size_t StartModules = 4;
constexpr std::size_t CharacterPitch = SymbolCharacterModules + 2;  // with its delineator

constexpr std::size_t elementsOf(std::size_t digits)
{
    return StartElements + digits * CharacterElements + (digits - 1) * DelineatorElements;
}

}  // namespace

LineDecode decodeAddOn(const std::vector<double>& widths)
{
    std::size_t digits = 0;
    for (const std::size_t n : {std::size_t{2}, std::size_t{5}})
        digits = widths.size() == elementsOf(n) ? n : digits;
    if (digits == 0)
        return {};
    std::string text, parity;
    double decodability = 1;
    for (std::size_t k = 0; k < digits; ++k) {
        const std::size_t at = StartElements + k * (CharacterElements + DelineatorElements);
        const std::optional<CharacterRead> read = readSymbolCharacter(&widths[at], true);
        if (!read)
            return {};
        decodability = std::min(decodability, read->margin);
        text += static_cast<char>('0' + read->digit);
        parity += read->evenParity ? 'B' : 'A';
    }
    // The writer's own modules of these digits hold the sets their check asks for.
    const Text expected = addOnModules(text);
    for (std::size_t k = 0; k < digits; ++k) {
        const std::string_view symbol = leftSymbol(parity[k], text[k] - '0');
        if (expected.compare(StartModules + k * CharacterPitch, symbol.size(), symbol) != 0)
            return {};
    }
    return {true, text, std::max(0.0, decodability), elementModules(expected), {}};
}

}  // namespace kt::check
