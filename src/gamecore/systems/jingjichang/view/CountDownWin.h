// The generic count-down "countDownWin": counts a remaining time down to
// zero as minutes and seconds on the game clock and closes itself at the
// end; opened with a true parameter it first runs the arena's 3-2-1 of big
// digits. Every caller goes through JingjichangModel::ShowCountdown and
// HideCountdown. At its end inside the cross-server arena's fight the hero
// asks to leave the dungeon; elsewhere the end only closes the window.
// Game thread only.
#pragma once

#include <any>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/jingjichang/view/DuelCounts.h"

class Timer;
namespace engine {
class Text;
class Widget;
}  // namespace engine

class CountDownWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::countDownWin;
    static constexpr const char* kLayoutPath = "csd/common/countDownWin";

    CountDownWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    static std::shared_ptr<CountDownWin> find();

    // Shows the time panel and counts from `seconds`; a count already
    // running keeps its remainder (only the panels and the start are reset).
    void ShowUpdateTimeValue(double seconds);
    // The pre-fight count of big digits, then the time count from the duel's length.
    void startDownCountTimer();
    void updateTimeValue();
    void updateTimeEnd();
    void destroy() override;

    bool counting() const;
    double startTime() const { return startTime_; }
    const std::string& timeText() const;

private:
    std::shared_ptr<engine::Widget> timePanel_;
    std::shared_ptr<engine::Widget> countPanel_;
    std::shared_ptr<engine::Text> timeLabel_;
    Timer* timer_ = nullptr;
    ClockCount clock_;
    double startTime_ = 0.0;
    int digit_ = 0;
    bool timeCounting_ = false;
};
