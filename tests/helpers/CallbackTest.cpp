/*
 * Drives one-shot callbacks frame by frame and checks when their function runs, what state they
 * report meanwhile and how they end. A start registers the callback, the stepped frames bring it
 * to its delay, and its function gets the time that has passed. Restart, cancel, a thrown
 * exception and destruction, from outside or from within the function, must each leave no stale
 * registration. The running count is shared by all callbacks, so the tests expect it to be back at
 * zero once theirs are gone. Callbacks started globally are the exception: they are not registered
 * and outlive the cancelling at app quit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "native/system/SystemHelpers.h"
#include "tests/helpers/HelpersTest.h"

namespace {

class CallbackTest : public helperstest::HelpersTest {
protected:
    // Steps one frame at a time and counts before the step, so a function called during the n-th
    // step reads n from frame, starting at 1.
    void run(int frames, float dt = 0.25f) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            step(1, dt);
        }
    }
    int frame = 0;
};

TEST_F(CallbackTest, RunsOnceAfterTheDelayAndNeverInsideStart) {
    struct Case {
        float delay;
        int frame;
        float dt;
    };
    // Frames last 0.25 s. A delay of 0.3 is not reached after one frame but after two, and the
    // function gets the whole 0.5 s since the start, not the length of the last frame.
    const std::vector<Case> cases = {
        {1.0f, 4, 1.0f},
        {0.3f, 2, 0.5f},
        // Delay 0: the next frame.
        {0.0f, 1, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay));
        frame = 0;
        std::vector<int> frames;
        std::vector<float> dts;
        callback cb;
        cb.start(c.delay, [&](float dt) {
            frames.push_back(frame);
            dts.push_back(dt);
        });
        EXPECT_TRUE(frames.empty()) << "called inside start";
        EXPECT_FALSE(cb.isIdle());
        EXPECT_TRUE(cb.isRegistered());
        // Eight frames are twice what the longest case needs, so a second call would show up in
        // the list.
        run(8);
        EXPECT_EQ(frames, std::vector<int>{c.frame});
        ASSERT_EQ(dts.size(), 1u);
        EXPECT_NEAR(dts[0], c.dt, 1e-4);
        EXPECT_TRUE(cb.isIdle());
        EXPECT_FALSE(cb.isRegistered());
    }
}

TEST_F(CallbackTest, StartedTwiceRunsOnlyTheSecondAfterTheSecondDelay) {
    std::vector<int> first;
    std::vector<int> second;
    callback cb;
    cb.start(0.5f, [&](float) { first.push_back(frame); });
    run(1);
    // Called on frame 1, before the first delay of 0.5 would end on frame 2. The new second counts
    // from here: four more frames, hence frame 5 below.
    cb.start(1.0f, [&](float) { second.push_back(frame); });
    // The second start takes the place of the first registration and does not add one.
    EXPECT_EQ(Callback::runningCount(), 1u);
    run(8);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<int>{5});
}

TEST_F(CallbackTest, IsBusyWithItsOwnIdInsideItsFunction) {
    callback cb;
    cb.start(0.25f, [&](float) {});
    // Taken before the restart below, to show that each start gets a new id.
    const auto id = cb.scheduler_id();
    ASSERT_TRUE(id.has_value());
    bool sawBusy = false;
    std::optional<std::uint64_t> idInside;
    bool registeredInside = false;
    cb.start(0.25f, [&](float) {
        // The state is only recorded here and checked after the run. During its function the
        // callback still counts as busy and registered under the id of its own start; both end
        // after the function returns.
        sawBusy = !cb.isIdle();
        idInside = cb.scheduler_id();
        registeredInside = cb.isRegistered();
    });
    const auto secondId = cb.scheduler_id();
    EXPECT_NE(secondId, id);
    run(1);
    EXPECT_TRUE(sawBusy);
    EXPECT_EQ(idInside, secondId);
    EXPECT_TRUE(registeredInside);
    EXPECT_TRUE(cb.isIdle());
    EXPECT_FALSE(cb.isRegistered());
}

TEST_F(CallbackTest, ThrowingFunctionIsClearedUnregisteredAndLogged) {
    native::ScopedLogCapture log;
    int calls = 0;
    callback cb;
    cb.start(0.25f, [&](float) {
        ++calls;
        throw std::runtime_error("boom in callback");
    });
    // Four frames would be enough for several calls at this delay; one call means that a throwing
    // function is not tried again.
    run(4);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(cb.isIdle());
    EXPECT_FALSE(cb.isRegistered());
    EXPECT_EQ(Callback::runningCount(), 0u);
    EXPECT_TRUE(log.contains("boom in callback"));
    // It can be started again as usual.
    cb.start(0.25f, [&](float) { ++calls; });
    run(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(CallbackTest, FunctionMayCancelRestartOrDestroyItsOwnCallback) {
    // Cancel inside: only becomes idle early.
    {
        int calls = 0;
        callback cb;
        cb.start(0.25f, [&](float) {
            ++calls;
            // After this cancel the callback is idle at once, not only when the function returns.
            cb.cancel();
            EXPECT_TRUE(cb.isIdle());
        });
        run(4);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(cb.isIdle());
    }
    // Restart inside: the new start is kept and fires once more.
    {
        frame = 0;
        std::vector<int> frames;
        callback cb;
        cb.start(0.25f, [&](float) {
            frames.push_back(frame);
            // The inner start happens on frame 1 and waits 0.5 s, two frames, so it fires on frame
            // 3. The end of the outer function must not clear this new start.
            cb.start(0.5f, [&](float) { frames.push_back(frame); });
        });
        run(1);
        EXPECT_FALSE(cb.isIdle());
        EXPECT_TRUE(cb.isRegistered());
        run(6);
        EXPECT_EQ(frames, (std::vector<int>{1, 3}));
        EXPECT_TRUE(cb.isIdle());
    }
    // Destroyed with its owner inside its own function.
    {
        int calls = 0;
        auto owner = std::make_unique<callback>();
        owner->start(0.25f, [&](float) {
            ++calls;
            // Destroys the callback while its function is running. The reset comes last, so the
            // function uses none of its captures afterwards.
            owner.reset();
        });
        run(3);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Callback::runningCount(), 0u);
    }
}

TEST_F(CallbackTest, DestroyingThePendingCallbackCancelsIt) {
    int calls = 0;
    auto cb = Callback::create();
    cb->start(0.25f, [&](float) { ++calls; });
    cb.reset();
    // The count drops as soon as the callback is destroyed; no frame has to run first.
    EXPECT_EQ(Callback::runningCount(), 0u);
    run(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(CallbackTest, CancelOfAnIdleCallbackDoesNothing) {
    callback cb;
    // Two kinds of idle are covered: never started, and already finished further down.
    cb.cancel();
    EXPECT_TRUE(cb.isIdle());
    cb.start(0.25f, [](float) {});
    run(1);
    cb.cancel();
    EXPECT_TRUE(cb.isIdle());
}

TEST_F(CallbackTest, StartGlobalIsUnregisteredAndIdleWhileItsFunctionRuns) {
    bool idleInside = false;
    int calls = 0;
    callback cb;
    // Unlike start, the callback is busy but not registered, so onAppQuit passes it by and it
    // still runs. It is also idle already inside its own function, where a started one is busy.
    cb.start_global(0.25f, [&](float) {
        ++calls;
        idleInside = cb.isIdle();
    });
    EXPECT_FALSE(cb.isIdle());
    EXPECT_FALSE(cb.isRegistered());
    Callback::onAppQuit();
    run(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(idleInside);
}

TEST_F(CallbackTest, CancelAllLogsAndCancelsEveryRegisteredCallback) {
    Log::setPrintToRelease();
    native::ScopedLogCapture log;
    int calls = 0;
    callback a;
    callback b;
    // The log names the place where a running callback was started. The number is that of the very
    // next line, so nothing may be put between this line and the start of a.
    const int line = __LINE__ + 1;
    a.start(0.5f, [&](float) { ++calls; });
    b.start(1.0f, [&](float) { ++calls; });
    Callback::onAppQuit();
    for (const char* expected : {"callback.onAppQuit", "cancel all callback", "running callbacks:"}) {
        EXPECT_TRUE(log.contains(expected)) << expected;
    }
    EXPECT_TRUE(log.contains("CallbackTest.cpp:" + std::to_string(line)));
    EXPECT_TRUE(a.isIdle());
    EXPECT_TRUE(b.isIdle());
    // Six frames are 1.5 s, past both delays, so a callback that survived the cancelling would
    // have run.
    run(6);
    EXPECT_EQ(calls, 0);
}

}  // namespace
