// check on documents of the EAN/UPC family: each symbol found, read, graded and measured
// by its own symbology's facts, its add-on read and held against the digits above it.

#include <gtest/gtest.h>

#include "check_documents.h"
#include "other_layouts.h"
#include "render_tools.h"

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

struct Judged {
    const char* symbology;
    std::string code;
    const char* addOn;
    const char* failure;  // the start of its one failure, "" when it passes
};

struct LayoutCase {
    std::string name;
    std::string svg;
    std::vector<Judged> codes;
    // Whether the digits are read in a render too, as they are in the face of ours; texts
    // are read in any face.
    bool readInRenders = true;
};

// How run, of the document or of a render of it, differs from what c expects of it, in a
// line; "" when it does not.
std::string disagreement(const CheckRun& run, const LayoutCase& c, bool render)
{
    const std::vector<QJsonObject> codes = codesOf(run);
    std::string differs;
    bool passes = !codes.empty();
    for (std::size_t i = 0; i < std::max(codes.size(), c.codes.size()); ++i) {
        if (i >= codes.size() || i >= c.codes.size()) {
            differs += " " + std::to_string(codes.size()) + " codes found;";
            break;
        }
        const Judged& expected = c.codes[i];
        const auto text = [&](const char* name) {
            return codes[i].value(QLatin1String(name)).toString().toStdString();
        };
        const QStringList failures = failuresOf(codes[i]);
        const std::string said = failures.join(u';').toStdString();
        const bool failsAsExpected =
            *expected.failure ? failures.size() == 1
                                    && failures.first().startsWith(QLatin1String(expected.failure))
                              : failures.isEmpty();
        const bool read =
            codes[i].value(QStringLiteral("digits")).toObject().value(QStringLiteral("read"))
                .toBool();
        if (text("symbology") != expected.symbology || text("code") != expected.code
            || text("add_on") != expected.addOn || !failsAsExpected
            || read != (!render || c.readInRenders))
            differs += " " + text("symbology") + " " + text("code") + " +" + text("add_on")
                       + (read ? " read" : " not read") + " [" + said + "];";
        passes = passes && failures.isEmpty();
    }
    if (run.status != (passes ? 0 : 1))
        differs += " status " + std::to_string(run.status) + " " + run.err;
    return differs;
}

// Documents of ours and of other generators, checked as SVG and as renders at 300, 600 and
// 1200 dpi: each gets the verdict it should whatever its form.
TEST(FamilyCheck, EveryLayoutGetsItsVerdictAsSvgAndAsRender)
{
    if (!toolsPresent())
        GTEST_SKIP() << "rsvg-convert or zbarimg missing (scripts/setup installs them)";
    CliRunner cli;
    const auto ours = [&](const std::string& list, const char* symbology) {
        return printedDocument(cli, list, {"--symbology", symbology});
    };
    std::vector<std::string> six;
    std::vector<Judged> sixJudged;
    for (int i = 0; i < 6; ++i) {
        const std::string code = withCheckDigit("690123456" + std::to_string(100 + i * 37));
        six.push_back(printedDocument(cli, code + "\n"));
        sixJudged.push_back({"EAN-13", code, "", ""});
    }
    const std::string ean13 = withCheckDigit("400638133393");
    const std::vector<LayoutCase> cases = {
        {"ours, EAN-13", ours("9780306406157\n9780306406157 12\n9780306406157 51299\n", "ean13"),
         {{"EAN-13", "9780306406157", "", ""},
          {"EAN-13", "9780306406157", "12", ""},
          {"EAN-13", "9780306406157", "51299", ""}}},
        {"ours, EAN-8", ours("9638507\n9638507+12\n9638507+51299\n", "ean8"),
         {{"EAN-8", "96385074", "", ""},
          {"EAN-8", "96385074", "12", ""},
          {"EAN-8", "96385074", "51299", ""}}},
        {"ours, UPC-A", ours("03600029145\n03600029145 12\n03600029145 51299\n", "upca"),
         {{"UPC-A", "036000291452", "", ""},
          {"UPC-A", "036000291452", "12", ""},
          {"UPC-A", "036000291452", "51299", ""}}},
        {"ours, UPC-E", ours("0425261\n0425261+12\n0425261+51299\n", "upce"),
         {{"UPC-E", "04252614", "", ""},
          {"UPC-E", "04252614", "12", ""},
          {"UPC-E", "04252614", "51299", ""}}},
        {"six of ours side by side", sideBySide(six), sixJudged},
        // The digits above the add-on say another: its 2, after the code's.
        {"ours, EAN-8, its add-on's digits changed",
         replaceNth(ours("5512345+12\n", "ean8"), ">2</text>", ">7</text>", 1),
         {{"EAN-8", "55123457", "12", "the digits above its add-on read 17"}}},
        {"GS1's EAN-13 at 80 %", gs1Layout({SymbolKind::Ean13, ean13, "", 0.264}),
         {{"EAN-13", ean13, "", ""}}, false},
        {"GS1's EAN-13 with an add-on", gs1Layout({SymbolKind::Ean13, ean13, "51299", 0.33}),
         {{"EAN-13", ean13, "51299", ""}}, false},
        {"GS1's UPC-A", gs1Layout({SymbolKind::UpcA, "036000291452", "", 0.33}),
         {{"UPC-A", "036000291452", "", ""}}, false},
        {"GS1's UPC-E", gs1Layout({SymbolKind::UpcE, "04252614", "", 0.33}),
         {{"UPC-E", "04252614", "", ""}}, false},
        // Its leading digit's top raised into the rows the scan lines cross.
        {"GS1's EAN-13, its leading digit raised",
         replaceNth(gs1Layout({SymbolKind::Ean13, ean13, "", 0.33}),
                    ") scale(0.8000 1.0000)\"", ") scale(0.8000 1.9000)\"", 0),
         {{"EAN-13", ean13, "", "left quiet zone"}}, false},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.svg.empty());
        ASSERT_EQ(c.svg.find("scale(0.8000 1.9000)") != std::string::npos,
                  c.name.ends_with("raised"));
        writeFile(cli.folder() / "layout.svg", c.svg);
        // In the fonts the documents name, for both the renders and the check's own drawing
        // of the digit face.
        const std::string fonts = "FONTCONFIG_FILE=" KT_FONTS_CONF " ";
        const auto check = [&](const std::string& file, const std::string& dpi) {
            const int status = cli.shell(fonts + "\"$KT_CLI\" check --json --dpi " + dpi + " "
                                         + file + " > report.json");
            return CheckRun{status,
                            QJsonDocument::fromJson(
                                QByteArray::fromStdString(readFile(cli.folder() / "report.json")))
                                .object(),
                            {}};
        };
        std::vector<std::pair<std::string, CheckRun>> runs;
        runs.emplace_back("svg", check("layout.svg", "600"));
        for (const std::string dpi : {"300", "600", "1200"}) {
            ASSERT_EQ(cli.shell(fonts + "rsvg-convert -b white -d " + dpi + " -p " + dpi
                                + " -o render.png layout.svg"),
                      0);
            runs.emplace_back("png " + dpi, check("render.png", dpi));
        }
        for (const auto& [form, run] : runs) {
            const std::string key = c.name + " @ " + form;
            const std::string differs = disagreement(run, c, form != "svg");
            EXPECT_TRUE(differs.empty()) << key << ":" << differs;
        }
    }
}

}  // namespace
}  // namespace kt
