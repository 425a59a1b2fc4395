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
    switch (std::get<CodeFault>(read)) {
    case CodeFault::Length:
        return "length";
    case CodeFault::NotDigit:
        return "not a digit";
    case CodeFault::NumberSystem:
        return "number system";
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
