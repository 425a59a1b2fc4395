// File names are the bytes the user gave, UTF-8 or not.

#include <gtest/gtest.h>

#include "cli/file_name.h"
#include "cli_run.h"
#include "window_side.h"

namespace kt {
namespace {

TEST(FileName, ArgumentsKeepTheirBytes)
{
    const QByteArray names[] = {
        "plain.svg",
        "\xE6\x9D\xA1\xE5\xBD\xA2\xE7\xA0\x81.svg",  // UTF-8
        "out\xFF.svg",                               // a byte UTF-8 never holds
        "\xCC\xF5\xC2\xEB.svg",                      // code page 936
        "\xED\xA0\x80.svg",                          // a surrogate written as UTF-8
        "\xC0\xAF and \xE0\x80\xAF.svg",             // overlong forms
        "\xF4\x90\x80\x80 \xF0\x9F\x98\x80",         // past U+10FFFF, then a real emoji
        "cut \xE6\x9D",                              // a character cut short at the end
    };
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(cli::fileNameBytes(cli::argumentFromBytes(name)), name);
    }
    EXPECT_EQ(cli::argumentFromBytes("\xE6\x9D\xA1"), QStringLiteral("条"));
}

TEST(FileName, ANameThatIsNotUtf8IsReadAndWrittenAsGiven)
{
    CliRunner cli;
    const std::string list = "6901234567892\n";
    const std::string listName = "list\xFF.txt";
    writeFile(cli.folder() / listName, list);
    const struct {
        const char* command;
        const char* written;
    } cases[] = {
        {"svg 'list\xFF.txt' -o 'out\xFF.svg'", "out\xFF.svg"},
        {"svg --stacked 'list\xFF.txt' -o '\xCC\xF5.svg'", "\xCC\xF5.svg"},
        {"verify 'list\xFF.txt' > 'verified\xFE.txt'", "verified\xFE.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(cli.shell("\"$KT_CLI\" " + std::string(c.command)), 0);
        EXPECT_TRUE(std::filesystem::exists(cli.folder() / c.written));
    }
    EXPECT_EQ(readFile(cli.folder() / "out\xFF.svg"), windowCopy(list, false));
    EXPECT_EQ(readFile(cli.folder() / "verified\xFE.txt"), list);
    // Read and measured (its grade is check's own business): not refused as unreadable.
    EXPECT_NE(cli.shell("\"$KT_CLI\" check 'out\xFF.svg' > report.txt"), 2);
    EXPECT_NE(readFile(cli.folder() / "report.txt").find("6901234567892"), std::string::npos);
    // Nothing was written under the name a lossy reading would give.
    EXPECT_FALSE(std::filesystem::exists(cli.folder() / "out\xEF\xBF\xBD.svg"));
}

}  // namespace
}  // namespace kt
