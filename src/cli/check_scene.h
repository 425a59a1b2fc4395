#pragma once
// What the self-check needs to know of a document before it renders it: the texts written
// in it and where, and which groups a render of one part of the page may leave out.

#include <QString>

#include <optional>
#include <vector>

#include "cli/check_geometry.h"

namespace kt::check {

// A text element, placed in the user space of the root element.
struct SceneText {
    Point anchor;     // where its first character starts, on the baseline
    double scale = 1;  // of its user space against the root's
    QString content;
};

// A group of rectangles and texts alone: a barcode group, as far as the check can tell. Its
// characters can be cut out of the source when a render does not reach its box.
struct SceneGroup {
    qsizetype begin = 0;  // first character of "<g"
    qsizetype end = 0;    // past "</g>"
    Box box;              // in the user space of the root element
};

struct Scene {
    QString source;
    std::vector<SceneText> texts;
    std::vector<SceneGroup> groups;
};

// Nothing when the source is not well-formed XML whose root element is an svg element.
std::optional<Scene> readScene(QString source);

// The source without the groups for which leaveOut[i] is true.
QByteArray sourceWithout(const Scene& scene, const std::vector<bool>& leaveOut);

}  // namespace kt::check
