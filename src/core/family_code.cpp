#include "core/family_code.h"

#include <algorithm>

#include "core/family_pattern.h"
#include "core/upce_suppression.h"

namespace kt {

namespace {

bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the code part alone has the length of a code of this symbology.
bool isWholeLength(SymbolKind kind, std::string_view code)
{
    const int length = textLength(code);
    return length == facts(kind).bodyLength || length == facts(kind).bodyLength + 1;
}

struct Parts {
    Text code;
    Text addOn;
    bool marked = false;  // by a '+', which promises an add-on
};

Parts splitAddOn(SymbolKind kind, std::string_view line)
{
    if (const std::size_t plus = line.find('+'); plus != std::string_view::npos)
        return {removeSpaces(line.substr(0, plus)), removeSpaces(line.substr(plus + 1)), true};
    const Text trimmed = [&] {
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string_view::npos)
            return Text();
        return Text(line.substr(first, line.find_last_not_of(' ') - first + 1));
    }();
    const std::size_t space = trimmed.rfind(' ');
    if (space != Text::npos) {
        Parts parts{removeSpaces(trimmed.substr(0, space)), trimmed.substr(space + 1)};
        const std::size_t addOnLength = parts.addOn.size();
        // "0 12345 67890 5" is a code written in groups, not a code with an add-on.
        if (isWholeLength(kind, parts.code) && (addOnLength == 2 || addOnLength == 5))
            return parts;
    }
    return {removeSpaces(trimmed), Text()};
}

}  // namespace

std::variant<FamilyCode, CodeRefusal> readFamilyCode(SymbolKind kind, std::string_view line)
{
    Parts parts = splitAddOn(kind, line);
    if (!allDigits(parts.code))
        return CodeRefusal{CodeFault::NotDigit};
    if (!isWholeLength(kind, parts.code))
        return CodeRefusal{CodeFault::Length};
    const Text body = parts.code.substr(0, facts(kind).bodyLength);
    if (kind == SymbolKind::UpcE) {
        const std::optional<Text> suppressed = suppressedUpcE(body);
        if (!suppressed)
            return CodeRefusal{CodeFault::NumberSystem};
        if (*suppressed != body)
            return CodeRefusal{CodeFault::NotSuppressed, body, *suppressed};
    }
    const std::size_t addOnLength = parts.addOn.size();
    const bool addOnFits = addOnLength == 2 || addOnLength == 5 || (addOnLength == 0 && !parts.marked);
    if (!addOnFits || !allDigits(parts.addOn))
        return CodeRefusal{CodeFault::AddOn};
    return FamilyCode{kind, body + integerToText(familyCheckDigit(kind, body)),
                      std::move(parts.addOn)};
}

Text familyCodeText(const FamilyCode& code)
{
    return code.addOn.empty() ? code.code : code.code + '+' + code.addOn;
}

}  // namespace kt
