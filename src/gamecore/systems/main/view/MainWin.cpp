/*
 * Passes construction on to MainPanel and uses one window name both to register the class and to
 * find the open instance.
 */
#include "gamecore/systems/main/view/MainWin.h"

#include <utility>

#include "common/ui/UIManager.h"

MainWin::MainWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param)
    : MainPanel(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {}

Joystick* MainWin::findJoystick() {
    auto window = std::dynamic_pointer_cast<MainWin>(UIManager::instance().find_window(kWindowName));
    // The window owns the joystick, so the returned pointer must not outlive it.
    return window ? window->joystick.get() : nullptr;
}

void MainWin::registerWindow() {
    UIManager::instance().registerWindow<MainWin>(kWindowName, kLayoutPath, WINDOW_TYPE::MAIN);
}
