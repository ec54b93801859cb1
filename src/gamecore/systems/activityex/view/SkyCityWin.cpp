/*
 * Shows the sky city's floor, tickets and box counts, and a rules panel that is filled once while
 * the window is built. The two update methods only format the numbers passed to them and keep none
 * of them; the ticket price of the next floor is looked up in the configuration on each update.
 */
#include "gamecore/systems/activityex/view/SkyCityWin.h"

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/activityex/config/ActivityExConfig.h"
#include "gamecore/systems/rule/config/RuleConfig.h"
#include "outside/RichTextHelper.h"

SkyCityWin::SkyCityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    floor_ = requiredWidget<engine::Text>("Text_floor");
    ticketName_ = requiredWidget<engine::Text>("Text_ticket_name");
    ticketCount_ = requiredWidget<engine::Text>("Text_ticket_count");
    gold_ = requiredWidget<engine::Text>("Text_goad_cout");
    silver_ = requiredWidget<engine::Text>("Text_ying_count");
    goldBoxes_ = requiredWidget<engine::Text>("text_gold_box_num");
    silverBoxes_ = requiredWidget<engine::Text>("text_silver_box_num");
    auto tips = requiredWidget<engine::Widget>("Panel_tips");
    tips->setVisible(false);
    // Both handlers capture the tips pointer by value, so they share the panel without a member
    // for it.
    requiredWidget<engine::Button>("Button_qustion")->addClickEventListener([tips](engine::Widget*) {
        tips->setVisible(true);
    });
    requiredWidget<engine::Button>("btn_close")->addClickEventListener([tips](engine::Widget*) {
        tips->setVisible(false);
    });
    showRules(*tips);
}

void SkyCityWin::showRules(engine::Widget& tips) {
    // The first section of the sky city's rulebook: its title, and its text
    // in place of the anchor label, hanging up from 45 below it.
    const auto& rules = RuleConfig::rules(RuleConfig::Kind::Activity, kActivityId);
    if (!rules.titles.empty()) {
        if (auto title = requiredWidget<engine::Text>("text_title")) title->setString(rules.titles.front());
    }
    auto anchor = requiredWidget<engine::Text>("Text_award_title_0");
    // The anchor is emptied before the check on the texts, so its layout text does not show even
    // when there are no rules. It still serves as the position for the body.
    anchor->setString("");
    if (rules.texts.empty()) return;
    auto body = RichTextHelper::create(
        RichTextHelper::label(rules.texts.front(), kRuleFontSize, kRuleColour, 255, "font0.ttf"), kRuleWidth);
    if (!body) return;
    body->formatText();
    body->setAnchorPoint({0.0f, 0.0f});
    body->setPosition({anchor->getPosition().x, anchor->getPosition().y - kRuleDrop});
    tips.addChild(body);
}

std::shared_ptr<SkyCityWin> SkyCityWin::find() {
    return std::dynamic_pointer_cast<SkyCityWin>(UIManager::instance().find_window(kWindowName));
}

void SkyCityWin::updateData(int tickets, int gold, int silver, int floor) {
    // Tickets are counted for the floor above the current one. On floor 2 the labels read "幻境2层"
    // and "3层门票", and the count is set against the need of floor 3.
    const int next = floor + 1;
    if (next > kTopFloor) {
        ticketName_->setString("最高层，不需要门票了");
        // The top floor's number is written rather than the argument, so a larger floor value
        // still shows the top.
        floor_->setString(fmt::format("幻境{}层", kTopFloor));
        ticketCount_->setVisible(false);
    } else {
        floor_->setString(fmt::format("幻境{}层", floor));
        ticketName_->setString(fmt::format("{}层门票", next));
        // An earlier update on the top floor may have hidden the count, so it is shown again here.
        ticketCount_->setVisible(true);
        ticketCount_->setString(fmt::format("{}/{}", tickets, ActivityExConfig::getNeedTicketCount(next)));
    }
    gold_->setString(std::to_string(gold));
    silver_->setString(std::to_string(silver));
}

// Silver comes first here, while updateData takes gold before silver; the types match, so swapped
// arguments would still compile. A missing number counts as 0: silver 3 with no gold writes 3 to
// the silver label and 0 to the gold one.
void SkyCityWin::updateBoxNum(std::optional<int> silverNum, std::optional<int> goldNum) {
    goldBoxes_->setString(fmt::format("金宝箱还能获得{}个", goldNum.value_or(0)));
    silverBoxes_->setString(fmt::format("银宝箱还能获得{}个", silverNum.value_or(0)));
}
