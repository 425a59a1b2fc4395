// svg's options for print: what they write, what a render of it measures, what they refuse.

#include <gtest/gtest.h>

#include <regex>

#include "check_documents.h"
#include "window_side.h"

namespace kt {
namespace {

const std::string TwoCodes = "6901234567892\n4006381333931\n";

TEST(SvgPrint, MagnificationAndReductionMeasureRightOnARender)
{
    CliRunner cli;
    const std::string plainGroups = groupsOf(svgDocument(cli, TwoCodes));
    ASSERT_FALSE(plainGroups.empty());
    // 100 % is the module of 0.94 pt, 0.3316 mm: 100.5 % of GS1's 0.330 mm. So 200 % lies
    // just past GS1's largest size, and the check says so. 0.1 mm off the bars of 0.265 mm
    // modules at 80 % leaves their 1s and 2s 1 - 2 (0.1 / 0.265) = 0.25 of the margin by
    // which their bars' width tells them from 7s and 8s: decodability fails.
    const struct {
        double magnification;
        double reductionMm;
        int status;
    } cases[] = {
        {80, 0, 0},     {100, 0, 0},    {137.5, 0, 0}, {199, 0, 0},
        {200, 0.3, 1}, {100, 0.03, 0}, {80, 0.1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.magnification << " %, " << c.reductionMm << " mm");
        const std::string document =
            printedDocument(cli, TwoCodes,
                        {"--magnification", std::to_string(c.magnification), "--bar-reduction",
                         std::to_string(c.reductionMm)});
        ASSERT_FALSE(document.empty());
        // Only a reduction touches the groups.
        EXPECT_EQ(groupsOf(document) == plainGroups, c.reductionMm == 0);
        const CheckRun run = checkDocument(cli, document, {"--dpi", "1200"});
        EXPECT_EQ(run.status, c.status) << run.err;
        const std::vector<QJsonObject> codes = codesOf(run);
        ASSERT_EQ(codes.size(), 2u);
        const double module = 0.94 * 25.4 / 72 * c.magnification / 100;
        for (const QJsonObject& code : codes) {
            EXPECT_NEAR(code.value(QStringLiteral("module_mm")).toDouble(), module,
                        module * 0.01);
            EXPECT_NEAR(code.value(QStringLiteral("magnification")).toDouble(),
                        module / 0.33 * 100, 1);
            EXPECT_NEAR(code.value(QStringLiteral("height_mm")).toDouble(),
                        22.85 * c.magnification / 100, 0.1);
            // Narrower by the reduction, measured edge to edge on the render.
            EXPECT_NEAR(code.value(QStringLiteral("bar_gain_mm")).toDouble(), -c.reductionMm,
                        0.006);
            // The element that strays most, by as much: a bar narrower, or a space wider; the
            // worst of some 600 measured strays up to a pixel at 1200 dpi further.
            const double stray = code.value(QStringLiteral("worst_element_deviation_mm")).toDouble();
            const bool bar = code.value(QStringLiteral("worst_element")) == QStringLiteral("bar");
            EXPECT_NEAR(bar ? -stray : stray, c.reductionMm, 0.021);
            EXPECT_NEAR(code.value(QStringLiteral("worst_element_deviation_modules")).toDouble(),
                        stray / module, 0.01);
        }
    }
}

TEST(SvgPrint, RefusesValuesOutsideTheirRange)
{
    CliRunner cli;
    const std::string magnificationRange =
        "korvane-tessaly-cli svg: --magnification takes a percentage from 80 to 200";
    const std::string inkRange =
        "korvane-tessaly-cli svg: --ink takes a colour as #RRGGBB, six hexadecimal digits";
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--magnification", "79.9"}, magnificationRange},
        {{"--magnification", "200.5"}, magnificationRange},
        {{"--magnification", "large"}, magnificationRange},
        {{"--magnification", ""}, magnificationRange},
        {{"--magnification", "nan"}, magnificationRange},
        {{"--bar-reduction", "-0.01"},
         "korvane-tessaly-cli svg: --bar-reduction takes millimetres from 0 to less than half "
         "a module, 0.1658 mm at 100 %"},
        {{"--bar-reduction", "thin"},
         "korvane-tessaly-cli svg: --bar-reduction takes millimetres, 0 or more"},
        // Half a module (0.16581 mm at 100 %) is refused; at 80 % a module is 0.2653 mm.
        {{"--bar-reduction", "0.1659"},
         "korvane-tessaly-cli svg: --bar-reduction takes millimetres from 0 to less than half "
         "a module, 0.1658 mm at 100 %"},
        {{"--digits", "paths"}, "korvane-tessaly-cli svg: --digits takes 'text' or 'outlines'"},
        {{"--ink", "black"}, inkRange},
        {{"--ink", "#12345"}, inkRange},
        {{"--ink", "#1234567"}, inkRange},
        {{"--ink", "#12345G"}, inkRange},
        {{"--ink", "000000"}, inkRange},
        {{"--magnification", "80", "--bar-reduction", "0.14"},
         "korvane-tessaly-cli svg: --bar-reduction takes millimetres from 0 to less than half "
         "a module, 0.1326 mm at 80 %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        std::vector<std::string> arguments{"svg", "-o", "out.svg"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliRun run = cli.run(arguments, TwoCodes);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.starts_with(c.error)) << run.err;
        EXPECT_FALSE(std::filesystem::exists(cli.folder() / "out.svg"));
    }
    // Just under half a module is taken.
    EXPECT_EQ(cli.run({"svg", "--bar-reduction", "0.1658"}, TwoCodes).status, 0);
}

TEST(SvgPrint, ADocumentMadeWithAnOptionSaysSo)
{
    CliRunner cli;
    const struct {
        std::vector<std::string> arguments;
        std::string description;  // "" for none
    } cases[] = {
        {{}, ""},
        {{"--stacked"}, ""},
        {{"--magnification", "100"},
         "<desc>Printed at 100.0 % of nominal size, module 0.3316 mm; bar width reduction "
         "0.000 mm</desc>"},
        {{"--magnification", "150", "--bar-reduction", "0.04", "--quiet-zone-mark"},
         "<desc>Printed at 150.0 % of nominal size, module 0.4974 mm; bar width reduction "
         "0.040 mm; quiet zone mark</desc>"},
        {{"--digits", "outlines"},
         "<desc>Printed at 100.0 % of nominal size, module 0.3316 mm; bar width reduction "
         "0.000 mm; digits as outlines</desc>"},
        {{"--ink", "#1a1a1a"},
         "<desc>Printed at 100.0 % of nominal size, module 0.3316 mm; bar width reduction "
         "0.000 mm; ink #1A1A1A</desc>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        const std::string document = svgDocument(cli, TwoCodes, c.arguments);
        ASSERT_FALSE(document.empty());
        const std::size_t desc = document.find("<desc>");
        if (c.description.empty()) {
            EXPECT_EQ(desc, std::string::npos);
            continue;
        }
        // The root's first child, before the groups.
        EXPECT_EQ(desc, document.find('>') + 1);
        EXPECT_EQ(document.substr(desc, c.description.size()), c.description);
    }
}

// Outlines draw every code without text, and a line they cannot draw ends the command as a
// short one does.
TEST(SvgPrint, OutlinesTakeDigitsOnly)
{
    CliRunner cli;
    const std::string document = svgDocument(cli, TwoCodes, {"--digits", "outlines"});
    EXPECT_EQ(document.find("<text"), std::string::npos);
    EXPECT_NE(document.find("<title>6901234567892</title>"), std::string::npos);
    EXPECT_NE(document.find("<title>4006381333931</title>"), std::string::npos);
    const std::string text = svgDocument(cli, TwoCodes);
    EXPECT_EQ(text.find("<use"), std::string::npos);
    // The self-check reads the digits the outlines draw, as it reads text.
    const CheckRun check =
        checkDocument(cli, printedDocument(cli, TwoCodes, {"--digits", "outlines"}));
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(codesOf(check).size(), 2u);

    const CliRun run =
        cli.run({"svg", "--digits", "outlines", "-o", "out.svg"}, "6901234567892\n69012345x789\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "korvane-tessaly-cli svg: line 2 holds a character other than a digit, "
                       "which has no outline\n");
    EXPECT_FALSE(std::filesystem::exists(cli.folder() / "out.svg"));
}

TEST(SvgPrint, InkColoursTheStyleAndTheScalingGroupAlone)
{
    CliRunner cli;
    const std::string plain = svgDocument(cli, TwoCodes);
    const std::string inked = svgDocument(cli, TwoCodes, {"--ink", "#00205b"});
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(groupsOf(inked), groupsOf(plain));
    // Where the default stood, in the style and on the scaling group, and nowhere else; the
    // style's scope is named after its rules, so that a document of another ink pasted
    // beside this one keeps its own.
    const auto scopeOf = [](const std::string& document) {
        std::smatch found;
        std::regex_search(document, found, std::regex("<g class=\"(kt-[0-9a-f]{8})\""));
        return found.str(1);
    };
    ASSERT_FALSE(scopeOf(plain).empty());
    EXPECT_NE(scopeOf(inked), scopeOf(plain));
    std::string expected = plain;
    for (std::size_t at = 0; (at = expected.find("#E60012", at)) != std::string::npos;)
        expected.replace(at, 7, "#00205B");
    expected = std::regex_replace(expected, std::regex(scopeOf(plain)), scopeOf(inked));
    const std::size_t desc = inked.find("<desc>");
    ASSERT_NE(desc, std::string::npos);
    EXPECT_EQ(inked.substr(0, desc) + inked.substr(inked.find("</desc>") + 7), expected);
    EXPECT_EQ(inked.find("#E60012"), std::string::npos);
}

TEST(SvgPrint, TheQuietZoneMarkStandsInTheRightMarginOfEveryCode)
{
    CliRunner cli;
    const std::string document = printedDocument(cli, TwoCodes, {"--quiet-zone-mark"});
    // Its cell of one digit's advance ends 7 modules right of the last bar, on the digits'
    // baseline and in their style.
    const std::regex mark("<text transform=\"matrix\\(1 0 0 1 99\\.532 ([0-9.]+)\\)\" "
                          "class=\"st0 st1 st2\" >&gt;</text></g>");
    const auto marks = std::distance(std::sregex_iterator(document.begin(), document.end(), mark),
                                     std::sregex_iterator());
    EXPECT_EQ(marks, 2);
    // The margin it stands in still counts as clear, and the codes still read.
    const CheckRun run = checkDocument(cli, document);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(codesOf(run).size(), 2u);
}

// A person at a terminal sees how far a long run has come; a script sees nothing.
// The window's print settings give the document that svg writes with the options of the
// settings that differ from their defaults; the defaults give the document of no options.
TEST(SvgPrint, TheWindowCopiesWhatSvgWritesWithTheSameSettings)
{
    CliRunner cli;
    const std::string list = "6901234567892\n\n 400638133393 1\n";
    const struct {
        WindowPrintFields fields;
        std::vector<std::string> options;
    } cases[] = {
        {{}, {}},
        {{"100", "0", false}, {}},
        {{"90", "0.060", false}, {"--magnification", "90", "--bar-reduction", "0.060"}},
        {{"137.5", "0.000", true}, {"--magnification", "137.5", "--quiet-zone-mark"}},
        {{"100", ".012", true}, {"--bar-reduction", ".012", "--quiet-zone-mark"}},
        {{"80", "0.132", false}, {"--magnification", "80", "--bar-reduction", "0.132"}},
        {{"200", "0.331", true},
         {"--magnification", "200", "--bar-reduction", "0.331", "--quiet-zone-mark"}},
        {{"100", "0", false, "#1a1a1a"}, {"--ink", "#1a1a1a"}},
        {{"90", "0.05", true, "#000000"},
         {"--magnification", "90", "--bar-reduction", "0.05", "--quiet-zone-mark", "--ink",
          "#000000"}},
        {{"100", "0", false, "#E60012", true}, {"--digits", "outlines"}},
        {{"120", "0.1", true, "#000000", true},
         {"--magnification", "120", "--bar-reduction", "0.1", "--quiet-zone-mark", "--ink",
          "#000000", "--digits", "outlines"}},
    };
    for (const auto& c : cases) {
        for (const bool stacked : {false, true}) {
            std::vector<std::string> options = c.options;
            if (stacked)
                options.push_back("--stacked");
            SCOPED_TRACE(testing::Message() << testing::PrintToString(options));
            const std::string written = svgDocument(cli, list, options);
            ASSERT_FALSE(written.empty());
            EXPECT_TRUE(windowCopy(list, stacked, c.fields) == written);
        }
    }
    EXPECT_NE(windowCopy(list, false, {"90", "0.060", false}).find("<desc>Printed at 90.0 %"),
              std::string::npos);
    EXPECT_EQ(windowCopy(list, false).find("<desc>"), std::string::npos);

    // Both refuse, as a whole, a code that outlines cannot draw.
    const std::string letters = "6901234567892\n69012345A7892\n";
    EXPECT_EQ(windowCopy(letters, false, {.outlines = true}), "");
    EXPECT_EQ(svgDocument(cli, letters, {"--digits", "outlines"}), "");
    EXPECT_NE(windowCopy(letters, false), "");
}

TEST(SvgPrint, ProgressGoesToATerminalAlone)
{
    if (std::system("command -v script >/dev/null") != 0)
        GTEST_SKIP() << "script (util-linux) is missing";
    CliRunner cli;
    ASSERT_EQ(cli.shell("\"$KT_CLI\" sequence --prefix 6 --start 1 --end 1000000 > long.txt"
                        " && \"$KT_CLI\" sequence --prefix 6 --start 1 --end 200 --verify"
                        " | \"$KT_CLI\" svg --ink '#000000' -o long.svg"),
              0);
    const struct {
        const char* command;
        const char* progress;
    } cases[] = {
        {"\"$KT_CLI\" svg long.txt > /dev/null", "korvane-tessaly-cli svg: "},
        {"\"$KT_CLI\" check long.svg > /dev/null", "korvane-tessaly-cli check: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_EQ(cli.shell(std::string(c.command) + " 2> redirected.txt"), 0);
        EXPECT_EQ(readFile(cli.folder() / "redirected.txt"), "");
        // script gives the program a terminal and copies what it shows into a file.
        ASSERT_EQ(cli.shell("KT_CLI=\"$KT_CLI\" script -qec '" + std::string(c.command)
                            + "' /dev/null > shown.txt"),
                  0);
        const std::string shown = readFile(cli.folder() / "shown.txt");
        EXPECT_NE(shown.find(c.progress), std::string::npos) << shown;
        // The line is cleared when the run ends.
        EXPECT_TRUE(shown.ends_with("\r\033[K")) << shown;
    }
}

}  // namespace
}  // namespace kt
