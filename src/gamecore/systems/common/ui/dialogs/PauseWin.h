// The pause prompt "pauseWin" ("游戏暂停", "是否退出副本？"). While it is shown
// the frame scheduler's time scale is 0, so the game stands still; the scale
// it replaced comes back however the prompt goes away: either button, a
// hide, a close by name or a close-all. The confirm button also asks to
// leave the dungeon.
// Game thread only.
#pragma once

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class PauseWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::pauseWin;
    static constexpr const char* kLayout = "dialogs/pauseWin";

    PauseWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
             std::any param);

    void active() override;
    void unActive() override;
    void destroy() override;

    bool pausing() const { return pausing_; }

private:
    void pause();
    void resume();
    bool pausing_ = false;
    float previousScale_ = 1.0f;
};
