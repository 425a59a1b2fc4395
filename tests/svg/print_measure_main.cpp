// Measures the printed codes of a PNG render, one line per code; the interoperability script
// runs it on what other programs made of our documents.
//   kt_print_measure IMAGE DOTS_PER_INCH [MAGNIFICATION]

#include <QImage>

#include <cstdio>
#include <cstdlib>

#include "print_measure.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s IMAGE DOTS_PER_INCH [MAGNIFICATION]\n", argv[0]);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const double magnification = argc > 3 ? std::atof(argv[3]) : 1;
    const auto rows = kt::measurePrintedRows(image, std::atof(argv[2]), magnification);
    for (const kt::PrintedRow& row : rows)
        std::printf("module_mm=%.4f size_pct=%.1f quiet_left=%.1f quiet_right=%.1f "
                    "digit_gap=%.2f\n",
                    row.moduleMillimetres,
                    100 * row.moduleMillimetres / kt::NominalModuleMillimetres,
                    row.leftQuietModules, row.rightQuietModules, row.digitGapUnits);
    return rows.empty() ? 1 : 0;
}
