// Where svg -o writes: through links, into pipes and devices, never over what it cannot finish.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "cli_run.h"
#include "window_side.h"
#include "write_targets.h"

namespace kt {
namespace {

TEST(SvgOutput, EveryKindOfTarget)
{
    WriteTargets places;
    std::string list;
    for (int i = 0; i < 100; ++i)
        list += "6901234567892\n";  // a document larger than the full file system
    const std::string document = windowCopy(list, false);
    const auto listFile = places.folder() / "list.txt";
    const auto errFile = places.folder() / "err.txt";
    writeFile(listFile, list);

    for (const WriteTarget& target : places.targets()) {
        SCOPED_TRACE(target.name);
        const std::string kind = WriteTargets::kindOf(target.path);
        int status = -1;
        const std::string piped = places.write(target, [&] {
            const std::string command = WriteTargets::asNobodyPrefix(target) + "'" + KT_CLI
                                        + "' svg '" + listFile.string()
                                        + "' -o '" + target.path.string() + "' 2> '"
                                        + errFile.string() + "'";
            const int result = std::system(command.c_str());
            status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
        }, false);
        const std::string err = readFile(errFile);
        EXPECT_EQ(WriteTargets::kindOf(target.path), kind == "nothing" ? "file" : kind);
        if (target.reason.empty()) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(err, "");
            // Compared whole but not shown: the document runs to 300 KB.
            if (kind == "pipe")
                EXPECT_TRUE(piped == document) << piped.size() << " bytes";
            else if (kind != "device")
                EXPECT_TRUE(WriteTargets::contentOf(target.content) == document) << target.content;
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_NE(err.find(target.reason), std::string::npos) << err;
            if (kind != "device")
                EXPECT_TRUE(WriteTargets::contentOf(target.content) == target.old) << target.content;
        }
    }
    if (!places.skipped().empty())
        GTEST_SKIP() << "not set up here: " << places.skipped();
}

TEST(SvgOutput, ADashIsStandardOutput)
{
    CliRunner cli;
    const CliRun run = cli.run({"svg", "-o", "-"}, "6901234567892\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, windowCopy("6901234567892\n", false));
    EXPECT_FALSE(std::filesystem::exists(cli.folder() / "-"));
}

}  // namespace
}  // namespace kt
