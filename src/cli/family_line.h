#pragma once
// --symbology: lines of a list read as codes of the EAN/UPC family, with their add-ons.
// Without it a line is read as the window reads it.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <optional>
#include <string_view>
#include <variant>

#include "core/family_code.h"

namespace kt::cli {

QCommandLineOption addSymbologyOption(QCommandLineParser& parser);

// The symbology asked for, nothing when the option was not given, or the words of the
// option's refusal.
std::variant<std::optional<SymbolKind>, QString> readSymbology(const QCommandLineParser& parser,
                                                               const QCommandLineOption& option);

// One line of the list as its code: nothing for a line of spaces, or why it does not fit.
struct FamilyLine {
    std::optional<FamilyCode> code;
    QString refusal;
};

// utf8Line: a line as read; wasCut: only its start was kept, the line being far longer
// than any code.
FamilyLine readFamilyLine(SymbolKind kind, std::string_view utf8Line, bool wasCut,
                          int lineNumber);

}  // namespace kt::cli
