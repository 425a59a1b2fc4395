// Tells which colours a PNG render shows in vertical bands, so the interoperability script can
// see whether pasted codes and the artwork around them kept their own colours.
//   kt_ink_colours IMAGE X1 X2 ...    bands split at the fractions X1 < X2 ... of the width
// One line per band: the colours of at least 5 % of its inked pixels, most first, as
// "#RRGGBB=PERCENT"; "-" for a band without ink.

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr int InkedBelow = 200;  // a pixel with a channel below this is ink, not paper
constexpr double ShownShare = 0.05;

void printBand(const QImage& image, int left, int right)
{
    std::map<QRgb, long> counts;
    long inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = left; x < right; ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            if (std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >= InkedBelow)
                continue;
            ++counts[pixel];
            ++inked;
        }
    std::vector<std::pair<long, QRgb>> shown;
    for (const auto& [colour, count] : counts)
        if (count >= ShownShare * static_cast<double>(inked))
            shown.emplace_back(count, colour);
    std::sort(shown.rbegin(), shown.rend());
    if (shown.empty())
        std::printf("-");
    for (const auto& [count, colour] : shown)
        std::printf("%s=%.1f ", qPrintable(QColor(colour).name().toUpper()),
                    100.0 * static_cast<double>(count) / static_cast<double>(inked));
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s IMAGE [X1 X2 ...]\n", argv[0]);
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    int left = 0;
    for (int i = 2; i <= argc; ++i) {
        const int right = i < argc ? static_cast<int>(std::atof(argv[i]) * image.width())
                                   : image.width();
        printBand(image, left, std::clamp(right, left, image.width()));
        left = std::clamp(right, left, image.width());
    }
    return 0;
}
