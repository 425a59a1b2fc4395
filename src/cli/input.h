#pragma once
// The code list that a subcommand reads: the file its command line names, or standard input
// when the name is absent or "-".

#include <QCommandLineParser>
#include <QString>

#include <cstdio>

namespace kt::cli {

// Declares the FILE argument.
void addListArgument(QCommandLineParser& parser);

class Input {
public:
    // Opens the list that the parsed command line names; when it cannot be opened, says why
    // on standard error under the command's name.
    Input(const QString& command, const QCommandLineParser& parser);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Nothing when the file could not be opened.
    std::FILE* file() const { return file_; }

private:
    std::FILE* file_ = nullptr;
    bool owned_ = false;
};

}  // namespace kt::cli
