#include "check/check_measure.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/symbol.h"

namespace kt::check {

namespace {

constexpr int BarCount = 30;
constexpr int MinimumContrast = 60;

struct Bar {
    int start = 0;    // first module
    int modules = 0;
    bool isGuard = false;
};

std::vector<Bar> barsOf(std::string_view pattern)
{
    std::vector<Bar> bars;
    for (int k = 0; k < static_cast<int>(pattern.size()); ++k) {
        if (pattern[static_cast<std::size_t>(k)] != '1')
            continue;
        if (k > 0 && pattern[static_cast<std::size_t>(k - 1)] == '1')
            ++bars.back().modules;
        else
            bars.push_back({k, 1, Ean13.isGuardBar(k)});
    }
    return bars;
}

// Where the grey level crosses the threshold between the centres of two neighbours.
double crossing(int first, double firstLevel, double secondLevel, double threshold)
{
    const double step = secondLevel - firstLevel;
    const double t = step == 0 ? 0.5 : std::clamp((threshold - firstLevel) / step, 0.0, 1.0);
    return first + 0.5 + t;
}

struct Line {
    const GreyBand& band;
    double threshold;
    std::vector<Mark> marks;

    double level(int x, int y) const { return band.at(x, y); }
    bool dark(int x, int y) const { return level(x, y) < threshold; }
    // Dark, and not a character that may stand there.
    bool drawn(int x, int y) const
    {
        if (!dark(x, y))
            return false;
        const double px = x + 0.5;
        const double py = y + 0.5 + band.top;
        return std::none_of(marks.begin(), marks.end(), [&](const Mark& m) {
            return px >= m.glyph.left && px <= m.glyph.right && py >= m.glyph.top
                   && py <= m.glyph.bottom;
        });
    }
};

}  // namespace

std::variant<BarMeasures, MeasureFailure> measureBars(const GreyBand& band, const Sighting& seen,
                                                      std::string_view pattern,
                                                      const std::vector<Mark>& marks)
{
    const std::vector<Bar> bars = barsOf(pattern);
    if (static_cast<int>(bars.size()) != BarCount)
        return MeasureFailure::BarsMissing;
    const int row = (seen.top + seen.bottom) / 2;
    const double guess = std::max(1.0, (seen.right - seen.left) / double(Ean13.modules));

    int darkest = 255, lightest = 0;
    const int from = std::max(0, seen.left - static_cast<int>(guess * 3));
    const int to = std::min(band.width - 1, seen.right + static_cast<int>(guess * 3));
    for (int x = from; x <= to; ++x) {
        darkest = std::min<int>(darkest, band.at(x, row));
        lightest = std::max<int>(lightest, band.at(x, row));
    }
    if (lightest - darkest < MinimumContrast)
        return MeasureFailure::LowContrast;
    Line line{band, (darkest + lightest) / 2.0, {}};

    // Edges along the row, from just before the first bar the reader saw.
    int x = std::max(0, static_cast<int>(seen.left - guess / 2));
    while (x > 0 && line.dark(x, row) && x > seen.left - guess * 2)
        --x;
    std::vector<double> leading, trailing;
    for (; x + 1 < band.width && static_cast<int>(trailing.size()) < BarCount; ++x) {
        const bool here = line.dark(x, row);
        const bool next = line.dark(x + 1, row);
        if (here == next)
            continue;
        const double edge = crossing(x, line.level(x, row), line.level(x + 1, row), line.threshold);
        (next ? leading : trailing).push_back(edge);
        if (x > seen.right + guess * 3)
            break;
    }
    if (static_cast<int>(trailing.size()) < BarCount || leading.size() != trailing.size())
        return MeasureFailure::BarsMissing;

    BarMeasures m;
    // Leading edge to leading edge: the same whatever ink spread widened the bars.
    m.module = (leading.back() - leading.front()) / (bars.back().start - bars.front().start);
    double spread = 0;
    for (int j = 0; j < BarCount; ++j) {
        const auto at = static_cast<std::size_t>(j);
        const double expected = leading.front() + (bars[at].start - bars.front().start) * m.module;
        if (std::abs(leading[at] - expected) > m.module / 2)
            return MeasureFailure::BarsMisplaced;
        spread += trailing[at] - leading[at] - bars[at].modules * m.module;
    }
    m.gain = spread / BarCount;
    m.left = leading.front();
    m.right = trailing.back();

    // Height: the median of the data bars', up and down the middle of each, so that a digit
    // touching a bar or a flaw in one does not count.
    std::vector<double> tops, bottoms;
    for (int j = 0; j < BarCount; ++j) {
        if (bars[static_cast<std::size_t>(j)].isGuard)
            continue;
        const auto at = static_cast<std::size_t>(j);
        const int column = static_cast<int>((leading[at] + trailing[at]) / 2);
        if (!line.dark(column, row))
            return MeasureFailure::BarsMissing;
        int y = row;
        while (y > 0 && line.dark(column, y - 1))
            --y;
        if (y == 0 && band.top > 0)
            return MeasureFailure::CutOff;
        tops.push_back(y == 0 ? 0 : crossing(y - 1, line.level(column, y - 1),
                                             line.level(column, y), line.threshold));
        y = row;
        while (y + 1 < band.height && line.dark(column, y + 1))
            ++y;
        if (y + 1 == band.height && band.top + band.height < band.pageHeight)
            return MeasureFailure::CutOff;
        bottoms.push_back(y + 1 == band.height
                              ? band.height
                              : crossing(y, line.level(column, y), line.level(column, y + 1),
                                         line.threshold));
    }
    const auto median = [](std::vector<double>& values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    m.top = median(tops);
    m.bottom = median(bottoms);

    // Light margins: the clear width beside the bars, on every row of the data bars.
    line.marks.clear();
    std::copy_if(marks.begin(), marks.end(), std::back_inserter(line.marks),
                 [&](const Mark& mark) { return mark.baseline > m.bottom + band.top; });
    m.quietLeft = m.left;
    m.quietRight = band.pageWidth - m.right;
    m.leftToEdge = m.rightToEdge = true;
    for (int r = static_cast<int>(std::ceil(m.top)); r < static_cast<int>(m.bottom); ++r) {
        for (int p = static_cast<int>(m.left) - 1; p >= 0; --p) {
            if (!line.drawn(p, r))
                continue;
            const double clear = m.left - crossing(p, line.level(p, r),
                                                   p + 1 < band.width ? line.level(p + 1, r) : 255,
                                                   line.threshold);
            if (clear < m.quietLeft) {
                m.quietLeft = clear;
                m.leftToEdge = false;
            }
            break;
        }
        for (int p = static_cast<int>(std::ceil(m.right)); p < band.width; ++p) {
            if (!line.drawn(p, r))
                continue;
            const double clear = crossing(p - 1, line.level(p - 1, r), line.level(p, r),
                                          line.threshold) - m.right;
            if (clear < m.quietRight) {
                m.quietRight = clear;
                m.rightToEdge = false;
            }
            break;
        }
    }
    m.top += band.top;
    m.bottom += band.top;
    return m;
}

}  // namespace kt::check
