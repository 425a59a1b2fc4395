#include "check/digits/digit_shapes.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <map>
#include <mutex>

#include "check/page/check_render.h"
#include "core/digit_face.h"

namespace kt::check {

namespace {

constexpr double CssPixelsPerInch = 96;  // one CSS pixel a device pixel
// A digit of the face is some 0.72 em high; close is enough, as shapes are scaled by height.
constexpr double DigitHeightPerEm = 0.72;
constexpr double InkLevel = 0.5;

// Ten digits on a line, each in a cell one em wide.
QByteArray digitsDocument(double em)
{
    QString text = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                  "height=\"%2\"><g font-family=\"'%3','%4'\" font-size=\"%5\">")
                       .arg(11 * em)
                       .arg(1.6 * em)
                       .arg(QString::fromUtf8(WantedDigitFace.data(), WantedDigitFace.size()),
                            QString::fromUtf8(StandInDigitFace.data(), StandInDigitFace.size()))
                       .arg(em);
    for (int d = 0; d <= 9; ++d)
        text += QStringLiteral("<text x=\"%1\" y=\"%2\">%3</text>")
                    .arg((d + 0.5) * em)
                    .arg(1.2 * em)
                    .arg(d);
    return (text + QStringLiteral("</g></svg>")).toUtf8();
}

DigitShapes drawShapes(int heightPixels)
{
    DigitShapes shapes{};
    const double em = std::max(1, heightPixels) / DigitHeightPerEm;
    const QByteArray source = digitsDocument(em);
    Result<Page> page = layOutPage(source, CssPixelsPerInch);
    Raster raster;
    if (!page || !fitPage(*page, MostPagePixels)
        || !renderArea(source, *page, {0, 0, page->width, page->height}, raster))
        return shapes;
    const RasterView view = raster.view(CssPixelsPerInch / 25.4);
    for (int d = 0; d <= 9; ++d) {
        GlyphBox box{view.width, view.height, 0, 0};
        const int from = static_cast<int>((d + 0.5) * em - em * 0.25);
        const int to = std::min(view.width, static_cast<int>((d + 1.5) * em - em * 0.25));
        for (int y = 0; y < view.height; ++y) {
            for (int x = std::max(0, from); x < to; ++x) {
                if (luminance(view.at(x, y)) >= InkLevel)
                    continue;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
        if (box.right > box.left)
            shapes[static_cast<std::size_t>(d)] = glyphImage(view, box, InkLevel);
    }
    return shapes;
}

}  // namespace

const DigitShapes& digitFaceShapes(int heightPixels)
{
    // Symbols are measured on two threads at once.
    static std::mutex guard;
    const std::lock_guard lock(guard);
    static std::map<int, DigitShapes> drawn;
    const auto found = drawn.find(heightPixels);
    if (found != drawn.end())
        return found->second;
    return drawn.emplace(heightPixels, drawShapes(heightPixels)).first->second;
}

}  // namespace kt::check
