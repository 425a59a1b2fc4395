// The program's verified lists against what the window's verify button leaves.

#include <gtest/gtest.h>

#include "cli_run.h"
#include "window_side.h"

namespace kt {
namespace {

TEST(VerifyCommand, WritesTheListTheWindowLeaves)
{
    const struct {
        std::string input;
        std::string window;  // the same list in the window's box
    } cases[] = {
        {"", ""},
        {"\n", "\n"},
        {"123456789012\n\n1234 5678 9012\n   \n4006381333930",
         "123456789012\n\n1234 5678 9012\n   \n4006381333930"},
        {"条码12345678\n12345678901条\n1234　5678　9012\n",
         "条码12345678\n12345678901条\n1234　5678　9012\n"},
        {"123456789012\r\n400638133393\r590123412345", "123456789012\n400638133393\n590123412345"},
        // The euro sign is one byte in code page 936; it keeps the line break after it.
        {"12345678901€\n400638133393€\n\n", "12345678901€\n400638133393€\n\n"},
        // The 12-byte cut splits 码; what is left of it reads back as "?".
        {"1条码条码条码45\n", "1条码条码条码45\n"},
    };
    CliRunner cli;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const CliRun run = cli.run({"verify"}, c.input);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, windowVerify(c.window));
    }
}

TEST(VerifyCommand, VerifyingTwiceGivesWhatVerifyingOnceGives)
{
    CliRunner cli;
    for (const std::string list : {"1条码条码条码45\n", "12345678901条\n", "12345678901€5\n"}) {
        SCOPED_TRACE(list);
        const CliRun once = cli.run({"verify"}, list);
        EXPECT_EQ(once.status, 0);
        EXPECT_EQ(cli.run({"verify"}, once.out).out, once.out);
    }
    EXPECT_EQ(cli.run({"verify"}, "1条码条码条码45").out, "1条码条码条?9\n");
}

TEST(VerifyCommand, AVeryLongLineCountsByItsStart)
{
    CliRunner cli;
    const std::string tail(300'000, '7');
    CliRun run = cli.run({"verify"}, "6901234567890" + tail + "\n 4006 3813 3393\n" + tail);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "6901234567892\n4006381333931\n7777777777772\n");
    // Spaces fill the start of this one so far that its body lies beyond what is read.
    run = cli.run({"verify"}, "123456789012\n" + std::string(300'000, ' ') + "123456789012\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "korvane-tessaly-cli verify: line 2 has fewer than 12 characters in its "
                       "first 65536 bytes\n");
}

TEST(VerifyCommand, LineEndsOnRequestAndFromAFile)
{
    CliRunner cli;
    writeFile(cli.folder() / "list.txt", "1234 5678 9012\n\n4006381333930\n");
    EXPECT_EQ(cli.run({"verify", "list.txt"}).out, "1234567890128\n\n4006381333931\n");
    EXPECT_EQ(cli.run({"verify", "--crlf", "-"}, "1234 5678 9012\n\n4006381333930\n").out,
              "1234567890128\r\n\r\n4006381333931\r\n");
}

TEST(VerifyCommand, AShortLineWritesNothing)
{
    CliRunner cli;
    const CliRun run = cli.run({"verify"}, "123456789012\n\n1234567890123\n 1234 5678 901\n1\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "korvane-tessaly-cli verify: line 4 is shorter than 12 characters\n");
}

}  // namespace
}  // namespace kt
