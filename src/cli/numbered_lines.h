#pragma once
// The lines of a list numbered from 1, stopped with a reason at a read error or past the
// last number a line can have, for the readers that hold each line to their own rules.

#include <QString>

#include <cstdio>
#include <optional>
#include <string_view>

#include "cli/line_reader.h"

namespace kt::cli {

class NumberedLines {
public:
    NumberedLines(std::FILE* list, std::size_t maxLine);

    // The next line; nothing at the end of the list, or when it cannot be read, which
    // error() then names.
    std::optional<std::string_view> next();

    // Whether the last line was longer than maxLine and lost its end.
    bool lineWasCut() const { return reader_.lineWasCut(); }

    // 1-based, of the line last returned.
    int lineNumber() const { return lineNumber_; }

    // Stops the list at the current line for a reason of the caller's.
    void refuse(QString reason) { error_ = std::move(reason); }

    // Why reading stopped before the end of the list; empty when it did not.
    const QString& error() const { return error_; }

private:
    LineReader reader_;
    int lineNumber_ = 0;
    QString error_;
};

}  // namespace kt::cli
