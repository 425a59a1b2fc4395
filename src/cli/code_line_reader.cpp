#include "cli/code_line_reader.h"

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

CodeLineReader::CodeLineReader(std::FILE* list) : lines_(list, MaxLineKept) {}

std::optional<std::string_view> CodeLineReader::next()
{
    const std::optional<std::string_view> line = lines_.next();
    if (!line)
        return {};
    const std::string_view code = toCodeLine(*line, scratch_);
    if (lines_.lineWasCut() && !holdsWholeBody(code)) {
        lines_.refuse(cutLineMessage(lines_.lineNumber()));
        return {};
    }
    if (!code.empty() && !holdsBody(code)) {
        lines_.refuse(shortLineMessage(lines_.lineNumber()));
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
