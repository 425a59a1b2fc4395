#include "cli/input.h"

#include <cerrno>
#include <cstring>

#include "cli/command_line.h"
#include "cli/file_name.h"

namespace kt::cli {

void addListArgument(QCommandLineParser& parser)
{
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("The code list, UTF-8, one code a line; standard input when absent or -."),
        QStringLiteral("[FILE]"));
}

Input::Input(const QString& command, const QCommandLineParser& parser)
{
    const QString name = parser.positionalArguments().value(0);
    if (name.isEmpty() || name == u"-") {
        file_ = stdin;
        return;
    }
    file_ = std::fopen(fileNameBytes(name).constData(), "rb");
    owned_ = file_ != nullptr;
    if (!file_)
        printError(command, QStringLiteral("cannot read '%1': %2")
                                .arg(name, QString::fromLocal8Bit(std::strerror(errno))));
}

Input::~Input()
{
    if (owned_)
        std::fclose(file_);
}

}  // namespace kt::cli
