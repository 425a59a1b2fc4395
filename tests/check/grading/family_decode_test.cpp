#include "check/grading/family_decode.h"

#include <gtest/gtest.h>

#include "check/grading/add_on_decode.h"
#include "core/ean_sets.h"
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

// Every bar wider by gain modules, every space narrower by as much.
std::vector<double> withGain(std::vector<double> widths, double gain)
{
    for (std::size_t k = 0; k < widths.size(); ++k)
        widths[k] += k % 2 == 0 ? gain : -gain;
    return widths;
}

TEST(FamilyDecode, UpcEOfEitherNumberSystem)
{
    struct Row {
        const char* name;
        std::string code;
        double gain;          // modules a bar
        double decodability;  // worked out by hand
        std::string suppressedForm;
    };
    const std::vector<Row> rows = {
        // Number system 1 takes the other set of every character: 12345656's check digit 6
        // gives BAAABB for system 0, so ABBBAA here.
        {"number system 1", "12345656", 0, 1, ""},
        // Its 2, of set A, has bars of 3 modules, 1 from the threshold 4: 3.5 leaves 0.5.
        {"number system 1, bars 0.25 modules wider", "12345656", 0.25, 0.5, ""},
        // 04252614, sets BABBAA: its second 2, of set B, has bars of 4 against the threshold
        // 3, and 3.6 leaves 0.6; its other 2 and its 1, of set A, narrow away from theirs.
        {"number system 0, bars 0.2 modules narrower", "04252614", -0.2, 0.6, ""},
        // 0120003 restores to 01200000000, whose zeros suppress to 0120000: a second name.
        {"not zero-suppressed", "01200033", 0, 1, "01200003"},
        {"not zero-suppressed, number system 1", "11200030", 0, 1, "11200000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LineDecode read =
            decodeUpcE(withGain(widthsOf(familyModules(SymbolKind::UpcE, row.code)), row.gain));
        EXPECT_TRUE(read.decoded);
        EXPECT_EQ(read.text, row.code);
        EXPECT_NEAR(read.decodability, row.decodability, 1e-9);
        EXPECT_EQ(read.suppressedForm, row.suppressedForm);
    }
}

TEST(FamilyDecode, AddOns)
{
    // An add-on drawn in the sets of parity rather than those its check asks for.
    const auto inSets = [](const std::string& digits, const std::string& parity) {
        std::string modules = "1011";
        for (std::size_t k = 0; k < digits.size(); ++k)
            modules += (k > 0 ? "01" : "") + std::string(leftSymbol(parity[k], digits[k] - '0'));
        return widthsOf(modules);
    };
    struct Row {
        const char* name;
        std::vector<double> widths;
        std::string text;  // none when refused
        double decodability;
    };
    const auto drawn = [](const std::string& digits, double gain = 0) {
        return withGain(widthsOf(addOnModules(digits)), gain);
    };
    const std::vector<Row> rows = {
        // Two digits: the value modulo 4 picks AA, AB, BA or BB.
        {"12, AA", drawn("12"), "12", 1},
        {"13, AB", drawn("13"), "13", 1},
        {"14, BA", drawn("14"), "14", 1},
        {"15, BB", drawn("15"), "15", 1},
        {"12 in the sets of 13", inSets("12", "AB"), "", 0},
        // Five digits: 3 (5 + 9 + 5) + 9 (1 + 9) = 147, so 7 picks ABABA.
        {"51995", drawn("51995"), "51995", 1},
        {"00000, BBAAA", drawn("00000"), "00000", 1},
        {"51995 in the sets of 0", inSets("51995", "BBAAA"), "", 0},
        // 12's 1 and 2 of set A have bars of 3 modules against the threshold 4: bars 0.3
        // wider leave 4 - 3.6.
        {"12, bars 0.3 modules wider", drawn("12", 0.3), "12", 0.4},
        // 51995's 1 of set B has bars of 4 against 3: 0.35 narrower leaves 3.3 - 3.
        {"51995, bars 0.35 modules narrower", drawn("51995", -0.35), "51995", 0.3},
        {"three digits", widthsOf(addOnModules("12") + "01" + std::string(SetA[3])), "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LineDecode read = decodeAddOn(row.widths);
        EXPECT_EQ(read.decoded, !row.text.empty());
        EXPECT_EQ(read.text, row.text);
        EXPECT_NEAR(read.decodability, row.decodability, 1e-9);
    }
    // The elements' nominal widths, for their stray: start, 1 of set A, delineator, 2 of A.
    EXPECT_EQ(decodeAddOn(drawn("12")).modules,
              (std::vector<int>{1, 1, 2, 2, 2, 2, 1, 1, 1, 2, 1, 2, 2}));
}

}  // namespace
}  // namespace kt::check
