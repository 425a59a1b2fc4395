#include "check/grading/profile_measures.h"

#include <algorithm>
#include <cstddef>

namespace kt::check {

namespace {

// A stretch of the profile on one side of the threshold: samples [first, last).
struct Element {
    std::size_t first = 0;
    std::size_t last = 0;
    bool dark = false;
};

std::vector<Element> elementsOf(const std::vector<double>& p, double threshold,
                                std::vector<double>& edges)
{
    std::vector<Element> elements;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const bool dark = p[i] < threshold;
        if (elements.empty() || elements.back().dark != dark) {
            if (!elements.empty()) {
                const double step = p[i] - p[i - 1];
                edges.push_back(static_cast<double>(i - 1) + (threshold - p[i - 1]) / step);
            }
            elements.push_back({i, i, dark});
        }
        elements.back().last = i + 1;
    }
    return elements;
}

// The deepest dip in a light element or the highest bump in a dark one: how far a sample
// falls below (rises above) the lower of the highest (lowest) samples on either side of it.
double nonUniformity(const std::vector<double>& p, const Element& e)
{
    const std::size_t n = e.last - e.first;
    const double sign = e.dark ? -1 : 1;  // work on light elements only
    std::vector<double> before(n), after(n);
    for (std::size_t i = 0; i < n; ++i)
        before[i] = std::max(i ? before[i - 1] : -2.0, sign * p[e.first + i]);
    for (std::size_t i = n; i-- > 0;)
        after[i] = std::max(i + 1 < n ? after[i + 1] : -2.0, sign * p[e.first + i]);
    double deepest = 0;
    for (std::size_t i = 0; i < n; ++i)
        deepest = std::max(deepest, std::min(before[i], after[i]) - sign * p[e.first + i]);
    return deepest;
}

}  // namespace

ProfileMeasures measureProfile(const std::vector<double>& p)
{
    ProfileMeasures m;
    if (p.empty())
        return m;
    const auto [lowest, highest] = std::minmax_element(p.begin(), p.end());
    m.rMin = *lowest;
    m.rMax = *highest;
    m.symbolContrast = m.rMax - m.rMin;
    m.threshold = m.rMin + m.symbolContrast / 2;
    if (m.symbolContrast <= 0) {
        m.defects = 1;
        return m;
    }
    std::vector<double> edges;
    const std::vector<Element> elements = elementsOf(p, m.threshold, edges);

    m.minEdgeContrast = m.symbolContrast;
    double worstFlaw = 0;
    for (std::size_t k = 0; k < elements.size(); ++k) {
        worstFlaw = std::max(worstFlaw, nonUniformity(p, elements[k]));
        if (k == 0)
            continue;
        const Element& light = elements[k].dark ? elements[k - 1] : elements[k];
        const Element& dark = elements[k].dark ? elements[k] : elements[k - 1];
        const double space = *std::max_element(p.begin() + light.first, p.begin() + light.last);
        const double bar = *std::min_element(p.begin() + dark.first, p.begin() + dark.last);
        m.minEdgeContrast = std::min(m.minEdgeContrast, space - bar);
    }
    m.modulation = m.minEdgeContrast / m.symbolContrast;
    m.defects = worstFlaw / m.symbolContrast;

    // Edge k closes element k. The symbol runs from the first dark element to the last.
    const auto firstDark = std::find_if(elements.begin(), elements.end(),
                                        [](const Element& e) { return e.dark; });
    const auto lastDark = std::find_if(elements.rbegin(), elements.rend(),
                                       [](const Element& e) { return e.dark; });
    const auto from = static_cast<std::size_t>(firstDark - elements.begin());
    const auto to = static_cast<std::size_t>(elements.rend() - lastDark) - 1;
    if (from == 0 || to + 1 >= elements.size())
        return m;  // a bar cut by the profile's end has no width
    m.firstEdge = edges[from - 1];
    for (std::size_t k = from; k <= to; ++k)
        m.widths.push_back(edges[k] - edges[k - 1]);
    return m;
}

}  // namespace kt::check
