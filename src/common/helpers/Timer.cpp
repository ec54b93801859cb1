#include "common/helpers/Timer.h"

#include <utility>

#include "common/Log.h"
#include "common/helpers/ScheduledFunction.h"

struct Timer::State : ScheduledFunction {
    using ScheduledFunction::ScheduledFunction;

    // Stops the timer and cancels a pending delayed start.
    [[nodiscard]] FunctionPtr stopAndCancelDelay() {
        if (delayCb) delayCb->cancel();
        return stop();
    }

    // The callback of start_with_delay, made on its first use.
    std::unique_ptr<Callback> delayCb;
};

namespace {

// Every constructor touches the kind, so its registry is built before any
// owner of a timer and therefore outlives them all at exit.
const ScheduledFunction::Kind& kind() {
    static ScheduledFunction::Registry registry;
    static const ScheduledFunction::Kind k{"timer", ScheduledFunction::Runs::Repeatedly, registry};
    return k;
}

}  // namespace

// Touches the kind so that its registry is built before the timer.
Timer::Timer() {
    kind();
}

Timer::~Timer() {
    if (state_) {
        auto released = state_->stopAndCancelDelay();
    }
}

Timer::State& Timer::state() {
    if (!state_) state_ = std::make_shared<State>(kind());
    return *state_;
}

std::shared_ptr<Timer> Timer::create() {
    return std::make_shared<Timer>();
}

void Timer::start(float interval, Function fn, std::source_location where) {
    state();
    if (state_->delayCb) state_->delayCb->cancel();
    ScheduledFunction::start(state_, interval, std::make_shared<const Function>(std::move(fn)),
                             StartRecord::from(where), true);
}

void Timer::start_global(float interval, Function fn, std::source_location where) {
    state();
    if (state_->delayCb) state_->delayCb->cancel();
    ScheduledFunction::start(state_, interval, std::make_shared<const Function>(std::move(fn)),
                             StartRecord::from(where), false);
}

void Timer::start_with_delay(float interval, Function fn, float delay, std::source_location where) {
    auto released = state().stopAndCancelDelay();
    const StartRecord record = StartRecord::from(where);
    if (!state_->accepts(fn, record)) return;
    if (!state_->delayCb) state_->delayCb = std::make_unique<Callback>();
    auto shared = std::make_shared<const Function>(std::move(fn));
    std::weak_ptr<State> weak = state_;
    state_->delayCb->start(
        delay,
        [weak, shared, interval, record](float) {
            auto st = weak.lock();
            if (!st || !st->delayCb) return;
            const auto firing = st->delayCb->scheduler_id();
            st->call(*shared, 0.0f);
            // Stopped, started again or destroyed inside that first call: keep it so.
            if (st->delayCb->scheduler_id() != firing) return;
            ScheduledFunction::start(st, interval, shared, record, true);
        },
        where);
}

void Timer::stop() {
    if (state_) {
        auto released = state_->stopAndCancelDelay();
    }
}

std::optional<std::uint64_t> Timer::scheduler_id() const {
    return state_ ? state_->id() : std::nullopt;
}

bool Timer::isRegistered() const {
    return state_ && state_->isRegistered();
}

const Callback* Timer::delayCb() const {
    return state_ ? state_->delayCb.get() : nullptr;
}

std::vector<Timer::RunningInfo> Timer::running() {
    return ScheduledFunction::running(kind());
}

std::size_t Timer::runningCount() {
    return kind().registry.size();
}

void Timer::print_running() {
    ScheduledFunction::printRunning(kind(), "running timers:");
}

void Timer::stop_all() {
    print_running();
    Log::print("timer stop_all:");
    // A registered timer has no pending delayed start: that start leaves the
    // timer idle until it fires.
    ScheduledFunction::stopAll(kind());
    Log::print("---------------");
}

void Timer::onAppQuit() {
    Log::print("timer.onAppQuit");
    stop_all();
}
