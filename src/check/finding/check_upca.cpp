#include "check/finding/check_upca.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/family_pattern.h"

namespace kt::check {

namespace {

// Where the paper is looked at, in modules before the first bar: within any light margin.
constexpr double PaperModules = 4;
// How much shorter than the guards the outer bars may end, and how much longer than the
// data bars they must, in modules: the guards run five further.
constexpr double GuardSlack = 1.5;
constexpr double DataSlack = 2.5;

// How far below place's bottom the bar over column x stays darker than midway to paper.
double runBelow(const RasterView& view, const SymbolPlace& place, double x, Light light)
{
    const int column = static_cast<int>(x);
    const int middle = static_cast<int>((place.top + place.bottom) / 2);
    const float paper = reflectanceIn(
        light, view.at(static_cast<int>(place.left - PaperModules * place.module), middle));
    const float threshold = (reflectanceIn(light, view.at(column, middle)) + paper) / 2;
    const int limit = static_cast<int>(place.bottom + 2 * (Ean13.guardBarHeightMm - Ean13.barHeightMm)
                                                          / NominalModuleMm * place.module);
    int y = static_cast<int>(place.bottom - place.module);
    while (y < limit && reflectanceIn(light, view.at(column, y)) < threshold)
        ++y;
    return (y - place.bottom) / place.module;
}

double median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

bool showsUpcABars(const RasterView& view, const SymbolPlace& place, std::string_view code,
                   Light light)
{
    const Text modules = familyModules(SymbolKind::Ean13, code);
    std::vector<double> guards, outer, data;
    for (int m = 0; m < static_cast<int>(modules.size()); ++m) {
        const auto at = static_cast<std::size_t>(m);
        if (modules[at] != '1' || (m > 0 && modules[at - 1] == '1'))
            continue;
        int end = m;
        while (end < static_cast<int>(modules.size()) && modules[static_cast<std::size_t>(end)] == '1')
            ++end;
        const double run = runBelow(view, place, place.left + (m + end) / 2.0 * place.module, light);
        (UpcA.isGuardBar(m) ? guards : UpcA.isLongBar(m) ? outer : data).push_back(run);
    }
    const double shortestOuter = *std::min_element(outer.begin(), outer.end());
    return shortestOuter >= *std::min_element(guards.begin(), guards.end()) - GuardSlack
           && shortestOuter >= median(data) + DataSlack;
}

}  // namespace kt::check
