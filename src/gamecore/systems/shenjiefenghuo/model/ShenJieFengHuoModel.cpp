/*
 * Keeps the hall's ordered tab list and derives from it the opening position, each tab's dot and
 * the combined HUD dot. Init fills the list; until then lookups find no position, opening returns
 * null and the dot refresh stops early. Dots are recomputed from the tabs' rules, so a contest's
 * new state shows only once UpdateRedPoint runs again.
 */
#include "gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel.h"

#include "common/ui/UIManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "gamecore/systems/shenjiefenghuo/view/ShenJieFengHuoWin.h"

void ShenJieFengHuoModel::InitProtocol() {
    KuaFuLeiTaiModel::instance().InitProtocol();
}

void ShenJieFengHuoModel::Init() {
    // Assigned before the calls below because UpdateRedPoint returns early without a list. The
    // order here fixes the positions passed to the window.
    open_list_ = std::vector<Tab>{
        {ShenJieFengHuoIds::KuaFuJingJi, "跨服竞技", "crossServerJJCWin", {}},
        {ShenJieFengHuoIds::KuaFuLeiTai, "跨服擂台", "KuaFuLeiTaiLayer",
         [] { return KuaFuLeiTaiModel::instance().CheckRedPoint(); }},
    };
    UpdateIconVisible();
    UpdateRedPoint();
}

std::optional<int> ShenJieFengHuoModel::GetActIndex(int id) const {
    if (!open_list_) return std::nullopt;
    for (std::size_t i = 0; i < open_list_->size(); ++i) {
        // Positions are not ids: id 7 at index 0 gives 1, id 1 at index 1 gives 2.
        if ((*open_list_)[i].id == id) return static_cast<int>(i + 1);
    }
    return std::nullopt;
}

std::shared_ptr<GUIWindow> ShenJieFengHuoModel::OpenWin(std::optional<int> id) {
    if (!open_list_) return nullptr;
    int position = 1;
    if (id) {
        const auto at = GetActIndex(*id);
        if (!at) return nullptr;
        position = *at;
    }
    return UIManager::instance().showWindow(kWindowName, position);
}

void ShenJieFengHuoModel::UpdateIconVisible() {
    if (auto hud = MainPanel::find()) hud->updateCrossBtn(GameSysModel::instance().isSysEnabled(SystemIDS::siShenJieFengHuo));
}

void ShenJieFengHuoModel::UpdateRedPoint() {
    if (!open_list_) return;
    std::vector<bool> dots;
    bool any = false;
    for (const auto& tab : *open_list_) {
        // Testing the rule first matters, as calling an empty std::function throws; such a tab
        // still adds false, keeping dots aligned with tabs.
        const bool on = tab.redpoint && tab.redpoint();
        dots.push_back(on);
        any = any || on;
    }
    tab_red_point_t_ = std::move(dots);
    if (auto hall = ShenJieFengHuoWin::find()) hall->UpdateRedPoint();
    MainPanel::setSysNoticeState(MenuSysNames::cross, any);
}

void ShenJieFengHuoModel::updateHallOn(int id) {
    auto hall = ShenJieFengHuoWin::find();
    if (hall && hall->GetCurSelectId() == id) hall->update();
}
