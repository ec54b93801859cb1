#include "gamecore/systems/setting/view/SettingWin.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "outside/DragSlot.h"
#include "outside/GroupButton.h"

SettingWin::SettingWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {}

SettingWin::~SettingWin() = default;

void SettingWin::registerWindow() {
    UIManager::instance().registerWindow<SettingWin>(kWindowName, kLayout, WINDOW_TYPE::NORMAL);
}

void SettingWin::updateWin(const SettingModel::Table& table) {
    info_ = table;
}

void SettingWin::setPlayerNum(int) {}
void SettingWin::createRestoreDan() {}
void SettingWin::initDanData() {}

void SettingWin::unActive() {
    auto& model = SettingModel::instance();
    SettingModel::reqSaveSetting(model.getSettingInfo());
    model.applyToGame();
}

void SettingWin::destroy() {
    GUIWindow::destroy();
}

void SettingWin::dropSlot(int, int) {}
void SettingWin::tapPill(int) {}
void SettingWin::selectTab(int) {}
void SettingWin::tapPrintSwitch() {}
void SettingWin::backToLogin() {}
