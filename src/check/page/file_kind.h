#pragma once
// What a file is, told by its first bytes rather than its name: a PNG, an SVG document, or
// one compressed with gzip (.svgz) are read; other pictures and documents are named, so that
// a refusal can say what the file is.

#include <QByteArray>
#include <QString>

#include "check/page/check_result.h"

namespace kt::check {

enum class FileKind {
    Empty,
    Png,
    DamagedPng,  // its header follows a signature that is not PNG's
    Svg,  // or text of no other kind: the XML reader tells what is wrong with it
    CompressedSvg,
    Jpeg,
    Gif,
    Bmp,
    Tiff,
    WebP,
    Pdf,
    PostScript,
    Binary,  // of no kind check knows
};

FileKind kindOf(const QByteArray& bytes);

// "a JPEG image", for the kinds that check does not read.
QString kindName(FileKind kind);

// A gzip stream's content; why not when it is damaged, cut short, or inflates to more than
// most bytes.
Result<QByteArray> inflateGzip(const QByteArray& bytes, qint64 most);

}  // namespace kt::check
