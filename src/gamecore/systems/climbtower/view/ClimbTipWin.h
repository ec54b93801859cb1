// The tower prompt "climbTipWin": invites the player to the tower when the
// hero's fight value has grown enough for the next floor. It names the next
// floor, counts down from 10 s and closes by itself; its go button opens the
// tower window with the pointer on the floor. The game stays playable under
// it: the background is transparent and lets touches through. Inside a
// dungeon the prompt waits until the hero is back in the field.
// Game thread only.
#pragma once

#include <any>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class Timer;
namespace engine {
class Button;
class Text;
}  // namespace engine

class ClimbTipWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::climbTipWin;
    static constexpr const char* kLayoutPath = "climbtower/climbTipWin";
    // A fixed level, not the tower's open level.
    static constexpr int kMinLevel = 51;
    static constexpr int kCountDownSeconds = 10;

    ClimbTipWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);

    // Shows the prompt when the tower is open and the hero has level 51; in
    // a dungeon it is only marked as due. An open prompt stays as it is.
    static void open();

    // Fills the prompt and starts its count-down.
    void show();
    void destroy() override;

    int secondsLeft() const { return count_; }

private:
    void tick();
    static void closeWithArrowOff();

    std::shared_ptr<engine::Text> floor_;
    std::shared_ptr<engine::Text> countDown_;
    std::shared_ptr<engine::Button> ok_;
    std::shared_ptr<engine::Button> cancel_;
    std::shared_ptr<engine::Button> exit_;
    Timer* timer_ = nullptr;
    int count_ = 0;
};
