#include "core/family_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace {

// What a line reads as: the verified line, or the fault's name.
std::string reading(SymbolKind kind, const std::string& line)
{
    const auto read = readFamilyCode(kind, line);
    if (const FamilyCode* code = std::get_if<FamilyCode>(&read))
        return familyCodeText(*code);
    const CodeRefusal& refusal = std::get<CodeRefusal>(read);
    switch (refusal.fault) {
    case CodeFault::Length:
        return "length";
    case CodeFault::NotDigit:
        return "not a digit";
    case CodeFault::NumberSystem:
        return "number system";
    case CodeFault::NotSuppressed:
        return refusal.body + " suppresses to " + refusal.suppressed;
    case CodeFault::AddOn:
        return "add-on";
    }
    return "?";
}

TEST(FamilyCode, LinesReadAsCodesWithTheirAddOns)
{
    struct Row {
        SymbolKind kind;
        std::string line;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {SymbolKind::Ean8, "9638507", "96385074"},
        {SymbolKind::Ean8, "96385070", "96385074"},  // a wrong check digit is replaced
        {SymbolKind::Ean8, "9638 5074", "96385074"},
        {SymbolKind::Ean8, "963850", "length"},
        {SymbolKind::Ean8, "963850741", "length"},  // never cut: it may be a longer code
        {SymbolKind::Ean8, "963850A", "not a digit"},
        {SymbolKind::UpcA, "03600029145", "036000291452"},
        {SymbolKind::UpcA, "0 36000 29145 2", "036000291452"},  // groups, not an add-on
        {SymbolKind::UpcA, "036000291452 12", "036000291452+12"},
        {SymbolKind::UpcA, "03600029145+51299", "036000291452+51299"},
        {SymbolKind::UpcE, "0425261", "04252614"},
        {SymbolKind::UpcE, "04252610", "04252614"},
        {SymbolKind::UpcE, "1234565", "12345656"},
        // Zero suppression's four cases by the last digit, then bodies whose UPC-A number
        // (after //) an earlier case suppresses to another body.
        {SymbolKind::UpcE, "0123450", "01234505"},  // 01200000345
        {SymbolKind::UpcE, "1999992", "19999926"},  // 19920000999
        {SymbolKind::UpcE, "0123453", "01234531"},  // 01230000045
        {SymbolKind::UpcE, "0999993", "09999939"},  // 09990000099
        {SymbolKind::UpcE, "0123454", "01234543"},  // 01234000005
        {SymbolKind::UpcE, "1987654", "19876544"},  // 19876000005
        {SymbolKind::UpcE, "0123459", "01234596"},  // 01234500009
        {SymbolKind::UpcE, "1000015", "10000151"},  // 10000100005
        {SymbolKind::UpcE, "0120453", "0120453 suppresses to 0120450"},  // 01200000045
        {SymbolKind::UpcE, "01204534 12", "0120453 suppresses to 0120450"},
        {SymbolKind::UpcE, "0122453", "0122453 suppresses to 0120452"},  // 01220000045
        {SymbolKind::UpcE, "0999004", "0999004 suppresses to 0999003"},  // 09990000000
        {SymbolKind::UpcE, "1123405", "1123405 suppresses to 1123454"},  // 11234000005
        {SymbolKind::UpcE, "0000009", "0000009 suppresses to 0000090"},  // 00000000009
        {SymbolKind::UpcE, "2425261", "number system"},
        {SymbolKind::UpcE, "042526", "length"},
        {SymbolKind::Ean13, "9771234567003+05", "9771234567003+05"},
        {SymbolKind::Ean13, "9780306406157 51299", "9780306406157+51299"},
        {SymbolKind::Ean13, "  978030640615 + 51299 ", "9780306406157+51299"},
        {SymbolKind::Ean13, "978030640615", "9780306406157"},
        {SymbolKind::Ean13, "4006 3813 3393 1", "4006381333931"},
        {SymbolKind::Ean13, "9780306406157+", "add-on"},
        {SymbolKind::Ean13, "9780306406157+123", "add-on"},
        {SymbolKind::Ean13, "9780306406157+1x", "add-on"},
        {SymbolKind::Ean13, "9780306406157 123", "length"},  // no add-on of three: one long code
        {SymbolKind::Ean13, "", "length"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(facts(row.kind).title) + " '" + row.line + "'");
        EXPECT_EQ(reading(row.kind, row.line), row.expected);
    }
}

}  // namespace
}  // namespace kt
