// The wall clock in seconds (since 1970, fractional), for rules that count
// real time whatever the frame rate: the auto fight's unattended countdown
// and the dungeon monster search's wait for its answer. Tests set a source
// of their own instead of sleeping; none restores the system clock.
// Game thread only.
#pragma once

#include <functional>

class WallClock {
public:
    WallClock() = delete;

    using Source = std::function<double()>;

    static double now();
    static void setSource(Source source);
};
