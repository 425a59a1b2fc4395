#pragma once
// The lines of a code list as code lines, each held to the rules that every command that
// makes codes of them applies, with one message for each rule broken.

#include <QString>

#include <cstdio>
#include <optional>
#include <string_view>

#include "cli/numbered_lines.h"
#include "core/text.h"

namespace kt::cli {

class CodeLineReader {
public:
    explicit CodeLineReader(std::FILE* list);

    // The next line as a code line, empty for an empty line; the view lasts until the next
    // call. Nothing at the end of the list, or at the first line that makes no code or cannot
    // be read, which error() then names.
    std::optional<std::string_view> next();

    // 1-based, of the line last returned.
    int lineNumber() const { return lines_.lineNumber(); }

    // Why reading stopped before the end of the list; empty when it did not.
    const QString& error() const { return lines_.error(); }

private:
    NumberedLines lines_;
    Text scratch_;
};

// Says that a line has fewer characters than a code's body.
QString shortLineMessage(int lineNumber);

}  // namespace kt::cli
