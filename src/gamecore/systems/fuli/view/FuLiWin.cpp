/*
 * Builds the hall's tab menu from a fixed row table and forwards clicks, refreshes and the online
 * tick to one TabPages object. The constructor settles which rows exist, builds the menu and opens
 * tab 1; from then on a menu click shows its page and redraws the dots. Pages are shown by id
 * while dots are set by place in the menu, and the two differ once a row has been removed.
 */
#include "gamecore/systems/fuli/view/FuLiWin.h"

#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Widget.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/fuli/model/shouLingLiBaoModel.h"
#include "gamecore/systems/fuli/view/FuliPages.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "outside/UpdateManager.h"

std::vector<TabPages::Row> FuLiWin::menuRows(bool review, bool offlineOpen) {
    std::vector<TabPages::Row> rows{
        {1, "签到有奖", "SignLayer"},     {2, "在线奖励", "OnlineLayer"}, {3, "等级礼包", "LevelAwardLayer"},
        {4, "7天登录", "SevenDayLayer"},  {5, "离线挂机", "OfflineLayer"}, {6, "激活码兑换", "ActiveLayer"},
        {7, "首领礼包", "ShouLingLayer"},
    };
    // Ids stay with their rows while the places close up: with offline hang-up closed outside the
    // review build the ids are 1, 2, 3, 4, 6, 7, so id 7 stands at place 6.
    std::erase_if(rows, [&](const TabPages::Row& r) { return (r.id == 6 && review) || (r.id == 5 && !offlineOpen); });
    return rows;
}

const TabPageFactory& FuLiWin::pageFactory() {
    // The keys repeat the names in the third field of menuRows, so a renamed page has to change in
    // both. The table is built once, on the first call, and a page is created only when its entry
    // is called.
    static const TabPageFactory factory{
        {"SignLayer", [] { return std::make_unique<SignLayer>(); }},
        {"OnlineLayer", [] { return std::make_unique<OnlineLayer>(); }},
        {"LevelAwardLayer", [] { return std::make_unique<LevelAwardLayer>(); }},
        {"SevenDayLayer", [] { return std::make_unique<SevenDayLayer>(); }},
        {"OfflineLayer", [] { return std::make_unique<OfflineLayer>(); }},
        {"ActiveLayer", [] { return std::make_unique<ActiveLayer>(); }},
        {"ShouLingLayer", [] { return std::make_unique<ShouLingLayer>(); }},
    };
    return factory;
}

FuLiWin::FuLiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    const bool review = UpdateManager::instance().is_ios_shenhe;
    const bool offlineOpen = GameSysModel::instance().isSysEnabled(SystemIDS::siPractice);
    tabs_ = std::make_unique<TabPages>(menuRows(review, offlineOpen), pageFactory());
    auto pageArea = requiredWidget<engine::Widget>("Panel_1");
    auto menuArea = requiredWidget<engine::Widget>("Panel_menu");
    tabs_->build(*menuArea, *pageArea, kMenuHeight, [this](int id) {
        if (id > kLastTabId) return;
        onMenuClick(id);
    });
    // Must come after tabs_ is created, since onMenuClick dereferences it without a check.
    onMenuClick(1);
    auto closeButton = requiredWidget<engine::Widget>("Button_break");
    closeButton->setLocalZOrder(10);
    closeButton->addClickEventListenerEx([this](engine::Widget*) { close(); });
    requiredWidget<engine::Widget>("Button_quiestion")->setVisible(false);
    engineUIHelper::addAreaToWidget(view.get(), closeButton.get(), [this](engine::Widget*) { close(); });
}

void FuLiWin::onMenuClick(int id) {
    tabs_->show(id);
    showRedPoint();
}

void FuLiWin::onSelectFunc(int id) {
    if (id != 1) tabs_->select(id);
}

void FuLiWin::update(bool isFirst) {
    // There may be no current page; the dots are refreshed all the same.
    if (auto* page = tabs_->current()) page->update(isFirst);
    showRedPoint();
}

// A place missing from the flags counts as no dot, so a refresh also clears dots that are no
// longer due. The last place is written again after the loop because the boss gifts keep their red
// state in a model of their own.
void FuLiWin::showRedPoint() {
    const auto flags = FuliModel::instance().checkShowRedPoint();
    const int shown = static_cast<int>(tabs_->items().size());
    for (int place = 1; place <= shown; ++place) {
        const auto it = flags.find(place);
        tabs_->setRedPoint(place, it != flags.end() && it->second);
    }
    if (shown > 0) tabs_->setRedPoint(shown, shouLingLiBaoModel::instance().getShouLingRed());
}

void FuLiWin::showOnlineRedPoint() {
    // Place 2 is fixed because menuRows removes rows only behind it.
    tabs_->setRedPoint(2, true);
}

void FuLiWin::onTick(int seconds) {
    tabs_->forEachPage([seconds](TabPage& page) { page.onTick(seconds); });
}

void FuLiWin::onEnterForeground() {
    FuliModel::instance().requestGetOnlineData();
}

void FuLiWin::close() {
    // The pages go first, while the window is still up; no member is touched after the hide call.
    tabs_->destroyPages();
    UIManager::instance().hide_window(kWindowName);
}
