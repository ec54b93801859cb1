/*
 * Builds three recharge pages whose rows come from one shared builder, rechargerows::make. On the
 * cumulative and seven-day pages, updatAward rebuilds the rows from the tier list, and a second
 * method writes the model's progress into them and reorders the list. The two inputs may come in
 * either order: progress waits for hasTiers_ and for the model's money, and updatAward ends by
 * applying whatever is already there. The single-recharge page has no such split and rebuilds its
 * rows in updateRapid. Claim clicks go to the models as requests; the rows change when these
 * update methods run again.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingRechargePages.h"

#include <stdexcept>
#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/component/TierOrder.h"
#include "gamecore/systems/dailyactivity/config/YunYingConfig.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/guoQingActivity/config/YunyingEventConf.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingHappyRechargeModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRapidAwardModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRechargeModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr float kAwardStep = 75.0f;
constexpr float kAwardScale = 0.8f;
const engine::Color3B kTitleColour{110, 46, 10};
const engine::Color3B kDarkColour{50, 55, 59};

template <typename T = engine::Widget>
std::shared_ptr<T> childOf(const engine::Node* root, std::string_view name) {
    auto w = std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(root, name));
    // The cast also gives null for a widget of another type, so a wrong layout fails here and not
    // at a later use.
    if (!w) throw std::runtime_error("the recharge row has no widget " + std::string(name));
    return w;
}

void dayCountdown(const engine::Node* view, int curIndex, bool isDaily) {
    if (auto label = std::dynamic_pointer_cast<engine::Text>(engineUIHelper::seekWidgetByName(view, "Text_time"))) {
        GuoQingActivityModel::instance().showLeftTime(label, curIndex, isDaily);
    }
}

}  // namespace

RechargeRow rechargerows::make(const char* layout, const std::vector<AwardRecord>& awards, bool rightToLeft) {
    auto root = resourceHelper::loadCSB(layout).getNode();
    if (!root) throw std::runtime_error(std::string("the row layout cannot be loaded: ") + layout);
    RechargeRow row;
    row.view = childOf(root.get(), "Panel_item");
    // The panel has to leave its loaded root before a list can take it as a child; row.view keeps
    // it alive once root goes out of scope.
    row.view->removeFromParent(false);
    row.title = childOf<engine::Text>(row.view.get(), "Text_title");
    row.button = childOf<engine::Button>(row.view.get(), "Button_get");
    row.got = childOf(row.view.get(), "Image_got");
    row.got->setVisible(false);
    auto icons = childOf(row.view.get(), "Panel_icons");
    const float width = icons->getContentSize().width;
    for (std::size_t k = 0; k < awards.size(); ++k) {
        auto slot = BagSlot::create();
        slot->setAwardData(awards[k]);
        slot->setClickToOpenTips();
        slot->view->setScale(kAwardScale);
        const float x = kAwardStep * static_cast<float>(k);
        // With a width of 300, slots from the left stand at 0, 75 and 150; from the right they
        // stand at 225, 150 and 75, so the first award is the rightmost.
        slot->view->setPosition({rightToLeft ? width - kAwardStep - x : x, 0.0f});
        icons->addChild(slot->view);
        row.slots.push_back(std::move(slot));
    }
    return row;
}

void rechargerows::order(engine::ListView& list, const std::vector<RechargeRow>& rows) {
    std::vector<engine::WidgetPtr> items;
    // One pass per state keeps tier order inside each group: tiers 1 to 4 with states 2, 0, 1, 0
    // go in as 3, 2, 4, 1. A row still at -1 matches no pass, so it is absent from the list though
    // it stays in the caller's vector.
    for (int wanted : {1, 0, 2}) {
        for (const auto& r : rows) {
            if (r.state == wanted) items.push_back(r.view);
        }
    }
    tierorder::refill(list, items);
}


// ---- cumulative ----

GuoQingHappyRechargeLayer::GuoQingHappyRechargeLayer(const EventPageArgs& args) : winName_(args.winName) {
    loadView(kLayout);
    GUIWindow::setUITextureAsync(widget("bg"), "async_ui/guoqingActivity/bg_1.jpg");
    list_ = widget<engine::ListView>("ListView_award");
    widget("Button_recharge")->addClickEventListenerEx([this](engine::Widget*) {
        // The host window is closed by the name it gave at creation, as this page can sit in more
        // than one window.
        UIManager::instance().hide_window(winName_);
        UIManager::instance().showWindow(winnames::rechargeWin);
    });
    GuoQingHappyRechargeModel::instance().requestHappyCharge();
}

void GuoQingHappyRechargeLayer::update(int curIndex) {
    // The same name also tells whether the daily-activity window is the host, which sets the
    // isDaily flag of the countdown.
    dayCountdown(view.get(), curIndex, winName_ == winnames::dailyActivityWin);
    updateHappyRechargeWin();
    GuoQingHappyRechargeModel::instance().requestHappyCharge();
}

void GuoQingHappyRechargeLayer::onNewDay(std::optional<int> /*day*/) {
    GuoQingHappyRechargeModel::instance().requestHappyCharge();
}

void GuoQingHappyRechargeLayer::updatAward(const std::vector<RechargeTier>& awardList) {
    list_->removeAllItems();
    rows_.clear();
    // Set before updateHappyRechargeWin below, which returns at once without it. An empty tier
    // list sets it too, and then the money text is drawn with no rows.
    hasTiers_ = true;
    for (std::size_t i = 0; i < awardList.size(); ++i) {
        auto row = rechargerows::make(kRowLayout, awardList[i].awards, false);
        row.position = static_cast<int>(i) + 1;
        row.title->setString("累计充值" + std::to_string(awardList[i].rechargeGoal) + "元宝");
        row.button->setVisible(true);
        row.button->setTitleText("领取");
        FuliModel::setButtonState(*row.button, false);
        const int position = row.position;
        row.button->addClickEventListenerEx([position](engine::Widget*) {
            // The model is read at the click, not when the row is built, so the id sent comes from
            // the current data. With no data, or with fewer entries than position, the click sends
            // nothing.
            const auto& data = GuoQingHappyRechargeModel::instance().getHappyRechargeData().data;
            if (data && position <= static_cast<int>(data->size())) {
                GuoQingHappyRechargeModel::instance().requestGetHappyCharge(
                    (*data)[static_cast<std::size_t>(position - 1)].id);
            }
        });
        list_->pushBackCustomItem(row.view);
        rows_.push_back(std::move(row));
    }
    // Progress that came before the tiers is applied now; without a money value the rows stay as
    // pushed, in tier order.
    updateHappyRechargeWin();
}

void GuoQingHappyRechargeLayer::updateHappyRechargeWin() {
    const auto& d = GuoQingHappyRechargeModel::instance().getHappyRechargeData();
    if (!hasTiers_ || !d.money) return;
    widget<engine::Text>("Text_money")->setString(std::to_string(*d.money));
    for (auto& row : rows_) {
        const auto at = static_cast<std::size_t>(row.position - 1);
        // Data shorter than the tier list gives the surplus rows -1: with 5 entries, tier 6 looks
        // up index 5 and is left out by order.
        row.state = d.data && at < d.data->size() ? (*d.data)[at].state : -1;
        if (row.state == 1) FuliModel::setButtonState(*row.button, true);
        if (row.state == 2) row.button->setVisible(false);
        row.got->setVisible(row.state == 2);
    }
    rechargerows::order(*list_, rows_);
}

// ---- seven-day ----

GuoQingRechargeLayer::GuoQingRechargeLayer(const EventPageArgs& /*args*/) {
    loadView(kLayout);
    list_ = widget<engine::ListView>("ListView_award");
    GuoQingRechargeModel::instance().requestSevenCharge();
}

void GuoQingRechargeLayer::startCountdown(int curIndex) { dayCountdown(view.get(), curIndex, false); }

void GuoQingRechargeLayer::update(int curIndex) {
    startCountdown(curIndex);
    updateSevenRechargeWin();
    GuoQingRechargeModel::instance().requestSevenRechargeAward();
}

void GuoQingRechargeLayer::onNewDay(std::optional<int> /*day*/) { GuoQingRechargeModel::instance().requestSevenCharge(); }

void GuoQingRechargeLayer::clickRow(std::size_t i) {
    // The method is public, so the index is checked. Only the list is reordered, not rows_, so i
    // still names the same tier.
    if (i >= rows_.size()) return;
    // The button's own text is the switch: the exact word set for state 1 in
    // updateSevenRechargeWin claims, and other text opens the recharge window. Changing the
    // wording in one place alone would stop the claims.
    if (rows_[i].button->getTitleText() == "领取") {
        GuoQingRechargeModel::instance().requestGetSevenCharge(rows_[i].position);
    } else {
        UIManager::instance().showWindow(winnames::rechargeWin);
    }
}

void GuoQingRechargeLayer::updatAward(const std::vector<RechargeTier>& awardList) {
    list_->removeAllItems();
    rows_.clear();
    hasTiers_ = true;
    for (std::size_t i = 0; i < awardList.size(); ++i) {
        auto row = rechargerows::make(kRowLayout, awardList[i].awards, false);
        row.position = static_cast<int>(i) + 1;
        row.title->setString("   累计" + std::to_string(awardList[i].daily) + "天\n充" +
                             std::to_string(awardList[i].rechargeMoney) + "元宝");
        row.button->setVisible(true);
        row.button->setTitleText("前往充值");
        row.button->addClickEventListenerEx([this, i](engine::Widget*) { clickRow(i); });
        list_->pushBackCustomItem(row.view);
        rows_.push_back(std::move(row));
    }
    const auto& table = YunYingConfig::getSevenRecharge();
    if (table.size() >= 2) widget<engine::Text>("Text_tips")->setString(table[1].tips);
    updateSevenRechargeWin();
}

void GuoQingRechargeLayer::updateSevenRechargeWin() {
    const auto& d = GuoQingRechargeModel::instance().getSevenRechargeData();
    if (!hasTiers_ || !d.money) return;
    widget<engine::Text>("Text_status")->setString(*d.money > 0 ? "完成" : "未完成");
    // The denominator is one more than the number of tiers: day 3 with 6 tiers reads 3/7.
    widget<engine::Text>("Text_day")->setString(std::to_string(d.day) + "/" + std::to_string(rows_.size() + 1));
    const auto& table = YunYingConfig::getSevenRecharge();
    // Read from the sixth row of the table; a shorter table gives a target of 0.
    const int target = table.size() >= 6 ? table[5].rechargeMoney : 0;
    widget<engine::Text>("Text_target")->setString("当日累计充值" + std::to_string(target) + "元宝：");
    int claimed = 0;
    for (auto& row : rows_) {
        const auto at = static_cast<std::size_t>(row.position - 1);
        row.state = d.data && at < d.data->size() ? (*d.data)[at] : -1;
        if (row.state == 1) row.button->setTitleText("领取");
        if (row.state == 2) {
            row.button->setVisible(false);
            ++claimed;
        }
        row.got->setVisible(row.state == 2);
    }
    widget<engine::Text>("Text_got")->setString(std::to_string(claimed) + "/" + std::to_string(rows_.size()));
    rechargerows::order(*list_, rows_);
}

// ---- single ----

GuoQingRapidAwardLayer::GuoQingRapidAwardLayer(const EventPageArgs& /*args*/) {
    loadView(kLayout);
    GUIWindow::setUITextureAsync(widget("bg"), "async_ui/wonderfulActivity/jishubg.png");
    list_ = widget<engine::ListView>("ListView_award");
    GuoQingRapidAwardModel::instance().requestInfoData();
    // Without a record the layout's date text stays. From the record only month and day are used;
    // the hours are fixed text, so a start on 1 October reads 10月1日00:00:00 whatever its hour.
    if (const auto* r = yunyingtimemodel::instance().getYunyingById(GuoQingRapidAwardModel::kSettingId)) {
        const auto s = Utils::format_time_to_info(r->startTime);
        const auto e = Utils::format_time_to_info(r->endOrZero());
        widget<engine::Text>("Text_date")->setString("活动时间：" + std::to_string(s.month) + "月" +
                                                     std::to_string(s.day) + "日00:00:00—" + std::to_string(e.month) +
                                                     "月" + std::to_string(e.day) + "日23:59:59");
    }
}

void GuoQingRapidAwardLayer::update(int /*curIndex*/) {
    // The page's own report codes (reported on phones only).
    LoginModel::instance().savePlayerActionsDot("900", "901");
}

void GuoQingRapidAwardLayer::updateRapid(const std::vector<RapidTier>& sorted) {
    const auto tiers = GuoQingRapidAwardModel::getRechargeList();
    const auto& rewards = GuoQingRapidAwardModel::instance().getReward();
    list_->removeAllItems();
    rows_.clear();
    for (const auto& entry : sorted) {
        // Indexes count from 1, so with 4 tiers 0 and 5 are skipped, which keeps the subtraction
        // below in range.
        if (entry.index < 1 || entry.index > static_cast<int>(tiers.size())) continue;
        const int need = tiers[static_cast<std::size_t>(entry.index - 1)];
        // Static, so that the reference awards can bind to it without a copy when a tier has no
        // reward entry.
        static const std::vector<AwardRecord> none;
        const auto& awards =
            entry.index <= static_cast<int>(rewards.size()) ? rewards[static_cast<std::size_t>(entry.index - 1)] : none;
        auto row = rechargerows::make(kRowLayout, awards, true);
        row.position = entry.index;
        row.state = entry.flag;
        row.title->setString("单笔充值" + std::to_string(need) + "元宝");
        childOf<engine::Text>(row.view.get(), "Text_target")->setString(std::to_string(need));
        // Progress has two values only: for a tier of 100 it reads 0 at flag 0 and 100 at other
        // flags.
        childOf<engine::Text>(row.view.get(), "Text_progress")->setString(std::to_string(entry.flag == 0 ? 0 : need));
        row.button->setTitleColor(kTitleColour);
        row.button->setNoticeVisibleState(entry.flag == 1);
        // Flag 0 locks and greys the button, and flag 2 swaps it for the got mark. Another flag
        // leaves the button usable as the layout made it, with the notice shown for 1.
        if (entry.flag == 0) {
            row.button->setEnabled(false);
            row.button->setBright(false);
            engineUIHelper::setIsGray(true, row.button.get());
            row.button->setTitleColor(kDarkColour);
        } else if (entry.flag == 2) {
            row.button->setVisible(false);
            row.got->setVisible(true);
        }
        const int index = entry.index;
        row.button->addClickEventListenerEx(
            [index](engine::Widget*) { GuoQingRapidAwardModel::instance().requestGetReward(index); });
        list_->pushBackCustomItem(row.view);
        rows_.push_back(std::move(row));
    }
}
