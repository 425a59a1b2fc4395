// Lines of any bytes read as codes of the EAN/UPC family: a line either is refused or gives
// digits of the symbology's length, its check digit, a pattern of its modules, a group that is
// well-formed XML, and a verified line that reads back as itself. UPC-E bodies made of the
// same bytes are held against a model of zero suppression of their own.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

#include "core/family_code.h"
#include "core/family_pattern.h"
#include "core/upce_suppression.h"
#include "invariant.h"
#include "svg/document_frame.h"
#include "svg/family_group.h"
#include "xml_check.h"

using namespace kt;

namespace {

bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isModules(std::string_view text, int length)
{
    return static_cast<int>(text.size()) == length
           && text.find_first_not_of("01") == std::string_view::npos;
}

// The model: where each of the eleven UPC-A digits after the number system comes from, by the
// UPC-E body's last digit: '0' to '5' a digit of the six, 'z' a zero put back.
std::string_view upcATemplate(char last)
{
    if (last <= '2')
        return "015zzzz234";
    if (last == '3')
        return "012zzzzz34";
    if (last == '4')
        return "0123zzzzz4";
    return "01234zzzz5";
}

Text modelExpansion(std::string_view body)
{
    Text upcA(body.substr(0, 1));
    for (const char from : upcATemplate(body[6]))
        upcA += from == 'z' ? '0' : body[1 + static_cast<std::size_t>(from - '0')];
    return upcA;
}

// A number's UPC-E body is the first, by last digit 0, 3, 4, 5, whose template gives the number
// back; 0 stands for 0 to 2, which the number's fourth digit then fixes.
std::optional<Text> modelSuppression(std::string_view upcA)
{
    if (upcA[0] != '0' && upcA[0] != '1')
        return {};
    for (const char last : {'0', '3', '4', '5'}) {
        Text six(6, '0');
        const std::string_view from = upcATemplate(last);
        for (std::size_t i = 0; i < from.size(); ++i)
            if (from[i] != 'z')
                six[static_cast<std::size_t>(from[i] - '0')] = upcA[1 + i];
        if (last == '3' || last == '4')
            six[5] = last;
        const Text body = Text(upcA.substr(0, 1)) + six;
        if (modelExpansion(body) == upcA)
            return body;
    }
    return {};
}

// Digits made of a line's bytes, to reach every case of zero suppression from any line.
Text digitsOf(std::string_view line, std::size_t count)
{
    Text digits(count, '0');
    for (std::size_t i = 0; i < count && i < line.size(); ++i)
        digits[i] = static_cast<char>('0' + static_cast<unsigned char>(line[i]) % 10);
    return digits;
}

void checkUpcESuppression(std::string_view line)
{
    const Text upcA = digitsOf(line, 11);
    check(upcAToUpcE(upcA) == modelSuppression(upcA));

    Text body = digitsOf(line, 7);
    body[0] = static_cast<char>('0' + (body[0] - '0') % 2);
    const Text number = modelExpansion(body);
    check(upcEToUpcA(body) == number);
    const std::optional<Text> suppressed = modelSuppression(number);
    check(suppressed && modelExpansion(*suppressed) == number);
    check(suppressedUpcE(body) == suppressed && isSuppressedUpcE(body) == (*suppressed == body));

    const auto read = readFamilyCode(SymbolKind::UpcE, body);
    if (*suppressed == body) {
        check(std::holds_alternative<FamilyCode>(read));
    } else {
        const CodeRefusal* refusal = std::get_if<CodeRefusal>(&read);
        check(refusal && refusal->fault == CodeFault::NotSuppressed && refusal->body == body
              && refusal->suppressed == *suppressed);
    }
    // The suppressed form is always a code, whatever body it was written as.
    const auto reread = readFamilyCode(SymbolKind::UpcE, *suppressed);
    check(std::holds_alternative<FamilyCode>(reread));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const SymbolKind kind = AllSymbolKinds[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
    GroupStyle style;
    style.quietZoneMark = input.ConsumeBool();
    style.barReduction = input.ConsumeIntegralInRange(0, 4) * 0.1;
    const Text line = input.ConsumeRemainingBytesAsString();

    checkUpcESuppression(line);
    const auto read = readFamilyCode(kind, line);
    const FamilyCode* code = std::get_if<FamilyCode>(&read);
    if (!code)
        return 0;
    const Symbology& symbol = facts(kind);
    check(code->kind == kind);
    check(static_cast<int>(code->code.size()) == symbol.bodyLength + 1 && allDigits(code->code));
    const Text body = code->code.substr(0, symbol.bodyLength);
    check(code->code.back() - '0' == familyCheckDigit(kind, body));
    check(allDigits(code->addOn)
          && (code->addOn.empty() || code->addOn.size() == 2 || code->addOn.size() == 5));
    check(isModules(familyModules(kind, code->code), symbol.modules));
    if (kind == SymbolKind::UpcE)
        check(modelSuppression(modelExpansion(body)) == body);
    if (!code->addOn.empty())
        check(isModules(addOnModules(code->addOn),
                        addOnModules(static_cast<int>(code->addOn.size()))));

    const auto again = readFamilyCode(kind, familyCodeText(*code));
    const FamilyCode* reread = std::get_if<FamilyCode>(&again);
    check(reread && reread->code == code->code && reread->addOn == code->addOn);

    const Text document = documentHead({false, 1}, 1,
                                       familyBounds(kind, static_cast<int>(code->addOn.size()), style))
                          + buildFamilyGroup(*code, 1, style) + Text(DocumentTail);
    check(isWellFormedXml(document));
    return 0;
}
