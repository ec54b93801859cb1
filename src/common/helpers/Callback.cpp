/*
 * Wraps one ScheduledFunction per callback, created at the first start and reused by later ones.
 * The instance methods forward to it, while the class-wide ones work through the kind that all
 * callbacks share and its registry.
 */
#include "common/helpers/Callback.h"

#include <utility>

#include "common/Log.h"
#include "common/helpers/ScheduledFunction.h"

namespace {

// Every constructor touches the kind, so its registry is built before any
// owner of a callback and therefore outlives them all at exit.
const ScheduledFunction::Kind& kind() {
    // Must come before `k`, which is constructed with it; statics are destroyed in reverse order,
    // so the registry also goes last.
    static ScheduledFunction::Registry registry;
    static const ScheduledFunction::Kind k{"callback", ScheduledFunction::Runs::Once, registry};
    return k;
}

}  // namespace

// Touches the kind so that its registry is built before the callback.
Callback::Callback() {
    kind();
}

Callback::~Callback() {
    if (state_) {
        // Held in a local so that whatever stop() hands back is destroyed only after stop() has
        // returned.
        auto released = state_->stop();
    }
}

ScheduledFunction& Callback::state() {
    if (!state_) state_ = std::make_shared<ScheduledFunction>(kind());
    return *state_;
}

std::shared_ptr<Callback> Callback::create() {
    return std::make_shared<Callback>();
}

void Callback::start(float delay, Function fn, std::source_location where) {
    // Called for its side effect: state_ is null until the first start and is passed on below.
    state();
    ScheduledFunction::start(state_, delay, std::make_shared<const Function>(std::move(fn)), StartRecord::from(where),
                             true);
}

void Callback::start_global(float delay, Function fn, std::source_location where) {
    state();
    // The closing false, against true in start(), is what keeps this start out of the registry.
    ScheduledFunction::start(state_, delay, std::make_shared<const Function>(std::move(fn)), StartRecord::from(where),
                             false);
}

void Callback::cancel() {
    if (state_) {
        auto released = state_->stop();
    }
}

std::optional<std::uint64_t> Callback::scheduler_id() const {
    // A callback that was never started has no state and reports no id, so isIdle() is true for
    // it.
    return state_ ? state_->id() : std::nullopt;
}

bool Callback::isRegistered() const {
    return state_ && state_->isRegistered();
}

std::vector<Callback::RunningInfo> Callback::running() {
    return ScheduledFunction::running(kind());
}

std::size_t Callback::runningCount() {
    return kind().registry.size();
}

void Callback::print_running() {
    ScheduledFunction::printRunning(kind(), "running callbacks:");
}

void Callback::cancel_all() {
    Log::print("cancel all callback");
    // Listed before stopAll, while the entries are still registered.
    print_running();
    ScheduledFunction::stopAll(kind());
}

void Callback::onAppQuit() {
    Log::print("callback.onAppQuit");
    cancel_all();
}
