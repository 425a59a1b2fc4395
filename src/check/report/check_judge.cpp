#include "check/report/check_judge.h"

#include <cmath>

#include "core/symbol.h"

namespace kt::check {

namespace {

// A size this close to a limit, in parts of it, may be judged otherwise at another resolution.
constexpr double NearLimit = 0.02;
// Half a pixel of render, in modules, for the light margins measured against a minimum.
constexpr double EdgeTolerancePixels = 0.5;
// The data bars may fall this short of their height at the code's size.
constexpr double LeastHeightShare = 0.98;

QString number(double value, int decimals = 1) { return QString::number(value, 'f', decimals); }

SymbolPlace placeOf(const BarMeasures& bars)
{
    return {bars.left, bars.right, bars.top, bars.bottom, bars.module};
}

void judgeMargin(CodeCheck& check, double modules, double tolerance, double least, bool toEdge,
                 const char* side)
{
    if (modules + tolerance >= least)
        return;
    check.failures << QStringLiteral("%1 quiet zone %2 modules, at least %3 needed: %4")
                          .arg(QLatin1String(side), number(modules))
                          .arg(least)
                          .arg(toEdge ? QStringLiteral("the page ends there")
                                      : QStringLiteral("something is drawn in it"));
}

}  // namespace

void judgeBars(CodeCheck& check, const BarMeasures& bars, const Page& page)
{
    const Symbology& symbol = facts(check.symbology);
    const double module = bars.module;
    check.moduleMm = module / page.pixelsPerMm;
    check.magnification = *check.moduleMm / NominalModuleMm * 100;
    check.heightMm = (bars.bottom - bars.top) / page.pixelsPerMm;
    check.quietLeft = bars.quietLeft / module;
    check.quietRight = bars.quietRight / module;
    check.barGainMm = bars.gain / page.pixelsPerMm;

    // Judged as the table shows it, to a tenth of a percent.
    const double magnification = std::round(*check.magnification * 10) / 10;
    if (magnification < LeastMagnification || magnification > MostMagnification)
        check.failures << QStringLiteral("size %1 % is outside %2 % to %3 %")
                              .arg(number(*check.magnification))
                              .arg(LeastMagnification)
                              .arg(MostMagnification);
    for (const double limit : {LeastMagnification, MostMagnification}) {
        if (std::abs(*check.magnification - limit) <= limit * NearLimit)
            check.notes << QStringLiteral("size %1 % lies within 2 % of the %2 % limit: at "
                                          "another --dpi it may be judged otherwise")
                               .arg(number(*check.magnification))
                               .arg(limit);
    }
    const double fullHeight = symbol.barHeightMm * *check.magnification / 100;
    if (*check.heightMm < fullHeight * LeastHeightShare)
        check.failures << QStringLiteral("bars %1 mm high, %2 mm at this size")
                              .arg(number(*check.heightMm, 2), number(fullHeight, 2));
    const double tolerance = EdgeTolerancePixels / module;
    judgeMargin(check, *check.quietLeft, tolerance, symbol.leftLightMargin, bars.leftToEdge,
                "left");
    judgeMargin(check, *check.quietRight, tolerance, symbol.rightLightMargin, bars.rightToEdge,
                "right");
}

void judgeGrade(CodeCheck& check, const SymbolGrade& grade)
{
    check.grade = grade;
    if (!grade.suppressedForm.empty())
        check.failures << QStringLiteral("its UPC-E body is not the zero-suppressed one of its "
                                         "UPC-A number, which GS1 gives only as %1")
                              .arg(QString::fromStdString(grade.suppressedForm));
    if (grade.passes())
        return;
    QString head = QStringLiteral("grade %1 (%2), under the %3 that retail needs")
                       .arg(QString::fromStdString(grade.notation))
                       .arg(QChar::fromLatin1(grade.letter))
                       .arg(PassingGrade, 0, 'f', 1);
    if (grade.failures.empty()) {
        check.failures << head;
        return;
    }
    check.failures << head + QStringLiteral(": ")
                          + QString::fromStdString(grade.failures.front());
    for (std::size_t i = 1; i < grade.failures.size(); ++i)
        check.failures << QString::fromStdString(grade.failures[i]);
}

void judgeDigitsUnder(CodeCheck& check, const SymbolOnPage& symbol,
                      const std::optional<ShownDigits>& digits, const Page& page)
{
    if (digits) {
        check.digits = judgeDigits(digits->under, placeOf(*symbol.bars), page.pixelsPerMm,
                                   check.code, {check.written, digits->read});
        for (const std::string& failure : check.digits->failures)
            check.failures << QString::fromStdString(failure);
    } else if (check.written != check.code) {
        check.failures << (check.written.empty()
                               ? QStringLiteral("no digits written under it")
                               : QStringLiteral("the digits under it read %1")
                                     .arg(QString::fromStdString(check.written)));
    }
}

void judgeLayers(CodeCheck& check, int layers)
{
    check.drawn = layers;
    if (layers > 1)
        check.failures << QStringLiteral("%1 codes drawn over one another here").arg(layers);
}

}  // namespace kt::check
