/*
 * Steps a Scheduler by hand with chosen frame times and checks when callbacks run, which dt they
 * get and when they are dropped. Schedules belong to an owner, which is just an address, and
 * pausing, keys and update callbacks all go by it. Within one update() the update callbacks run
 * first, by priority, and the timers after them. Weak pointers to captured state show when a
 * stored function is really freed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Scheduler.h"

namespace {

using engine::kRepeatForever;
using engine::ScheduleHandle;
using engine::ScheduleOptions;
using engine::Scheduler;
using enginetest::LogCapture;

// Sets only the interval and the key and leaves the rest at its defaults, which repeat without
// end. An interval of 0 means one call in each update.
ScheduleOptions every(float interval, std::string key = {}) {
    ScheduleOptions s;
    s.interval = interval;
    s.key = std::move(key);
    return s;
}

class SchedulerTest : public ::testing::Test {
protected:
    void run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) s->update(dt);
    }
    // Held by a shared_ptr so that a test can destroy the scheduler while handles to it remain.
    std::shared_ptr<Scheduler> s = std::make_shared<Scheduler>();
    // Only the addresses of these two serve, as distinct owners. Their values are not read.
    int owner = 0;
    int other = 0;
};

TEST_F(SchedulerTest, OneSecondCallbackFirstFiresOneIntervalAfterStart) {
    std::vector<float> dts;
    s->schedule([&](float dt) { dts.push_back(dt); }, &owner, every(1.0f));
    EXPECT_TRUE(dts.empty());  // never during the scheduling
    run(9, 0.1f);
    EXPECT_TRUE(dts.empty());
    run(1, 0.1f);
    ASSERT_EQ(dts.size(), 1u);
    // The callback gets the whole time since the start, not the last frame's 0.1. It is a sum of
    // ten floats, hence the tolerance.
    EXPECT_NEAR(dts[0], 1.0f, 1e-4);
    run(10, 0.1f);
    EXPECT_EQ(dts.size(), 2u);
}

TEST_F(SchedulerTest, TimeScaleSpeedsCallbacksUp) {
    int calls = 0;
    s->setTimeScale(2.0f);
    s->schedule(
        [&](float dt) {
            ++calls;
            EXPECT_NEAR(dt, 1.0f, 1e-4);  // dt is scaled too
        },
        &owner, every(1.0f));
    // At double speed four frames make 0.8 s, and the fifth completes the interval.
    run(4, 0.1f);
    EXPECT_EQ(calls, 0);
    run(1, 0.1f);
    EXPECT_EQ(calls, 1);
    // A scale of zero freezes the timers: a hundred frames add no time.
    s->setTimeScale(0.0f);
    run(100, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, LongFrameCallsOnceWithTheWholeElapsedTime) {
    std::vector<float> dts;
    s->schedule([&](float dt) { dts.push_back(dt); }, &owner, every(1.0f));
    // Three whole intervals fit into 3.5 s, yet there is one call and no catching up.
    s->update(3.5f);
    ASSERT_EQ(dts.size(), 1u);
    EXPECT_FLOAT_EQ(dts[0], 3.5f);
    // The next interval counts from that call.
    run(9, 0.1f);
    // The 0.5 s beyond the third interval is not carried over. If it were, the second call would
    // already have come within these nine frames.
    EXPECT_EQ(dts.size(), 1u);
    run(1, 0.1f);
    EXPECT_EQ(dts.size(), 2u);
}

TEST_F(SchedulerTest, CallbackAddedDuringAnUpdateWaitsForTheNextUpdate) {
    int inner = 0;
    int innerUpdate = 0;
    bool added = false;
    s->schedule(
        [&](float) {
            // The outer callback runs in each update, so without this guard the second update
            // would schedule the inner ones again.
            if (added) return;
            added = true;
            s->schedule([&](float) { ++inner; }, &other, every(0.0f));
            s->scheduleUpdate([&](float) { ++innerUpdate; }, &other, 0);
        },
        &owner, every(0.0f));
    s->update(0.1f);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(innerUpdate, 0);
    s->update(0.1f);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(innerUpdate, 1);
}

TEST_F(SchedulerTest, OneShotWithZeroDelayRunsAtTheNextUpdateOnly) {
    int calls = 0;
    ScheduleHandle h = s->scheduleOnce([&](float) { ++calls; }, &owner, 0.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(h.isScheduled());
    s->update(0.016f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h.isScheduled());
    run(5, 0.016f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, RepeatCountAndDelay) {
    std::vector<int> calls;
    int frame = 0;
    ScheduleOptions options;
    options.interval = 1.0f;
    options.repeat = 2;  // three calls
    options.delay = 0.5f;
    s->schedule([&](float) { calls.push_back(frame); }, &owner, options);
    // The loop counts in the outer variable because the callback reads it by reference to note the
    // frame of each call.
    for (frame = 1; frame <= 40; ++frame) s->update(0.1f);
    // The first call comes after the delay alone, 0.5 s or frame 5, not after delay plus interval.
    // The two repeats follow ten frames apart, and the frames up to 40 show that there is no
    // fourth call.
    EXPECT_EQ(calls, (std::vector<int>{5, 15, 25}));
    EXPECT_EQ(s->scheduledCount(), 0u);
}

TEST_F(SchedulerTest, CancellingReleasesTheCapturedFunctionAtOnce) {
    auto state = std::make_shared<int>(0);
    std::weak_ptr<int> watch = state;
    ScheduleHandle h = s->schedule([state](float) { ++*state; }, &owner, every(0.0f));
    // From here on the copy inside the scheduled function is the only owner, so watch expires
    // exactly when that function is destroyed.
    state.reset();
    EXPECT_FALSE(watch.expired());
    // cancel() reports whether it ended anything, so the second call returns false.
    EXPECT_TRUE(h.cancel());
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(h.cancel());
    EXPECT_FALSE(h.isScheduled());
}

TEST_F(SchedulerTest, CancellingFromInsideReleasesWhenTheCallReturns) {
    auto state = std::make_shared<int>(0);
    std::weak_ptr<int> watch = state;
    ScheduleHandle h;
    bool aliveInside = false;
    h = s->schedule(
        [state, &h, &aliveInside, watch](float) {
            h.cancel();
            // Reads captures after the cancel. The scheduler has to keep the function until it
            // returns, or this line would use a destroyed closure.
            aliveInside = !watch.expired();
        },
        &owner, every(0.0f));
    state.reset();
    s->update(0.1f);
    EXPECT_TRUE(aliveInside);
    EXPECT_TRUE(watch.expired());
}

TEST_F(SchedulerTest, FinishedOneShotReleasesItsFunctionAndMayRescheduleItsKey) {
    auto state = std::make_shared<int>(0);
    std::weak_ptr<int> watch = state;
    int calls = 0;
    s->scheduleOnce([state, &calls](float) { ++calls; }, &owner, 0.1f, "k");
    state.reset();
    s->update(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watch.expired());

    // During its last call the schedule already counts as finished.
    int again = 0;
    // fn is captured by reference because it passes itself on. A copy would be taken before fn has
    // been initialised.
    std::function<void(float)> fn = [&](float) {
        ++again;
        EXPECT_FALSE(s->isScheduled("k", &owner));
        // A schedule made during an update waits for the next one, so the calls fall in updates 1,
        // 2 and 3. The last two updates show that the chain has ended.
        if (again < 3) s->scheduleOnce(fn, &owner, 0.0f, "k");
    };
    s->scheduleOnce(fn, &owner, 0.0f, "k");
    run(5, 0.1f);
    EXPECT_EQ(again, 3);
    EXPECT_FALSE(s->isScheduled("k", &owner));
}

TEST_F(SchedulerTest, SameKeyReplacesAndOwnersAreSeparate) {
    std::vector<std::string> calls;
    s->schedule([&](float) { calls.push_back("first"); }, &owner, every(0.0f, "tick"));
    // Replaces the schedule above, as key and owner both match. The next one has the same key but
    // another owner, so it stands beside it.
    s->schedule([&](float) { calls.push_back("second"); }, &owner, every(0.0f, "tick"));
    s->schedule([&](float) { calls.push_back("other"); }, &other, every(0.0f, "tick"));
    s->update(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "other"}));
    EXPECT_TRUE(s->unschedule("tick", &owner));
    EXPECT_FALSE(s->isScheduled("tick", &owner));
    EXPECT_TRUE(s->isScheduled("tick", &other));
}

TEST_F(SchedulerTest, PausedOwnerNeitherRunsNorAdvances) {
    int calls = 0;
    s->schedule([&](float) { ++calls; }, &owner, every(1.0f));
    run(5, 0.1f);
    // Half of the interval has passed. Had the 50 paused frames counted, 5 s in all, the timer
    // would have fired long before the resume.
    s->pauseTarget(&owner);
    int later = 0;
    s->schedule([&](float) { ++later; }, &owner, every(0.0f));  // joins the paused owner
    run(50, 0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(later, 0);
    s->resumeTarget(&owner);
    run(5, 0.1f);  // 0.5 + 0.5 s
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(later, 5);
}

TEST_F(SchedulerTest, UnscheduleAllForTargetDropsEverythingAndThePauseState) {
    int calls = 0;
    s->schedule([&](float) { ++calls; }, &owner, every(0.0f, "a"));
    s->schedule([&](float) { ++calls; }, &owner, every(0.0f, "b"));
    s->scheduleUpdate([&](float) { ++calls; }, &owner, 0);
    s->pauseTarget(&owner);
    s->unscheduleAllForTarget(&owner);
    EXPECT_FALSE(s->isTargetPaused(&owner));
    EXPECT_FALSE(s->hasUpdate(&owner));
    EXPECT_EQ(s->scheduledCount(), 0u);
    // If the pause had outlived the unscheduling, this new schedule would join a paused owner and
    // calls would stay 0.
    s->schedule([&](float) { ++calls; }, &owner, every(0.0f));
    s->update(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimers) {
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0, d = 0;
    // Scheduled first and still called last, since timers wait until the update callbacks are
    // through. Equal priorities keep the order in which they were added, as the two with 5 show.
    s->schedule([&](float) { calls.push_back("timer"); }, &d, every(0.0f));
    s->scheduleUpdate([&](float) { calls.push_back("p5"); }, &a, 5);
    s->scheduleUpdate([&](float) { calls.push_back("p-1"); }, &b, -1);
    s->scheduleUpdate([&](float) { calls.push_back("p5 later"); }, &c, 5);
    s->scheduleUpdate([&](float) { calls.push_back("p0"); }, &owner, 0);
    s->update(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"p-1", "p0", "p5", "p5 later", "timer"}));
    // A second update callback of one owner replaces the first.
    calls.clear();
    s->scheduleUpdate([&](float) { calls.push_back("p0 replaced"); }, &owner, 0);
    s->update(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"p-1", "p0 replaced", "p5", "p5 later", "timer"}));
}

TEST_F(SchedulerTest, FailingCallbackIsLoggedAndKeepsItsSchedule) {
    LogCapture log;
    int calls = 0;
    s->schedule(
        [&](float) {
            // Counts before throwing, so failed calls are included. Three calls in three frames
            // mean that the exception neither left update() nor ended the schedule.
            ++calls;
            throw std::runtime_error("boom");
        },
        &owner, every(0.0f, "bad"));
    run(3, 0.1f);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(log.hasError("boom"));
}

TEST_F(SchedulerTest, LifelineDropsTheCallbackOfAnObjectThatIsGone) {
    auto object = std::make_shared<int>(0);
    int calls = 0;
    ScheduleOptions options = every(0.0f);
    // The lifeline watches the object without owning it: the reset below really destroys it, and
    // the next update drops the entry instead of calling it.
    options.lifeline = object;
    ScheduleHandle h = s->schedule([&](float) { ++calls; }, object.get(), options);
    s->update(0.1f);
    object.reset();
    s->update(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h.isScheduled());
}

// The fetch-ahead hook reads its owner: it runs for owners that live, two
// entries and one entry before their call, and never for one whose lifeline
// went in the walk (a callback earlier in the same update dropped it).
std::vector<std::pair<int, int>>& fetchesSeen() {
    // The hook captures nothing, so it cannot reach a test's locals and records here. The list
    // lasts as long as the program, hence the clear at the start of the test.
    static std::vector<std::pair<int, int>> seen;
    return seen;
}

TEST_F(SchedulerTest, FetchAheadRunsOnlyForOwnersThatLive) {
    fetchesSeen().clear();
    std::vector<std::shared_ptr<int>> objects;
    for (int i = 1; i <= 4; ++i) objects.push_back(std::make_shared<int>(i));
    std::vector<int> called;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        ScheduleOptions options = every(0.0f);
        options.lifeline = objects[i];
        // Reads through the owner pointer, so running it for a destroyed owner would touch freed
        // memory. Step 0 comes two entries ahead of the call and step 1 one entry ahead.
        options.fetchAhead = [](const void* owner, int step) {
            fetchesSeen().emplace_back(*static_cast<const int*>(owner), step);
        };
        // Copied into the callback by value, because this local is gone by the time the update
        // runs.
        const int number = *objects[i];
        s->schedule(
            [&, number](float) {
                called.push_back(number);
                // The first entry's call destroys owner 3 after its step 0 fetch and before its
                // step 1 fetch. From then on it is neither fetched nor called, which leaves 1, 2
                // and 4.
                if (number == 1) objects[2].reset();
            },
            objects[i].get(), options);
    }
    s->update(0.1f);
    EXPECT_EQ(called, (std::vector<int>{1, 2, 4}));
    const auto& seen = fetchesSeen();
    const auto asked = [&](int number, int step) {
        return std::count(seen.begin(), seen.end(), std::make_pair(number, step));
    };
    // The second entry is the next one at the start: step 1 only.
    EXPECT_EQ(asked(2, 1), 1);
    EXPECT_EQ(asked(4, 0), 1);
    EXPECT_EQ(asked(4, 1), 1);
    // Owner 3 was asked for at step 0 while it lived; at step 1 it had gone.
    EXPECT_EQ(asked(3, 0), 1);
    EXPECT_EQ(asked(3, 1), 0);
}

TEST_F(SchedulerTest, HandlesOutliveTheirScheduler) {
    ScheduleHandle h = s->schedule([](float) {}, &owner, every(1.0f));
    // The handle must notice that its scheduler is gone and answer false, without keeping it alive
    // or reaching into it.
    s.reset();
    EXPECT_FALSE(h.isScheduled());
    EXPECT_FALSE(h.cancel());
    EXPECT_TRUE(ScheduleHandle{}.empty());
}

TEST_F(SchedulerTest, EmptyFunctionIsRefused) {
    LogCapture log;
    // An empty function is turned away at scheduling, with one logged error and an empty handle,
    // instead of failing later in each update.
    EXPECT_TRUE(s->schedule({}, &owner, every(1.0f)).empty());
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
