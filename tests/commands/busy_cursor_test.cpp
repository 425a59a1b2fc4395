#include <gtest/gtest.h>

#include <functional>

#include "busy_check.h"
#include "commands/separator.h"
#include "commands/sequence.h"
#include "commands/verify.h"
#include "fake_toolkit.h"

namespace kt {
namespace {

struct BusyCase {
    const char* name;
    Text list;
    const char* start;  // the sequence's start; end is 3
    std::function<void(FakeToolkit&)> command;
    std::size_t messages;
};

void fillSequenceFields(FakeToolkit& ui, const char* start)
{
    ui.texts[Control::PrefixEdit] = "690123";
    ui.texts[Control::StartEdit] = start;
    ui.texts[Control::EndEdit] = "3";
    ui.texts[Control::StepEdit] = "1";
    ui.checks[Control::ZeroPadCheck] = true;
    ui.checks[Control::SyncVerifyCheck] = true;
}

TEST(BusyCursor, CoversEveryLongCommandAndEndsWithItOnEveryPath)
{
    const auto verify = [](FakeToolkit& ui) { verifyCodeList(ui); };
    const auto newSequence = [](FakeToolkit& ui) { generateSequence(ui, true); };
    const auto addSequence = [](FakeToolkit& ui) { generateSequence(ui, false); };
    const auto convert = [](FakeToolkit& ui) {
        ui.texts[Control::SourceTextEdit] = "400638133393,690123456789";
        ui.texts[Control::SeparatorEdit] = ",";
        convertSeparators(ui);
    };
    const BusyCase cases[] = {
        {"verify", "400638133393", "1", verify, 0},
        {"verify, short line", "4006", "1", verify, 1},
        {"new sequence", "", "1", newSequence, 0},
        {"new sequence, start above end", "", "10", newSequence, 1},
        {"add sequence", "4006381333931\r\n", "1", addSequence, 0},
        {"add sequence to a short line", "4006", "1", addSequence, 1},
        {"add sequence, empty start", "4006381333931\r\n", "", addSequence, 0},
        {"convert", "", "1", convert, 0},
    };
    for (const BusyCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeToolkit ui;
        ui.texts[Control::CodeListEdit] = c.list;
        fillSequenceFields(ui, c.start);

        c.command(ui);

        EXPECT_TRUE(busyThroughout(ui));
        EXPECT_EQ(ui.messages.size(), c.messages);
    }
}

}  // namespace
}  // namespace kt
