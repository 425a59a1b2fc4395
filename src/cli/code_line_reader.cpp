#include "cli/code_line_reader.h"

#include <climits>

#include "cli/list_line.h"
#include "core/code_line.h"
#include "core/symbol.h"

namespace kt::cli {

namespace {

// Whether a code line made of the kept start of a longer line has the whole line's body: the
// character that the cut split, and a lead byte before it, may read differently.
bool holdsWholeBody(std::string_view codeLine) { return codeLine.size() >= 16; }

// Says that a line's kept start holds too few characters to tell its body.
QString cutLineMessage(int lineNumber)
{
    return QStringLiteral("line %1 has fewer than %2 characters in its first %3 bytes")
        .arg(lineNumber)
        .arg(Ean13.bodyLength)
        .arg(MaxLineKept);
}

}  // namespace

CodeLineReader::CodeLineReader(std::FILE* list) : reader_(list, MaxLineKept) {}

std::optional<std::string_view> CodeLineReader::next()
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
    const std::string_view code = toCodeLine(*line, scratch_);
    if (reader_.lineWasCut() && !holdsWholeBody(code)) {
        error_ = cutLineMessage(lineNumber_);
        return {};
    }
    if (!code.empty() && !holdsBody(code)) {
        error_ = shortLineMessage(lineNumber_);
        return {};
    }
    return code;
}

QString shortLineMessage(int lineNumber)
{
    return QStringLiteral("line %1 is shorter than %2 characters")
        .arg(lineNumber)
        .arg(Ean13.bodyLength);
}

}  // namespace kt::cli
