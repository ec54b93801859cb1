// The roulette of the lottery draws: a repeating tick on the game clock
// that marks a position drawn uniformly from a range at every tick, adds up
// the seconds the ticks report, and ends on the first tick at which the sum
// passes a time limit or after a given number of marks. The positions come
// from one random source for the whole client, which tests replace.
// Whether stopping a roulette early still sends its draw is the caller's
// business: stop() only ends the ticks.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "common/helpers/Timer.h"

class DrawRoulette {
public:
    // A whole number drawn uniformly from [low, high].
    using RandomSource = std::function<int(int low, int high)>;

    struct Rule {
        float tick = 0.2f;
        // Ends on the first tick at which the summed time exceeds it.
        std::optional<float> timeLimit;
        // Ends after this many marks.
        std::optional<int> markLimit;
        int low = 1, high = 14;
    };
    using OnMark = std::function<void(int position)>;
    using OnEnd = std::function<void()>;

    // Marks at each tick (before the end test), then runs onEnd once at the end.
    void start(const Rule& rule, OnMark onMark, OnEnd onEnd);
    void stop();
    bool running() const { return timer_ && !timer_->isIdle(); }
    float elapsed() const { return elapsed_; }
    int marks() const { return marks_; }

    // The client's random source; setRandomSource({}) goes back to the default.
    static int draw(int low, int high);
    static void setRandomSource(RandomSource source);

private:
    std::shared_ptr<Timer> timer_;
    float elapsed_ = 0;
    int marks_ = 0;
};
