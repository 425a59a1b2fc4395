#pragma once
// --symbology: lines of a list read as codes of the EAN/UPC family, with their add-ons.
// Without it a line is read as the window reads it (CodeLineReader).

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <cstdio>
#include <optional>
#include <string_view>
#include <variant>

#include "cli/numbered_lines.h"
#include "core/family_code.h"

namespace kt::cli {

QCommandLineOption addSymbologyOption(QCommandLineParser& parser);

// The symbology asked for, nothing when the option was not given, or the words of the
// option's refusal.
std::variant<std::optional<SymbolKind>, QString> readSymbology(const QCommandLineParser& parser,
                                                               const QCommandLineOption& option);

class FamilyLineReader {
public:
    FamilyLineReader(std::FILE* list, SymbolKind kind);

    // The next line as a code, an empty one for a line of spaces. Nothing at the end of the
    // list, or at the first line that does not fit or cannot be read, which error() then
    // names.
    std::optional<std::optional<FamilyCode>> next();

    // 1-based, of the line last returned.
    int lineNumber() const { return lines_.lineNumber(); }

    // Why reading stopped before the end of the list; empty when it did not.
    const QString& error() const { return lines_.error(); }

private:
    NumberedLines lines_;
    SymbolKind kind_;
    Text scratch_;
};

// The digits of the longest add-on of a line that reads as a code of kind, or longest.
int longerAddOn(SymbolKind kind, std::string_view utf8Line, int longest);

}  // namespace kt::cli
