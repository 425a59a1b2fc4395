// Lines of any bytes read as codes of the EAN/UPC family: a line either is refused or gives
// digits of the symbology's length, its check digit, a pattern of its modules, a group that is
// well-formed XML, and a verified line that reads back as itself.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

#include "core/family_code.h"
#include "core/family_pattern.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const SymbolKind kind = AllSymbolKinds[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
    GroupStyle style;
    style.quietZoneMark = input.ConsumeBool();
    style.barReduction = input.ConsumeIntegralInRange(0, 4) * 0.1;
    const Text line = input.ConsumeRemainingBytesAsString();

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
