/*
 * Draws a random mark on each timer tick and passes it to the caller until a time or mark limit is
 * reached, or until stop() ends the run without calling onEnd.
 */
#include "gamecore/systems/act_reward_display/model/DrawRoulette.h"

#include <random>
#include <utility>

namespace {

DrawRoulette::RandomSource& source() {
    static DrawRoulette::RandomSource s;
    return s;
}

}  // namespace

int DrawRoulette::draw(int low, int high) {
    // std::uniform_int_distribution needs low <= high, so a reversed range returns low.
    if (high < low) return low;
    if (source()) return source()(low, high);
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(low, high)(engine);
}

void DrawRoulette::setRandomSource(RandomSource s) { source() = std::move(s); }

void DrawRoulette::start(const Rule& rule, OnMark onMark, OnEnd onEnd) {
    stop();
    if (!timer_) timer_ = Timer::create();
    elapsed_ = 0;
    marks_ = 0;
    timer_->start(rule.tick, [this, rule, onMark = std::move(onMark), onEnd = std::move(onEnd)](float dt) {
        elapsed_ += dt;
        ++marks_;
        if (onMark) onMark(draw(rule.low, rule.high));
        // Limits are tested after the mark is delivered: a markLimit of 3 gives three marks, then
        // onEnd. With neither limit set, only stop() ends the run.
        const bool timeUp = rule.timeLimit && elapsed_ > *rule.timeLimit;
        const bool marksUp = rule.markLimit && marks_ >= *rule.markLimit;
        if (!timeUp && !marksUp) return;
        timer_->stop();
        if (onEnd) onEnd();
    });
}

void DrawRoulette::stop() {
    if (timer_) timer_->stop();
}
