#include "check/finding/frame_page.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kt::check {

namespace {

// How far from from, in steps of direction, the page's edge lies.
double toEdge(Point from, Point direction, double width, double height)
{
    double reach = std::numeric_limits<double>::infinity();
    const auto limit = [&](double at, double step, double end) {
        if (step > 0)
            reach = std::min(reach, (end - at) / step);
        else if (step < 0)
            reach = std::min(reach, -at / step);
    };
    limit(from.x, direction.x, width);
    limit(from.y, direction.y, height);
    return std::max(0.0, reach);
}

}  // namespace

PageExtent moveOntoPage(PlacedSymbol& placed, UprightView& upright, double pageWidth,
                        double pageHeight)
{
    FoundSymbol& found = placed.found;
    const Affine& f = placed.toPage;
    const Point across{f.a, f.b}, down{f.c, f.d};
    const Point middle{(found.left + found.right) / 2,
                       (found.firstRow() + found.lastRow()) / 2.0 + 0.5};
    const Point centre = f.map(middle);
    const auto edge = [&](Point d) { return toEdge(centre, d, pageWidth, pageHeight); };
    double left = middle.x - edge({-across.x, -across.y});
    double top = middle.y - edge({-down.x, -down.y});
    double right = middle.x + edge(across);
    double bottom = middle.y + edge(down);
    // Quarter turns meet the edges at whole pixels, but for rounding.
    const bool exact = movesWholePixels(f);
    const auto whole = [&](double v) { return exact ? std::round(v) : std::floor(v); };
    const int x0 = static_cast<int>(whole(left)), y0 = static_cast<int>(whole(top));
    const Point origin = f.map(Point{double(x0), double(y0)});
    placed.toPage.e = origin.x;
    placed.toPage.f = origin.y;
    found.left -= x0;
    found.right -= x0;
    for (int& row : found.rows)
        row -= y0;
    upright.view.originX -= x0;
    upright.view.originY -= y0;
    upright.toPage = placed.toPage;
    return {right - x0, static_cast<int>(std::ceil(bottom - y0))};
}

}  // namespace kt::check
