// korvane-tessaly-cli svg: the document that the window's copy puts on the clipboard,
// written group by group as the list is read, so that memory stays flat for any length.
// In rows, the list is counted first: the document's head gives its height.

#include <QCommandLineParser>

#include <climits>

#include "cli/cli.h"
#include "cli/command_line.h"
#include "cli/family_line.h"
#include "cli/input.h"
#include "cli/line_reader.h"
#include "cli/list_line.h"
#include "cli/output.h"
#include "cli/print_options.h"
#include "cli/progress.h"
#include "cli/rereadable_list.h"
#include "svg/barcode_group.h"
#include "svg/document_frame.h"
#include "svg/family_group.h"

namespace kt::cli {

namespace {

const QString Name = QStringLiteral("svg");
constexpr int BodyLength = 12;

// The digits of the longest add-on among the lines that hold codes of kind: 0, 2 or 5.
int longestAddOn(SymbolKind kind, std::string_view utf8Line, int longest)
{
    const auto read = readFamilyCode(kind, lineToSystemText(utf8Line));
    const FamilyCode* code = std::get_if<FamilyCode>(&read);
    return code ? std::max(longest, static_cast<int>(code->addOn.size())) : longest;
}

// The rows of the first pass have gone by: the list grew between the passes.
bool pastLastRow(int lineNumber, const DocumentExtent& extent)
{
    return !extent.stacked && lineNumber > extent.lastRow;
}

QString changedListMessage() { return QStringLiteral("the code list changed while it was read"); }

// The group of one line as the window reads it, appended to out: nothing for an empty line.
// The words of the refusal when the line is refused.
QString writeWindowLine(Output& out, std::string_view line, bool wasCut, int lineNumber,
                        const DocumentExtent& extent, const GroupStyle& style, Text& scratch)
{
    const std::string_view code = toCodeLine(line, scratch);
    if (wasCut && !holdsWholeBody(code))
        return cutLineMessage(lineNumber);
    if (code.empty())
        return {};  // its row stays empty
    if (textLength(code) < BodyLength)
        return QStringLiteral("line %1 is shorter than 12 characters").arg(lineNumber);
    if (pastLastRow(lineNumber, extent))
        return changedListMessage();
    const std::string_view body = code.substr(0, BodyLength);
    if (extent.stacked)
        out.advance(writeBarcodeGroup(out.room(), body, 0, std::nullopt, style));
    else
        out.advance(writeBarcodeGroup(out.room(), body, 0, lineNumber, style));
    return {};
}

// The same for a line read as a code of kind with its add-on.
QString writeFamilyLine(Output& out, SymbolKind kind, std::string_view line, bool wasCut,
                        int lineNumber, const DocumentExtent& extent, const GroupStyle& style)
{
    const FamilyLine read = readFamilyLine(kind, line, wasCut, lineNumber);
    if (!read.code)
        return read.refusal;
    if (pastLastRow(lineNumber, extent))
        return changedListMessage();
    const std::optional<int> row = extent.stacked ? std::nullopt : std::optional(lineNumber);
    out.append(buildFamilyGroup(*read.code, row, style));
    return {};
}

}  // namespace

int runSvg(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the SVG document of a code list: byte for byte what the window copies for\n"
        "the same list, one barcode per non-empty line, each in the row of its line.\n"
        "Spaces are removed and only the first 12 characters of a line count; the check\n"
        "digit is computed afresh. A line shorter than 12 characters ends the program with\n"
        "exit status 1 (with -o, no file is written). Unlike the window, there is no limit\n"
        "on the number of codes: the document is written as the list is read. In rows the\n"
        "list is read twice, as the document's size needs the number of rows first;\n"
        "standard input goes to a temporary file for that. With --symbology, each line\n"
        "is read as a code of that symbology with its add-on, and the list is always read\n"
        "twice, as the document's width needs the longest add-on."));
    addListArgument(parser);
    const QCommandLineOption stacked(QStringLiteral("stacked"),
                                     QStringLiteral("Place every code at one spot, stacked."));
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Write the document to OUT, '-' for standard output. A file is replaced\n"
                       "only once the document is complete; a pipe or a device is written in\n"
                       "place; a symbolic link keeps pointing where it did."),
        QStringLiteral("OUT"));
    parser.addOption(stacked);
    parser.addOption(output);
    const PrintOptions printOptions = addPrintOptions(parser);
    const QCommandLineOption symbologyOption = addSymbologyOption(parser);
    if (const std::optional<int> status = parseSubcommand(parser, arguments, 1))
        return *status;
    const auto symbology = readSymbology(parser, symbologyOption);
    if (const QString* refusal = std::get_if<QString>(&symbology))
        return usageError(Name, *refusal);
    const std::optional<SymbolKind> family = std::get<std::optional<SymbolKind>>(symbology);
    const auto print = readPrintOptions(parser, printOptions);
    if (const QString* refusal = std::get_if<QString>(&print))
        return usageError(Name, *refusal);
    const PrintControls& controls = std::get<PrintControls>(print);
    const GroupStyle style = groupStyle(controls);

    const Input input(Name, parser);
    if (!input.file())
        return Failure;
    const bool isStacked = parser.isSet(stacked);
    std::FILE* list = input.file();
    std::optional<RereadableList> rows;
    DocumentExtent extent{isStacked};
    int addOnDigits = 0;
    if (!isStacked || family) {
        rows.emplace(list);
        const std::optional<int> lastRow = rows->lastCodeRow([&](std::string_view line) {
            if (family)
                addOnDigits = longestAddOn(*family, line, addOnDigits);
        });
        if (!lastRow) {
            printError(Name, rows->errorString());
            return Failure;
        }
        extent.lastRow = *lastRow;
        list = rows->file();
    }
    Output out = parser.isSet(output) ? Output(parser.value(output)) : Output();
    if (!out.isOpen()) {
        printError(Name, QStringLiteral("cannot write '%1': %2")
                             .arg(parser.value(output), out.errorString()));
        return Failure;
    }

    // On any failure the buffer is dropped: a short list leaves no output at all, and a
    // longer one never gets its tail.
    static_assert(Output::RoomAtEnd >= BarcodeGroupRoom);
    const double magnification = controls.magnification / 100;
    const Text head = family ? documentHead(extent, magnification,
                                            familyBounds(*family, addOnDigits, style))
                             : documentHead(extent, magnification);
    if (anyPrintOption(parser, printOptions))
        out.append(withFirstChild(head, printDescription(controls)));
    else
        out.append(head);
    LineReader reader(list, MaxLineKept);
    int lineNumber = 0;
    Text scratch;
    Progress progress(Name);
    while (const std::optional<std::string_view> line = reader.next()) {
        if (lineNumber % 65536 == 0 && progress.isShown())
            progress.show(QStringLiteral("%1 lines").arg(lineNumber));
        if (lineNumber == INT_MAX) {
            printError(Name, QStringLiteral("more than %1 lines").arg(INT_MAX));
            return Failure;
        }
        ++lineNumber;
        const QString refusal =
            family ? writeFamilyLine(out, *family, *line, reader.lineWasCut(), lineNumber, extent,
                                     style)
                   : writeWindowLine(out, *line, reader.lineWasCut(), lineNumber, extent, style,
                                     scratch);
        if (!refusal.isEmpty()) {
            printError(Name, refusal);
            return Failure;
        }
        if (!out.flushWhenFull()) {
            printError(Name, QStringLiteral("cannot write: %1").arg(out.errorString()));
            return Failure;
        }
    }
    if (reader.failed()) {
        printError(Name, QStringLiteral("cannot read the code list"));
        return Failure;
    }
    out.append(DocumentTail);
    if (!out.finish()) {
        printError(Name, QStringLiteral("cannot write: %1").arg(out.errorString()));
        return Failure;
    }
    return Success;
}

}  // namespace kt::cli
