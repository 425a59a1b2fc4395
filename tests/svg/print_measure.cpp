#include "print_measure.h"

#include <algorithm>

namespace kt {

namespace {

constexpr int SymbolModules = 95;
constexpr double MillimetresPerInch = 25.4;
constexpr double PointsPerInch = 72;

// How much of a pixel is ink, 0 to 1: any colour darker than white counts by its darkest
// channel, so both the red of the documents and black bars measure.
double ink(const QImage& image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    const int lightest = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const double alpha = qAlpha(pixel) / 255.0;
    return alpha * (255 - lightest) / 255.0;
}

bool isInk(const QImage& image, int x, int y)
{
    return ink(image, x, y) > 0.5;
}

struct Span {
    int begin = 0;  // first pixel
    int end = 0;    // past the last
};

// Runs of ink down one column.
std::vector<Span> inkRunsDown(const QImage& image, int x)
{
    std::vector<Span> runs;
    for (int y = 0; y < image.height(); ++y) {
        if (!isInk(image, x, y))
            continue;
        Span run{y, y};
        while (y < image.height() && isInk(image, x, y))
            ++y;
        run.end = y;
        runs.push_back(run);
    }
    return runs;
}

// The leftmost column whose ink reaches down a guard bar's height: the start guard.
int startGuardColumn(const QImage& image, double pixelsPerUnit)
{
    const int guardHeight = static_cast<int>(60 * pixelsPerUnit);
    for (int x = 0; x < image.width(); ++x)
        for (const Span& run : inkRunsDown(image, x))
            if (run.end - run.begin >= guardHeight)
                return x;
    return -1;
}

}  // namespace

std::vector<PrintedRow> measurePrintedRows(const QImage& image, double dotsPerInch,
                                           double unitsPerPoint)
{
    const double pixelsPerUnit = dotsPerInch / PointsPerInch * unitsPerPoint;
    std::vector<PrintedRow> rows;
    const int guardX = startGuardColumn(image, pixelsPerUnit);
    if (guardX < 0)
        return rows;
    // One column into the first bar, so that its antialiased edge does not count.
    const int column = std::min(guardX + 1, image.width() - 1);
    for (const Span& bar : inkRunsDown(image, column)) {
        if (bar.end - bar.begin < 60 * pixelsPerUnit)
            continue;  // a digit, not a guard bar
        const int middle = (bar.begin + bar.end) / 2;

        // The bars' outer edges along the middle line, to a fraction of a pixel.
        int first = 0;
        while (first < image.width() && ink(image, first, middle) < 0.02)
            ++first;
        int last = image.width() - 1;
        while (last > first && ink(image, last, middle) < 0.02)
            --last;
        const double left = first + 1 - ink(image, first, middle);
        const double right = last + ink(image, last, middle);
        const double module = (right - left) / SymbolModules;

        PrintedRow row;
        row.moduleMillimetres = module / dotsPerInch * MillimetresPerInch;
        row.leftQuietModules = left / module;
        row.rightQuietModules = (image.width() - right) / module;

        // The data bars end above the digits; the digits' top shows in the light columns
        // between the bars. Guard bars (modules 1-3, 46-50, 93-95) and the first digit,
        // which stands left of the bars, lie outside the columns looked at.
        const int searchEnd = std::min(image.height(),
                                       bar.begin + static_cast<int>(84 * pixelsPerUnit));
        int barsBottom = searchEnd;  // the shortest run: a bar that a digit runs into is longer
        int digitsTop = searchEnd;
        for (int m = 4; m <= 92; ++m) {
            if (m >= 45 && m <= 51)
                continue;
            const int x = static_cast<int>(left + (m - 0.5) * module);
            const bool dark = isInk(image, x, middle);
            if (dark) {
                int y = middle;
                while (y < searchEnd && isInk(image, x, y))
                    ++y;
                barsBottom = std::min(barsBottom, y);
            } else {
                // Light column: the first ink below the bars' middle is a digit's top.
                for (int y = middle; y < searchEnd; ++y)
                    if (isInk(image, x, y)) {
                        digitsTop = std::min(digitsTop, y);
                        break;
                    }
            }
        }
        row.digitGapUnits = (digitsTop - barsBottom) / pixelsPerUnit;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace kt
