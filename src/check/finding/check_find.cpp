#include "check/finding/check_find.h"

#include <climits>
#include <cmath>

namespace kt::check {

namespace {

// Narrower modules are not drawn as bars at any resolution check renders at.
constexpr double LeastModulePixels = 1.2;
// How far a run may stray from its nominal width, in modules: ink spread widens bars and
// narrows spaces by a third of a module and more at the smallest sizes.
constexpr double RunTolerance = 0.75;
// Bar and space together, and a digit's four runs, span whole modules whatever the spread.
constexpr double SpanTolerance = 0.5;
// Rows apart that still belong to one symbol: a mark across the bars may hide it on one.
constexpr int GapRows = 2;
// A sighting belongs to a symbol seen above it when its ends lie this close, in modules.
constexpr double EndTolerance = 1.5;

// Where the row crosses the threshold, between pixel x and x + 1.
double crossing(int x, double here, double next)
{
    const double step = next - here;
    return x + 0.5 + (step == 0 ? 0.5 : (InkThreshold - here) / step);
}

bool near(double width, double nominal, double module, double tolerance)
{
    return std::abs(width - nominal * module) <= tolerance * module;
}

// Whether the runs between edges[0] and edges[runs] fit the symbology; module when they do.
bool fits(const double* edges, const FinderFacts& facts, double* module)
{
    const double m = (edges[facts.runs()] - edges[0]) / facts.symbol.modules;
    if (m < LeastModulePixels)
        return false;
    const auto run = [&](int r) { return edges[r + 1] - edges[r]; };
    int r = 0;
    for (const RunStretch& stretch : facts.stretches) {
        if (stretch.isGuard) {
            for (int k = 0; k < stretch.count; ++k) {
                if (!near(run(r + k), 1, m, RunTolerance))
                    return false;
                if (k > 0 && !near(run(r + k - 1) + run(r + k), 2, m, SpanTolerance))
                    return false;
            }
        } else {
            for (int d = 0; d < stretch.count; ++d) {
                const int first = r + d * 4;
                if (!near(edges[first + 4] - edges[first], 7, m, SpanTolerance))
                    return false;
                for (int k = 0; k < 4; ++k) {
                    if (!near(run(first + k), 2.5, m, 1.5 + RunTolerance))
                        return false;
                }
            }
        }
        r += stretch.runs();
    }
    *module = m;
    return true;
}

}  // namespace

std::vector<RowSighting> findOnRow(std::span<const std::uint8_t> levels,
                                   const FinderFacts& facts)
{
    // The edges along the row, and which of them start a dark run.
    std::vector<double> edges;
    std::vector<bool> startsDark;
    for (std::size_t x = 0; x + 1 < levels.size(); ++x) {
        const bool dark = levels[x] < InkThreshold;
        if (dark == (levels[x + 1] < InkThreshold))
            continue;
        edges.push_back(crossing(static_cast<int>(x), levels[x], levels[x + 1]));
        startsDark.push_back(!dark);
    }
    std::vector<RowSighting> found;
    const auto runs = static_cast<std::size_t>(facts.runs());
    for (std::size_t e = 0; e + runs < edges.size();) {
        double module = 0;
        if (startsDark[e] && fits(&edges[e], facts, &module)) {
            found.push_back({edges[e], edges[e + runs], module});
            e += runs;
        } else {
            ++e;
        }
    }
    return found;
}

namespace {

bool continues(const FoundSymbol& symbol, const RowSighting& seen, int row, int rowStep)
{
    const double tolerance = EndTolerance * symbol.module;
    return row - symbol.lastRow() <= GapRows * rowStep
           && std::abs(seen.left - symbol.left) <= tolerance
           && std::abs(seen.right - symbol.right) <= tolerance;
}

}  // namespace

std::vector<FoundSymbol> findSymbols(const RasterView& view, int rowStep,
                                     std::span<const SymbolKind> kinds)
{
    std::vector<FoundSymbol> found;
    std::vector<FoundSymbol> open;
    std::vector<std::uint8_t> levels(static_cast<std::size_t>(view.width));
    // Symbols last seen before beforeRow are whole: kept when seen often enough.
    const auto close = [&](int beforeRow) {
        const auto ended = std::stable_partition(open.begin(), open.end(), [&](const FoundSymbol& s) {
            return s.lastRow() >= beforeRow;
        });
        for (auto it = ended; it != open.end(); ++it) {
            if (static_cast<int>(it->rows.size()) >= MinimumRows)
                found.push_back(std::move(*it));
        }
        open.erase(ended, open.end());
    };
    const int first = (view.originY + rowStep - 1) / rowStep * rowStep;
    for (int row = first; row < view.originY + view.height; row += rowStep) {
        const std::uint32_t* pixels =
            view.pixels + static_cast<std::size_t>(row - view.originY) * view.stride;
        for (std::size_t x = 0; x < levels.size(); ++x)
            levels[x] = lightness(pixels[x]);
        close(row - GapRows * rowStep);
        for (const SymbolKind kind : kinds) {
            for (RowSighting seen : findOnRow(levels, factsOf(kind))) {
                seen.left += view.originX;
                seen.right += view.originX;
                const auto same = std::find_if(open.begin(), open.end(), [&](const FoundSymbol& s) {
                    return s.kind == kind && continues(s, seen, row, rowStep);
                });
                if (same != open.end() && same->lastRow() != row)
                    same->rows.push_back(row);
                else if (same == open.end())
                    open.push_back({kind, seen.left, seen.right, seen.module, {row}});
            }
        }
    }
    close(INT_MAX);
    std::sort(found.begin(), found.end(), [](const FoundSymbol& a, const FoundSymbol& b) {
        return a.firstRow() != b.firstRow() ? a.firstRow() < b.firstRow() : a.left < b.left;
    });
    return found;
}

}  // namespace kt::check
