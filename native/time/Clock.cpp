/*
 * Answers each clock reading from the innermost virtual clock if one is live, else from the POSIX
 * clocks. g_fake is shared by the Clock readings and the ScopedFakeClock methods, so each of them
 * touches it or the state behind it under g_fakeMutex. Only localTime() ignores the fake, since it
 * converts a moment it is given.
 */
#include "native/time/Clock.h"

#include <time.h>

#include <cmath>
#include <limits>
#include <mutex>

namespace native {

struct ScopedFakeClock::State {
    double wall;
    double monotonic;
    double processor;
};

namespace {

std::mutex g_fakeMutex;
ScopedFakeClock::State* g_fake = nullptr;  // the innermost live fake; its ScopedFakeClock owns it

double readClock(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

int64_t readClockMillis(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace

double Clock::now() {
    {
        std::lock_guard lock(g_fakeMutex);
        if (g_fake) return g_fake->wall;
    }
    return readClock(CLOCK_REALTIME);
}

int64_t Clock::nowMillis() {
    {
        std::lock_guard lock(g_fakeMutex);
        // Floor, not a plain cast, so that times before the epoch round down as the real clock's
        // do: -0.0015 s gives -2, where a cast would give -1.
        if (g_fake) return static_cast<int64_t>(std::floor(g_fake->wall * 1000.0));
    }
    return readClockMillis(CLOCK_REALTIME);
}

double Clock::monotonic() {
    {
        std::lock_guard lock(g_fakeMutex);
        if (g_fake) return g_fake->monotonic;
    }
    return readClock(CLOCK_MONOTONIC);
}

int64_t Clock::monotonicMillis() {
    {
        std::lock_guard lock(g_fakeMutex);
        if (g_fake) return static_cast<int64_t>(std::floor(g_fake->monotonic * 1000.0));
    }
    return readClockMillis(CLOCK_MONOTONIC);
}

double Clock::processorTime() {
    {
        std::lock_guard lock(g_fakeMutex);
        if (g_fake) return g_fake->processor;
    }
    return readClock(CLOCK_PROCESS_CPUTIME_ID);
}

std::optional<DateRecord> Clock::localTime(int64_t epochSeconds) {
    if (epochSeconds < std::numeric_limits<time_t>::min() || epochSeconds > std::numeric_limits<time_t>::max()) {
        return std::nullopt;
    }
    const time_t t = static_cast<time_t>(epochSeconds);
    tm parts{};
    // Null when the year does not fit tm's int.
    if (localtime_r(&t, &parts) == nullptr) return std::nullopt;
    DateRecord d;
    d.year = parts.tm_year + 1900;
    d.month = parts.tm_mon + 1;
    d.day = parts.tm_mday;
    d.hour = parts.tm_hour;
    d.min = parts.tm_min;
    d.sec = parts.tm_sec;
    d.wday = parts.tm_wday + 1;
    d.yday = parts.tm_yday + 1;
    // A negative tm_isdst means unknown and counts as no daylight saving.
    d.isdst = parts.tm_isdst > 0;
    return d;
}

ScopedFakeClock::ScopedFakeClock(double wallStart, double monotonicStart, double processorStart)
    : state_(std::make_unique<State>(State{wallStart, monotonicStart, processorStart})) {
    std::lock_guard lock(g_fakeMutex);
    previous_ = g_fake;
    g_fake = state_.get();
}

ScopedFakeClock::~ScopedFakeClock() {
    // state_ is freed only after this body, when g_fake no longer points to it and no reading
    // under the lock can still use it.
    std::lock_guard lock(g_fakeMutex);
    if (g_fake == state_.get()) g_fake = previous_;
}

void ScopedFakeClock::advance(double seconds) {
    // Written as a negated test so that NaN is refused along with zero and negative steps.
    if (!(seconds > 0.0)) return;
    std::lock_guard lock(g_fakeMutex);
    state_->wall += seconds;
    state_->monotonic += seconds;
    state_->processor += seconds;
}

void ScopedFakeClock::setWall(double secondsSinceEpoch) {
    // The monotonic and processor readings stay, so intervals measured with them are unaffected by
    // the jump.
    std::lock_guard lock(g_fakeMutex);
    state_->wall = secondsSinceEpoch;
}

}  // namespace native
