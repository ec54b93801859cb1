/*
 * Draws the three tier cards from the table row of the model's variant and leads to the recharge
 * window. The constructor starts the countdown, then initView wires the button and cards and calls
 * updateView for the first drawing. The model calls updateView again when a reply arrives with no
 * request pending, so updateView must be able to run repeatedly on the same widgets.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/chongzhihaoli/view/chongZhiHaoLi.h"

#include <utility>

#include <fmt/format.h>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/chongzhihaoli/config/RechargeGiftConf.h"
#include "gamecore/systems/festivalActivity/model/EndCountdown.h"
#include "outside/RichTextHelper.h"
#include "outside/yunyingtimemodel.h"

namespace {

chongZhiHLModel& model() { return chongZhiHLModel::instance(); }

// A range or percentage missing from the table reads as 0, so a short row still draws.
int at(const std::vector<int>& v, std::size_t i) { return i < v.size() ? v[i] : 0; }

void toRecharge() {
    UIManager::instance().showWindow(winnames::rechargeWin);
    UIManager::instance().hide_window(chongZhiHLModel::kWindowName);
}

}  // namespace

chongZhiHaoLi::chongZhiHaoLi(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("Button_close")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(chongZhiHLModel::kWindowName); });
    // Hidden before startTime, because the countdown's text callback is what makes it visible;
    // hiding it afterwards could undo a first tick.
    requiredWidget<engine::Text>("Text_time")->setVisible(false);
    startTime();
    initView();
}

void chongZhiHaoLi::destroy() {
    if (countdown_) countdown_->stop();
    GUIWindow::destroy();
}

void chongZhiHaoLi::startTime() {
    // A running countdown is left alone, while an idle one is started again on the same timer,
    // since createTimer is called only once.
    if (countdown_ && !countdown_->isIdle()) return;
    // Without record 78 the window shows no countdown.
    const auto* record = yunyingtimemodel::instance().getYunyingById(chongZhiHLModel::kActivityId);
    if (!record) return;
    if (!countdown_) countdown_ = &createTimer();
    // The callback holds the text weakly, so it neither keeps the widget alive nor writes to one
    // that is gone.
    std::weak_ptr<engine::Text> weak = requiredWidget<engine::Text>("Text_time");
    endcountdown::start(
        *countdown_, record->endOrZero(),
        [weak](const std::string& text) {
            if (auto l = weak.lock()) {
                l->setVisible(true);
                l->setString(text);
            }
        },
        [] { UIManager::instance().hide_window(chongZhiHLModel::kWindowName); }, false);
}

void chongZhiHaoLi::initView() {
    requiredWidget<engine::Widget>("Button_chongzhi")->addClickEventListenerEx([](engine::Widget*) { toRecharge(); });
    for (int i = 1; i <= 3; ++i) {
        if (auto card = seekWidgetByName(fmt::format("Image_reward{}", i))) {
            card->setTouchEnabled(true);
            card->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType type) {
                // The listener also hears the other touch phases; acting on Ended alone opens the
                // recharge window once per tap, on release.
                if (type == engine::Widget::TouchEventType::Ended) toRecharge();
            });
        }
    }
    updateView();
}

// With returnYB {20, 5}, tier 1 shows 20% while the one-time bonus is open and 5% afterwards. The
// other tiers have a single percentage, at position 0.
std::string chongZhiHaoLi::tierText(int tier, const RechargeGiftTier& row, bool oneTime) {
    if (tier == 1 && oneTime) return fmt::format("活动期间内首次达标额外领取{}%元宝奖励（可领取一次）", at(row.returnYB, 0));
    if (tier == 1) return fmt::format("额外领取{}%元宝奖励", at(row.returnYB, 1));
    return fmt::format("额外领取{}%元宝奖励", at(row.returnYB, 0));
}

std::string chongZhiHaoLi::shownTierText(int tier) const {
    return tier >= 1 && tier <= 3 ? texts_[static_cast<std::size_t>(tier - 1)] : "";
}

void chongZhiHaoLi::updateView() {
    const auto* tiers = RechargeGiftConf::giftConf(model().confIndex());
    for (int i = 1; i <= 3; ++i) {
        auto holder = seekWidgetByName(fmt::format("Image_icon{}", i));
        // Without this each update would add another rich text on top of the last. The kept text
        // is cleared too, so shownTierText is empty for the first tier the row lacks.
        if (holder) holder->removeAllChildren();
        texts_[static_cast<std::size_t>(i - 1)].clear();
        // A row without tier i leaves the later cards as they are.
        if (!tiers || static_cast<std::size_t>(i) > tiers->size()) break;
        const auto& row = (*tiers)[static_cast<std::size_t>(i - 1)];
        auto money = seekWidgetByName<engine::Text>(fmt::format("Text_money{}", i));
        if (money) money->setString(fmt::format("{}~{}", at(row.rechargeRange, 0), at(row.rechargeRange, 1)));
        const bool oneTime = i == 1 && model().isNeedShow();
        // Also taken before any reply has come, since isNeedShow is false until then.
        if (i == 1 && !oneTime) {
            if (auto des = seekWidgetByName("Image_des_bg")) des->setVisible(false);
            if (auto card = seekWidgetByName<engine::ImageView>("Image_reward1")) {
                card->loadTexture("async_ui/chongzhilb/bg.png");
            }
        }
        const std::string text = tierText(i, row, oneTime);
        auto rich = RichTextHelper::createRichText(text, {170, 0});
        if (rich && holder) holder->addChild(rich);
        texts_[static_cast<std::size_t>(i - 1)] = text;
        // The last tier has no upper limit, so this replaces the range written above: {5000, 0}
        // first gives "5000~0" and ends as "5000以上". It therefore has to come after the general
        // text.
        if (i == 3) {
            if (auto add = seekWidgetByName<engine::Text>("Text_add_money")) {
                add->setString(fmt::format("{}%", at(row.returnYB, 0)));
            }
            if (money) money->setString(fmt::format("{}以上", at(row.rechargeRange, 0)));
        }
    }
}
