// Clocks of the native layer: wall time, a monotonic clock, the processor-time
// clock of the process and the local calendar. Tests replace the wall,
// monotonic and processor clocks with a virtual clock they advance by hand
// (ScopedFakeClock), so "two minutes later" needs no real waiting.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace native {

// The local calendar breakdown of a moment.
struct DateRecord {
    int year = 0;   // four digits
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
    int hour = 0;   // 0 to 23
    int min = 0;    // 0 to 59
    int sec = 0;    // 0 to 61
    int wday = 0;   // 1 = Sunday
    int yday = 0;   // 1 = 1 January
    bool isdst = false;

    bool operator==(const DateRecord&) const = default;
};

class Clock {
public:
    // Wall clock: seconds since the Unix epoch, with fractions.
    static double now();
    static int64_t nowMillis();

    // Monotonic clock (never goes back; its zero is arbitrary), in seconds.
    static double monotonic();
    static int64_t monotonicMillis();

    // Seconds of processor time used by the process, with fractions.
    static double processorTime();

    // Local-time conversion of a moment in whole seconds since the epoch;
    // nothing when the moment cannot be represented.
    static std::optional<DateRecord> localTime(int64_t epochSeconds);
};

// While it lives, every Clock reading comes from this virtual clock, which
// moves only when advance() is called. Nested fakes end in the
// reverse order of their start and restore the outer one.
class ScopedFakeClock {
public:
    explicit ScopedFakeClock(double wallStart = 1700000000.0, double monotonicStart = 1000.0,
                             double processorStart = 1.0);
    ~ScopedFakeClock();
    ScopedFakeClock(const ScopedFakeClock&) = delete;
    ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;

    // Moves all three clocks forward by `seconds` (never back).
    void advance(double seconds);
    // Sets the wall clock alone, as a user changing the system time would.
    void setWall(double secondsSinceEpoch);

    struct State;  // the virtual clock's readings

private:
    std::unique_ptr<State> state_;
    State* previous_;  // the fake this one hides, restored on destruction
};

}  // namespace native
