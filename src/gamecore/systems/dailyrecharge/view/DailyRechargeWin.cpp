/*
 * Shows the tiers as tabs, with the selected tier's rewards and a claim button beside them. The
 * constructor binds the widgets, starts the countdown and asks the model for the list; the answer
 * arrives through updateWin, which settles the selection and rebuilds the tabs with createTabBtn.
 * Both a tab click and the rebuild end in select, which redraws the rewards and sets the claim
 * button. The selected index survives a rebuild, while the tab widgets are replaced.
 */
#include "gamecore/systems/dailyrecharge/view/DailyRechargeWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "outside/YunYingModel.h"
#include "outside/yunyingtimemodel.h"

namespace {

DailyRechargeModel& model() { return DailyRechargeModel::instance(); }

}  // namespace

DailyRechargeWin::DailyRechargeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                   engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("btn_close")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().closeWindow(DailyRechargeModel::kWindowName); });
    list_ = requiredWidget<engine::ListView>("btnList");
    model_ = requiredWidget<engine::Widget>("btnModel");
    rewards_ = requiredWidget<engine::Widget>("rewardsView");
    get_ = requiredWidget<engine::Button>("btn_get");
    total_ = requiredWidget<engine::Text>("allChargeText");
    time_ = requiredWidget<engine::Text>("activtyTime");
    // This widget is the template that createTabBtn clones, so it stays hidden itself and each
    // clone is made visible.
    model_->setVisible(false);
    // Nothing can be claimed until a list has arrived and select has seen a tier with flag 1.
    get_->setEnabled(false);
    get_->setBright(false);
    if (const auto* r = yunyingtimemodel::instance().getYunyingById(DailyRechargeModel::kActivityId)) {
        showLeftTime(time_, *r);
    }
    setUITextureAsync(seekWidgetByName("bg"), "async_ui/dailyrecharge/bg.png");
    setUITextureAsync(seekWidgetByName("adImg"), "async_ui/dailyrecharge/ad.png");
    setUITextureAsync(seekWidgetByName("role"), "async_ui/dailyrecharge/rolePic.png");
    model().requestInfoData();
    updateAllChargeNum();
}

void DailyRechargeWin::destroy() {
    // The timer exists only if the activity had a record when the window was built, hence the null
    // check.
    if (countdown_) countdown_->stop();
    GUIWindow::destroy();
}

// The largest fitting unit wins and integer division drops the rest: 25000 gives "2万元宝", 1500
// gives "1千元宝", 648 gives "6百元宝" and 60 stays "60元宝", each after the prefix.
std::string DailyRechargeWin::tabCaption(std::int32_t amount) {
    std::string tail;
    if (amount >= 10000) {
        tail = fmt::format("{}万元宝", amount / 10000);
    } else if (amount >= 1000) {
        tail = fmt::format("{}千元宝", amount / 1000);
    } else if (amount >= 100) {
        tail = fmt::format("{}百元宝", amount / 100);
    } else {
        tail = fmt::format("{}元宝", amount);
    }
    return kCaptionPrefix + tail;
}

void DailyRechargeWin::updateAllChargeNum() {
    total_->setString(std::to_string(YunYingModel::instance().getTodayTotalCharge()));
}

void DailyRechargeWin::showLeftTime(const std::shared_ptr<engine::Text>& label, const YunyingRecord& record) {
    // One timer serves the window: a second call reuses it instead of creating another.
    if (!countdown_) countdown_ = &createTimer();
    // The callback holds the label weakly, so the timer does not keep it alive and a tick after
    // the label is gone does nothing.
    std::weak_ptr<engine::Text> weak = label;
    // The time of day comes from the advancing server clock.
    Utils::showActivityTime(*countdown_, record.endOrZero(), [weak](const std::string& text) {
        if (auto l = weak.lock()) l->setString("剩余时间：" + text);
    });
}

void DailyRechargeWin::updateWin(const std::vector<DailyRechargeTier>& tiers) {
    // 0 means nothing has been selected yet, so this choice is made once, on the first list that
    // is not empty. The first claimable tier is preferred, then the first one not reached, then
    // tier 1. Flags 2, 1, 0, 1 select tier 2; flags 2, 2, 0 select tier 3; flags 2, 2 select tier
    // 1.
    if (selected_ == 0 && !tiers.empty()) {
        auto pick = [&](int flag) {
            for (const auto& t : tiers) {
                if (t.flag == flag) return t.index;
            }
            return 0;
        };
        selected_ = pick(1);
        if (selected_ == 0) selected_ = pick(0);
        if (selected_ == 0) selected_ = 1;
    }
    list_->removeAllItems();
    tabs_.clear();
    for (const auto& t : tiers) {
        auto tab = createTabBtn(t);
        list_->pushBackCustomItem(tab);
        tabs_.push_back(tab);
    }
}

std::shared_ptr<engine::Widget> DailyRechargeWin::createTabBtn(const DailyRechargeTier& tier) {
    auto tab = model_->clone();
    tab->setVisible(true);
    if (auto caption = engine::seekWidgetByName<engine::Text>(tab.get(), "showText")) {
        caption->setString(tabCaption(tier.needNum));
    }
    auto btn = engine::seekWidgetByName<engine::Button>(tab.get(), "btn");
    tab->setNoticeVisibleState(tier.flag == 1);
    if (btn) {
        btn->setNoticeVisibleState(tier.flag == 1);
        // The handler belongs to the button, so a strong pointer to the button inside it would be
        // a cycle. The tier is captured by value because the list it comes from belongs to the
        // caller and may be gone by the time of a click.
        std::weak_ptr<engine::Button> weak = btn;
        btn->addClickEventListenerEx([this, tier, weak](engine::Widget*) { select(tier, weak.lock()); });
    }
    // Running select again for the kept index brings the rewards and the claim button in line with
    // the new list, for instance when a tier's flag has gone from 1 to 2.
    if (tier.index == selected_ && btn) select(tier, btn);
    return tab;
}

void DailyRechargeWin::select(const DailyRechargeTier& tier, const std::shared_ptr<engine::Button>& btn) {
    if (auto old = selectedBtn_.lock(); old && old != btn) old->setHighlighted(false);
    selected_ = tier.index;
    selectedBtn_ = btn;
    if (btn) btn->setHighlighted(true);
    // The slots and names are children of the rewards view; clearing the vectors alone would leave
    // the previous tier's widgets on screen.
    for (auto& s : slots_) s->removeFromParent();
    slots_.clear();
    for (auto& n : names_) n->removeFromParent();
    names_.clear();
    for (std::size_t i = 0; i < tier.rewards.size(); ++i) {
        // Slots start at 30 and stand 110 apart: 30, 140, 250. They are anchored at their left
        // edge, so the name below is centred by adding half a slot to the same x.
        const float x = 30 + 110.0f * static_cast<float>(i);
        auto slot = BagSlot::create();
        slot->setAwardData(tier.rewards[i]);
        slot->setAnchorPoint(0, 0.5f);
        slot->setPosition(x, rewards_->getContentSize().height / 2 + 14);
        slot->setClickToOpenTips();
        slot->addTo(*rewards_);
        slots_.push_back(std::move(slot));
        auto name = engine::Text::create(ItemConfig::getItemNameByItemId(tier.rewards[i].id).value_or(""), "font0.ttf", 16);
        name->setAnchorPoint({0.5f, 0.5f});
        name->setPosition(x + BagSlot::kSlotSize / 2, rewards_->getContentSize().height / 2 - 40);
        rewards_->addChild(name);
        names_.push_back(name);
    }
    const int flag = tier.flag;
    get_->setTitleText(flag == 1 ? "立即领取" : flag == 2 ? "已 领 取" : "不可领取");
    get_->setEnabled(flag == 1);
    get_->setBright(flag == 1);
    const int index = tier.index;
    get_->addClickEventListenerEx([index, flag](engine::Widget*) {
        // No claim for a tier not reached or already claimed.
        if (flag == 1) model().requestGetReward(index);
    });
}
