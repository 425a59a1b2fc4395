// check on sheets of many codes, laid out by svg or as other generators lay them out: every
// code drawn is found once, at its place, whatever stands beside it.

#include <gtest/gtest.h>

#include "check_documents.h"
#include "other_layouts.h"

namespace kt {
namespace {

std::vector<std::string> numbered(int count, const std::string& prefix)
{
    std::vector<std::string> codes;
    for (int i = 0; i < count; ++i) {
        std::string body = prefix + std::to_string(100000 + i * 7);
        codes.push_back(withCheckDigit(body.substr(0, 12)));
    }
    return codes;
}

TEST(CheckSheets, FindsEveryCodeOnceAtItsPlace)
{
    CliRunner cli;
    const std::string a = withCheckDigit("400638133393");
    const std::string similar = withCheckDigit("400638133394");
    const struct {
        const char* name;
        std::vector<std::string> codes;
        OtherLayout layout;
        std::vector<std::string> arguments;
    } cases[] = {
        {"a 20 x 20 grid", numbered(400, "400123"), {20, 0.33, false}, {"--dpi", "300"}},
        {"the same code twice side by side", {a, a}, {2, 0.33, false}, {}},
        {"codes of similar digits side by side", {a, similar, similar, a}, {2, 0.33, false}, {}},
        {"codes in nested svg elements", numbered(6, "590123"), {3, 0.33, true}, {}},
        {"small codes close together", numbered(9, "690000"), {3, 0.264, false}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PlacedCode> placed;
        const CheckRun run = checkDocument(cli, otherLayoutSheet(c.codes, c.layout, &placed),
                                           c.arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.report.value(QStringLiteral("count")).toInt(),
                  static_cast<int>(c.codes.size()));
        const std::vector<QJsonObject> codes = codesOf(run);
        ASSERT_EQ(codes.size(), placed.size());
        for (std::size_t i = 0; i < codes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(codes[i].value(QStringLiteral("code")).toString().toStdString(),
                      placed[i].code);
            EXPECT_EQ(codes[i].value(QStringLiteral("written")).toString().toStdString(),
                      placed[i].code);
            EXPECT_NEAR(codes[i].value(QStringLiteral("x_mm")).toDouble(), placed[i].xMm, 0.1);
            EXPECT_NEAR(codes[i].value(QStringLiteral("y_mm")).toDouble(), placed[i].yMm, 0.1);
            EXPECT_NEAR(codes[i].value(QStringLiteral("module_mm")).toDouble(),
                        c.layout.moduleMm, 0.005);
            EXPECT_TRUE(codes[i].value(QStringLiteral("pass")).toBool());
        }
    }
}

// Measured at 300, 600 and 1200 dpi, a code gets one verdict, and its measures agree to far
// less than the tolerances they are judged by; a size close to a limit is said to be so.
TEST(CheckSheets, GivesOneVerdictAtEveryResolution)
{
    CliRunner cli;
    const struct {
        const char* name;
        OtherLayout layout;
        bool passes;
        bool nearLimit;
    } cases[] = {
        {"at 81 %", {1, 0.330 * 0.81, false}, true, true},
        {"at 100 %", {1, 0.330, false}, true, false},
        {"at 195 %", {1, 0.330 * 1.95, false}, true, false},
        {"at 197 %", {1, 0.330 * 1.97, false}, true, true},
        {"at 79 %", {1, 0.330 * 0.79, false}, false, true},
        {"at 78 %", {1, 0.330 * 0.78, false}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string sheet = otherLayoutSheet(numbered(2, "761234"), c.layout);
        std::vector<double> modules;
        for (const char* dpi : {"300", "600", "1200"}) {
            SCOPED_TRACE(dpi);
            const CheckRun run = checkDocument(cli, sheet, {"--dpi", dpi});
            EXPECT_EQ(run.status, c.passes ? 0 : 1) << run.err;
            const std::vector<QJsonObject> codes = codesOf(run);
            ASSERT_EQ(codes.size(), 2u);
            modules.push_back(codes[0].value(QStringLiteral("module_mm")).toDouble());
            EXPECT_EQ(codes[0].value(QStringLiteral("notes")).toArray().size(), c.nearLimit ? 1 : 0);
        }
        for (const double module : modules)
            EXPECT_NEAR(module, c.layout.moduleMm, c.layout.moduleMm * 0.002);
    }
}

// At 2400 dpi a tile holds less than a code's height: each code is drawn again whole on its
// own, and counted once, with the verdict it gets at 600 dpi.
TEST(CheckSheets, DrawsCodesTallerThanATileWholeAndCountsThemOnce)
{
    CliRunner cli;
    for (const double moduleMm : {0.33, 0.33 * 1.5}) {
        SCOPED_TRACE(moduleMm);
        const std::string sheet = otherLayoutSheet(numbered(2, "761234"), {2, moduleMm, false});
        const CheckRun fine = checkDocument(cli, sheet, {"--dpi", "2400"});
        const CheckRun usual = checkDocument(cli, sheet, {"--dpi", "600"});
        EXPECT_EQ(fine.status, usual.status) << fine.err;
        const std::vector<QJsonObject> codes = codesOf(fine);
        ASSERT_EQ(codes.size(), 2u);
        for (const QJsonObject& code : codes) {
            EXPECT_EQ(failuresOf(code), QStringList()) << code.value(QStringLiteral("code")).toString().toStdString();
            EXPECT_NEAR(code.value(QStringLiteral("module_mm")).toDouble(), moduleMm, moduleMm * 0.002);
        }
    }
}

}  // namespace
}  // namespace kt
