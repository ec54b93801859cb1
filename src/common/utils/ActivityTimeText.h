// The time texts of the operational events, beside the day countdown
// (Utils::showActivityTime): the end-time form of a time left and the
// calendar dates of server stamps.
#pragma once

#include <functional>
#include <string>

class Timer;

struct ActivityTimeText {
    // The time left until an end: whole days, "天", then the rest of the day
    // as hh:mm:ss ("2天05:00:00"); no less than 0 days, "0天00:00:00" once
    // the end has passed.
    static std::string endTimeText(double remaining);
    // The calendar date of a server stamp as month and day ("1月27日").
    static std::string monthDayText(double t);
    // Two stamps' dates joined by "~" ("1月27日~2月2日").
    static std::string monthDaySpanText(double start, double end);
};

// The day countdown of Utils::showActivityTime whose days in front are asked
// for again at every tick (a page's end read against the advancing server
// clock) rather than worked out once at the start.
struct ActivityCountDown {
    static void start(Timer& timer, std::function<long long()> daysLeft, std::function<void(const std::string&)> onTick,
                      std::function<void()> onEnd = {});
};
