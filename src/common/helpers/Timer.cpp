#include "common/helpers/Timer.h"

#include <exception>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/helpers/RunningRegistry.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

struct Timer::State {
    engine::ScheduleHandle handle;
    std::optional<std::uint64_t> id;
    // Shared so that a call in progress keeps its function alive when the
    // function stops or restarts its own timer.
    std::shared_ptr<Function> fn;
    std::unique_ptr<Callback> delayCb;
    StartRecord where;
};

namespace {

using Registry = RunningRegistry<Timer::State>;

// Every constructor touches the registry, so it is built before any owner of
// a timer and therefore outlives them all at exit.
Registry& registry() {
    static Registry r;
    return r;
}

void reportFailure(const StartRecord& where, std::string_view what) {
    Log::logError("timer function failed (started at " + where.text() + "):", what);
}

template <typename Fn>
void guarded(const StartRecord& where, Fn&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        reportFailure(where, e.what());
    } catch (...) {
        reportFailure(where, "unknown exception");
    }
}

// Back to idle. The function is handed back so that the caller releases it
// (its captures may run arbitrary code) only after the bookkeeping is done.
std::shared_ptr<Timer::Function> stopState(Timer::State& s) {
    if (s.delayCb) s.delayCb->cancel();
    auto released = std::move(s.fn);
    s.fn.reset();
    if (s.id) {
        s.id.reset();
        std::exchange(s.handle, {}).cancel();
    }
    registry().remove(&s);
    return released;
}

void scheduleState(const std::shared_ptr<Timer::State>& s, float interval, std::shared_ptr<Timer::Function> fn,
                   StartRecord where, bool registered) {
    s->where = where;
    if (!fn || !*fn) {
        Log::logError("timer: start without a function at", where.text());
        return;
    }
    s->fn = std::move(fn);
    if (registered) registry().add(s, where);
    engine::ScheduleOptions options;
    options.interval = interval;
    std::weak_ptr<Timer::State> weak = s;
    s->handle = engine::Director::instance().getScheduler().schedule(
        [weak](float dt) {
            auto st = weak.lock();
            if (!st) return;
            auto f = st->fn;
            if (!f) return;
            guarded(st->where, [&] { (*f)(dt); });
        },
        s.get(), std::move(options));
    if (s->handle.empty()) {
        s->fn.reset();
        registry().remove(s.get());
        return;
    }
    s->id = s->handle.id();
}

}  // namespace

Timer::Timer() {
    registry();
}

Timer::~Timer() {
    if (!state_) return;
    auto keep = std::move(state_);
    auto released = stopState(*keep);
}

Timer::Timer(Timer&& other) noexcept : state_(std::move(other.state_)) {
    registry();
}

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this == &other) return *this;
    std::shared_ptr<State> old = std::move(state_);
    state_ = std::move(other.state_);
    if (old) {
        auto released = stopState(*old);
    }
    return *this;
}

std::shared_ptr<Timer> Timer::create() {
    return std::make_shared<Timer>();
}

Timer::State& Timer::state() {
    if (!state_) state_ = std::make_shared<State>();
    return *state_;
}

void Timer::start(float interval, Function fn, std::source_location where) {
    state();
    auto keep = state_;
    auto released = stopState(*keep);
    scheduleState(keep, interval, std::make_shared<Function>(std::move(fn)), StartRecord::from(where), true);
}

void Timer::start_global(float interval, Function fn, std::source_location where) {
    state();
    auto keep = state_;
    auto released = stopState(*keep);
    scheduleState(keep, interval, std::make_shared<Function>(std::move(fn)), StartRecord::from(where), false);
}

void Timer::start_with_delay(float interval, Function fn, float delay, std::source_location where) {
    state();
    auto keep = state_;
    auto released = stopState(*keep);
    const StartRecord record = StartRecord::from(where);
    keep->where = record;
    if (!fn) {
        Log::logError("timer: start without a function at", record.text());
        return;
    }
    if (!keep->delayCb) keep->delayCb = std::make_unique<Callback>();
    auto shared = std::make_shared<Function>(std::move(fn));
    std::weak_ptr<State> weak = keep;
    keep->delayCb->start(
        delay,
        [weak, shared, interval, record](float) {
            auto st = weak.lock();
            if (!st || !st->delayCb) return;
            const auto firing = st->delayCb->scheduler_id();
            guarded(record, [&] { (*shared)(0.0f); });
            // Stopped, started again or destroyed inside that first call: keep it so.
            if (!st->delayCb || st->delayCb->scheduler_id() != firing) return;
            auto previous = stopState(*st);
            scheduleState(st, interval, shared, record, true);
        },
        where);
}

void Timer::stop() {
    if (!state_) return;
    auto keep = state_;
    auto released = stopState(*keep);
}

std::optional<std::uint64_t> Timer::scheduler_id() const {
    if (!state_) return std::nullopt;
    return state_->id;
}

bool Timer::isRegistered() const {
    return state_ && registry().contains(state_.get());
}

const Callback* Timer::delayCb() const {
    return state_ ? state_->delayCb.get() : nullptr;
}

std::vector<Timer::RunningInfo> Timer::running() {
    std::vector<RunningInfo> out;
    for (const auto& item : registry().snapshot()) out.push_back({item.state->id.value_or(0), item.where});
    return out;
}

std::size_t Timer::runningCount() {
    return registry().size();
}

void Timer::print_running() {
    Log::print("running timers:");
    for (const auto& info : running()) Log::print("id", info.scheduler_id, info.where.text());
    Log::print("---------------");
}

void Timer::stop_all() {
    print_running();
    Log::print("timer stop_all:");
    for (const auto& item : registry().snapshot()) {
        auto released = stopState(*item.state);
    }
    Log::print("---------------");
}

void Timer::onAppQuit() {
    Log::print("timer.onAppQuit");
    stop_all();
}
