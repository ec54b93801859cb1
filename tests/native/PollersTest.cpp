/*
 * Checks, over two polling rounds, what happens when a running callback removes one poller and
 * adds another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "native/platform/Pollers.h"

namespace {

TEST(Pollers, RemovedDuringPollIsSkippedAndAddedWaitsForNextFrame) {
    std::vector<int> calls;
    int second = 0;
    int added = 0;
    int first = native::addPoller([&] {
        calls.push_back(1);
        // The lambda holds second by reference, so it sees the id assigned after this
        // registration.
        native::removePoller(second);
        if (added == 0) added = native::addPoller([&] { calls.push_back(3); });
    });
    second = native::addPoller([&] { calls.push_back(2); });

    native::pollAll();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    native::pollAll();
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));

    native::removePoller(first);
    native::removePoller(added);
}

}  // namespace
