#include "check/grading/element_stray.h"

#include <cmath>
#include <numeric>

namespace kt::check {

std::optional<ElementStray> worstElement(const std::vector<double>& widths,
                                         const std::vector<int>& modules, double pixelsPerMm)
{
    const int total = std::accumulate(modules.begin(), modules.end(), 0);
    if (widths.size() != modules.size() || total <= 0 || pixelsPerMm <= 0)
        return std::nullopt;
    const double unit = std::accumulate(widths.begin(), widths.end(), 0.0) / total;
    std::optional<ElementStray> worst;
    for (std::size_t k = 0; k < widths.size(); ++k) {
        const double stray = widths[k] / unit - modules[k];
        if (!worst || std::abs(stray) > std::abs(worst->modules))
            worst = ElementStray{k % 2 == 0, modules[k], stray, stray * unit / pixelsPerMm};
    }
    return worst;
}

}  // namespace kt::check
