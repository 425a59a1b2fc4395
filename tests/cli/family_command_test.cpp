// verify and svg with --symbology: codes of the EAN/UPC family and their add-ons.

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <regex>

#include "check_documents.h"
#include "cli_run.h"
#include "render_tools.h"

namespace kt {
namespace {

TEST(FamilyCommand, VerifyWritesEachCodeWithItsCheckDigitAndAddOn)
{
    const struct {
        const char* symbology;
        std::string input;
        std::string output;
    } cases[] = {
        {"ean8", "9638507\n\n9638 5070\n5512345+12\n", "96385074\n\n96385074\n55123457+12\n"},
        {"upca", "03600029145\n0 36000 29145 2\n036000291452 51299\n",
         "036000291452\n036000291452\n036000291452+51299\n"},
        {"upce", "0425261\n04252610\n1234565 05\n", "04252614\n04252614\n12345656+05\n"},
        {"upce", "0123450\n0123453\n0123454\n0123459\n",
         "01234505\n01234531\n01234543\n01234596\n"},
        {"ean13", "9771234567003+05\n9780306406157 51299\n400638133393\n",
         "9771234567003+05\n9780306406157+51299\n4006381333931\n"},
        {"UPCA", "03600029145", "036000291452\n"},
    };
    CliRunner cli;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const CliRun run = cli.run({"verify", "--symbology", c.symbology}, c.input);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.output);
        // Verified lines read back as themselves.
        EXPECT_EQ(cli.run({"verify", "--symbology", c.symbology}, run.out).out, run.out);
    }
}

TEST(FamilyCommand, LinesThatDoNotFitAreRefusedByLineAndSymbology)
{
    const struct {
        const char* symbology;
        std::string input;
        std::string message;
    } cases[] = {
        {"ean8", "9638507\n963850\n", "line 2 does not fit EAN-8: 7 digits, or 8 with the check digit"},
        {"ean8", "4006381333931\n", "line 1 does not fit EAN-8: 7 digits, or 8 with the check digit"},
        {"upca", "0360002914A\n", "line 1 does not fit UPC-A: digits only: 11 digits, or 12 with the check digit"},
        {"upce", "\n2425261\n", "line 2 does not fit UPC-E: its number system, the first digit, is 0 or 1"},
        {"upce", "0123453\n0425261\n0120453\n",
         "line 3 does not fit UPC-E: 0120453 is not the zero-suppressed form of UPC-A 01200000045; write 0120450"},
        {"upce", "11234054+12\n",
         "line 1 does not fit UPC-E: 1123405 is not the zero-suppressed form of UPC-A 11234000005; write 1123454"},
        {"ean13", "9780306406157+123\n", "line 1 does not fit EAN-13: an add-on after '+' or a space has 2 or 5 digits"},
        {"ean13", "9780306406157+\n", "line 1 does not fit EAN-13: an add-on after '+' or a space has 2 or 5 digits"},
        {"ean13", std::string(70000, '1') + "\n", "line 1 does not fit EAN-13: 12 digits, or 13 with the check digit"},
    };
    CliRunner cli;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        for (const char* command : {"verify", "svg"}) {
            const CliRun run = cli.run({command, "--symbology", c.symbology}, c.input);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, std::string("korvane-tessaly-cli ") + command + ": " + c.message + "\n");
        }
    }
    const CliRun unknown = cli.run({"svg", "--symbology", "code128"}, "12345670\n");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("--symbology takes ean13, ean8, upca or upce"), std::string::npos);
}

TEST(FamilyCommand, Ean13WithoutAddOnsIsTheWindowsDocument)
{
    CliRunner cli;
    const std::string list = "4006381333931\n\n978030640615\n";
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--stacked"}, {"--quiet-zone-mark", "--magnification", "150"}}) {
        std::vector<std::string> family = options;
        family.insert(family.end(), {"--symbology", "ean13"});
        const std::string plain = svgDocument(cli, list, options);
        ASSERT_FALSE(plain.empty());
        EXPECT_EQ(svgDocument(cli, list, family), plain);
    }
}

// The x and width of every bar of a document, in order.
std::vector<std::pair<double, double>> barsOf(const std::string& document)
{
    std::vector<std::pair<double, double>> bars;
    const std::regex rect(R"re(<rect class="st0" x="([^"]+)" y="[^"]+" width="([^"]+)")re");
    for (auto it = std::sregex_iterator(document.begin(), document.end(), rect);
         it != std::sregex_iterator(); ++it)
        bars.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    return bars;
}

TEST(FamilyCommand, PrintOptionsApplyToEverySymbology)
{
    CliRunner cli;
    const struct {
        const char* symbology;
        std::string list;
        int marks;  // '<' and '>' in the document
    } cases[] = {
        {"ean8", "9638507\n", 2},
        {"ean8", "9638507+12\n", 2},  // '>' after the add-on
        {"upca", "03600029145 51299\n", 1},
        {"upce", "0425261\n", 0},  // its digits stand in its margins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const std::string plain = svgDocument(cli, c.list, {"--symbology", c.symbology});
        const std::string printed =
            svgDocument(cli, c.list,
                        {"--symbology", c.symbology, "--magnification", "150",
                         "--bar-reduction", "0.05", "--quiet-zone-mark", "--ink", "#000000"});
        ASSERT_FALSE(plain.empty());
        ASSERT_FALSE(printed.empty());
        EXPECT_NE(printed.find("<desc>Printed at 150.0 % of nominal size"), std::string::npos);
        EXPECT_NE(printed.find(".st0{fill:#000000;}"), std::string::npos);
        EXPECT_EQ(printed.find("#E60012"), std::string::npos);
        // Every bar narrower by the reduction in the groups' units, its centre kept.
        const double reduction = 0.05 / (25.4 / 72 * 1.5);
        const auto before = barsOf(plain);
        const auto after = barsOf(printed);
        ASSERT_EQ(before.size(), after.size());
        ASSERT_FALSE(before.empty());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_NEAR(after[i].second, before[i].second - reduction, 1e-6);
            EXPECT_NEAR(after[i].first + after[i].second / 2, before[i].first + before[i].second / 2,
                        1e-6);
        }
        const std::regex mark(R"(>(&lt;|&gt;)</text>)");
        EXPECT_EQ(std::distance(std::sregex_iterator(printed.begin(), printed.end(), mark),
                                std::sregex_iterator()),
                  c.marks);
        // Every digit placed by a whole transform, as readers that parse it strictly need.
        const auto count = [&](const std::string& pattern) {
            const std::regex re(pattern);
            return std::distance(std::sregex_iterator(printed.begin(), printed.end(), re),
                                 std::sregex_iterator());
        };
        EXPECT_EQ(count(R"re(<text transform="matrix\(1 0 0 1 -?[0-9.e+-]+ -?[0-9.e+-]+\)")re"),
                  count("<text "));
        QXmlStreamReader xml(QByteArray::fromStdString(printed));
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
}

TEST(FamilyCommand, DigitsAsOutlinesScanAndShowEveryGlyph)
{
    if (!toolsPresent())
        GTEST_SKIP() << "rsvg-convert or zbarimg missing (scripts/setup installs them)";
    CliRunner cli;
    const CliRun run = cli.run({"svg", "--symbology", "ean8", "--digits", "outlines",
                                "--quiet-zone-mark", "-o", "outlines.svg"},
                               "9638507+12\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string document = readFile(cli.folder() / "outlines.svg");
    // No text, no class: eight digits, two of the add-on, '<' and '>'.
    EXPECT_EQ(document.find("<text"), std::string::npos);
    EXPECT_EQ(document.find("class=\"st0\""), std::string::npos);
    const std::regex use("<use ");
    EXPECT_EQ(std::distance(std::sregex_iterator(document.begin(), document.end(), use),
                            std::sregex_iterator()),
              8 + 2 + 2);
    EXPECT_NE(document.find("<title>96385074</title>"), std::string::npos);
    ASSERT_EQ(cli.shell("rsvg-convert -b white -d 300 -p 300 -o outlines.png outlines.svg"), 0);
    ASSERT_EQ(cli.shell("zbarimg --nodbus --raw -q -Sean2.enable outlines.png > read.txt"), 0);
    EXPECT_EQ(readFile(cli.folder() / "read.txt"), "12\n96385074\n");
}

TEST(FamilyCommand, TheFrameMakesRoomForTheLongestAddOnInRowsAndStacked)
{
    CliRunner cli;
    const auto widthOf = [](const std::string& document) {
        std::smatch match;
        std::regex_search(document, match, std::regex(R"re(<svg [^>]*width="([0-9.]+)pt")re"));
        return match.empty() ? 0.0 : std::stod(match[1]);
    };
    for (const std::vector<std::string>& stacked : {std::vector<std::string>{}, {"--stacked"}}) {
        std::vector<std::string> options = stacked;
        options.insert(options.end(), {"--symbology", "upca"});
        const double none = widthOf(svgDocument(cli, "03600029145\n", options));
        const double two = widthOf(svgDocument(cli, "03600029145\n03600029145+12\n", options));
        const double five = widthOf(svgDocument(cli, "03600029145 51299\n03600029145+12\n", options));
        // 9 + 95 + 9 modules of 0.94 pt; an add-on adds its gap, its modules and 5 after it
        // in place of the 9.
        EXPECT_NEAR(none, 113 * 0.94, 1e-6);
        EXPECT_NEAR(two, (9 + 95 + 9 + 20 + 5) * 0.94, 1e-6);
        EXPECT_NEAR(five, (9 + 95 + 9 + 47 + 5) * 0.94, 1e-6);
    }
}

}  // namespace
}  // namespace kt
