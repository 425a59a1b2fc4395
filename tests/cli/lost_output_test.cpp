// Output that does not get through is a failure, whichever command wrote it: a full device
// and a standard output that the caller closed.

#include <gtest/gtest.h>

#include "cli_run.h"

namespace kt {
namespace {

const std::string Codes = "6901234567892\n4006381333931\n";

TEST(LostOutput, EveryCommandFailsAndSaysWhy)
{
    CliRunner cli;
    writeFile(cli.folder() / "list.txt", Codes);
    ASSERT_EQ(cli.shell("\"$KT_CLI\" svg list.txt -o doc.svg"), 0);
    const char* const commands[] = {
        "verify list.txt",
        "sequence --prefix 690123 --start 1 --end 3",
        "svg list.txt",
        "svg --stacked -o - list.txt",
        "check doc.svg",
        "check --json doc.svg",
        "--help",
    };
    const struct {
        const char* redirection;
        const char* reason;
    } places[] = {
        {"> /dev/full", "cannot write: No space left on device"},
        {">&-", "cannot write: standard output is closed"},
    };
    for (const char* command : commands) {
        for (const auto& place : places) {
            SCOPED_TRACE(std::string(command) + " " + place.redirection);
            const int status = cli.shell("\"$KT_CLI\" " + std::string(command) + " "
                                         + place.redirection + " 2> stderr");
            EXPECT_EQ(status, 1);
            const std::string err = readFile(cli.folder() / "stderr");
            EXPECT_NE(err.find(place.reason), std::string::npos) << err;
        }
    }
}

// A file the program opens must not take the number of the closed standard output, or the
// output would land in it.
TEST(LostOutput, AClosedStandardOutputLendsItsNumberToNoFile)
{
    CliRunner cli;
    writeFile(cli.folder() / "list.txt", Codes);
    EXPECT_EQ(cli.shell("\"$KT_CLI\" svg < list.txt >&- 2> stderr"), 1);
    EXPECT_EQ(cli.shell("\"$KT_CLI\" verify list.txt >&- 2> stderr"), 1);
    EXPECT_EQ(readFile(cli.folder() / "list.txt"), Codes);
}

}  // namespace
}  // namespace kt
