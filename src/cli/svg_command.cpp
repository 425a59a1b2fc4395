// korvane-tessaly-cli svg: the document that the window's copy puts on the clipboard,
// written group by group as the list is read, so that memory stays flat for any length.
// In rows, the list is counted first: the document's head gives its height.

#include <QCommandLineParser>

#include "cli/cli.h"
#include "cli/code_line_reader.h"
#include "cli/command_line.h"
#include "cli/input.h"
#include "cli/output.h"
#include "cli/print_options.h"
#include "cli/progress.h"
#include "cli/rereadable_list.h"
#include "core/symbol.h"
#include "svg/barcode_group.h"
#include "svg/digit_outlines.h"
#include "svg/document_frame.h"

namespace kt::cli {

namespace {

const QString Name = QStringLiteral("svg");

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
        "standard input goes to a temporary file for that. With --digits outlines, a line\n"
        "whose first 12 characters are not all digits ends the program like a short one."));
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
    if (const std::optional<int> status = parseSubcommand(parser, arguments, 1))
        return *status;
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
    if (!isStacked) {
        rows.emplace(list);
        const std::optional<int> lastRow = rows->lastCodeRow();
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
    const Text head =
        documentHead(extent, controls.magnification / 100, controls.ink, controls.digits);
    if (anyPrintOption(parser, printOptions))
        out.append(withFirstChild(head, printDescription(controls)));
    else
        out.append(head);
    CodeLineReader codes(list);
    Progress progress(Name);
    while (const std::optional<std::string_view> code = codes.next()) {
        const int lineNumber = codes.lineNumber();
        if (lineNumber % 65536 == 0 && progress.isShown())
            progress.show(QStringLiteral("%1 lines").arg(lineNumber));
        if (code->empty())
            continue;  // its row stays empty
        if (!isStacked && lineNumber > extent.lastRow) {
            printError(Name, QStringLiteral("the code list changed while it was read"));
            return Failure;
        }
        const std::string_view body = code->substr(0, Ean13.bodyLength);
        if (style.digits == DigitForm::Outlines && !hasOutlines(body)) {
            printError(Name, QStringLiteral("line %1 holds a character other than a digit, "
                                            "which has no outline")
                                 .arg(lineNumber));
            return Failure;
        }
        if (isStacked)
            out.advance(writeBarcodeGroup(out.room(), body, 0, std::nullopt, style));
        else
            out.advance(writeBarcodeGroup(out.room(), body, 0, lineNumber, style));
        if (!out.flushWhenFull()) {
            printError(Name, QStringLiteral("cannot write: %1").arg(out.errorString()));
            return Failure;
        }
    }
    if (!codes.error().isEmpty()) {
        printError(Name, codes.error());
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
