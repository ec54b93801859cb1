/*
 * Freezes the game while the prompt is active by setting the director's time scale to 0, and puts
 * the earlier scale back afterwards. The window's lifecycle calls drive this, not the buttons,
 * which only hide the window or also ask to leave.
 */
#include "gamecore/systems/common/ui/dialogs/PauseWin.h"

#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/control/FubenSystemCC.h"

PauseWin::PauseWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Text>("Text_title")->setString("游戏暂停");
    requiredWidget<engine::Text>("Text_content")->setString("是否退出副本？");
    requiredWidget<engine::Button>("Button_confirm")->addClickEventListenerEx([](engine::Widget*) {
        UIManager::instance().hide_window(kWindowName);
        FubenSystemCC::instance().reqExitFuben();
    });
    requiredWidget<engine::Button>("Button_cancel")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
}

void PauseWin::active() {
    pause();
}

void PauseWin::unActive() {
    resume();
}

// Resumes here too, for a window destroyed without unActive(); after unActive() the second
// resume() does nothing.
void PauseWin::destroy() {
    resume();
    GUIWindow::destroy();
}

void PauseWin::pause() {
    // A second pause would otherwise save 0 as the previous scale, and resume() would then leave
    // the game frozen.
    if (pausing_) return;
    auto& director = engine::Director::instance();
    previousScale_ = director.getTimeScale();
    director.setTimeScale(0.0f);
    pausing_ = true;
}

void PauseWin::resume() {
    if (!pausing_) return;
    pausing_ = false;
    engine::Director::instance().setTimeScale(previousScale_);
}
