#include "check/finding/check_find.h"

#include <climits>
#include <cmath>

#include "check/finding/check_decode.h"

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
// The light between a symbol and its add-on, in modules, widened by what spread takes.
constexpr double AddOnGapSlack = 2;
// Rows that must read an add-on alike: it is shorter than its symbol, but not by much.
constexpr int AddOnRows = 2;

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

// The add-on whose first bar begins at edges[at], at an add-on's gap after the bars that end
// at edges[at - 1].
std::optional<std::string> addOnAt(const std::vector<double>& edges, std::size_t at, double module)
{
    if (at >= edges.size())
        return std::nullopt;
    const double gap = (edges[at] - edges[at - 1]) / module;
    if (gap < LeastAddOnGapModules - AddOnGapSlack || gap > MostAddOnGapModules + AddOnGapSlack)
        return std::nullopt;
    return readAddOn(std::span(edges).subspan(at), module);
}

}  // namespace

std::vector<RowSighting> findOnRow(std::span<const float> levels, double pixelsPerMm,
                                   std::span<const SymbolKind> kinds)
{
    const std::vector<double> edges = findEdges(levels, pixelsPerMm);
    std::vector<RowSighting> found;
    // Edges of even index start a dark run.
    for (std::size_t e = 0; e + 1 < edges.size(); e += 2) {
        std::optional<RowSighting> seen;
        for (const SymbolKind kind : kinds) {
            const FinderFacts& facts = factsOf(kind);
            const auto runs = static_cast<std::size_t>(facts.runs());
            double module = 0;
            if (e + runs >= edges.size() || !fits(&edges[e], facts, &module))
                continue;
            RowSighting sighting{kind, edges[e], edges[e + runs], module, {}, {}};
            sighting.code = decodeSymbol(kind, std::span(edges).subspan(e));
            if (sighting.code) {
                sighting.addOn = addOnAt(edges, e + runs + 1, module);
                if (sighting.addOn)
                    sighting.addOnGap = (edges[e + runs + 1] - edges[e + runs]) / module;
                seen = sighting;
                break;
            }
            if (!seen)
                seen = sighting;
        }
        if (!seen)
            continue;
        found.push_back(*seen);
        // A symbol read is passed over whole: its bars hold runs that look like shorter ones.
        if (seen->code)
            e += static_cast<std::size_t>(factsOf(seen->kind).runs()) - 1;
    }
    return found;
}

void Tally::add(const std::string& text)
{
    const auto same = std::find_if(counts.begin(), counts.end(),
                                   [&](const auto& count) { return count.first == text; });
    if (same == counts.end())
        counts.emplace_back(text, 1);
    else
        ++same->second;
}

std::optional<std::string> Tally::winner(int least) const
{
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most == counts.end() || most->second < least)
        return std::nullopt;
    return most->first;
}

namespace {

// The sightings of one light joined, row after row, into the symbols they are of.
class RowJoiner {
public:
    RowJoiner(int rowStep, Light light) : rowStep_(rowStep), light_(light) {}

    void add(int row, const RowSighting& seen)
    {
        const auto same = std::find_if(open_.begin(), open_.end(), [&](const FoundSymbol& s) {
            return s.kind == seen.kind && continues(s, seen, row);
        });
        if (same == open_.end()) {
            open_.push_back({seen.kind, seen.left, seen.right, seen.module, {row}, light_, {}, {}, 0, {}, {}});
            tallyOn(open_.back(), seen);
        } else if (same->lastRow() != row) {
            same->rows.push_back(row);
            tallyOn(*same, seen);
        }
    }

    // Symbols last seen before beforeRow are whole: kept when seen often enough and read.
    void close(int beforeRow, std::vector<FoundSymbol>& found)
    {
        const auto ended = std::stable_partition(open_.begin(), open_.end(), [&](const FoundSymbol& s) {
            return s.lastRow() >= beforeRow;
        });
        for (auto it = ended; it != open_.end(); ++it) {
            const std::optional<std::string> code = it->codes.winner();
            if (static_cast<int>(it->rows.size()) < MinimumRows || !code)
                continue;
            it->code = *code;
            it->addOn = it->addOns.winner(AddOnRows);
            found.push_back(std::move(*it));
        }
        open_.erase(ended, open_.end());
    }

private:
    bool continues(const FoundSymbol& symbol, const RowSighting& seen, int row) const
    {
        const double tolerance = EndTolerance * symbol.module;
        return row - symbol.lastRow() <= GapRows * rowStep_
               && std::abs(seen.left - symbol.left) <= tolerance
               && std::abs(seen.right - symbol.right) <= tolerance;
    }

    static void tallyOn(FoundSymbol& symbol, const RowSighting& seen)
    {
        if (seen.code)
            symbol.codes.add(*seen.code);
        if (seen.addOn) {
            symbol.addOns.add(*seen.addOn);
            symbol.addOnGap = seen.addOnGap;
        }
    }

    int rowStep_;
    Light light_;
    std::vector<FoundSymbol> open_;
};

bool overlaps(const FoundSymbol& a, const FoundSymbol& b)
{
    return a.left <= b.right && b.left <= a.right && a.firstRow() <= b.lastRow()
           && b.firstRow() <= a.lastRow();
}

std::vector<RowSighting> atOrigin(std::vector<RowSighting> seen, int originX)
{
    for (RowSighting& one : seen) {
        one.left += originX;
        one.right += originX;
    }
    return seen;
}

}  // namespace

std::vector<FoundSymbol> findSymbols(const RasterView& view, int rowStep,
                                     std::span<const SymbolKind> kinds)
{
    std::vector<FoundSymbol> red, darkest;
    RowJoiner inRed(rowStep, Light::Red), inDarkest(rowStep, Light::Darkest);
    RowLevels levels;
    const int first = (view.originY + rowStep - 1) / rowStep * rowStep;
    for (int row = first; row < view.originY + view.height; row += rowStep) {
        const bool coloured = readRow(view, row, levels);
        inRed.close(row - GapRows * rowStep, red);
        inDarkest.close(row - GapRows * rowStep, darkest);
        for (const RowSighting& seen : atOrigin(findOnRow(levels.red, view.pixelsPerMm, kinds), view.originX))
            inRed.add(row, seen);
        if (!coloured)
            continue;
        for (const RowSighting& seen : atOrigin(findOnRow(levels.darkest, view.pixelsPerMm, kinds), view.originX))
            inDarkest.add(row, seen);
    }
    inRed.close(INT_MAX, red);
    inDarkest.close(INT_MAX, darkest);
    // A symbol that red light shows is graded as red light shows it.
    for (FoundSymbol& one : darkest) {
        if (std::none_of(red.begin(), red.end(), [&](const FoundSymbol& r) { return overlaps(one, r); }))
            red.push_back(std::move(one));
    }
    std::sort(red.begin(), red.end(), [](const FoundSymbol& a, const FoundSymbol& b) {
        return a.firstRow() != b.firstRow() ? a.firstRow() < b.firstRow() : a.left < b.left;
    });
    return red;
}

}  // namespace kt::check
