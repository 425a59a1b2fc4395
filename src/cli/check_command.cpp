// korvane-tessaly-cli check: a document rendered at print size, every barcode on it read
// back and measured.

#include <QCommandLineParser>
#include <QFile>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "check/check_document.h"
#include "check/check_render.h"
#include "check/check_report.h"
#include "check/check_scene.h"
#include "cli/cli.h"
#include "cli/command_line.h"
#include "cli/file_name.h"
#include "cli/number_option.h"
#include "cli/output.h"
#include "cli/progress.h"

namespace kt::cli {

namespace {

const QString Name = QStringLiteral("check");
constexpr int DefaultDpi = 600;
constexpr int LeastDpi = 300;
constexpr int MostDpi = 2400;
// The widest image the renderer draws into.
constexpr int WidestPage = 32767;

int unreadable(const QString& file, const QString& why)
{
    printError(Name, QStringLiteral("'%1' cannot be read as SVG: %2").arg(file, why));
    return UsageError;
}

}  // namespace

int runCheck(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Renders an SVG document with librsvg at print size, reads every barcode on it\n"
        "with zbar and measures each on the render: the code read and the digits\n"
        "written under it, the module (X) and the size against the nominal 0.330 mm, the\n"
        "bars' height, the light margins (quiet zones, at least 11 and 7 modules) and the\n"
        "bars' mean width against nominal. Exit status 0 when every code passes, 1 when\n"
        "any fails, 2 when the file cannot be read as SVG."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("The SVG document; standard input when -."));
    const QCommandLineOption dpi(
        QStringLiteral("dpi"),
        QStringLiteral("Render at N dots per inch, %1 to %2 (default %3).")
            .arg(LeastDpi)
            .arg(MostDpi)
            .arg(DefaultDpi),
        QStringLiteral("N"), QString::number(DefaultDpi));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Write the findings as JSON."));
    parser.addOptions({dpi, json});
    if (const std::optional<int> status = parseSubcommand(parser, arguments, 1))
        return *status;
    const QString file = parser.positionalArguments().value(0);
    if (file.isEmpty())
        return usageError(Name, QStringLiteral("FILE is missing"));
    const QString dpiRange =
        QStringLiteral("--dpi takes a whole number from %1 to %2").arg(LeastDpi).arg(MostDpi);
    const std::variant<double, NumberFault> dots = readNumberOption(parser.value(dpi));
    if (const NumberFault* fault = std::get_if<NumberFault>(&dots))
        return usageError(Name, numberRefusal(QStringLiteral("dpi"), parser.value(dpi), *fault,
                                              dpiRange));
    const double wanted = std::get<double>(dots);
    if (wanted != std::floor(wanted) || wanted < LeastDpi || wanted > MostDpi)
        return usageError(Name, dpiRange);
    const int resolution = static_cast<int>(wanted);

    // "-" for standard input, as the other commands read their lists, so that svg pipes into it.
    QFile in;
    if (file == u"-") {
        in.open(stdin, QIODevice::ReadOnly);
    } else {
        // The name as given, which need not be UTF-8.
        std::FILE* named = std::fopen(fileNameBytes(file).constData(), "rb");
        if (!named)
            return unreadable(file, QString::fromLocal8Bit(std::strerror(errno)));
        in.open(named, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    }
    std::optional<check::Scene> scene = check::readScene(QString::fromUtf8(in.readAll()));
    if (!scene)
        return unreadable(file, QStringLiteral("not XML with an svg root element"));
    if (!scene->inSvgNamespace)
        return unreadable(file, QStringLiteral("its root is not in the SVG namespace, so "
                                               "renderers draw nothing of it"));
    QString error;
    const std::optional<check::Page> page = check::layOutPage(
        check::sourceWith(*scene, {}), resolution,
        &error);
    if (!page)
        return unreadable(file, error);
    if (page->width > WidestPage)
        return usageError(Name, QStringLiteral("the page is %1 pixels wide at %2 dpi, more than "
                                               "%3: choose a lower --dpi")
                                    .arg(page->width)
                                    .arg(resolution)
                                    .arg(WidestPage));

    check::DocumentCheck result;
    {
        Progress progress(Name);
        result = check::checkDocument(*scene, *page, [&](int done, int bands) {
            progress.show(QStringLiteral("%1 % of the page").arg(done * 100 / bands));
        });
    }
    if (!result.error.isEmpty())
        return unreadable(file, result.error);
    // A report that does not get through must not pass for one.
    Output out;
    const QByteArray report = parser.isSet(json) ? check::checkJson(result, file, resolution)
                                                 : check::checkTable(result).toUtf8();
    out.append(std::string_view(report.constData(), static_cast<std::size_t>(report.size())));
    if (!out.finish()) {
        printError(Name, QStringLiteral("cannot write: %1").arg(out.errorString()));
        return Failure;
    }
    const bool passes = !result.codes.empty()
                        && std::all_of(result.codes.begin(), result.codes.end(),
                                       [](const check::CodeCheck& code) { return code.passes(); });
    return passes ? Success : Failure;
}

}  // namespace kt::cli
