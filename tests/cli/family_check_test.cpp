// check on documents of the EAN/UPC family: each symbol found, read, graded and measured
// by its own symbology's facts, its add-on read and held against the digits above it.

#include <gtest/gtest.h>

#include "check_documents.h"

namespace kt {
namespace {

struct Expected {
    const char* symbology;
    const char* code;
    const char* addOn;  // "" for none
};

struct Read {
    std::string symbology;
    std::string code;
    std::string addOn;
};

std::vector<Read> readOf(const CheckRun& run)
{
    std::vector<Read> read;
    for (const QJsonObject& code : codesOf(run)) {
        const auto text = [&](const char* name) {
            return code.value(QLatin1String(name)).toString().toStdString();
        };
        read.push_back({text("symbology"), text("code"), text("add_on")});
        EXPECT_TRUE(code.value(QStringLiteral("pass")).toBool())
            << read.back().code << ": "
            << QJsonDocument(code.value(QStringLiteral("failures")).toArray()).toJson().toStdString();
    }
    return read;
}

TEST(FamilyCheck, FindsReadsAndPassesEverySymbologyWithItsAddOn)
{
    const struct {
        const char* symbology;
        std::string list;
        std::vector<Expected> codes;
    } cases[] = {
        {"ean8", "9638507\n5512345+12\n",
         {{"EAN-8", "96385074", ""}, {"EAN-8", "55123457", "12"}}},
        {"upca", "03600029145\n012345678905 51299\n",
         {{"UPC-A", "036000291452", ""}, {"UPC-A", "012345678905", "51299"}}},
        {"upce", "0425261\n0123453+05\n",
         {{"UPC-E", "04252614", ""}, {"UPC-E", "01234531", "05"}}},
        // EAN-13 of a leading zero stays EAN-13 where its 13 digits are written.
        {"ean13", "9780306406157 51299\n0036000291452\n",
         {{"EAN-13", "9780306406157", "51299"}, {"EAN-13", "0036000291452", ""}}},
    };
    CliRunner cli;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const std::string document = printedDocument(cli, c.list, {"--symbology", c.symbology});
        ASSERT_FALSE(document.empty());
        const CheckRun run = checkDocument(cli, document);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::vector<Read> read = readOf(run);
        ASSERT_EQ(read.size(), c.codes.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].symbology, c.codes[i].symbology);
            EXPECT_EQ(read[i].code, c.codes[i].code);
            EXPECT_EQ(read[i].addOn, c.codes[i].addOn);
        }
    }
}

TEST(FamilyCheck, JudgesByTheSymbologysOwnFactsAndTheAddOnsDigits)
{
    CliRunner cli;
    const std::string ean8 = printedDocument(cli, "5512345+12\n", {"--symbology", "ean8"});
    ASSERT_FALSE(ean8.empty());
    // The digits above the add-on say another add-on: its 2, after the code's.
    const std::string wrongAddOn = replaceNth(ean8, ">2</text>", ">7</text>", 1);
    ASSERT_NE(wrongAddOn, ean8);
    CheckRun run = checkDocument(cli, wrongAddOn);
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(codesOf(run).size(), 1u);
    EXPECT_EQ(codesOf(run)[0].value(QStringLiteral("failures")).toArray(),
              QJsonArray{QStringLiteral("the digits above its add-on read 17")});

    // EAN-8's data bars are 18.23 mm at 100 %; EAN-13's 22.85 would fail them.
    run = checkDocument(cli, ean8);
    ASSERT_EQ(codesOf(run).size(), 1u);
    EXPECT_NEAR(codesOf(run)[0].value(QStringLiteral("height_mm")).toDouble(), 18.23, 0.05);
    EXPECT_EQ(run.status, 0);
}

}  // namespace
}  // namespace kt
