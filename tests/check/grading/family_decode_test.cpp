#include "check/grading/family_decode.h"

#include <gtest/gtest.h>

#include "core/family_pattern.h"
#include "synthetic_symbol.h"

namespace kt::check {
namespace {

TEST(FamilyDecode, ReadsEveryCodeItsWriterDraws)
{
    struct Row {
        SymbolKind kind;
        std::string code;
    };
    const std::vector<Row> rows = {
        {SymbolKind::Ean8, "96385074"},     {SymbolKind::Ean8, "00000000"},
        {SymbolKind::Ean8, "12345670"},     {SymbolKind::UpcA, "036000291452"},
        {SymbolKind::UpcA, "012345678905"}, {SymbolKind::UpcE, "04252614"},
        {SymbolKind::UpcE, "12345656"},     {SymbolKind::UpcE, "01111127"},
        {SymbolKind::Ean13, "4006381333931"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        std::vector<double> widths = widthsOf(familyModules(row.kind, row.code));
        const LineDecode read = referenceDecode(row.kind)(widths);
        EXPECT_TRUE(read.decoded);
        EXPECT_EQ(read.text, row.code);
        EXPECT_DOUBLE_EQ(read.decodability, 1);
        // Any unit, and a character too skewed to read with a margin.
        for (double& w : widths)
            w *= 2.5;
        EXPECT_EQ(referenceDecode(row.kind)(widths).text, row.code);
        widths[3] += 1.5;
        widths[4] -= 1.5;
        EXPECT_FALSE(referenceDecode(row.kind)(widths).decoded);
    }
}

TEST(FamilyDecode, RefusesOtherSymbolsAndWrongCheckDigits)
{
    const auto widths = [](SymbolKind kind, const std::string& code) {
        return widthsOf(familyModules(kind, code));
    };
    // EAN-13 whose first digit is not 0 is no UPC-A; EAN-8's left half is all odd parity.
    EXPECT_FALSE(decodeUpcA(widths(SymbolKind::Ean13, "4006381333931")).decoded);
    EXPECT_FALSE(decodeEan8(widths(SymbolKind::Ean13, "4006381333931")).decoded);
    EXPECT_FALSE(decodeUpcE(widths(SymbolKind::Ean8, "96385074")).decoded);
    // A check digit that disagrees with the digits: drawn with the wrong one.
    EXPECT_FALSE(decodeEan8(widths(SymbolKind::Ean8, "96385070")).decoded);
    EXPECT_FALSE(decodeUpcA(widths(SymbolKind::UpcA, "036000291450")).decoded);
}

}  // namespace
}  // namespace kt::check
