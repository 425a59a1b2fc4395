#pragma once
// Whether a command showed the busy cursor for everything it did and took it away at the end.

#include <gtest/gtest.h>

#include "fake_toolkit.h"

namespace kt {

inline testing::AssertionResult busyThroughout(const FakeToolkit& ui)
{
    if (ui.busyBegins == 0)
        return testing::AssertionFailure() << "the busy cursor was never shown";
    if (ui.busyDepth != 0)
        return testing::AssertionFailure() << "the busy cursor stayed, depth " << ui.busyDepth;
    for (std::size_t i = 0; i < ui.log.size(); ++i) {
        if (ui.busyDepthAtLog[i] < 1)
            return testing::AssertionFailure() << "'" << ui.log[i] << "' ran without it";
    }
    return testing::AssertionSuccess();
}

}  // namespace kt
