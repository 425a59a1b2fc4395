#pragma once
// Plane geometry for the self-check: SVG transforms and boxes in the plane of the page.

#include <QStringView>

#include <optional>

namespace kt::check {

struct Point {
    double x = 0;
    double y = 0;
};

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    // The smallest box that holds both; an empty box holds nothing.
    Box united(const Box& other) const;
};

// x' = a x + c y + e, y' = b x + d y + f, as SVG writes it.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Point map(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    Box map(const Box& box) const;
    // The mean scale of lengths, which for the transforms of a page is its scale.
    double scale() const;
};

// first applied after second: (first * second)(p) = first(second(p)).
Affine operator*(const Affine& first, const Affine& second);

// A transform attribute (matrix, translate, scale, rotate, skewX, skewY in a list); nothing
// when it cannot be read.
std::optional<Affine> parseTransform(QStringView text);

// The leading number of a coordinate attribute ("12", "12.5px", "3 4"): 0 when absent.
double leadingNumber(QStringView text);

}  // namespace kt::check
