// A pipeline of the program's commands, drawn by a real SVG renderer and read back by a real
// barcode reader.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "cli_run.h"
#include "render_tools.h"

namespace kt {
namespace {

std::set<std::string> lines(const std::string& text)
{
    std::set<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        found.insert(line);
    return found;
}

TEST(CliDecode, ASequencePipedIntoSvgScansAsItsCodes)
{
    if (!toolsPresent())
        GTEST_SKIP() << "rsvg-convert or zbarimg missing (scripts/setup installs them)";
    CliRunner cli;
    ASSERT_EQ(cli.shell("\"$KT_CLI\" sequence --prefix 690123 --start 8 --end 13 --step 2 "
                        "| \"$KT_CLI\" svg > document.svg"),
              0);
    ASSERT_EQ(cli.shell("rsvg-convert -b white -z 4 -o page.png document.svg"), 0);
    cli.shell("zbarimg --nodbus --raw -q page.png > codes.txt 2>/dev/null");

    EXPECT_EQ(lines(readFile(cli.folder() / "codes.txt")),
              (std::set<std::string>{"6901230000089", "6901230000102", "6901230000126"}));
}

}  // namespace
}  // namespace kt
