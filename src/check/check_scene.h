#pragma once
// What the self-check needs to know of a document before it renders it: the texts written
// in it and where, and which groups a render of one part of the page may leave out.

#include <QString>

#include <optional>
#include <vector>

#include "check/check_geometry.h"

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

// A stretch of the source between groups that holds more than white space.
struct SceneStretch {
    qsizetype begin = 0;
    qsizetype end = 0;
};

struct Scene {
    QString source;
    bool inSvgNamespace = false;  // renderers draw nothing of a root outside it
    std::vector<SceneText> texts;
    std::vector<SceneGroup> groups;     // in the order of the source
    std::vector<SceneStretch> others;   // everything else that counts, in that order
};

// Nothing when the source is not well-formed XML whose root element is an svg element.
std::optional<Scene> readScene(QString source);

// The source with only the groups of these indices, given in ascending order; white space
// between groups is left out as well. The cost grows with what is kept, not with the source.
QByteArray sourceWith(const Scene& scene, const std::vector<std::size_t>& groups);

}  // namespace kt::check
