// The one core of timer and callback: a function handed to the engine's frame
// scheduler, its schedule entry and id, where it was started, and its place in
// the class-wide registry of its kind. A timer runs its function repeatedly, a
// callback once; Timer and Callback each keep one of these states and add
// only what is their own (the delayed start of a timer).
//
// The state is shared: the schedule entry holds it weakly and locks it for
// the length of a call, so a function that stops, restarts or destroys its
// own owner finishes on a live state, and a stopped or destroyed owner is
// never called again. Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/helpers/RunningRegistry.h"
#include "common/helpers/StartRecord.h"
#include "engine/base/Scheduler.h"

class ScheduledFunction {
public:
    using Function = std::function<void(float dt)>;
    using FunctionPtr = std::shared_ptr<const Function>;
    using Registry = RunningRegistry<ScheduledFunction>;

    enum class Runs { Repeatedly, Once };

    // What sets timers and callbacks apart: the word of their log lines, how
    // often the function runs and the registry of their kind.
    struct Kind {
        const char* name;
        Runs runs;
        Registry& registry;
    };

    explicit ScheduledFunction(const Kind& kind) : kind_(kind) {}
    virtual ~ScheduledFunction() = default;
    ScheduledFunction(const ScheduledFunction&) = delete;
    ScheduledFunction& operator=(const ScheduledFunction&) = delete;

    // Drops the current schedule, then schedules `fn`: every `interval`
    // seconds, or once after it, by the kind. A registered start enters the
    // kind's registry. Without a function it logs and stays idle.
    static void start(const std::shared_ptr<ScheduledFunction>& self, float interval, FunctionPtr fn, StartRecord where,
                      bool registered);

    // Back to idle: the schedule entry removed, out of the registry. The
    // function is handed back so that the caller releases it (its captures
    // may run arbitrary code) only after the bookkeeping is done.
    [[nodiscard]] FunctionPtr stop();

    // Notes where a start came from; false (logged) for an empty function.
    bool accepts(const Function& fn, StartRecord where);
    // Calls the function inside the error guard: a failure is logged with
    // where the function was started, and ends that call only.
    void call(const Function& fn, float dt) const;

    std::optional<std::uint64_t> id() const { return id_; }
    bool isRegistered() const { return kind_.registry.contains(this); }

    // ---- the registry of a kind ----

    // The registered instances in the order they were started.
    static std::vector<RunningStart> running(const Kind& kind);
    // `title`, one line per registered instance ("id", its scheduler id and
    // where it was started), then a line of dashes.
    static void printRunning(const Kind& kind, const char* title);
    // Stops every registered instance.
    static void stopAll(const Kind& kind);

private:
    static void fire(const std::weak_ptr<ScheduledFunction>& weak, float dt, bool registered);

    const Kind& kind_;
    engine::ScheduleHandle handle_;
    std::optional<std::uint64_t> id_;
    // Shared so that a call in progress keeps its function alive when the
    // function stops or restarts its own instance.
    FunctionPtr fn_;
    StartRecord where_;
};
