// The one-shot callback: calls a function once, after a delay in seconds,
// unless it is cancelled first. Built on the engine's frame scheduler; one
// thread (the game thread).
//
// Class name: Callback, with `callback` as the alias the rest of the client
// uses (`callback cb; cb.start(0.5, fn);`).
//
// Ownership: the owner holds the callback (a value member, or the shared
// pointer of create()). Destroying a callback cancels it, so a function never
// runs after its owner has gone. A callback is neither copied nor moved: it
// keeps its address for its whole life, so its function (or anything else)
// may refer to it by reference or pointer. The class-wide registry
// (`running`) lists every pending instance without owning it; cancel_all and
// onAppQuit cancel them all.
//
// Rules:
// - start(delay, fn) cancels a pending start first, so only the newest
//   function runs; the function gets dt, the seconds since start (scaled by the
//   game speed), never less than the delay. A delay of 0 runs it at the next
//   frame, never inside start().
// - While the function runs the callback is still busy: isIdle() is false and
//   scheduler_id() is the id start() handed out. After the function has
//   returned the callback is idle and no longer registered.
// - Inside its own function the callback may be cancelled (it only becomes
//   idle early), started again (the new start is kept: busy with the new
//   delay, fires once more) or destroyed with its owner.
// - A function that throws is logged; the callback is then idle and
//   unregistered like after a normal return (it never stays busy).
// - cancel() of an idle callback does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <vector>

#include "common/helpers/StartRecord.h"

class ScheduledFunction;

class Callback {
public:
    using Function = std::function<void(float dt)>;

    using RunningInfo = RunningStart;

    Callback();
    ~Callback();
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;
    Callback(Callback&&) = delete;
    Callback& operator=(Callback&&) = delete;

    // A new idle callback owned by the returned pointer.
    static std::shared_ptr<Callback> create();

    void start(float delay, Function fn, std::source_location where = std::source_location::current());
    void cancel();
    bool isIdle() const { return !scheduler_id().has_value(); }
    // The scheduler entry id from start() until the function has returned or
    // the callback was cancelled; nothing while idle.
    std::optional<std::uint64_t> scheduler_id() const;
    // Like start() but not registered (cancel_all leaves it alone), and
    // scheduler_id() is cleared just before the function runs.
    void start_global(float delay, Function fn, std::source_location where = std::source_location::current());
    bool isRegistered() const;

    // ---- the registry (`running`) ----

    // The registered callbacks in the order they were started.
    static std::vector<RunningInfo> running();
    static std::size_t runningCount();
    // Logs "running callbacks:", one line per registered callback ("id", its
    // scheduler id, the source and line of its start), then a line of dashes.
    static void print_running();
    // Logs "cancel all callback" and the running callbacks, then cancels each.
    static void cancel_all();
    // Logs "callback.onAppQuit", then cancel_all().
    static void onAppQuit();

private:
    // Made at the first start and kept from then on for the callback's whole
    // life (most callbacks of an entity never run, so an idle one costs no
    // allocation).
    std::shared_ptr<ScheduledFunction> state_;
    ScheduledFunction& state();
};

using callback = Callback;
