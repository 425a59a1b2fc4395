#pragma once
// The boxes of shapes as SVG writes them, and the lengths and viewports they are placed by,
// for the scene to know what a part of the page may leave out.

#include <QStringView>

#include <optional>
#include <vector>

#include "check/page/check_geometry.h"

namespace kt::check {

// A length in user units (CSS pixels) from a number and an absolute unit; fallback when the
// attribute is absent; nothing when it is relative (%, em, ex) or unreadable.
std::optional<double> userLength(QStringView text, double fallback);

// The numbers of a list, with or without separators between them ("1,2 3-4.5.5").
std::vector<double> numberList(QStringView text);

// What a path's data or a polygon's points draw within; nothing when the data cannot be read.
// The box of a straight line has no width or no height.
std::optional<Box> pathBox(QStringView data);
std::optional<Box> pointsBox(QStringView points);

// From a nested svg element's user space to its parent's: its place, size, viewBox and
// preserveAspectRatio attributes as written; nothing when they depend on the parent's size.
struct Viewport {
    QStringView x, y, width, height, viewBox, aspect;
};
std::optional<Affine> viewportTransform(const Viewport& viewport);

}  // namespace kt::check
