/*
 * Lists the best players of past contests and the hero's own place among them. SetSelectTab() asks
 * the model for a list's history, and updateView() rebuilds the rows from what the model has
 * stored. The two are separate steps: choosing a tab restyles the buttons at once, while the rows
 * change only with the next updateView(). Rows are clones of one hidden template widget.
 */
#include "gamecore/systems/shenjiefenghuo/view/LTSHistoryRankWin.h"

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "gamecore/systems/shenjiefenghuo/view/RingListTabs.h"

namespace {

constexpr float kRowGap = 5.0f;

void setText(engine::Node* root, std::string_view name, const std::string& value) {
    if (auto t = engine::seekWidgetByName<engine::Text>(root, name)) t->setString(value);
}

// Gives an empty string when there is no hero or the hero has no name yet; updateView() then looks
// for no match.
std::string heroName() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero && hero->getName() ? *hero->getName() : std::string();
}

}  // namespace

std::shared_ptr<LTSHistoryRankWin> LTSHistoryRankWin::find() {
    return std::dynamic_pointer_cast<LTSHistoryRankWin>(UIManager::instance().find_window(kWindowName));
}

LTSHistoryRankWin::LTSHistoryRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    ringtabs::wire(*this, [](int i) {
        if (auto win = find()) win->SetSelectTab(i);
    });
    list_ = requiredWidget<engine::ListView>("listView");
    list_->setItemsMargin(kRowGap);
    rowModel_ = requiredWidget<engine::Widget>("rankModel");
    // The template itself is never shown. Its clones are made visible one by one in updateView().
    rowModel_->setVisible(false);
    // Sends the first request; the updateView() after it can only draw history that the model
    // already holds.
    SetSelectTab(1);
    updateView();
}

void LTSHistoryRankWin::SetSelectTab(int index) {
    // Other numbers are ignored, so neither the selection nor the request can refer to a list that
    // does not exist.
    if (index != 1 && index != 2) return;
    selected_tab_index_ = index;
    KuaFuLeiTaiModel::instance().RequestHistoryInfo(index);
    ringtabs::style(*this, index);
}

void LTSHistoryRankWin::updateView() {
    const auto& stored = KuaFuLeiTaiModel::instance().GetHistoryBestList();
    // Until a history is stored, the present rows and the hero's line stay untouched.
    if (!stored) return;
    // Rows are always added at the end, so the old ones must go or a refresh would double the
    // list.
    list_->removeAllItems();
    const std::string me = heroName();
    setText(view.get(), "Text_my_name", me);
    std::optional<std::size_t> mine;
    for (std::size_t i = 0; i < stored->size(); ++i) {
        const auto& e = (*stored)[i];
        auto row = rowModel_->clone();
        row->setVisible(true);
        setText(row.get(), "text_jie", fmt::format("第{}届", e.index));
        auto info = engine::seekWidgetByName(row.get(), "panel_info");
        auto none = engine::seekWidgetByName(row.get(), "text_null");
        // A zhanli of 0 marks a contest without a recorded player; its row keeps the number but
        // shows the empty notice in place of the details.
        const bool empty = e.zhanli == 0;
        if (info) info->setVisible(!empty);
        if (none) none->setVisible(empty);
        setText(row.get(), "playerName", e.name);
        setText(row.get(), "text_zhuwei_num", std::to_string(e.zhuwei_num));
        setText(row.get(), "text_zhanli", std::to_string(e.zhanli));
        list_->pushBackCustomItem(row);
        // Keeps the first match only, so a hero with several entries is shown with the topmost.
        // The test for an empty name stops a nameless hero from matching a nameless entry.
        if (!mine && !me.empty() && e.name == me) mine = i;
    }
    auto unranked = requiredWidget<engine::Widget>("myRank");
    auto line = requiredWidget<engine::Widget>("Panel_myRank");
    if (mine) {
        unranked->setVisible(false);
        line->setVisible(true);
        // The index counts from 0 and the shown place from 1, so a match at index 2 reads 3. The
        // number beside it is the zhuwei_num of that same entry.
        setText(view.get(), "Text_my_rank", std::to_string(*mine + 1));
        setText(view.get(), "Text_my_cengshu", std::to_string((*stored)[*mine].zhuwei_num));
    } else {
        unranked->setVisible(true);
        setText(view.get(), "myRank", "未上榜");
    }
}
