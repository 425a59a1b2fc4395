#include "check/check_document.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "check/check_measure.h"
#include "check/check_sheet.h"
#include "core/check_digit.h"
#include "core/group_layout.h"
#include "core/module_pattern.h"
#include "core/symbol.h"

namespace kt::check {

namespace {

// A size this close to a limit, in parts of it, may be judged otherwise at another resolution.
constexpr double NearLimit = 0.02;
// Half a pixel of render, in modules, for the light margins measured against a minimum.
constexpr double EdgeTolerancePixels = 0.5;
// Right of the bars, UPC-A's and UPC-E's check digit stands within this many modules.
constexpr double OuterDigitModules = 8;

struct PlacedText {
    Point at;        // device pixels
    double module;   // the groups' module at this text's scale, device pixels
    QString content;
    bool digits = false;
    bool taken = false;
};

bool allDigits(const QString& text)
{
    return !text.isEmpty()
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QString failureText(MeasureFailure failure)
{
    switch (failure) {
    case MeasureFailure::LowContrast:
        return QStringLiteral("bars too faint to measure");
    case MeasureFailure::BarsMissing:
        return QStringLiteral("bars cannot be told apart on the line it was found on");
    case MeasureFailure::BarsMisplaced:
        return QStringLiteral("bars not at the modules of the code: something overlaps them");
    case MeasureFailure::CutOff:
        break;
    }
    return QStringLiteral("bars run off the page");
}

SymbolPlace placeOf(const BarMeasures& bars)
{
    return {bars.left, bars.right, bars.top, bars.bottom, bars.module};
}

// The grade, and what brings it under the least that retail accepts.
void judgeGrade(CodeCheck& check, const SymbolGrade& grade)
{
    check.grade = grade;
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

QString number(double value, int decimals = 1) { return QString::number(value, 'f', decimals); }

// The written digits of texts, left to right. Where texts are written over one another, the
// first in the document stands for them all.
struct Written {
    std::string digits;
    int layers = 1;  // texts at one place, at most
};

Written readWritten(std::vector<const PlacedText*> texts)
{
    std::stable_sort(texts.begin(), texts.end(), [](const PlacedText* a, const PlacedText* b) {
        return a->at.x < b->at.x;
    });
    Written written;
    const PlacedText* last = nullptr;
    int layers = 1;
    for (const PlacedText* text : texts) {
        if (last && std::abs(text->at.x - last->at.x) < last->module / 4
            && std::abs(text->at.y - last->at.y) < last->module / 4) {
            written.layers = std::max(written.layers, ++layers);
            continue;
        }
        written.digits += text->content.toStdString();
        last = text;
        layers = 1;
    }
    return written;
}

QString overlapText(int layers)
{
    return QStringLiteral("%1 codes drawn over one another here").arg(layers);
}

void judge(CodeCheck& check, const BarMeasures& bars, const Page& page)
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
    if (*check.heightMm < fullHeight * 0.98)
        check.failures << QStringLiteral("bars %1 mm high, %2 mm at this size")
                              .arg(number(*check.heightMm, 2), number(fullHeight, 2));
    const double tolerance = EdgeTolerancePixels / module;
    const auto margin = [&](double modules, double least, bool toEdge, const char* side) {
        if (modules + tolerance >= least)
            return;
        check.failures << QStringLiteral("%1 quiet zone %2 modules, at least %3 needed: %4")
                              .arg(QLatin1String(side), number(modules))
                              .arg(least)
                              .arg(toEdge ? QStringLiteral("the page ends there")
                                          : QStringLiteral("something is drawn in it"));
    };
    margin(*check.quietLeft, symbol.leftLightMargin, bars.leftToEdge, "left");
    margin(*check.quietRight, symbol.rightLightMargin, bars.rightToEdge, "right");
}

// The texts of digits not yet taken whose anchors lie in area: taken now.
std::vector<const PlacedText*> takeTexts(std::vector<PlacedText>& texts, const Box& area)
{
    std::vector<const PlacedText*> taken;
    auto text = std::lower_bound(texts.begin(), texts.end(), area.top,
                                 [](const PlacedText& t, double y) { return t.at.y < y; });
    for (; text != texts.end() && text->at.y <= area.bottom; ++text) {
        if (text->digits && !text->taken && text->at.x >= area.left && text->at.x < area.right) {
            text->taken = true;
            taken.push_back(&*text);
        }
    }
    return taken;
}

// The add-on read right of the bars, and the digits written above it.
void judgeAddOn(CodeCheck& check, const std::string& addOn, std::vector<PlacedText>& texts,
                const Box& bars, double module)
{
    check.addOn = addOn;
    const Written written = readWritten(
        takeTexts(texts, {bars.right + OuterDigitModules * module, bars.top - 12 * module,
                          bars.right + (MostAddOnGapModules + addOnModules(5) + 8) * module,
                          bars.top + 12 * module}));
    if (written.digits != addOn)
        check.failures << (written.digits.empty()
                               ? QStringLiteral("no digits written above its add-on")
                               : QStringLiteral("the digits above its add-on read %1")
                                     .arg(QString::fromStdString(written.digits)));
}

}  // namespace

int DocumentCheck::count() const
{
    int drawn = 0;
    for (const CodeCheck& code : codes)
        drawn += code.drawn;
    return drawn;
}

DocumentCheck checkDocument(const Scene& scene, const Page& page,
                            const std::function<void(int, int)>& progress)
{
    DocumentCheck result;

    std::vector<PlacedText> texts;
    std::vector<Mark> marks;
    const double deviceScale = page.toDevice.scale();
    for (const SceneText& text : scene.texts) {
        const QString content = text.content.trimmed();
        PlacedText placed{page.toDevice.map(text.anchor), GroupModule * text.scale * deviceScale,
                          content, allDigits(content)};
        if (content.size() == 1) {
            const double em = text.fontSize * text.scale * deviceScale;
            marks.push_back({{placed.at.x - em * 0.1, placed.at.y - em * 0.9,
                              placed.at.x + em * 0.8, placed.at.y + em * 0.25},
                             placed.at.y});
        }
        texts.push_back(std::move(placed));
    }
    // By baseline, and in the order of the source where baselines are equal.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const PlacedText& a, const PlacedText& b) { return a.at.y < b.at.y; });

    const Marks sorted = sortMarks(std::move(marks));
    SheetResult sheet = findEverySymbol({scene, page, sorted, progress});
    if (!sheet.error.isEmpty()) {
        result.error = sheet.error;
        return result;
    }
    for (const SymbolOnPage& one : sheet.symbols) {
        CodeCheck check;
        check.code = one.code;
        check.read = true;
        const double module = one.bars ? one.bars->module : one.found.module;
        const Box bars =
            one.bars ? Box{one.bars->left, one.bars->top, one.bars->right, one.bars->bottom}
                     : Box{one.found.left, double(one.found.firstRow()), one.found.right,
                           double(one.found.lastRow())};
        check.xMm = bars.left / page.pixelsPerMm;
        check.yMm = bars.top / page.pixelsPerMm;
        // The digits under the bars, and those before and after them.
        const Written written =
            readWritten(takeTexts(texts, {bars.left - 12 * module, bars.top - module,
                                          bars.right + OuterDigitModules * module,
                                          bars.bottom + 16 * module}));
        check.written = written.digits;
        check.drawn = written.layers;
        if (written.layers > 1)
            check.failures << overlapText(written.layers);
        std::optional<DigitMeasures> digits = one.digits;
        check.symbology = one.found.kind;
        if (check.symbology == SymbolKind::Ean13 && check.code.front() == '0'
            && check.written == check.code.substr(1)) {
            check.symbology = SymbolKind::UpcA;
            check.code.erase(0, 1);
            digits = one.upcADigits;
        }
        if (one.addOn)
            judgeAddOn(check, *one.addOn, texts, bars, module);
        if (digits) {
            check.digits = judgeDigits(*digits, placeOf(*one.bars), page.pixelsPerMm,
                                       check.code, {check.written, one.outlines});
            for (const std::string& failure : check.digits->failures)
                check.failures << QString::fromStdString(failure);
        } else if (check.written != check.code) {
            check.failures << (check.written.empty()
                                   ? QStringLiteral("no digits written under it")
                                   : QStringLiteral("the digits under it read %1")
                                         .arg(QString::fromStdString(check.written)));
        }
        if (one.grade)
            judgeGrade(check, *one.grade);
        if (one.bars)
            judge(check, *one.bars, page);
        else
            check.failures << failureText(*one.failure);
        result.codes.push_back(std::move(check));
    }

    // Digits with no code read above them: one entry for each line of them.
    std::vector<PlacedText*> orphans;
    for (PlacedText& text : texts) {
        if (text.digits && !text.taken)
            orphans.push_back(&text);
    }
    std::stable_sort(orphans.begin(), orphans.end(), [](const PlacedText* a, const PlacedText* b) {
        return a->at.y < b->at.y;
    });
    for (std::size_t i = 0; i < orphans.size();) {
        std::vector<const PlacedText*> line{orphans[i]};
        const PlacedText& first = *orphans[i];
        for (++i; i < orphans.size() && std::abs(orphans[i]->at.y - first.at.y) < 2 * first.module
                  && orphans[i]->at.x - line.back()->at.x < 20 * first.module;
             ++i)
            line.push_back(orphans[i]);
        const Written written = readWritten(line);
        CodeCheck check;
        check.code = written.digits;
        check.written = written.digits;
        check.xMm = first.at.x / page.pixelsPerMm;
        check.yMm = first.at.y / page.pixelsPerMm;
        check.failures << QStringLiteral("no barcode can be read above these digits");
        check.drawn = written.layers;
        if (written.layers > 1)
            check.failures << overlapText(written.layers);
        result.codes.push_back(std::move(check));
    }
    return result;
}

}  // namespace kt::check
