// korvane-tessaly-cli verify: the list that the window's verify button would leave.

#include <QCommandLineParser>

#include "cli/cli.h"
#include "cli/command_line.h"
#include "cli/family_line.h"
#include "cli/input.h"
#include "cli/line_reader.h"
#include "cli/list_line.h"
#include "cli/output.h"
#include "commands/verify.h"

namespace kt::cli {

namespace {

const QString Name = QStringLiteral("verify");
constexpr int BodyLength = 12;

}  // namespace

int runVerify(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the code list with every non-empty line rewritten as its first 12\n"
        "characters and the check digit computed afresh, spaces removed; empty lines stay.\n"
        "A line shorter than 12 characters: nothing is written, exit status 1.\n"
        "With --symbology, every line becomes its code with the check digit computed\n"
        "afresh and '+' and its add-on, if it has one; a line that does not fit: nothing\n"
        "is written, exit status 1."));
    addListArgument(parser);
    const QCommandLineOption crlf(QStringLiteral("crlf"),
                                  QStringLiteral("End lines with CR LF instead of LF."));
    parser.addOption(crlf);
    const QCommandLineOption symbologyOption = addSymbologyOption(parser);
    if (const std::optional<int> status = parseSubcommand(parser, arguments, 1))
        return *status;
    const auto symbology = readSymbology(parser, symbologyOption);
    if (const QString* refusal = std::get_if<QString>(&symbology))
        return usageError(Name, *refusal);
    const std::optional<SymbolKind> family = std::get<std::optional<SymbolKind>>(symbology);

    const Input input(Name, parser);
    if (!input.file())
        return Failure;
    // The verified list, as it will be written: a line that the verify makes of each line
    // read, so the list is held once, compactly, until every line has passed.
    const std::string_view lineEnd = parser.isSet(crlf) ? "\r\n" : "\n";
    std::string verified;
    LineReader reader(input.file(), MaxLineKept);
    Text scratch;
    for (int lineNumber = 1; const std::optional<std::string_view> line = reader.next();
         ++lineNumber) {
        if (family) {
            const FamilyLine read = readFamilyLine(*family, *line, reader.lineWasCut(), lineNumber);
            if (!read.refusal.isEmpty()) {
                printError(Name, read.refusal);
                return Failure;
            }
            if (read.code)
                verified += familyCodeText(*read.code);
            verified += lineEnd;
            continue;
        }
        const std::string_view code = toCodeLine(*line, scratch);
        if (reader.lineWasCut() && !holdsWholeBody(code)) {
            printError(Name, cutLineMessage(lineNumber));
            return Failure;
        }
        if (!code.empty()) {
            if (textLength(code) < BodyLength) {
                printError(Name, QStringLiteral("line %1 is shorter than 12 characters")
                                     .arg(lineNumber));
                return Failure;
            }
            appendAsUtf8(verified, verifyLine(code));
        }
        verified += lineEnd;
    }
    if (reader.failed()) {
        printError(Name, QStringLiteral("cannot read the code list"));
        return Failure;
    }

    Output out;
    out.append(verified);
    if (!out.finish()) {
        printError(Name, QStringLiteral("cannot write: %1").arg(out.errorString()));
        return Failure;
    }
    return Success;
}

}  // namespace kt::cli
