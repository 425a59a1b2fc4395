// Every number option reads its number one way: no spaces around it, a value too small to
// represent refused as such, -0 taken as 0.

#include <gtest/gtest.h>

#include "cli_run.h"

namespace kt {
namespace {

const std::string Codes = "6901234567892\n";

std::vector<std::string> withValue(const std::string& option, const std::string& value)
{
    if (option == "--dpi")
        return {"check", "doc.svg", option, value};
    if (option == "--start" || option == "--end" || option == "--step") {
        std::vector<std::string> arguments{"sequence", "--prefix", "690123"};
        for (const char* other : {"--start", "--end", "--step"}) {
            arguments.push_back(other);
            arguments.push_back(other == option ? value : "1");
        }
        return arguments;
    }
    return {"svg", "list.txt", option, value};
}

TEST(NumberOptions, EveryOptionRefusesTheSameTexts)
{
    CliRunner cli;
    writeFile(cli.folder() / "list.txt", Codes);
    ASSERT_EQ(cli.shell("\"$KT_CLI\" svg list.txt -o doc.svg"), 0);
    const char* const options[] = {"--start", "--end", "--step", "--magnification",
                                   "--bar-reduction", "--dpi"};
    const struct {
        const char* value;
        const char* error;  // what standard error holds
    } refused[] = {
        {" 100", ""},
        {"100 ", ""},
        {"\t100", ""},
        {"1e-400", "'1e-400' is too small to represent"},
        {"-2.5e-330", "'-2.5e-330' is too small to represent"},
        {"1e400", ""},
        {"0x10", ""},
    };
    for (const char* option : options) {
        for (const auto& c : refused) {
            SCOPED_TRACE(std::string(option) + " '" + c.value + "'");
            const CliRun run = cli.run(withValue(option, c.value));
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
            EXPECT_NE(run.err.find(option), std::string::npos) << run.err;
        }
    }
}

TEST(NumberOptions, MinusZeroIsZero)
{
    CliRunner cli;
    writeFile(cli.folder() / "list.txt", Codes);
    const CliRun reduced = cli.run({"svg", "list.txt", "--bar-reduction", "-0"});
    EXPECT_EQ(reduced.status, 0);
    EXPECT_EQ(reduced.out, cli.run({"svg", "list.txt", "--bar-reduction", "0"}).out);
    EXPECT_EQ(reduced.out.find("-0.000 mm"), std::string::npos);

    const CliRun sequence =
        cli.run({"sequence", "--prefix", "690123", "--start", "-0", "--end", "0.0e5"});
    EXPECT_EQ(sequence.status, 0);
    EXPECT_EQ(sequence.out, "690123000000\n");
    // Zero written small is still zero, not a value too small to represent.
    EXPECT_EQ(cli.run({"svg", "list.txt", "--bar-reduction", "0e-400"}).status, 0);
}

}  // namespace
}  // namespace kt
