// The program's sequences against what the window's new-sequence button leaves.

#include <gtest/gtest.h>

#include "cli_run.h"
#include "window_side.h"

namespace kt {
namespace {

struct SequenceCase {
    std::string prefix, start, end, step;
    bool zeroPad;
    bool verify;
};

std::vector<std::string> arguments(const SequenceCase& c)
{
    std::vector<std::string> args = {"sequence", "--prefix", c.prefix, "--start=" + c.start,
                                     "--end=" + c.end, "--step=" + c.step};
    if (!c.zeroPad)
        args.push_back("--no-pad");
    if (c.verify)
        args.push_back("--verify");
    return args;
}

TEST(SequenceCommand, WritesTheLinesTheWindowLeaves)
{
    const SequenceCase cases[] = {
        /* 0*/ {"690123", "1", "3", "1", true, false},
        /* 1*/ {"690123", "1", "3", "1", true, true},
        /* 2*/ {"690123", "1", "3", "1", false, false},
        /* 3*/ {"123456", "1", "10", "3", false, false},
        /* 4*/ {"123456", "1.00000005", "1", "2.9", true, true},
        /* 5*/ {"12345", "-3", "-1", "1", true, true},
        /* 6*/ {"69012", "5", "5", "-1", true, false},
        /* 7*/ {"69012", "1", "5", "-1", true, true},
        /* 8*/ {"条码", "8", "12", "1", true, true},
        /* 9*/ {"A", "-2147483648", "-2147483647", "1", false, false},
        /*10*/ {"6", "2147483646.9", "2147483647", "1e0", false, false},
        /*11*/ {"6", "+.5e1", "6", "1.", false, false},
    };
    CliRunner cli;
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const SequenceCase& c = cases[row];
        const WindowSequence window =
            windowSequence(c.prefix, c.start, c.end, c.step, c.zeroPad, c.verify);
        ASSERT_FALSE(window.refused);
        const CliRun run = cli.run(arguments(c));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, window.list);
    }
    EXPECT_EQ(cli.run({"sequence", "--prefix", "69012345", "--start", "9", "--end", "10",
                       "--verify"}).out,
              "6901234500097\n6901234500103\n");
}

TEST(SequenceCommand, RefusesWhatTheWindowRefuses)
{
    const struct {
        SequenceCase fields;
        std::string error;
    } cases[] = {
        {{"123456", "10", "1", "1", true, false}, "the start is greater than the end"},
        {{"12345678901", "10", "10", "1", true, false},
         "the prefix and a value together are longer than 12 characters"},
        {{"1234567890", "98", "101", "1", true, false},
         "the prefix and a value together are longer than 12 characters"},
        {{"690123", "1", "3", "0.9", true, false}, "the step must not be 0"},
        {{"1", "1", "1000001", "1", true, false}, "a sequence holds at most 1000000 lines"},
        {{"690123", "1", "3", "1", false, true}, "line 1 is shorter than 12 characters"},
        {{"69 0123", "1", "3", "1", true, true}, "line 1 is shorter than 12 characters"},
    };
    CliRunner cli;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const SequenceCase& f = c.fields;
        EXPECT_TRUE(windowSequence(f.prefix, f.start, f.end, f.step, f.zeroPad, f.verify).refused);
        const CliRun run = cli.run(arguments(f));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "korvane-tessaly-cli sequence: " + c.error + "\n");
    }
}

TEST(SequenceCommand, RefusesWhatWouldSilentlyGiveNothingOrWrapAround)
{
    // The window reads these as 0, as values wrapped around, or as a request for no lines.
    const struct {
        SequenceCase fields;
        std::string error;
    } cases[] = {
        /* 0*/ {{"", "1", "3", "1", true, false}, "--prefix must not be empty"},
        /* 1*/ {{"69", "", "3", "1", true, false}, "--start '' is not a number"},
        /* 2*/ {{"69", "1", "3", "", true, false}, "--step '' is not a number"},
        /* 3*/ {{"69", "1", "3", "abc", true, false}, "--step 'abc' is not a number"},
        /* 4*/ {{"69", "1", "12abc", "1", true, false}, "--end '12abc' is not a number"},
        /* 5*/ {{"69", "1", "4294967296", "1", true, false}, "--end '4294967296' is not"},
        /* 6*/ {{"69", "4294967295", "4294967297", "1", true, false}, "--start '4294967295'"},
        /* 7*/ {{"69", "-2147483649", "1", "1", true, false}, "--start '-2147483649'"},
        /* 8*/ {{"69", "2147483648", "2147483648", "1", true, false}, "--start '2147483648'"},
        /* 9*/ {{"69", "1", "3", "1e300", true, false}, "--step '1e300' is not"},
        /*10*/ {{"69", "1", "3", "inf", true, false}, "--step 'inf' is not"},
        /*11*/ {{"69", "1", "3", "0x10", true, false}, "--step '0x10' is not"},
        /*12*/ {{"69", " 1", "3", "1", true, false}, "--start ' 1' is not"},
        // A line break would split every line in two.
        /*13*/ {{"69\n0123", "1", "2", "1", true, false}, "--prefix must not hold a line break"},
        /*14*/ {{"69\r0123", "1", "2", "1", true, false}, "--prefix must not hold a line break"},
        /*15*/ {{"69\t0123", "1", "2", "1", true, false}, "--prefix must not hold a line break"},
        /*16*/ {{"69\x7F" "0123", "1", "2", "1", true, false}, "--prefix must not hold"},
        /*17*/ {{"69\xC2\x85" "0123", "1", "2", "1", true, false}, "--prefix must not hold"},
    };
    CliRunner cli;
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const CliRun run = cli.run(arguments(cases[row].fields));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("korvane-tessaly-cli sequence: " + cases[row].error))
            << run.err;
    }
}

}  // namespace
}  // namespace kt
