#include "common/helpers/ScheduledFunction.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>
#include <utility>

#include "common/Log.h"
#include "engine/scene/Director.h"

void ScheduledFunction::start(const std::shared_ptr<ScheduledFunction>& self, float interval, FunctionPtr fn,
                              StartRecord where, bool registered) {
    // Released at the end, after the new schedule is in place.
    auto released = self->stop();
    if (!fn || !self->accepts(*fn, where)) return;
    self->fn_ = std::move(fn);
    if (registered) self->kind_.registry.add(self, where);
    engine::ScheduleOptions options;
    options.interval = interval;
    if (self->kind_.runs == Runs::Once) options.repeat = 0;
    std::weak_ptr<ScheduledFunction> weak = self;
    self->handle_ = engine::Director::instance().getScheduler().schedule(
        [weak, registered](float dt) { fire(weak, dt, registered); }, self.get(), std::move(options));
    if (self->handle_.empty()) {
        auto refused = self->stop();
        return;
    }
    self->id_ = self->handle_.id();
}

void ScheduledFunction::fire(const std::weak_ptr<ScheduledFunction>& weak, float dt, bool registered) {
    // The lock keeps the state alive for the whole call, also when the
    // function destroys the instance that owns it.
    auto self = weak.lock();
    if (!self || !self->id_) return;
    const std::uint64_t firing = *self->id_;
    const FunctionPtr fn = self->fn_;
    const bool once = self->kind_.runs == Runs::Once;
    if (once) {
        // One call only: the entry goes before the function runs.
        self->handle_.cancel();
        // Unregistered one-shot starts are idle while their function runs.
        if (!registered) {
            auto released = self->stop();
        }
    }
    if (fn) self->call(*fn, dt);
    // A registered one-shot start that is still the same start is done now;
    // a restart from inside the function made a new id and stays pending, a
    // stop has already cleared everything.
    if (once && registered && self->id_ == firing) {
        auto released = self->stop();
    }
}

ScheduledFunction::FunctionPtr ScheduledFunction::stop() {
    FunctionPtr released = std::exchange(fn_, nullptr);
    if (id_) {
        id_.reset();
        std::exchange(handle_, {}).cancel();
    }
    kind_.registry.remove(this);
    return released;
}

bool ScheduledFunction::accepts(const Function& fn, StartRecord where) {
    where_ = where;
    if (fn) return true;
    Log::logError(fmt::format("{}: start without a function at", kind_.name), where.text());
    return false;
}

void ScheduledFunction::call(const Function& fn, float dt) const {
    auto report = [this](std::string_view what) {
        Log::logError(fmt::format("{} function failed (started at {}):", kind_.name, where_.text()), what);
    };
    try {
        fn(dt);
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("unknown exception");
    }
}

std::vector<RunningStart> ScheduledFunction::running(const Kind& kind) {
    std::vector<RunningStart> out;
    for (const auto& item : kind.registry.snapshot()) out.push_back({item.state->id_.value_or(0), item.where});
    return out;
}

void ScheduledFunction::printRunning(const Kind& kind, const char* title) {
    Log::print(title);
    for (const auto& info : running(kind)) Log::print("id", info.scheduler_id, info.where.text());
    Log::print("---------------");
}

void ScheduledFunction::stopAll(const Kind& kind) {
    // The snapshot keeps every state alive while the walk goes on, so
    // stopping one (which may release functions that own others) is safe.
    for (const auto& item : kind.registry.snapshot()) {
        auto released = item.state->stop();
    }
}
