#include "common/helpers/Callback.h"

#include <exception>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/helpers/RunningRegistry.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

struct Callback::State {
    engine::ScheduleHandle handle;
    std::optional<std::uint64_t> id;
    // Shared so that a call in progress keeps its function alive when the
    // function cancels or restarts its own callback.
    std::shared_ptr<Function> fn;
    StartRecord where;
};

namespace {

using Registry = RunningRegistry<Callback::State>;

// Every constructor touches the registry, so it is built before any owner of
// a callback and therefore outlives them all at exit.
Registry& registry() {
    static Registry r;
    return r;
}

// Back to idle. The function is handed back so that the caller releases it
// (its captures may run arbitrary code) only after the bookkeeping is done.
std::shared_ptr<Callback::Function> cancelState(Callback::State& s) {
    auto released = std::move(s.fn);
    s.fn.reset();
    if (s.id) {
        s.id.reset();
        std::exchange(s.handle, {}).cancel();
    }
    registry().remove(&s);
    return released;
}

void reportFailure(const Callback::State& s, std::string_view what) {
    Log::logError("callback function failed (started at " + s.where.text() + "):", what);
}

void fire(const std::weak_ptr<Callback::State>& weak, float dt, bool global) {
    // The lock keeps the state alive for the whole call, also when the
    // function destroys the callback that owns it.
    auto st = weak.lock();
    if (!st || !st->id) return;
    const std::uint64_t firing = *st->id;
    // One call only: drop the entry before the function runs.
    st->handle.cancel();
    auto fn = st->fn;
    if (global) {
        st->id.reset();
        st->handle = {};
        st->fn.reset();
    }
    if (fn && *fn) {
        try {
            (*fn)(dt);
        } catch (const std::exception& e) {
            reportFailure(*st, e.what());
        } catch (...) {
            reportFailure(*st, "unknown exception");
        }
    }
    // Still the same start: done. A restart from inside the function made a
    // new id and stays pending; a cancel already cleared everything.
    if (!global && st->id == firing) {
        st->id.reset();
        st->handle = {};
        st->fn.reset();
        registry().remove(st.get());
    }
}

}  // namespace

Callback::Callback() {
    registry();
}

Callback::~Callback() {
    if (!state_) return;
    auto keep = std::move(state_);
    auto released = cancelState(*keep);
}

Callback::Callback(Callback&& other) noexcept : state_(std::move(other.state_)) {
    registry();
}

Callback& Callback::operator=(Callback&& other) noexcept {
    if (this == &other) return *this;
    std::shared_ptr<State> old = std::move(state_);
    state_ = std::move(other.state_);
    if (old) {
        auto released = cancelState(*old);
    }
    return *this;
}

std::shared_ptr<Callback> Callback::create() {
    return std::make_shared<Callback>();
}

Callback::State& Callback::state() {
    if (!state_) state_ = std::make_shared<State>();
    return *state_;
}

void Callback::schedule(float delay, Function fn, StartRecord where, bool global) {
    state();
    auto keep = state_;
    auto released = cancelState(*keep);
    keep->where = where;
    if (!fn) {
        Log::logError("callback: start without a function at", where.text());
        return;
    }
    keep->fn = std::make_shared<Function>(std::move(fn));
    if (!global) registry().add(keep, where);
    engine::ScheduleOptions options;
    options.interval = delay;
    options.repeat = 0;
    std::weak_ptr<State> weak = keep;
    keep->handle = engine::Director::instance().getScheduler().schedule(
        [weak, global](float dt) { fire(weak, dt, global); }, keep.get(), std::move(options));
    if (keep->handle.empty()) {
        keep->fn.reset();
        registry().remove(keep.get());
        return;
    }
    keep->id = keep->handle.id();
}

void Callback::start(float delay, Function fn, std::source_location where) {
    schedule(delay, std::move(fn), StartRecord::from(where), false);
}

void Callback::start_global(float delay, Function fn, std::source_location where) {
    schedule(delay, std::move(fn), StartRecord::from(where), true);
}

void Callback::cancel() {
    if (!state_) return;
    auto keep = state_;
    auto released = cancelState(*keep);
}

std::optional<std::uint64_t> Callback::scheduler_id() const {
    if (!state_) return std::nullopt;
    return state_->id;
}

bool Callback::isRegistered() const {
    return state_ && registry().contains(state_.get());
}

std::vector<Callback::RunningInfo> Callback::running() {
    std::vector<RunningInfo> out;
    for (const auto& item : registry().snapshot()) out.push_back({item.state->id.value_or(0), item.where});
    return out;
}

std::size_t Callback::runningCount() {
    return registry().size();
}

void Callback::print_running() {
    Log::print("running callbacks:");
    for (const auto& info : running()) Log::print("id", info.scheduler_id, info.where.text());
    Log::print("---------------");
}

void Callback::cancel_all() {
    Log::print("cancel all callback");
    print_running();
    for (const auto& item : registry().snapshot()) {
        auto released = cancelState(*item.state);
    }
}

void Callback::onAppQuit() {
    Log::print("callback.onAppQuit");
    cancel_all();
}
