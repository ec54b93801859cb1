#include "gamecore/systems/main/view/MainWin.h"

#include <utility>

#include "common/ui/UIManager.h"

MainWin::MainWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    MainPanel::open();
    initJoytickPanel();
}

void MainWin::initJoytickPanel() {
    joystick = Joystick::instance().init(seekWidgetByName("Joystic_BG"), seekWidgetByName("JoytickCenter1"),
                                         seekWidgetByName("JoytickCenter2"), seekWidgetByName("direction"));
}

void MainWin::destroy() {
    MainPanel::close();
    GUIWindow::destroy();
}

Joystick* MainWin::findJoystick() {
    auto window = std::dynamic_pointer_cast<MainWin>(UIManager::instance().find_window(kWindowName));
    return window ? window->joystick : nullptr;
}

void MainWin::registerWindow() {
    UIManager::instance().registerWindow<MainWin>(kWindowName, kLayoutPath, WINDOW_TYPE::MAIN);
}
