// The pieces the count-down window and the duel HUD share: a count on the
// game clock and the big digit of a pre-fight count.
//
// A ClockCount fixes its end on the game clock (GameModel's server time) at
// the start; each tick gives the end minus the clock, so a resync of the
// clock moves the count and the wall clock never enters it. The count is
// over at the first tick after a value of 0 or less was shown (a start of 0
// or less is over at the first tick).
//
// Game thread only.
#pragma once

#include <memory>
#include <optional>

namespace engine {
class Node;
}

class ClockCount {
public:
    // Starts from `seconds` (fractions kept); the value shown first.
    void start(double seconds);
    // One tick: nothing when the count is over, else the remainder to show.
    std::optional<double> tick();
    // The value shown last.
    double shown() const { return shown_; }
    bool startedPositive() const { return startedPositive_; }

private:
    double end_ = 0.0;
    double shown_ = 0.0;
    bool startedPositive_ = false;
};

namespace duelcounts {

// The digit sheet: the ten digits 0 to 9 in a row, 30 x 30 each.
inline constexpr const char* kDigitSheet = "ui/common_/number.png";
inline constexpr int kDigitSize = 30;
inline constexpr float kDigitScale = 3.5f;
inline constexpr float kDigitSeconds = 1.0f;
inline constexpr int kDigitZOrder = 100;
// The name of the digit labels under the window's root.
inline constexpr const char* kDigitName = "countDigit";

// Shows `number` as a big digit at the screen centre over `parent`'s other
// content; it shrinks to a tenth over 1 s, then goes.
void createCountDownAnimate(engine::Node& parent, int number);

}  // namespace duelcounts
