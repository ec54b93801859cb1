// The reminder before an event's daily start: every 10 s of the game clock,
// while the event's operational record exists and the festival feature is
// open, it counts the whole minutes from the server's time of day to the
// start ("20:00"; the count never crosses midnight). With 1 to 5 minutes
// left it shows its confirm box (OK runs the trip, cancel only closes) and
// stops; at 0 or fewer it stops silently; otherwise it waits. So it comes at
// most once per start.
// Game thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/helpers/Timer.h"

class DailyStartReminder {
public:
    struct Setup {
        int settingId = 0;
        std::string startTime;
        // When given, the start is read from it at every check instead
        // (an event whose configuration row follows its record).
        std::function<std::string()> startTimeNow;
        std::string text;
        std::string title;
        std::function<void()> onOk;
    };
    static constexpr float kInterval = 10.0f;

    void start(Setup setup);
    void stop() { timer_.stop(); }
    bool running() const { return !timer_.isIdle(); }
    // One check, as the timer runs it.
    void check();

    // Hours and minutes from the first run of digits, a colon and a second
    // run of digits; nothing without one.
    static std::optional<int> minuteOfDay(std::string_view text);
    // The confirm box of the setup (also shown on the server's notice).
    static void ask(const Setup& setup);

private:
    Setup setup_;
    Timer timer_;
};
