/*
 * Keeps the red flags and passes server messages on to the window if it is open; a line's state is
 * not stored here, so without a window it is dropped.
 */
#include "gamecore/systems/shenluo/model/ShenLuoModel.h"

#include "common/ui/UIManager.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/shenluo/view/ShenLuoWin.h"

void ShenLuoModel::fini() {
    menuCb_.cancel();
    s_ = State{};
}

bool ShenLuoModel::checkNotice() const {
    for (const auto& [id, on] : s_.red) {
        if (on) return true;
    }
    return false;
}

bool ShenLuoModel::checkNoticeBySysId(int sysId) const {
    auto it = s_.red.find(sysId);
    // A line that was never pushed counts as unflagged, and find adds no entry for it.
    return it != s_.red.end() && it->second;
}

void ShenLuoModel::updateMenRed() {
    if (!menuCb_.isIdle()) return;
    // The flags are read when the callback fires, so changes made during the wait are included.
    menuCb_.start(kMenuDelay, [](float) {
        MenuItemWin::setSysNoticeState(MenuSysNames::upStepWin, instance().checkNotice());
    });
}

void ShenLuoModel::enterShenLuoWin(int lineIndex) {
    UIManager::instance().showWindow(kWindowName, std::any(lineIndex));
    // A window that was already open may show another line and is then rebuilt for this one.
    if (auto* win = ShenLuoWin::find(); win && win->currentLine() != lineIndex) win->initView(lineIndex);
}

void ShenLuoModel::updateShenLuoWin(const LineState& state) {
    if (auto* win = ShenLuoWin::find()) win->updateView(state);
}

void ShenLuoModel::endAuto() {
    if (auto* win = ShenLuoWin::find()) win->endAuto();
}

void ShenLuoModel::updateRed() {
    if (auto* win = ShenLuoWin::find()) win->updateRed();
}
