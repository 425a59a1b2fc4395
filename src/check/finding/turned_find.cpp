#include "check/finding/turned_find.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kt::check {

namespace {

// A symbol whose ends drift less than this over its view, in pixels, stands square to the
// page's pixels.
constexpr double SquareDrift = 0.5;
// What a symbol's view holds beyond its bars at most, in modules, for the drift it may show.
constexpr double ViewModules = 40;
// Bars' tops that lie this close to their line, in pixels, and the share of them that must.
constexpr double TopsTolerance = 1;
constexpr double TopsAgreeing = 0.75;
// Fewer bars' tops than this say nothing of the line they lie on.
constexpr std::size_t LeastTops = 8;

// Symbols within a wider one found on the same lines are parts of it: EAN-13's bars hold
// stretches that look like the shorter symbols'.
std::vector<FoundSymbol> outermost(std::vector<FoundSymbol> found)
{
    const auto within = [](const FoundSymbol& inner, const FoundSymbol& outer) {
        const double shift = outer.drift * (inner.firstRow() - outer.firstRow());
        return &inner != &outer && inner.left >= outer.left + shift - outer.module
               && inner.right <= outer.right + shift + outer.module
               && inner.right - inner.left < outer.right - outer.left
               && inner.firstRow() <= outer.lastRow() && inner.lastRow() >= outer.firstRow();
    };
    std::vector<FoundSymbol> kept;
    for (const FoundSymbol& one : found) {
        if (std::none_of(found.begin(), found.end(),
                         [&](const FoundSymbol& other) { return within(one, other); }))
            kept.push_back(one);
    }
    return kept;
}

double dot(Point p, Point q) { return p.x * q.x + p.y * q.y; }

// The page's point at position along a line of the page, at the line's pixel centres.
Point pageAt(Lines lines, double along, int line)
{
    return lines == Lines::Rows ? Point{along, line + 0.5} : Point{line + 0.5, along};
}

// The frame of a symbol found on the page's lines: x across its bars in the direction they
// read, y down them, both a pixel long; and the symbol as the frame sees it.
PlacedSymbol frameOf(Lines lines, const FoundSymbol& onPage)
{
    const double extent = onPage.right - onPage.left + onPage.lastRow() - onPage.firstRow()
                          + ViewModules * onPage.module;
    const double drift = std::abs(onPage.drift) * extent < SquareDrift ? 0 : onPage.drift;
    const double n = std::hypot(1.0, drift);
    // Along the bars, and across them in the direction the line is read.
    const bool rows = lines == Lines::Rows;
    const Point bars = rows ? Point{drift / n, 1 / n} : Point{1 / n, drift / n};
    Point a = rows ? Point{1 / n, -drift / n} : Point{-drift / n, 1 / n};
    if (onPage.backwards)
        a = {-a.x, -a.y};
    // Down the bars is a quarter turn clockwise from across them.
    const Point b = a.x * bars.y - a.y * bars.x > 0 ? bars : Point{-bars.x, -bars.y};
    PlacedSymbol placed;
    placed.toPage = {a.x + 0.0, a.y + 0.0, b.x + 0.0, b.y + 0.0, 0, 0};
    placed.angle = std::atan2(a.y, a.x) * 180 / std::numbers::pi + 0.0;
    if (placed.angle < 0)
        placed.angle += 360;

    FoundSymbol& found = placed.found;
    found = onPage;
    found.module = onPage.module / n;
    found.drift = 0;
    found.backwards = false;
    const double width = onPage.right - onPage.left;
    const int line = onPage.firstRow();
    const double ends[] = {dot(pageAt(lines, onPage.left, line), a),
                           dot(pageAt(lines, onPage.left + width, line), a)};
    found.left = std::min(ends[0], ends[1]);
    found.right = std::max(ends[0], ends[1]);
    found.rows.clear();
    for (const int row : onPage.rows) {
        const double middle = (onPage.left + onPage.right) / 2 + onPage.drift * (row - line);
        found.rows.push_back(static_cast<int>(std::floor(dot(pageAt(lines, middle, row), b))));
    }
    std::sort(found.rows.begin(), found.rows.end());
    found.rows.erase(std::unique(found.rows.begin(), found.rows.end()), found.rows.end());
    return placed;
}

// The bars' tops along the frame's row through view: x and y of each, in frame pixels.
std::vector<Point> topsOf(const RasterView& view, const FoundSymbol& found)
{
    const int row = found.rows[found.rows.size() / 2];
    const auto from = static_cast<int>(std::floor(found.left - found.module / 2));
    const auto to = static_cast<int>(std::ceil(found.right + found.module / 2));
    int darkest = 255, lightest = 0;
    for (int x = from; x < to; ++x) {
        darkest = std::min<int>(darkest, lightness(view.at(x, row)));
        lightest = std::max<int>(lightest, lightness(view.at(x, row)));
    }
    const int threshold = (darkest + lightest) / 2;
    const auto dark = [&](int x, int y) { return lightness(view.at(x, y)) < threshold; };
    std::vector<Point> tops;
    for (int x = from; x < to;) {
        if (!dark(x, row)) {
            ++x;
            continue;
        }
        int end = x;
        while (end < to && dark(end, row))
            ++end;
        const int column = (x + end) / 2;
        // From the first row, where the bars begin, when it crosses this one.
        int y = dark(column, found.firstRow()) ? found.firstRow() : row;
        while (y > view.originY && dark(column, y - 1))
            --y;
        // Where the column crosses the threshold between the centres of rows y - 1 and y.
        const double above = lightness(view.at(column, y - 1));
        const double at = lightness(view.at(column, y));
        const double share = above == at ? 0.5 : (above - threshold) / (above - at);
        tops.push_back({column + 0.5, y - 0.5 + share});
        x = end;
    }
    return tops;
}

double median(std::vector<double> values)
{
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// The slope of the line the tops lie on, dy per dx; nothing when too few of them lie on one.
std::optional<double> slopeOf(const std::vector<Point>& tops)
{
    if (tops.size() < LeastTops)
        return std::nullopt;
    const std::size_t half = tops.size() / 2;
    std::vector<double> slopes, offsets;
    for (std::size_t i = 0; i + half < tops.size(); ++i)
        slopes.push_back((tops[i + half].y - tops[i].y) / (tops[i + half].x - tops[i].x));
    const double slope = median(slopes);
    for (const Point& top : tops)
        offsets.push_back(top.y - slope * top.x);
    const double offset = median(offsets);
    const auto agreeing = std::count_if(tops.begin(), tops.end(), [&](const Point& top) {
        return std::abs(top.y - slope * top.x - offset) <= TopsTolerance;
    });
    if (static_cast<double>(agreeing) < TopsAgreeing * static_cast<double>(tops.size()))
        return std::nullopt;
    return slope;
}

// How far a direction lies off the nearest of the page's axes, as a sine.
double offAxis(Point direction)
{
    const double length = std::hypot(direction.x, direction.y);
    return std::min(std::abs(direction.x), std::abs(direction.y)) / length;
}

}  // namespace

std::vector<PlacedSymbol> findPlaced(const RasterView& view, int step,
                                     std::span<const SymbolKind> kinds)
{
    std::vector<PlacedSymbol> placed;
    for (const Lines lines : {Lines::Rows, Lines::Columns}) {
        const int apart = lines == Lines::Rows ? step : step * ColumnSteps;
        for (const FoundSymbol& found : outermost(findSymbols(view, apart, kinds, lines)))
            placed.push_back(frameOf(lines, found));
    }
    return placed;
}

PixelBox placedArea(const PlacedSymbol& placed, const FrameArea& areaOf)
{
    const Point along{placed.toPage.a, placed.toPage.b};
    const auto rise = static_cast<int>(
        std::ceil(offAxis(along) * (placed.found.right - placed.found.left) / 2));
    PixelBox area = areaOf(placed.found);
    area.top -= rise;
    area.bottom += rise;
    return area;
}

UprightView placedView(const RasterView& page, PlacedSymbol& placed, const FrameArea& areaOf)
{
    UprightView upright;
    if (placed.upright())
        upright.view = page;
    else
        upright = uprightView(page, placed.toPage, placedArea(placed, areaOf));
    const std::optional<PlacedSymbol> squared = squaredToTops(upright.view, placed);
    if (!squared)
        return upright;
    placed = *squared;
    return uprightView(page, placed.toPage, placedArea(placed, areaOf));
}

Affine inverted(const Affine& map)
{
    const double det = map.a * map.d - map.b * map.c;
    const Affine linear{map.d / det, -map.b / det, -map.c / det, map.a / det, 0, 0};
    const Point shift = linear.map(Point{map.e, map.f});
    return {linear.a, linear.b, linear.c, linear.d, -shift.x, -shift.y};
}

std::optional<PlacedSymbol> squaredToTops(const RasterView& view, const PlacedSymbol& placed)
{
    const FoundSymbol& found = placed.found;
    const std::optional<double> slope = slopeOf(topsOf(view, found));
    if (!slope || std::abs(*slope) * (found.right - found.left) < SquareDrift * 2)
        return std::nullopt;
    // The tops run along a + slope b. A shear keeps one of the page's axes: the one the bars or
    // the tops lie nearer, whose length stays a pixel.
    const Affine& f = placed.toPage;
    const Point a{f.a, f.b}, b{f.c, f.d};
    const Point tops{a.x + *slope * b.x, a.y + *slope * b.y};
    const bool barsKept = offAxis(b) <= offAxis(tops);
    const double stretch = barsKept ? 1 : std::hypot(1.0, *slope);
    PlacedSymbol squared = placed;
    squared.toPage = {tops.x / stretch, tops.y / stretch, b.x * stretch, b.y * stretch, f.e, f.f};
    // x' = stretch x, y' = (y - slope x) / stretch.
    FoundSymbol& moved = squared.found;
    moved.left *= stretch;
    moved.right *= stretch;
    moved.module *= stretch;
    const double centre = (found.left + found.right) / 2;
    for (int& row : moved.rows)
        row = static_cast<int>(std::floor((row + 0.5 - *slope * centre) / stretch));
    std::sort(moved.rows.begin(), moved.rows.end());
    moved.rows.erase(std::unique(moved.rows.begin(), moved.rows.end()), moved.rows.end());
    return squared;
}

}  // namespace kt::check
