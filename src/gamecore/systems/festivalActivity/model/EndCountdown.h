// The countdown of an operational event's window to the end of its record:
// on the caller's timer, every second the elapsed time the timer reports
// comes off the seconds left, the days are counted again from the server
// clock, and the text reads days, "天" and the rest of the day as hh:mm:ss
// ("2天05:00:00"); at 0 or below the timer stops and `onEnd` runs. With
// `showAtOnce` the first text shows at the start, else at the first tick.
// Game thread only.
#pragma once

#include <functional>
#include <string>

class Timer;

namespace endcountdown {

using Show = std::function<void(const std::string& text)>;

// The text of `remaining` seconds with `days` whole days.
std::string text(double remaining, long long days);
// Days to `endTime` from the server clock now, at least 0.
long long daysTo(double endTime);

// Starts the countdown to `endTime` (server seconds) on the timer.
void start(Timer& timer, double endTime, Show show, std::function<void()> onEnd, bool showAtOnce = true);

}  // namespace endcountdown
