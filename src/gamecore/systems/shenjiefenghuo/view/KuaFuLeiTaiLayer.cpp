/*
 * Builds the ring contest's tab and repaints it from KuaFuLeiTaiModel. The constructor loads the
 * layout, sends the three data requests and fills what does not depend on the replies: open level,
 * hours, rules and button handlers. The replies are not awaited; update() reads whatever the model
 * holds at that time, and parts without data keep their present look. It refreshes the standing
 * and showcase, the enter button and the cheered player, and can be run any number of times.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/shenjiefenghuo/view/KuaFuLeiTaiLayer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/activity/config/ActivityConfig.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "outside/RichTextHelper.h"

namespace {

constexpr float kRulesWidth = 254.0f;
constexpr float kRulesHeight = 147.0f;
constexpr float kFigureScale = 0.8f;
// Half the figure's height before scaling. UpdateView() multiplies it by kFigureScale, so the two
// can be changed independently.
constexpr float kFigureHalfHeight = 125.0f;

}  // namespace

// Looks only inside this tab's layout and throws when the name is missing, so callers need no null
// check. Use engine::seekWidgetByName for widgets that may be absent. view_ must be loaded before
// the first call.
engine::WidgetPtr KuaFuLeiTaiLayer::seekWidgetByName(std::string_view name) const {
    auto w = engine::seekWidgetByName(view_.get(), name);
    if (!w) throw std::runtime_error("the ring tab's layout has no widget " + std::string(name));
    return w;
}

// Builds the text as a chain of coloured runs, since a run has a single colour. Line breaks sit
// inside the runs, at the end of each rule, so a reordered or added rule has to bring its own.
std::string KuaFuLeiTaiLayer::rulesMarkup() {
    const engine::Color3B base{0x32, 0x37, 0x3b};
    // A green dark enough to read on the pale panel.
    const engine::Color3B high{0x1e, 0x6a, 0x30};
    std::string out;
    auto add = [&out](const std::string& text, engine::Color3B colour) {
        out += RichTextHelper::elementMarkup(RichTextHelper::label(text, 16, colour, 255));
    };
    add("1.每周六，战区内跨服竞技积分最高的", base);
    add("32名", high);
    add("玩家参赛，天榜、地榜各16人，人数不足的榜单不予开放。\n", base);
    add("2.每场比赛", base);
    add("三局两胜", high);
    add("，胜者进入下一轮。\n", base);
    add("3.比赛开始前须进入等候区，未到者视为弃权。\n", base);
    add("4.助威需花费", base);
    add("元宝", high);
    add("，所助威选手获胜可得奖励。", base);
    return out;
}

KuaFuLeiTaiLayer::KuaFuLeiTaiLayer() {
    view_ = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout).getNode());
    if (!view_) throw std::runtime_error(std::string("the ring tab's layout cannot be loaded: ") + kLayout);
    auto& m = KuaFuLeiTaiModel::instance();
    // These are sent only here, so selecting the tab again repaints from the model without asking
    // anew.
    m.RequestViewInfo();
    m.RequestMyZhuWeiInfo();
    m.RequestCompetitionInfo();

    // Without a configured level the layout's own text stays; the hours below follow the same
    // rule.
    if (const auto level = GameSysModel::instance().getSysOpenLevel(SystemIDS::siKuaFuLeiTai)) {
        std::dynamic_pointer_cast<engine::Text>(seekWidgetByName("Text_level_des"))->setString(fmt::format("{}级", *level));
    }
    if (const auto hours = ActivityConfig::firstHours(KuaFuLeiTaiModel::kActivityId)) {
        std::dynamic_pointer_cast<engine::Text>(seekWidgetByName("Text_time_des"))
            ->setString(hours->start + " - " + hours->end);
    }
    auto info = seekWidgetByName("panel_info");
    // The layout's plain rule text is emptied because the coloured version takes its place. That
    // one hangs from its upper left corner at (63, 191).
    if (auto desc = engine::seekWidgetByName<engine::Text>(info.get(), "text_rule_desc")) desc->setString("");
    if (auto rules = RichTextHelper::createRichText(rulesMarkup(), engine::Size(kRulesWidth, kRulesHeight))) {
        rules->setName("rich_rules");
        rules->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        rules->setPosition(engine::Vec2(63.0f, 191.0f));
        info->addChild(rules, 10);
    }
    seekWidgetByName("btn_shop")->addClickEventListener(
        [](engine::Widget*) { MallModel::instance().openWin(4, std::nullopt, 4); });
    seekWidgetByName("btn_rank")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::KuaFuLeiTaiRankWin); });
    // The history button stays in the layout but is hidden, so this tab gives no way to the
    // history list.
    seekWidgetByName("btn_history_rank")->setVisible(false);
    seekWidgetByName("btn_reward_display")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::LTSRewardDisplayWin); });
    // The request to enter is handed to the team check as a callback, so it is sent only when that
    // check runs it.
    seekWidgetByName("btn_enter")->addClickEventListener([](engine::Widget*) {
        FubenModel::instance().CheckTeamAndShowDialog([] { KuaFuLeiTaiModel::instance().RequestEnterWaitRoom(); });
    });
    for (int i = 1; i <= 2; ++i) {
        GUIWindow::setUITextureAsync(seekWidgetByName(fmt::format("bg_role_{}", i)), kRoleBg);
        // Both showcase panels start hidden and appear in UpdateView() once there is a player to
        // put in them.
        seekWidgetByName(fmt::format("panel_role_{}", i))->setVisible(false);
    }
}

void KuaFuLeiTaiLayer::update() {
    UpdateView();
    UpdateBtnEnterState();
    UpdateMyZhuWei();
}

// Joins the list name and the place name with a dash; value 0 means no standing. Type 2 with value
// 3 gives str_rank_type[1], "-" and str_rank[2]. A number outside its table leaves that side empty
// while the dash remains, so type 1 with value 7 ends in the dash.
std::string KuaFuLeiTaiLayer::standingText(int rank_type, int rank_value) {
    if (rank_value == 0) return "未上榜";
    std::string list;
    if (rank_type == 1 || rank_type == 2) list = KuaFuLeiTaiModel::str_rank_type[static_cast<std::size_t>(rank_type - 1)];
    std::string place;
    if (rank_value >= 1 && rank_value <= 6) place = KuaFuLeiTaiModel::str_rank[static_cast<std::size_t>(rank_value - 1)];
    return list + "-" + place;
}

void KuaFuLeiTaiLayer::UpdateView() {
    auto& m = KuaFuLeiTaiModel::instance();
    if (const auto* my = m.GetMyInfo()) {
        std::dynamic_pointer_cast<engine::Text>(seekWidgetByName("text_my_rank"))
            ->setString(standingText(my->rank_type, my->rank_value));
    }
    if (const auto* best = m.GetBestInfo()) {
        // Entry 0 fills panel 1 and entry 1 fills panel 2. Further entries are ignored, since the
        // layout and role_model_ have room for two.
        for (std::size_t i = 0; i < best->size() && i < 2; ++i) {
            const auto& p = (*best)[i];
            const int n = static_cast<int>(i + 1);
            auto panel = seekWidgetByName(fmt::format("panel_role_{}", n));
            panel->setVisible(true);
            // Both panels use the same child names, so the search starts at the panel and not at
            // the whole layout. A missing text is skipped.
            auto set = [&panel](std::string_view name, const std::string& value) {
                if (auto t = engine::seekWidgetByName<engine::Text>(panel.get(), name)) t->setString(value);
            };
            set("text_name", p.name);
            seekWidgetByName(fmt::format("bg_hero_{}", n))->setVisible(false);
            seekWidgetByName(fmt::format("panel_act_tips_{}", n))->setVisible(false);
            // The previous figure has to leave the panel first, otherwise every refresh would
            // stack another one on top.
            if (role_model_[i]) role_model_[i]->removeFromParent();
            role_model_[i] = EntityManager::instance().displayModels().createShowPlayerModel(
                panel.get(), p.fashion_model_id, p.equip_model_id, p.wing_model_id);
            if (role_model_[i]) {
                // Our figures stand centred on their point: the feet go to the panel's (175, 45) of a
                // 350-wide panel, here its middle, lifted by half the figure.
                role_model_[i]->setScale(kFigureScale);
                // The lift is 125 * 0.8 = 100, so the figure's centre lies at y = 145 and its feet
                // at y = 45.
                role_model_[i]->setPosition(
                    engine::Vec2(panel->getContentSize().width / 2.0f, 45.0f + kFigureHalfHeight * kFigureScale));
                // A negative order puts the figure beneath the panel's children of order 0, so it
                // does not cover them.
                role_model_[i]->setLocalZOrder(-1);
            }
            set("text_fight", std::to_string(p.zhanli));
            set("text_zhuwei", std::to_string(p.zhuwei_num));
        }
    }
    // Runs after the showcase, which hides the notice of every panel it fills. A locked list must
    // have the last word, so its notice is switched on again here and its best-rank image goes.
    for (int i = 1; i <= 2; ++i) {
        auto best = seekWidgetByName(fmt::format("img_rank_best_{}", i));
        auto tips = seekWidgetByName(fmt::format("panel_act_tips_{}", i));
        if (m.GetIsRankLock(i)) {
            best->setVisible(false);
            seekWidgetByName(fmt::format("bg_hero_{}", i))->setVisible(false);
            tips->setVisible(true);
            if (auto t = engine::seekWidgetByName<engine::Text>(tips.get(), "text_2")) {
                // One character per line makes the notice read from top to bottom.
                t->setString(std::string(KuaFuLeiTaiModel::str_rank_type2[static_cast<std::size_t>(i - 1)]) +
                             "\n不\n予\n开\n放");
            }
        } else {
            best->setVisible(true);
            tips->setVisible(false);
        }
    }
}

void KuaFuLeiTaiLayer::UpdateBtnEnterState() {
    const auto state = KuaFuLeiTaiModel::instance().GetActState();
    // Entry is open while the activity is ready (1) or running (2). Touch, brightness and greying
    // change together, so the button's look always matches whether it reacts.
    const bool on = state == 1 || state == 2;
    auto btn = seekWidgetByName("btn_enter");
    btn->setTouchEnabled(on);
    btn->setBright(on);
    engineUIHelper::setIsGray(!on, btn.get());
}

void KuaFuLeiTaiLayer::UpdateMyZhuWei() {
    // With no cheered player in the model the text is left as it is.
    if (const auto& cheered = KuaFuLeiTaiModel::instance().GetMyZhuWeiInfo()) {
        std::dynamic_pointer_cast<engine::Text>(seekWidgetByName("text_zhuwei"))->setString(cheered->name);
    }
}
