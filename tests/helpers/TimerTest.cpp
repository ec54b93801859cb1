/*
 * Drives timers with a fixed frame step and checks on which frames their functions run. The
 * fixture counts frames, the timer functions record that count and the elapsed time, and the cases
 * compare the records with frames worked out by hand. The other tests cover lifetime: stopping or
 * destroying a timer from inside its own function, shared ownership, and the quit sequence that
 * empties the static registries. Since those registries are shared by the whole program, each test
 * has to leave them empty, which the base fixture checks at teardown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "native/system/SystemHelpers.h"
#include "tests/helpers/HelpersTest.h"

namespace {

using helperstest::HelpersTest;

// One run of a timer function: the frame on which it came and the elapsed time it was given.
struct Call {
    int frame;
    float dt;
};

class TimerTest : public HelpersTest {
protected:
    // Runs `frames` frames of `dt`, numbering them from 1 across calls.
    void run(int frames, float dt) {
        // The counter goes up before the step, so a function called during the first step sees
        // frame 1. Calls to `run` continue the count, and tests that loop over cases set `frame`
        // back to 0 themselves.
        for (int i = 0; i < frames; ++i) {
            ++frame;
            step(1, dt);
        }
    }
    int frame = 0;
};

// `step` is the length of a frame, `callFrames` the frames on which calls must come, and `dt` the
// elapsed time each of those calls must receive.
struct IntervalCase {
    float interval;
    float step;
    int frames;
    std::vector<int> callFrames;
    float dt;
};

TEST_F(TimerTest, FirstCallComesOneIntervalAfterStartThenEveryInterval) {
    // With 0.5 s and steps of 0.2 s the first call comes at frame 3, after 0.6 s. The next is due
    // 0.5 s after that call, so at frame 6. If the extra 0.1 s were carried over, it would come at
    // frame 5, when 1.0 s have passed.
    const std::vector<IntervalCase> cases = {
        {1.0f, 0.25f, 12, {4, 8, 12}, 1.0f},
        // 0.5 s in steps of 0.2: due at 0.6 s, dt never below the interval.
        {0.5f, 0.2f, 7, {3, 6}, 0.6f},
        // Interval 0: every frame.
        {0.0f, 0.25f, 3, {1, 2, 3}, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("interval " + std::to_string(c.interval));
        frame = 0;
        std::vector<Call> calls;
        timer t;
        t.start(c.interval, [&](float dt) { calls.push_back({frame, dt}); });
        // `start` must only schedule. A function called from inside it could run before its owner
        // has finished setting up.
        EXPECT_TRUE(calls.empty()) << "called inside start";
        EXPECT_FALSE(t.isIdle());
        EXPECT_TRUE(t.isRegistered());
        run(c.frames, c.step);
        ASSERT_EQ(calls.size(), c.callFrames.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].frame, c.callFrames[i]);
            EXPECT_NEAR(calls[i].dt, c.dt, 1e-4);
            // The small allowance covers float rounding when steps are summed. Apart from that, a
            // function may rely on never being given less time than its interval.
            EXPECT_GE(calls[i].dt + 1e-6f, c.interval);
        }
        t.stop();
        EXPECT_TRUE(t.isIdle());
        EXPECT_FALSE(t.isRegistered());
    }
}

TEST_F(TimerTest, RestartReplacesTheFunctionAndBeginsAFreshInterval) {
    std::vector<Call> first;
    std::vector<Call> second;
    timer t;
    t.start(1.0f, [&](float dt) { first.push_back({frame, dt}); });
    const auto firstId = t.scheduler_id();
    run(2, 0.25f);
    // Half of the first interval has passed when the timer is started again. The second function
    // then needs a full second from here, four frames after frame 2, so it runs at frames 6 and 10
    // and the old function never does.
    t.start(1.0f, [&](float dt) { second.push_back({frame, dt}); });
    EXPECT_NE(t.scheduler_id(), firstId);
    EXPECT_EQ(Timer::runningCount(), 1u);
    ASSERT_EQ(Timer::running().size(), 1u);
    // One registry entry with the new id means that the restart replaced the old entry instead of
    // adding to it.
    EXPECT_EQ(Timer::running()[0].scheduler_id, *t.scheduler_id());
    run(10, 0.25f);
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].frame, 6);
    EXPECT_EQ(second[1].frame, 10);
    t.stop();
}

TEST_F(TimerTest, FunctionMayStopOrRestartItsOwnTimer) {
    // Stop at the second call: no third call, idle and unregistered.
    {
        int calls = 0;
        timer t;
        // The function stops the timer that is calling it. Eight more frames follow the second
        // call, so a timer that was rescheduled after the function returned would show up as a
        // higher count.
        t.start(0.25f, [&](float) {
            if (++calls == 2) t.stop();
        });
        run(10, 0.25f);
        EXPECT_EQ(calls, 2);
        EXPECT_TRUE(t.isIdle());
        EXPECT_FALSE(t.isRegistered());
    }
    // Restart with a new interval and function at the first call.
    {
        frame = 0;
        std::vector<int> oldCalls;
        std::vector<int> newCalls;
        timer t;
        t.start(0.25f, [&](float) {
            oldCalls.push_back(frame);
            // Replaces the running function from within itself. The first call comes at frame 1
            // and the new interval is four frames, so the new function runs at frames 5 and 9. It
            // refers to the test's locals, which outlive the function being replaced.
            t.start(1.0f, [&](float) { newCalls.push_back(frame); });
        });
        run(9, 0.25f);
        EXPECT_EQ(oldCalls, std::vector<int>{1});
        EXPECT_EQ(newCalls, (std::vector<int>{5, 9}));
        EXPECT_EQ(Timer::runningCount(), 1u);
        t.stop();
    }
}

TEST_F(TimerTest, ThrowingFunctionEndsThatCallOnlyAndIsLogged) {
    native::ScopedLogCapture log;
    int calls = 0;
    timer t;
    t.start(0.5f, [&](float) {
        ++calls;
        throw std::runtime_error("boom in tick");
    });
    run(6, 0.25f);
    // Six frames of 0.25 s make 1.5 s, so a timer with an interval of 0.5 s calls three times. A
    // count of 1 would mean that the first exception had ended the timer.
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(t.isIdle());
    EXPECT_TRUE(log.contains("boom in tick"));
    // The log has to name the source file as well as the exception's text, so that a failing timer
    // can be traced to the code that started it.
    EXPECT_TRUE(log.contains("TimerTest.cpp"));
    t.stop();
}

// Stands for any object with a timer as a member, where the timer's life ends with the object's.
struct Owner {
    timer t;
    int calls = 0;
};

TEST_F(TimerTest, DestroyingTheOwnerStopsItsTimer) {
    // Dropped between frames.
    {
        auto owner = std::make_unique<Owner>();
        Owner* raw = owner.get();
        // The function holds a raw pointer so that it doesn't keep its owner alive. That is valid
        // only because destroying the owner also stops the timer.
        owner->t.start(0.25f, [raw](float) { ++raw->calls; });
        run(2, 0.25f);
        EXPECT_EQ(raw->calls, 2);
        owner.reset();
        EXPECT_EQ(Timer::runningCount(), 0u);
        run(4, 0.25f);  // would touch freed memory (ASan) if still scheduled
    }
    // Dropped from inside its own function.
    {
        int calls = 0;
        auto owner = std::make_unique<Owner>();
        owner->t.start(0.25f, [&](float) {
            ++calls;
            // Destroys the timer while its function is still running. The function reaches `owner`
            // by reference to the test's local, which outlives the timer, and it touches nothing
            // of the owner afterwards.
            owner.reset();
        });
        run(4, 0.25f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(owner, nullptr);
        EXPECT_EQ(Timer::runningCount(), 0u);
    }
    // A function that holds the last reference to its owner: stopping it
    // releases the owner, timer included, without touching freed memory.
    {
        auto owner = std::make_shared<Owner>();
        std::weak_ptr<Owner> watch = owner;
        // Forms a cycle: the owner holds the timer, the timer its function, and the function the
        // owner. Dropping the outer reference therefore frees nothing, and only the stop below
        // breaks the cycle.
        owner->t.start(0.25f, [keep = owner](float) { ++keep->calls; });
        Owner* raw = owner.get();
        owner.reset();
        EXPECT_FALSE(watch.expired());
        // Called through the raw pointer because no shared one is left outside the function. The
        // owner is destroyed during this call, so `raw` must not be used after it.
        raw->t.stop();
        EXPECT_TRUE(watch.expired());
    }
}

// Timers and callbacks keep their address for their whole life: a function
// may refer to the instance that runs it, and no move can leave that
// reference on an idle moved-from instance.
static_assert(!std::is_copy_constructible_v<Timer> && !std::is_move_constructible_v<Timer> &&
              !std::is_move_assignable_v<Timer>);
// The same rule for `Callback`, which a delayed start uses for its waiting time.
static_assert(!std::is_copy_constructible_v<Callback> && !std::is_move_constructible_v<Callback> &&
              !std::is_move_assignable_v<Callback>);

TEST_F(TimerTest, StoppingAnIdleTimerDoesNothing) {
    timer t;
    t.stop();
    EXPECT_TRUE(t.isIdle());
    EXPECT_EQ(t.scheduler_id(), std::nullopt);
    EXPECT_EQ(Timer::runningCount(), 0u);
}

TEST_F(TimerTest, StartWithDelayCallsOnceAfterTheDelayThenEveryInterval) {
    struct Case {
        float delay;
        int stopAtFrame;  // 0: never
        std::vector<int> callFrames;
    };
    const std::vector<Case> cases = {
        // delay 0.5: first call at frame 2 (dt 0), then every 1 s from there.
        {0.5f, 0, {2, 6, 10}},
        // delay 0 (default): the next frame.
        {0.0f, 0, {1, 5, 9}},
        // Stopped before the delay ends: never called.
        {1.0f, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay));
        frame = 0;
        std::vector<int> calls;
        std::vector<float> dts;
        timer t;
        t.start_with_delay(
            1.0f,
            [&](float dt) {
                calls.push_back(frame);
                dts.push_back(dt);
            },
            c.delay);
        // While the delay runs the timer itself counts as idle, because the wait is carried by a
        // separate callback. Code that asks `isIdle` alone would miss a start that is still
        // pending.
        EXPECT_TRUE(t.isIdle());
        ASSERT_NE(t.delayCb(), nullptr);
        EXPECT_FALSE(t.delayCb()->isIdle());
        for (int i = 0; i < 10; ++i) {
            run(1, 0.25f);
            // In the third case the stop comes at frame 3, one frame before the delay of 1 s would
            // end at frame 4. It must cancel the waiting callback too, or the function would still
            // be called.
            if (frame == c.stopAtFrame) t.stop();
        }
        EXPECT_EQ(calls, c.callFrames);
        // The stopped case has no calls at all, so there is no first value to check. In the other
        // cases the first call gets 0 because it marks the end of the delay and not of an
        // interval.
        if (!dts.empty()) {
            EXPECT_EQ(dts[0], 0.0f);
        }
        t.stop();
        EXPECT_TRUE(t.delayCb()->isIdle());
    }
}

TEST_F(TimerTest, FirstDelayedCallThatStopsTheTimerKeepsItStopped) {
    int calls = 0;
    timer t;
    // The delay ends at frame 1 and the function stops the timer during that first call. The
    // regular interval must not be started afterwards, or the remaining five frames would bring
    // more calls.
    t.start_with_delay(
        0.25f,
        [&](float) {
            ++calls;
            t.stop();
        },
        0.25f);
    run(6, 0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(t.isIdle());
}

TEST_F(TimerTest, StartGlobalIsNotRegisteredAndSurvivesStopAll) {
    int calls = 0;
    timer t;
    t.start_global(0.25f, [&](float) { ++calls; });
    EXPECT_FALSE(t.isIdle());
    EXPECT_FALSE(t.isRegistered());
    // The quit handling leaves this timer running because it was started outside the registry. Its
    // owner has to stop it, as is done below.
    Timer::onAppQuit();
    run(2, 0.25f);
    EXPECT_EQ(calls, 2);
    t.stop();
    run(2, 0.25f);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimerTest, QuitStopsEveryTimerAndCallbackAndEmptiesBothRegistries) {
    int calls = 0;
    // The size is fixed at construction because timers can be neither copied nor moved, so the
    // vector could not grow later.
    std::vector<timer> timers(3);
    for (auto& t : timers) t.start(0.25f, [&](float) { ++calls; });
    timer delayed;
    delayed.start_with_delay(
        0.25f, [&](float) { ++calls; }, 0.5f);
    std::vector<callback> callbacks(2);
    for (auto& cb : callbacks) cb.start(0.5f, [&](float) { ++calls; });
    EXPECT_EQ(Timer::runningCount(), 3u);
    EXPECT_EQ(Callback::runningCount(), 3u);  // two and the delayed start

    // The order of the quit sequence.
    Callback::onAppQuit();
    // By now the delayed start has lost its waiting callback. Were the callbacks left running, one
    // could still start a timer after the timers had been stopped.
    Timer::onAppQuit();

    EXPECT_EQ(Timer::runningCount(), 0u);
    EXPECT_EQ(Callback::runningCount(), 0u);
    for (auto& t : timers) EXPECT_TRUE(t.isIdle());
    for (auto& cb : callbacks) EXPECT_TRUE(cb.isIdle());
    // Two seconds pass, longer than each delay and interval used here, so anything still scheduled
    // would have raised the count.
    run(8, 0.25f);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimerTest, StopAllStopsInstancesWhoseFunctionsOwnOtherTimers) {
    // Stopping the first releases its function, which holds the only
    // reference to the owner of the second: the walk must not touch it after.
    auto owner = std::make_shared<Owner>();
    timer first;
    first.start(0.25f, [keep = owner](float) {});
    owner->t.start(0.25f, [](float) {});
    // From here the function of `first` holds the only reference to the owner, and with it to the
    // second timer.
    owner.reset();
    EXPECT_EQ(Timer::runningCount(), 2u);
    Timer::stop_all();
    EXPECT_EQ(Timer::runningCount(), 0u);
}

TEST_F(TimerTest, PrintRunningListsIdsAndWhereEachStarted) {
    // Switches printing on for this test. The base fixture silences it again at teardown, which
    // the test after this one depends on.
    Log::setPrintToRelease();
    native::ScopedLogCapture log;
    timer t;
    // The timer must be started on the very next line, since that line number is looked for in the
    // output. Nothing may be put between the two.
    const int line = __LINE__ + 1;
    t.start(1.0f, [](float) {});
    Timer::print_running();
    EXPECT_TRUE(log.contains("running timers:"));
    EXPECT_TRUE(log.contains("id " + std::to_string(*t.scheduler_id()) + " "));
    EXPECT_TRUE(log.contains("TimerTest.cpp:" + std::to_string(line)));
    EXPECT_TRUE(log.contains("---------------"));
    log.clear();
    Timer::onAppQuit();
    for (const char* expected : {"timer.onAppQuit", "running timers:", "timer stop_all:"}) {
        EXPECT_TRUE(log.contains(expected)) << expected;
    }
}

TEST_F(TimerTest, PrintsStaySilentUntilPrintIsSwitchedOn) {
    native::ScopedLogCapture log;
    timer t;
    t.start(1.0f, [](float) {});
    Timer::onAppQuit();
    // The quit handling still stops the timer here. Only its messages are held back, because
    // printing was not switched on.
    EXPECT_FALSE(log.contains("timer.onAppQuit"));
}

}  // namespace
