#include "cli/family_line.h"

#include <algorithm>

#include "cli/list_line.h"
#include "core/family_pattern.h"

namespace kt::cli {

namespace {

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString title(SymbolKind kind)
{
    return latin1(facts(kind).title);
}

QString lengthWanted(SymbolKind kind)
{
    const int digits = facts(kind).bodyLength;
    return QStringLiteral("%1 digits, or %2 with the check digit").arg(digits).arg(digits + 1);
}

QString refusalWords(SymbolKind kind, const CodeRefusal& refusal)
{
    switch (refusal.fault) {
    case CodeFault::Length:
        return lengthWanted(kind);
    case CodeFault::NotDigit:
        return QStringLiteral("digits only: ") + lengthWanted(kind);
    case CodeFault::NumberSystem:
        return QStringLiteral("its number system, the first digit, is 0 or 1");
    case CodeFault::NotSuppressed:
        return QStringLiteral("%1 is not the zero-suppressed form of UPC-A %2; write %3")
            .arg(latin1(refusal.body), latin1(upcEToUpcA(refusal.body)),
                 latin1(refusal.suppressed));
    case CodeFault::AddOn:
        return QStringLiteral("an add-on after '+' or a space has 2 or 5 digits");
    }
    return {};
}

}  // namespace

QCommandLineOption addSymbologyOption(QCommandLineParser& parser)
{
    QCommandLineOption option(
        QStringLiteral("symbology"),
        QStringLiteral("Read every line as a code of NAME: ean13, ean8, upca or upce. A line\n"
                       "holds the code's digits, its check digit optional and computed afresh,\n"
                       "then optionally '+' or a space and an add-on of 2 or 5 digits\n"
                       "('9771234567003+05', '9780306406157 51299'). Without this option a\n"
                       "line is read as the window reads it: EAN-13, no add-on."),
        QStringLiteral("NAME"));
    parser.addOption(option);
    return option;
}

std::variant<std::optional<SymbolKind>, QString> readSymbology(const QCommandLineParser& parser,
                                                               const QCommandLineOption& option)
{
    if (!parser.isSet(option))
        return std::optional<SymbolKind>();
    const QString name = parser.value(option).trimmed().toLower();
    for (const SymbolKind kind : AllSymbolKinds) {
        const std::string_view known = facts(kind).name;
        if (name == QLatin1String(known.data(), static_cast<qsizetype>(known.size())))
            return std::optional(kind);
    }
    return QStringLiteral("--symbology takes ean13, ean8, upca or upce");
}

FamilyLineReader::FamilyLineReader(std::FILE* list, SymbolKind kind)
    : lines_(list, MaxLineKept), kind_(kind)
{
}

std::optional<std::optional<FamilyCode>> FamilyLineReader::next()
{
    const std::optional<std::string_view> line = lines_.next();
    if (!line)
        return {};
    // A line cut for its length is far longer than any code.
    const bool cut = lines_.lineWasCut();
    if (!cut && toCodeLine(*line, scratch_).empty())
        return std::optional<FamilyCode>();
    const auto read = cut ? std::variant<FamilyCode, CodeRefusal>(CodeRefusal{CodeFault::Length})
                          : readFamilyCode(kind_, lineToSystemText(*line));
    if (const FamilyCode* code = std::get_if<FamilyCode>(&read))
        return std::optional(*code);
    lines_.refuse(QStringLiteral("line %1 does not fit %2: %3")
                      .arg(lines_.lineNumber())
                      .arg(title(kind_), refusalWords(kind_, std::get<CodeRefusal>(read))));
    return {};
}

int longerAddOn(SymbolKind kind, std::string_view utf8Line, int longest)
{
    const auto read = readFamilyCode(kind, lineToSystemText(utf8Line));
    const FamilyCode* code = std::get_if<FamilyCode>(&read);
    return code ? std::max(longest, static_cast<int>(code->addOn.size())) : longest;
}

}  // namespace kt::cli
