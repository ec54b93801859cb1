// The repeating timer: calls a function every so many seconds until stopped.
// Built on the engine's frame scheduler; one thread (the game thread).
//
// Class name: Timer, with `timer` as the alias the rest of the client uses
// (`timer t; t.start(1, fn);`).
//
// Ownership: the owner holds the timer (a value member, or the shared pointer
// of create()). Destroying a timer stops it, so a function never runs after
// its owner has gone. A timer is neither copied nor moved: it keeps its
// address for its whole life, so a function may capture the timer that runs
// it by reference (a count-down that stops its own timer) and can never be
// left pointing at an idle moved-from timer. The class-wide registry
// (`running`) lists every running instance without owning it; stop_all and
// onAppQuit stop them all.
//
// Rules:
// - start(interval, fn) stops the timer first (a pending delayed start
//   included) and schedules fn. The first call comes one interval after the
//   start, never inside start(); each call gets dt, the seconds since the
//   previous call (since the start for the first), never less than the
//   interval; after a long frame one call with the whole dt, no burst.
//   Interval 0 calls at every frame. Times are scaled by the game speed.
// - Starting a running timer replaces its function: the old one is not called
//   again, and the timer is registered once.
// - The function may stop the timer (no further call) or restart it (the new
//   schedule replaces the old), or destroy it with its owner.
// - A function that throws is logged; that call ends and the timer stays
//   scheduled.
// - stop() of an idle timer does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/StartRecord.h"

class Timer {
public:
    using Function = std::function<void(float dt)>;

    using RunningInfo = RunningStart;

    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    Timer(Timer&&) = delete;
    Timer& operator=(Timer&&) = delete;

    // A new idle timer owned by the returned pointer.
    static std::shared_ptr<Timer> create();

    void start(float interval, Function fn, std::source_location where = std::source_location::current());
    // Removes the schedule and unregisters; also cancels a pending delayed start.
    void stop();
    bool isIdle() const { return !scheduler_id().has_value(); }
    // The scheduler entry id while the timer runs; nothing while idle.
    std::optional<std::uint64_t> scheduler_id() const;
    // After `delay` seconds calls fn once (with dt 0), then start(interval, fn).
    // While the delay runs the timer is idle and only its delayCb is pending;
    // stopping or starting the timer cancels it. A fn that stops or restarts
    // the timer in that first call keeps it so.
    void start_with_delay(float interval, Function fn, float delay = 0.0f,
                          std::source_location where = std::source_location::current());
    // Like start() but not registered, so stop_all leaves it alone.
    void start_global(float interval, Function fn, std::source_location where = std::source_location::current());
    bool isRegistered() const;
    // The callback of start_with_delay; nothing before its first use.
    const Callback* delayCb() const;

    // ---- the registry (`running`) ----

    // The registered timers in the order they were started.
    static std::vector<RunningInfo> running();
    static std::size_t runningCount();
    // Logs "running timers:", one line per registered timer ("id", its
    // scheduler id, the source and line of its start), then "---------------".
    static void print_running();
    // Logs the running timers, "timer stop_all:", stops each, "---------------".
    static void stop_all();
    // Logs "timer.onAppQuit", then stop_all().
    static void onAppQuit();

private:
    struct State;
    // Made at the first start and kept from then on for the timer's whole
    // life (most timers of an entity never run, so an idle one costs no
    // allocation).
    std::shared_ptr<State> state_;
    State& state();
};

using timer = Timer;
