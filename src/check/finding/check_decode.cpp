#include "check/finding/check_decode.h"

#include <cmath>
#include <vector>

#include "check/finding/check_symbology.h"
#include "check/grading/family_decode.h"
#include "core/family_pattern.h"

namespace kt::check {

namespace {

constexpr std::size_t CharacterElements = 4;
constexpr std::size_t AddOnGuardElements = 3;   // bar, space, bar of two modules
constexpr std::size_t SeparatorElements = 2;    // space, bar
// How far a sum of two elements may stray from its whole modules, as a reader allows.
constexpr double SumTolerance = 0.5;
// Light after an add-on's last bar, in modules: more than a separator, so that the start of
// an add-on of five is not read as one of two.
constexpr double LeastAddOnMargin = 3;

std::vector<double> widthsOf(std::span<const double> edges, std::size_t elements)
{
    std::vector<double> widths(elements);
    for (std::size_t i = 0; i < elements; ++i)
        widths[i] = edges[i + 1] - edges[i];
    return widths;
}

bool spans(double width, int modules, double module)
{
    return std::abs(width / module - modules) <= SumTolerance;
}

std::size_t addOnElements(std::size_t digits)
{
    return AddOnGuardElements + digits * CharacterElements + (digits - 1) * SeparatorElements;
}

// The sets of an add-on's characters, 'A' or 'B', read from widths laid out as an add-on's;
// its digits appended to digits. False when a character or a separator is not one.
bool readAddOnCharacters(const std::vector<double>& widths, std::size_t count, double module,
                         std::string& digits, std::string& parity)
{
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t at = AddOnGuardElements + k * (CharacterElements + SeparatorElements);
        const std::optional<CharacterRead> read = readSymbolCharacter(&widths[at], true);
        if (!read)
            return false;
        digits += static_cast<char>('0' + read->digit);
        parity += read->evenParity ? 'B' : 'A';
        const std::size_t separator = at + CharacterElements;
        if (k + 1 < count && !spans(widths[separator] + widths[separator + 1], 2, module))
            return false;
    }
    return true;
}

// The sets the add-on of digits is drawn in, read back from its own modules.
std::string paritiesOf(const std::string& digits)
{
    const Text modules = addOnModules(digits);
    std::vector<double> widths;
    for (std::size_t i = 0; i < modules.size(); ++i) {
        if (i == 0 || modules[i] != modules[i - 1])
            widths.push_back(0);
        ++widths.back();
    }
    std::string digitsAgain, parity;
    readAddOnCharacters(widths, digits.size(), 1, digitsAgain, parity);
    return parity;
}

std::optional<std::string> decodeAddOnOf(std::span<const double> edges, double module,
                                         std::size_t count)
{
    const std::size_t elements = addOnElements(count);
    if (edges.size() < elements + 1)
        return std::nullopt;
    if (edges.size() > elements + 1 && edges[elements + 1] - edges[elements] < LeastAddOnMargin * module)
        return std::nullopt;
    const std::vector<double> widths = widthsOf(edges, elements);
    if (!spans(widths[0] + widths[1], 2, module) || !spans(widths[1] + widths[2], 3, module))
        return std::nullopt;
    std::string digits, parity;
    if (!readAddOnCharacters(widths, count, module, digits, parity) || paritiesOf(digits) != parity)
        return std::nullopt;
    return digits;
}

}  // namespace

std::optional<std::string> decodeSymbol(SymbolKind kind, std::span<const double> edges)
{
    const auto elements = static_cast<std::size_t>(factsOf(kind).runs());
    if (edges.size() < elements + 1)
        return std::nullopt;
    const LineDecode read = referenceDecode(kind)(widthsOf(edges, elements));
    if (!read.decoded)
        return std::nullopt;
    return read.text;
}

std::optional<std::string> decodeAddOn(std::span<const double> edges, double module)
{
    if (std::optional<std::string> five = decodeAddOnOf(edges, module, 5))
        return five;
    return decodeAddOnOf(edges, module, 2);
}

}  // namespace kt::check
