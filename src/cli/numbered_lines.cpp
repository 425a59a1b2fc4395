#include "cli/numbered_lines.h"

#include <climits>

namespace kt::cli {

NumberedLines::NumberedLines(std::FILE* list, std::size_t maxLine) : reader_(list, maxLine) {}

std::optional<std::string_view> NumberedLines::next()
{
    const std::optional<std::string_view> line = reader_.next();
    if (!line) {
        if (reader_.failed())
            error_ = QStringLiteral("cannot read the code list");
        return {};
    }
    if (lineNumber_ == INT_MAX) {
        error_ = QStringLiteral("more than %1 lines").arg(INT_MAX);
        return {};
    }
    ++lineNumber_;
    return line;
}

}  // namespace kt::cli
