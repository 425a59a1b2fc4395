// korvane-tessaly-cli verify: the list that the window's verify button would leave.

#include <QCommandLineParser>

#include "cli/cli.h"
#include "cli/code_line_reader.h"
#include "cli/command_line.h"
#include "cli/input.h"
#include "cli/list_line.h"
#include "cli/output.h"
#include "commands/verify.h"

namespace kt::cli {

namespace {

const QString Name = QStringLiteral("verify");

}  // namespace

int runVerify(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the code list with every non-empty line rewritten as its first 12\n"
        "characters and the check digit computed afresh, spaces removed; empty lines stay.\n"
        "A line shorter than 12 characters: nothing is written, exit status 1."));
    addListArgument(parser);
    const QCommandLineOption crlf(QStringLiteral("crlf"),
                                  QStringLiteral("End lines with CR LF instead of LF."));
    parser.addOption(crlf);
    if (const std::optional<int> status = parseSubcommand(parser, arguments, 1))
        return *status;

    const Input input(Name, parser);
    if (!input.file())
        return Failure;
    // The verified list, as it will be written: a line that the verify makes of each line
    // read, so the list is held once, compactly, until every line has passed.
    const std::string_view lineEnd = parser.isSet(crlf) ? "\r\n" : "\n";
    std::string verified;
    CodeLineReader codes(input.file());
    while (const std::optional<std::string_view> code = codes.next()) {
        if (!code->empty())
            appendAsUtf8(verified, verifyLine(*code));
        verified += lineEnd;
    }
    if (!codes.error().isEmpty()) {
        printError(Name, codes.error());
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
