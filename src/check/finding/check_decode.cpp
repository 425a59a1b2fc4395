#include "check/finding/check_decode.h"

#include <cmath>
#include <vector>

#include "check/finding/check_symbology.h"
#include "check/grading/add_on_decode.h"
#include "check/grading/family_decode.h"

namespace kt::check {

namespace {

constexpr std::size_t CharacterElements = 4;
constexpr std::size_t AddOnGuardElements = 3;   // bar, space, bar of two modules
constexpr std::size_t DelineatorElements = 2;   // space, bar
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
    return AddOnGuardElements + digits * CharacterElements + (digits - 1) * DelineatorElements;
}

// The add-on of count digits whose first bar's leading edge is edges[0]: its start pattern
// and delineators measured, its characters read by the reference decode.
std::optional<std::string> readAddOnOf(std::span<const double> edges, double module,
                                       std::size_t count)
{
    const std::size_t elements = addOnElements(count);
    if (edges.size() < elements + 1)
        return std::nullopt;
    if (edges.size() > elements + 1
        && edges[elements + 1] - edges[elements] < LeastAddOnMargin * module)
        return std::nullopt;
    const std::vector<double> widths = widthsOf(edges, elements);
    if (!spans(widths[0] + widths[1], 2, module) || !spans(widths[1] + widths[2], 3, module))
        return std::nullopt;
    for (std::size_t k = 1; k < count; ++k) {
        const std::size_t delineator =
            AddOnGuardElements + k * (CharacterElements + DelineatorElements) - DelineatorElements;
        if (!spans(widths[delineator] + widths[delineator + 1], 2, module))
            return std::nullopt;
    }
    const LineDecode read = decodeAddOn(widths);
    if (!read.decoded)
        return std::nullopt;
    return read.text;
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

std::optional<std::string> readAddOn(std::span<const double> edges, double module)
{
    if (std::optional<std::string> five = readAddOnOf(edges, module, 5))
        return five;
    return readAddOnOf(edges, module, 2);
}

}  // namespace kt::check
