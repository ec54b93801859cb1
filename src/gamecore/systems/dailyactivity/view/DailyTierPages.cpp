/*
 * Runs the four tier events through one page body that differs only in its DailyTierLooks. The
 * page asks for its tiers when built, updated or told of a new day, and onDailyData rebuilds the
 * rows from the model's stored list. Claims go back to the model by kind and place, and the next
 * tier reply redraws the page.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/dailyactivity/view/DailyTierPages.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/dailyactivity/view/DailyPages.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/mall/model/MallModel.h"

namespace {


using Kind = DailyPagesModel::TierKind;

}  // namespace

DailyTierPage::DailyTierPage(const EventPageArgs& args, const DailyTierLooks& looks)
    : winName_(args.winName), looks_(looks) {
    loadView(looks_.layout);
    list_ = widget<engine::ListView>("ListView_award");
    // Captures the page itself, since goButton needs its window name and looks; the listener must
    // not outlive the page.
    widget("Button_go")->addClickEventListenerEx([this](engine::Widget*) { goButton(); });
    DailyPagesModel::instance().requestTiers(looks_.kind);
}

void DailyTierPage::update(int curIndex) {
    dailypages::countdown(view.get(), curIndex);
    onDailyData();
    DailyPagesModel::instance().requestTiers(looks_.kind);
}

void DailyTierPage::onNewDay(std::optional<int> /*day*/) { DailyPagesModel::instance().requestTiers(looks_.kind); }

void DailyTierPage::goButton() {
    // The mall replaces the container window, which is hidden first; the recharge window opens
    // without hiding it.
    if (looks_.toMall) {
        UIManager::instance().hide_window(winName_);
        MallModel::instance().openWin(1);
        return;
    }
    UIManager::instance().showWindow(winnames::rechargeWin);
}

void DailyTierPage::onDailyData() {
    const auto& data = DailyPagesModel::instance().tiers(looks_.kind);
    if (!data) return;
    widget<engine::Text>("Text_money")->setString(std::to_string(data->amount));
    list_->removeAllItems();
    rows_.clear();
    for (std::size_t i = 0; i < data->tiers.size(); ++i) {
        const auto& tier = data->tiers[i];
        auto row = rechargerows::make(kRowLayout, tier.awards, false);
        // The tier's place in the server's list, from 1, as a claim must send it. It is fixed here
        // because the rows are reordered at the end.
        row.position = static_cast<int>(i) + 1;
        row.state = tier.state;
        row.title->setString(fmt::format(fmt::runtime(looks_.rowTitle), tier.goal));
        row.button->setTitleText(tier.state == 0 ? "未达成" : "领取");
        // State 0 shows a disabled "未达成", 1 an enabled "领取" with its notice mark, and 2 hides the
        // button in favour of the "got" image.
        FuliModel::setButtonState(*row.button, tier.state == 1);
        row.button->setNoticeVisibleState(tier.state == 1);
        if (tier.state == 2) row.button->setVisible(false);
        row.got->setVisible(tier.state == 2);
        // Copied into the listener, since row is moved into rows_ below.
        const int place = row.position;
        const Kind kind = looks_.kind;
        row.button->addClickEventListenerEx(
            [kind, place](engine::Widget*) { DailyPagesModel::instance().claimTier(kind, place); });
        list_->pushBackCustomItem(row.view);
        rows_.push_back(std::move(row));
    }
    // Runs last, when the list and rows_ both hold the full set of rows.
    rechargerows::order(*list_, rows_);
}

HappyRechargeLayer::HappyRechargeLayer(const EventPageArgs& args)
    : DailyTierPage(args, {Kind::HappyRecharge, "csd/dailyactivity/happy_recharge_layer", "累计充值{}元宝"}) {}

HundredReturnLayer::HundredReturnLayer(const EventPageArgs& args)
    : DailyTierPage(args, {Kind::HundredReturn, "csd/dailyactivity/hundred_return_layer", "充值{}元宝返百倍"}) {}

ConsumebackLayer::ConsumebackLayer(const EventPageArgs& args)
    : DailyTierPage(args, {Kind::Consumeback, "csd/dailyactivity/consumeback_layer", "累计消费{}元宝", true}) {}

RapidAwardLayer::RapidAwardLayer(const EventPageArgs& args)
    : DailyTierPage(args, {Kind::Rapid, "csd/dailyactivity/rapid_award_layer", "单笔充值{}元宝"}) {}

// Replaces only the countdown of the base page, so the label follows the daily container's row.
void LianChongLayer::startCountdown(int curIndex) { dailypages::countdown(view.get(), curIndex); }
