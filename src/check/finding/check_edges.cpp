#include "check/finding/check_edges.h"

#include <algorithm>
#include <array>

#include "check/grading/scan_profile.h"

namespace kt::check {

namespace {

// The window's side: wide enough that fine noise and a hairline void through a bar average
// out, narrow beside the least space a blurred, spread print leaves.
constexpr double WindowMm = 0.1;
// How far either way the darkest and the lightest levels are looked for: more than the
// widest element of the largest symbol, so that a bar always sees a space and a space a bar.
constexpr double ReachMm = 3.0;
// Levels that differ by less than this near a pixel are taken for paper: less than any
// scanner tells from it.
constexpr float LeastSwing = 0.15f;
// A run changes only once it passes the threshold by this share of the swing, so that
// noise on a slow edge does not cut it into slivers.
constexpr float Hysteresis = 0.08f;
// Channel steps by which the darkest must lie below red for a colour to show unlike in red.
constexpr int ColourStep = 16;

const std::array<float, 256>& linearTable()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (std::uint32_t i = 0; i < t.size(); ++i)
            t[i] = static_cast<float>(linearChannel(i));
        return t;
    }();
    return table;
}

int windowPixels(double pixelsPerMm)
{
    return 2 * static_cast<int>(WindowMm / 2 * pixelsPerMm) + 1;
}

// Each level the mean of the window pixels about it, the row's ends repeated beyond it.
void boxFilter(std::vector<float>& levels, int window, std::vector<float>& scratch)
{
    if (window <= 1 || levels.empty())
        return;
    const int n = static_cast<int>(levels.size());
    const int half = window / 2;
    scratch.assign(levels.begin(), levels.end());
    const auto at = [&](int x) { return scratch[static_cast<std::size_t>(std::clamp(x, 0, n - 1))]; };
    float sum = 0;
    for (int x = -half; x <= half; ++x)
        sum += at(x);
    for (int x = 0; x < n; ++x) {
        levels[static_cast<std::size_t>(x)] = sum / static_cast<float>(window);
        sum += at(x + half + 1) - at(x - half);
    }
}

}  // namespace

float reflectanceIn(Light light, std::uint32_t colour)
{
    const std::uint32_t red = (colour >> 16) & 0xFF;
    if (light == Light::Red)
        return linearTable()[red];
    return linearTable()[std::min({red, (colour >> 8) & 0xFF, colour & 0xFF})];
}

namespace {

// A line of pixels and the lines beside it that its window takes: length pixels, along words
// apart, and lines of them across words apart.
struct LineWalk {
    const std::uint32_t* first = nullptr;
    std::size_t length = 0;
    std::ptrdiff_t along = 1;
    std::ptrdiff_t across = 0;
    int lines = 1;
};

// Sums of lines lines made their means, each then the mean of the window about it along the
// line; darkest left empty when no colour shows unlike in red.
void finish(RowLevels& levels, int lines, int window, bool coloured)
{
    std::vector<float> scratch;
    for (std::vector<float>* light : {&levels.red, &levels.darkest}) {
        if (light == &levels.darkest && !coloured)
            break;
        for (float& level : *light)
            level /= static_cast<float>(lines);
        boxFilter(*light, window, scratch);
    }
    if (!coloured)
        levels.darkest.clear();
}

bool readLine(const LineWalk& walk, int window, RowLevels& levels)
{
    const std::size_t width = walk.length;
    levels.red.assign(width, 0);
    levels.darkest.assign(width, 0);
    const std::array<float, 256>& linear = linearTable();
    bool coloured = false;
    for (int line = 0; line < walk.lines; ++line) {
        const std::uint32_t* pixels = walk.first + line * walk.across;
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::ptrdiff_t>(x) * walk.along];
            const std::uint32_t red = (p >> 16) & 0xFF;
            const std::uint32_t darkest = std::min({red, (p >> 8) & 0xFF, p & 0xFF});
            levels.red[x] += linear[red];
            levels.darkest[x] += linear[darkest];
            coloured = coloured || static_cast<int>(red - darkest) > ColourStep;
        }
    }
    finish(levels, walk.lines, window, coloured);
    return coloured;
}

}  // namespace

bool readRow(const RasterView& view, int y, RowLevels& levels)
{
    const int window = windowPixels(view.pixelsPerMm);
    const int first = std::max(view.originY, y - window / 2);
    const int last = std::min(view.originY + view.height - 1, y + window / 2);
    const LineWalk walk{view.pixels + static_cast<std::size_t>(first - view.originY) * view.stride,
                        static_cast<std::size_t>(view.width), 1,
                        static_cast<std::ptrdiff_t>(view.stride), last - first + 1};
    return readLine(walk, window, levels);
}

std::vector<RowLevels> readColumns(const RasterView& view, int first, int step)
{
    const int window = windowPixels(view.pixelsPerMm);
    const auto height = static_cast<std::size_t>(view.height);
    std::vector<RowLevels> columns;
    std::vector<std::pair<int, int>> spans;  // of each column's window, from the view's left
    for (int x = first; x < view.originX + view.width; x += step) {
        spans.emplace_back(std::max(view.originX, x - window / 2) - view.originX,
                           std::min(view.originX + view.width - 1, x + window / 2) - view.originX);
        columns.push_back({std::vector<float>(height, 0), std::vector<float>(height, 0)});
    }
    std::vector<char> coloured(columns.size(), 0);
    const std::array<float, 256>& linear = linearTable();
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint32_t* pixels = view.pixels + y * view.stride;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            float red = 0, darkest = 0;
            for (int x = spans[c].first; x <= spans[c].second; ++x) {
                const std::uint32_t p = pixels[x];
                const std::uint32_t r = (p >> 16) & 0xFF;
                const std::uint32_t d = std::min({r, (p >> 8) & 0xFF, p & 0xFF});
                red += linear[r];
                darkest += linear[d];
                coloured[c] = coloured[c] || static_cast<int>(r - d) > ColourStep;
            }
            columns[c].red[y] = red;
            columns[c].darkest[y] = darkest;
        }
    }
    for (std::size_t c = 0; c < columns.size(); ++c)
        finish(columns[c], spans[c].second - spans[c].first + 1, window, coloured[c] != 0);
    return columns;
}

std::vector<double> findEdges(std::span<const float> levels, double pixelsPerMm)
{
    const int n = static_cast<int>(levels.size());
    std::vector<double> edges;
    if (n < 2)
        return edges;
    // The least and the most of blocks of reach pixels: a pixel's neighbourhood is its block
    // and the two beside it.
    const int block = std::max(1, static_cast<int>(ReachMm * pixelsPerMm));
    const int blocks = (n + block - 1) / block;
    std::vector<float> least(static_cast<std::size_t>(blocks), 1e9f);
    std::vector<float> most(static_cast<std::size_t>(blocks), -1e9f);
    for (int x = 0; x < n; ++x) {
        const auto b = static_cast<std::size_t>(x / block);
        least[b] = std::min(least[b], levels[static_cast<std::size_t>(x)]);
        most[b] = std::max(most[b], levels[static_cast<std::size_t>(x)]);
    }
    bool dark = false;
    float low = 0, high = 0, threshold = 0;
    for (int x = 0; x < n; ++x) {
        if (x % block == 0) {
            const int b = x / block;
            const auto from = static_cast<std::size_t>(std::max(0, b - 1));
            const auto to = static_cast<std::size_t>(std::min(blocks - 1, b + 1));
            low = *std::min_element(least.begin() + from, least.begin() + to + 1);
            high = *std::max_element(most.begin() + from, most.begin() + to + 1);
            threshold = (low + high) / 2;
        }
        const float swing = high - low;
        const float level = levels[static_cast<std::size_t>(x)];
        const bool turns = swing < LeastSwing
                               ? dark
                               : (dark ? level > threshold + Hysteresis * swing
                                       : level < threshold - Hysteresis * swing);
        if (!turns)
            continue;
        // The edge is where the level last crossed the threshold on its way here.
        double edge = x;
        const double since = edges.empty() ? -1 : edges.back();
        for (int back = x; back - 1 >= 0 && back - 0.5 > since; --back) {
            const float before = levels[static_cast<std::size_t>(back - 1)];
            const float here = levels[static_cast<std::size_t>(back)];
            if (dark ? before <= threshold : before >= threshold) {
                edge = back - 0.5 + (before - threshold) / (before - here);
                break;
            }
        }
        if (swing < LeastSwing)
            edge = x;
        edges.push_back(std::max(edge, since));
        dark = !dark;
    }
    return edges;
}

}  // namespace kt::check
