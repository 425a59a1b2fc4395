#include "core/family_pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/module_pattern.h"

namespace kt {
namespace {

// The symbol characters as the standard's tables print them, so that the expected patterns
// below read symbol by symbol.
const std::string A0 = "0001101", A1 = "0011001", A2 = "0010011", A3 = "0111101",
                  A4 = "0100011", A5 = "0110001", A6 = "0101111", A8 = "0110111", A9 = "0001011";
const std::string B0 = "0100111", B1 = "0110011", B2 = "0011011", B3 = "0100001",
                  B4 = "0011101", B5 = "0111001", B9 = "0010111";
const std::string C0 = "1110010", C1 = "1100110", C2 = "1101100", C4 = "1011100",
                  C5 = "1001110", C7 = "1000100", C9 = "1110100";
const std::string Guard = "101", Centre = "01010", UpcEEnd = "010101", AddOnStart = "1011",
                  Sep = "01";

struct PatternRow {
    const char* name;
    SymbolKind kind;
    std::string body;
    int checkDigit;
    std::string modules;
};

TEST(FamilyPattern, CodesAgainstTheStandardsTables)
{
    const std::vector<PatternRow> rows = {
        {"EAN-8", SymbolKind::Ean8, "9638507", 4,
         Guard + A9 + A6 + A3 + A8 + Centre + C5 + C0 + C7 + C4 + Guard},
        {"EAN-8 all zero", SymbolKind::Ean8, "0000000", 0,
         Guard + A0 + A0 + A0 + A0 + Centre + C0 + C0 + C0 + C0 + Guard},
        {"UPC-A", SymbolKind::UpcA, "03600029145", 2,
         Guard + A0 + A3 + A6 + A0 + A0 + A0 + Centre + C2 + C9 + C1 + C4 + C5 + C2 + Guard},
        {"UPC-E number system 0, check 4: BABBAA", SymbolKind::UpcE, "0425261", 4,
         Guard + B4 + A2 + B5 + B2 + A6 + A1 + UpcEEnd},
        {"UPC-E number system 1 takes the other sets", SymbolKind::UpcE, "1234565", 6,
         Guard + A2 + B3 + B4 + B5 + A6 + A5 + UpcEEnd},
        {"UPC-E check 0: BBBAAA", SymbolKind::UpcE, "0000000", 0,
         Guard + B0 + B0 + B0 + A0 + A0 + A0 + UpcEEnd},
    };
    for (const PatternRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(familyCheckDigit(row.kind, row.body), row.checkDigit);
        const Text code = row.body + std::to_string(row.checkDigit);
        EXPECT_EQ(familyModules(row.kind, code), row.modules);
        EXPECT_EQ(static_cast<int>(row.modules.size()), facts(row.kind).modules);
    }
}

TEST(FamilyPattern, Ean13AndUpcAAreTheWindowsSymbol)
{
    for (const std::string body : {"400638133393", "123456789012", "036000291452"}) {
        SCOPED_TRACE(body);
        const int check = familyCheckDigit(SymbolKind::Ean13, body);
        const Text withLightModule = buildModulePattern(body, check);
        EXPECT_EQ(familyModules(SymbolKind::Ean13, body + std::to_string(check)),
                  withLightModule.substr(0, 95));
    }
    // A UPC-A code is the EAN-13 code of a leading zero.
    EXPECT_EQ(familyModules(SymbolKind::UpcA, "036000291452"),
              familyModules(SymbolKind::Ean13, "0036000291452"));
}

TEST(FamilyPattern, UpcEStandsForTheUpcABodyItsLastDigitNames)
{
    struct Row {
        std::string upcE;
        std::string upcA;
    };
    const std::vector<Row> rows = {
        {"0123450", "01200000345"},  // 0 to 2: manufacturer's third digit, four zeros
        {"0123451", "01210000345"},
        {"0425262", "04220000526"},
        {"0123453", "01230000045"},  // 3: five zeros before the last two
        {"0123454", "01234000005"},  // 4: five zeros before the last one
        {"1123455", "11234500005"},  // 5 to 9: four zeros before the last digit
        {"0654329", "06543200009"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.upcE);
        EXPECT_EQ(upcEToUpcA(row.upcE), row.upcA);
        EXPECT_EQ(familyCheckDigit(SymbolKind::UpcE, row.upcE),
                  familyCheckDigit(SymbolKind::UpcA, row.upcA));
    }
    EXPECT_EQ(familyCheckDigit(SymbolKind::UpcE, "0425261"), 4);  // 042100005264
}

TEST(FamilyPattern, AddOnsTakeTheirSetsFromValueOrChecksum)
{
    struct Row {
        std::string addOn;
        std::string modules;
    };
    const std::vector<Row> rows = {
        {"12", AddOnStart + A1 + Sep + A2},                  // 12 mod 4 = 0: AA
        {"05", AddOnStart + A0 + Sep + B5},                  // 1: AB
        {"34", AddOnStart + B3 + Sep + A4},                  // 2: BA
        {"99", AddOnStart + B9 + Sep + B9},                  // 3: BB
        // 3 * (5 + 2 + 9) + 9 * (1 + 9) = 138, checksum 8: ABAAB
        {"51299", AddOnStart + A5 + Sep + B1 + Sep + A2 + Sep + A9 + Sep + B9},
        // 27, checksum 7: ABABA
        {"90000", AddOnStart + A9 + Sep + B0 + Sep + A0 + Sep + B0 + Sep + A0},
        // 0: BBAAA
        {"00000", AddOnStart + B0 + Sep + B0 + Sep + A0 + Sep + A0 + Sep + A0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.addOn);
        EXPECT_EQ(addOnModules(row.addOn), row.modules);
        EXPECT_EQ(static_cast<int>(row.modules.size()),
                  addOnModules(static_cast<int>(row.addOn.size())));
    }
}

}  // namespace
}  // namespace kt
