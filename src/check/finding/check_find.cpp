#include "check/finding/check_find.h"

#include <climits>
#include <cmath>
#include <numbers>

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
// The most a symbol may lean off the rows, in degrees, and still be followed from row to row.
constexpr double MostTilt = 20;

// UPC-E's runs are not the same read from its end: its end guard comes first.
constexpr RunStretch UpcEBackRuns[] = {{true, 6}, {false, 6}, {true, 3}};
constexpr FinderFacts UpcEBackFacts{SymbolKind::UpcE, "UPC-E", UpcE, UpcEBackRuns};

// The runs of a symbol of kind as read from its end.
const FinderFacts& backFactsOf(SymbolKind kind)
{
    return kind == SymbolKind::UpcE ? UpcEBackFacts : factsOf(kind);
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

// The edges up to edges[end] as read from there back to the row's start.
std::vector<double> readBack(const std::vector<double>& edges, std::size_t end)
{
    std::vector<double> back;
    for (std::size_t k = end + 1; k-- > 0;)
        back.push_back(edges[end] - edges[k]);
    return back;
}

// The symbol of facts whose first bar begins at edges[e], read in the row's direction or,
// failing that, from its end back: nothing when its runs do not fit facts either way.
std::optional<RowSighting> sightingAt(const std::vector<double>& edges, std::size_t e,
                                      SymbolKind kind)
{
    const FinderFacts& facts = factsOf(kind);
    const auto runs = static_cast<std::size_t>(facts.runs());
    if (e + runs >= edges.size())
        return std::nullopt;
    std::optional<RowSighting> seen;
    double module = 0;
    const bool forth = fits(&edges[e], facts, &module);
    if (forth) {
        seen = RowSighting{kind, edges[e], edges[e + runs], module, {}, {}, 0, false};
        seen->code = decodeSymbol(kind, std::span(edges).subspan(e));
        if (seen->code) {
            seen->addOn = addOnAt(edges, e + runs + 1, module);
            if (seen->addOn)
                seen->addOnGap = (edges[e + runs + 1] - edges[e + runs]) / module;
            return seen;
        }
    }
    const FinderFacts& back = backFactsOf(kind);
    if (&back == &facts ? !forth : !fits(&edges[e], back, &module))
        return seen;
    const std::vector<double> reversed = readBack(edges, e + runs);
    if (std::optional<std::string> code = decodeSymbol(kind, reversed)) {
        RowSighting back{kind, edges[e], edges[e + runs], module, code, {}, 0, true};
        back.addOn = addOnAt(reversed, runs + 1, module);
        if (back.addOn)
            back.addOnGap = (reversed[runs + 1] - reversed[runs]) / module;
        return back;
    }
    return seen ? seen : RowSighting{kind, edges[e], edges[e + runs], module, {}, {}, 0, true};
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
            const std::optional<RowSighting> sighting = sightingAt(edges, e, kind);
            if (sighting && sighting->code) {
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

// The sightings of one light joined, row after row, into the symbols they are of. A symbol
// that leans across the rows drifts along them: each sighting is looked for where the ones
// before it put it.
class RowJoiner {
public:
    RowJoiner(int rowStep, Light light) : rowStep_(rowStep), light_(light) {}

    void add(int row, const RowSighting& seen)
    {
        const auto same = std::find_if(open_.begin(), open_.end(), [&](const Joined& s) {
            return s.symbol.kind == seen.kind && s.symbol.backwards == seen.backwards
                   && continues(s, seen, row);
        });
        if (same == open_.end()) {
            open_.push_back({{seen.kind, seen.left, seen.right, seen.module, {}, light_, {}, {}, 0,
                              {}, {}, 0, seen.backwards},
                             {}});
            join(open_.back(), row, seen);
        } else if (same->symbol.lastRow() != row) {
            join(*same, row, seen);
        }
    }

    // Symbols last seen before beforeRow are whole: kept when seen often enough and read.
    void close(int beforeRow, std::vector<FoundSymbol>& found)
    {
        const auto ended = std::stable_partition(open_.begin(), open_.end(), [&](const Joined& s) {
            return s.symbol.lastRow() >= beforeRow;
        });
        for (auto it = ended; it != open_.end(); ++it) {
            FoundSymbol& symbol = it->symbol;
            const std::optional<std::string> code = symbol.codes.winner();
            if (static_cast<int>(symbol.rows.size()) < MinimumRows || !code)
                continue;
            symbol.code = *code;
            symbol.addOn = symbol.addOns.winner(AddOnRows);
            fit(*it);
            found.push_back(std::move(symbol));
        }
        open_.erase(ended, open_.end());
    }

private:
    // A symbol being followed, and the middles of its sightings, one a row.
    struct Joined {
        FoundSymbol symbol;
        std::vector<RowSighting> seen;
    };

    static double middle(const RowSighting& seen) { return (seen.left + seen.right) / 2; }

    bool continues(const Joined& joined, const RowSighting& seen, int row) const
    {
        const FoundSymbol& symbol = joined.symbol;
        const RowSighting& last = joined.seen.back();
        const int gap = row - symbol.lastRow();
        const double tolerance = EndTolerance * symbol.module;
        if (gap > GapRows * rowStep_
            || std::abs((seen.right - seen.left) - (last.right - last.left)) > tolerance)
            return false;
        // Until it is seen twice, it may lean either way as far as a symbol may.
        double drift = 0, slack = std::tan(MostTilt * std::numbers::pi / 180) * gap;
        if (joined.seen.size() > 1) {
            drift = (middle(last) - middle(joined.seen.front()))
                    / (symbol.lastRow() - symbol.firstRow());
            slack = 0;
        }
        return std::abs(middle(seen) - middle(last) - drift * gap) <= tolerance + slack;
    }

    static void join(Joined& joined, int row, const RowSighting& seen)
    {
        joined.symbol.rows.push_back(row);
        joined.seen.push_back(seen);
        if (seen.code)
            joined.symbol.codes.add(*seen.code);
        if (seen.addOn) {
            joined.symbol.addOns.add(*seen.addOn);
            joined.symbol.addOnGap = seen.addOnGap;
        }
    }

    // Its drift, and its ends and module, by the line through the middles of its sightings.
    static void fit(Joined& joined)
    {
        FoundSymbol& symbol = joined.symbol;
        const auto n = static_cast<double>(joined.seen.size());
        double rows = 0, middles = 0, rowRow = 0, rowMiddle = 0, width = 0, module = 0;
        for (std::size_t i = 0; i < joined.seen.size(); ++i) {
            const double row = symbol.rows[i] - symbol.firstRow();
            const double m = middle(joined.seen[i]);
            rows += row;
            middles += m;
            rowRow += row * row;
            rowMiddle += row * m;
            width += joined.seen[i].right - joined.seen[i].left;
            module += joined.seen[i].module;
        }
        const double spread = n * rowRow - rows * rows;
        symbol.drift = spread > 0 ? (n * rowMiddle - rows * middles) / spread : 0;
        const double first = (middles - symbol.drift * rows) / n;
        symbol.left = first - width / n / 2;
        symbol.right = first + width / n / 2;
        symbol.module = module / n;
    }

    int rowStep_;
    Light light_;
    std::vector<Joined> open_;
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
                                     std::span<const SymbolKind> kinds, Lines lines)
{
    std::vector<FoundSymbol> red, darkest;
    RowJoiner inRed(rowStep, Light::Red), inDarkest(rowStep, Light::Darkest);
    RowLevels levels;
    const bool rows = lines == Lines::Rows;
    const int start = rows ? view.originY : view.originX;
    const int end = start + (rows ? view.height : view.width);
    const int along = rows ? view.originX : view.originY;
    const int first = (start + rowStep - 1) / rowStep * rowStep;
    std::vector<RowLevels> columns = rows ? std::vector<RowLevels>{}
                                          : readColumns(view, first, rowStep);
    for (int row = first; row < end; row += rowStep) {
        if (!rows)
            levels = std::move(columns[static_cast<std::size_t>((row - first) / rowStep)]);
        const bool coloured = rows ? readRow(view, row, levels) : !levels.darkest.empty();
        inRed.close(row - GapRows * rowStep, red);
        inDarkest.close(row - GapRows * rowStep, darkest);
        for (const RowSighting& seen :
             atOrigin(findOnRow(levels.red, view.pixelsPerMm, kinds), along))
            inRed.add(row, seen);
        if (!coloured)
            continue;
        for (const RowSighting& seen :
             atOrigin(findOnRow(levels.darkest, view.pixelsPerMm, kinds), along))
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
