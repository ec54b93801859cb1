/*
 * Draws the event window from the model's state and turns its taps into model calls, and fills the
 * popup with one damage rank's rewards. The constructor binds the widgets and draws what the model
 * already holds; active() then asks for fresh data, and the two update methods redraw from the
 * model when called again. Item and ranking positions count from 1 here, while the slot arrays and
 * the gift list count from 0. The window shares ownership of the slots it creates, and its
 * countdown must stop before the window is torn down.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/snowman/view/SnowmanActivityWin.h"

#include <cmath>

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/activity/view/ActivityWidgets.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/rule/model/rulemodel.h"
#include "gamecore/systems/snowman/model/SnowmanActivityModel.h"
#include "outside/yunyingtimemodel.h"

using activityview::childOf;
using activityview::setText;
using activityview::showWidget;

namespace {

constexpr int kRuleId = 1006;

// Replaces whatever the cell's "slot" holder contains, so repeated redraws do not stack icons.
// Returns null when the cell has no holder; otherwise the caller gets shared ownership of the new
// slot.
std::shared_ptr<BagSlot> slotIn(engine::Node* cell, const AwardRecord& award, float scale) {
    auto holder = childOf(cell, "slot");
    if (!holder) return nullptr;
    holder->removeAllChildren();
    auto slot = BagSlot::create();
    slot->setAwardData(award);
    slot->view->setScale(scale);
    slot->setClickToOpenTips();
    holder->addChild(slot->view);
    return slot;
}

}  // namespace

// ---- the event window ----

SnowmanActivityWin::SnowmanActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Button>("btn_close")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(winnames::SnowmanActivityWin); });
    requiredWidget<engine::ImageView>("image_bg")->loadTexture(kBackground);
    requiredWidget<engine::Button>("btn_snow")->addClickEventListener([this](engine::Widget*) { clickChallenge(); });
    requiredWidget<engine::Button>("question_btn")->addClickEventListener(
        [](engine::Widget*) { rulemodel::instance().showRuleWin(kRuleId); });
    list_ = requiredWidget<engine::ListView>("list_view");
    template_ = requiredWidget<engine::Widget>("rankItemModel");
    // The template stays hidden in the layout and serves only as the source for clones, which is
    // why each clone is made visible again.
    template_->setVisible(false);
    bar_ = requiredWidget<engine::LoadingBar>("loadingbar");
    bar_->setPercent(0);
    setText(view.get(), "rate_txt", "0%");
    const auto& gifts = SnowmanActivityModel::getCostItems();
    for (int i = 1; i <= 4; ++i) {
        auto cell = itemCell("mid_panel", i);
        // Cells beyond the gift list keep their layout content: with three gifts, the fourth cell
        // is skipped.
        if (!cell || i > static_cast<int>(gifts.size())) continue;
        const auto& g = gifts[static_cast<std::size_t>(i - 1)];
        if (auto holder = childOf(cell.get(), "slot")) {
            auto slot = BagSlot::create();
            slot->setDataById(g.itemId, g.type, 0, g.bind);
            // The slot's own number is hidden because the cell's "count" text shows the owned
            // amount.
            slot->setCountTextVisible(false);
            slot->view->setScale(0.8f);
            holder->addChild(slot->view);
            itemSlots_[static_cast<std::size_t>(i - 1)] = slot;
        }
        setText(cell.get(), "name", ItemModel::getAwardName(AwardRecord{g.type, g.itemId, 1, g.bind}).value_or(""));
    }
    // Both redraws use list_, template_ and bar_ without a null check and bind taps on itemSlots_,
    // so they come after all of these are set.
    updateWinData();
    updateAllRankList();
    if (const auto* record = yunyingtimemodel::instance().getYunyingById(SnowmanActivityModel::id)) {
        showLeftTime(record->endTime);
    }
}

std::shared_ptr<SnowmanActivityWin> SnowmanActivityWin::find() {
    return std::dynamic_pointer_cast<SnowmanActivityWin>(
        UIManager::instance().find_window(winnames::SnowmanActivityWin));
}

engine::NodePtr SnowmanActivityWin::itemCell(const char* panel, int i) const {
    auto p = seekWidgetByName(panel);
    return p ? childOf(p.get(), fmt::format("item_{}", i)) : nullptr;
}

void SnowmanActivityWin::active() {
    auto& model = SnowmanActivityModel::instance();
    model.requestWinData();
    model.requestRankData();
}

void SnowmanActivityWin::updateWinData() {
    auto& model = SnowmanActivityModel::instance();
    const int round = model.getCurRound();
    for (int rank = 1; rank <= 3; ++rank) {
        auto cell = itemCell("left_panel", rank);
        if (!cell) continue;
        const auto rewards = SnowmanActivityModel::getHurtRankReward(round, rank);
        auto& slot = prizeSlots_[static_cast<std::size_t>(rank - 1)];
        // A rank without rewards loses its old icon and name, so nothing remains from an earlier
        // round.
        if (rewards.empty()) {
            if (auto holder = childOf(cell.get(), "slot")) holder->removeAllChildren();
            slot.reset();
            setText(cell.get(), "name", "");
            continue;
        }
        // The cell has room for one prize, so only the first reward of the tier is drawn; the
        // popup lists them all.
        slot = slotIn(cell.get(), rewards.front(), 0.8f);
        setText(cell.get(), "name", ItemModel::getAwardName(rewards.front()).value_or(""));
    }
    // One flag per gift, read by the same index as the gift list, so both must keep the same order
    // and length.
    const auto owned = model.getCostRedPoint();
    const auto& gifts = SnowmanActivityModel::getCostItems();
    for (int i = 1; i <= 4 && i <= static_cast<int>(gifts.size()); ++i) {
        auto cell = itemCell("mid_panel", i);
        if (!cell) continue;
        const int count = ItemModel::instance().getItemCountById(gifts[static_cast<std::size_t>(i - 1)].itemId);
        setText(cell.get(), "count", fmt::format("{}/1", count));
        showWidget(cell.get(), "red", owned[static_cast<std::size_t>(i - 1)]);
        // The tap is bound anew at each redraw: an owned item is used, else its tips open.
        if (auto& slot = itemSlots_[static_cast<std::size_t>(i - 1)]) {
            if (count >= 1) {
                // The position is captured by value; clickItem looks the gift up and counts it
                // again when the tap comes.
                slot->setClickEvent([this, i] { clickItem(i); });
            } else {
                slot->setClickToOpenTips();
            }
        }
    }
    setText(view.get(), "des_txt", SnowmanActivityModel::getSnowmanProConf(round).desText);
    // A target of zero or less is replaced by 1 as the divisor, which keeps the division defined.
    const double target = model.getTotalExpNum();
    const double rate = static_cast<double>(model.getCurExpNum()) / (target > 0 ? target : 1.0) * 100.0;
    // Only the bar is capped at 100; the text is not, and it rounds up. With 1 of 400 the rate is
    // 0.25: the bar gets 0.25 and the text reads 1%. With 500 of 400 the bar gets 100 and the text
    // reads 125%.
    bar_->setPercent(static_cast<float>(std::min(rate, 100.0)));
    setText(view.get(), "rate_txt", fmt::format("{}%", static_cast<long long>(std::ceil(rate))));
    if (auto button = seekWidgetByName("btn_snow")) showWidget(button.get(), "red", model.canChallenge());
    setText(view.get(), "my_contribute", fmt::format("我的贡献：{}", model.getMyContribute()));
}

void SnowmanActivityWin::clickItem(int position) {
    const auto& gifts = SnowmanActivityModel::getCostItems();
    if (position < 1 || position > static_cast<int>(gifts.size())) return;
    const auto& g = gifts[static_cast<std::size_t>(position - 1)];
    // The bag may have changed since the tap was bound at the last redraw, so the count is read
    // anew before the request goes out.
    if (ItemModel::instance().getItemCountById(g.itemId) < 1) {
        ChatModel::instance().showText("道具不足！");
        return;
    }
    SnowmanActivityModel::instance().reqeustUseItem(position);
}

// Runs whatever the slot is bound to at present, use or tips, so the result depends on the last
// updateWinData. An empty slot entry or a position outside 1 to 4 does nothing.
void SnowmanActivityWin::tapItem(int position) {
    if (position < 1 || position > 4) return;
    if (auto& slot = itemSlots_[static_cast<std::size_t>(position - 1)]) slot->tap();
}

void SnowmanActivityWin::clickChallenge() {
    auto& model = SnowmanActivityModel::instance();
    // The button stays tappable below the target; the refusal happens here, with a message, and
    // the window stays open.
    if (!model.canChallenge()) {
        ChatModel::instance().showText("贡献度还未达成，无法挑战年兽Boss！");
        return;
    }
    model.gotoKillSnowBoss();
    UIManager::instance().hide_window(winnames::SnowmanActivityWin);
}

void SnowmanActivityWin::updateAllRankList() {
    // The list is rebuilt from nothing, and the old reward slots are released along with the old
    // rows.
    list_->removeAllItems();
    rankSlots_.clear();
    const auto& model = SnowmanActivityModel::instance();
    int position = 0;
    for (const auto& row : model.getRankData()) {
        // Counted before the clone is checked, so a failed clone still uses up its place and later
        // rows keep their medals and rewards.
        ++position;
        auto item = std::dynamic_pointer_cast<engine::Widget>(template_->clone());
        if (!item) continue;
        item->setVisible(true);
        // Medal and rewards follow the place in the list, while the printed number is the row's
        // own rank field. The two agree as long as the rows arrive sorted by rank from 1 without
        // gaps.
        const bool medal = position <= 3;
        if (auto img = childOf<engine::ImageView>(item.get(), "rank_img")) {
            img->setVisible(medal);
            if (medal) img->loadTexture(fmt::format("ui/common_/rank_{}.png", position));
        }
        showWidget(item.get(), "rank_num", !medal);
        setText(item.get(), "rank_num", std::to_string(row.rank));
        if (auto head = childOf<engine::ImageView>(item.get(), "head")) {
            head->loadTexture(fmt::format("icon/head/icon_head_{}_{}.png", row.headId, row.sex));
        }
        setText(item.get(), "name", "名字：" + row.name);
        setText(item.get(), "fight", fmt::format("战力：{}", row.fight));
        setText(item.get(), "exp", fmt::format("贡献度：{}", row.exp_num));
        if (auto rewards = childOf(item.get(), "rewards")) {
            float x = 0;
            for (const auto& award : model.getRankRewards(position)) {
                auto slot = BagSlot::create();
                slot->setAwardData(award);
                slot->view->setScale(0.55f);
                slot->view->setPosition({x, 0});
                rewards->addChild(slot->view);
                rankSlots_.push_back(std::move(slot));
                // Icons stand 50 units apart: the first at x 0, the second at 50, the third at
                // 100.
                x += 50.0f;
            }
        }
        list_->pushBackCustomItem(item);
    }
}

void SnowmanActivityWin::showLeftTime(std::optional<double> endTime) {
    // Stopped before anything else, so the old countdown cannot run on with the new values, even
    // when the label is missing and the method returns early.
    leftTimer_.stop();
    const auto& date = GameModel::instance().getServerTime();
    // The clock part runs to the server's midnight and is not taken from endTime; only the day
    // count is. At 20:00:00 with the end 187200 seconds away, leftCount_ is 86400 - 72000 = 14400
    // and leftDays_ is floor(2.17) = 2, so the label reads 2天 04:00:00. Without a server time a
    // full day is counted.
    leftCount_ = 86400 - (date ? date->hour * 3600 + date->min * 60 + date->sec : 0);
    const double left = endTime.value_or(0.0) - GameModel::instance().getServerTimeStamp();
    // A missing endTime counts as 0, which makes the days negative for a present-day timestamp,
    // and the label then shows the clock alone.
    leftDays_ = static_cast<int>(std::floor(left / 86400.0));
    auto label = seekWidgetByName<engine::Text>("left_time");
    if (!label) return;
    auto tick = [this, label] {
        if (leftCount_ <= 0) {
            leftTimer_.stop();
            return;
        }
        // For 3725 seconds this gives 1 hour, 125 / 60 = 2 minutes and 5 seconds: 01:02:05.
        const std::string clock = fmt::format("{:02}:{:02}:{:02}", leftCount_ / 3600, leftCount_ % 3600 / 60,
                                              leftCount_ % 60);
        label->setString(leftDays_ > 0 ? fmt::format("{}天 {}", leftDays_, clock) : clock);
        --leftCount_;
    };
    leftTimer_.start(1.0f, [tick](float) { tick(); });
    // Draws the first value at once; the timer alone would leave the label's old text for the
    // first second.
    tick();
}

std::string SnowmanActivityWin::text(std::string_view name) const {
    auto t = seekWidgetByName<engine::Text>(name);
    return t ? t->getString() : std::string();
}

float SnowmanActivityWin::barPercent() const { return bar_->getPercent(); }

bool SnowmanActivityWin::challengeMark() const {
    auto button = seekWidgetByName("btn_snow");
    // The mark is a child of the button, and a missing button or mark reads as not shown.
    auto red = button ? childOf(button.get(), "red") : nullptr;
    return red && red->isVisible();
}

bool SnowmanActivityWin::itemMark(int position) const {
    auto cell = itemCell("mid_panel", position);
    auto red = cell ? childOf(cell.get(), "red") : nullptr;
    return red && red->isVisible();
}

void SnowmanActivityWin::destroy() {
    // The tick writes to this window's fields, so it must not fire during or after the teardown.
    leftTimer_.stop();
    GUIWindow::destroy();
}

// ---- the reward popup ----

SnowAwardWin::SnowAwardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Button>("close_btn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    // The result is not kept: initAwardPanel looks the same panel up again and uses it without a
    // null check, so the layout has to contain it.
    requiredWidget<engine::Widget>("award_panel");
}

void SnowAwardWin::initAwardPanel(int rank) {
    setText(view.get(), "Text_number", fmt::format("第{}名可额外获得", rank));
    auto panel = seekWidgetByName("award_panel");
    const auto awards = SnowmanActivityModel::getHurtRankReward(SnowmanActivityModel::instance().getCurRound(), rank);
    // Centres the row: half of the space left beside the slots becomes the starting x. For
    // example, a slot size of 100, three awards and a panel 500 wide give (500 - 300) / 2 = 100.
    const float width = BagSlot::kSlotSize * static_cast<float>(awards.size());
    slots_ = activityview::fillAwards(*panel, awards, 1.0f, (panel->getContentSize().width - width) / 2.0f, false);
}

std::string SnowAwardWin::title() const {
    auto t = seekWidgetByName<engine::Text>("Text_number");
    return t ? t->getString() : std::string();
}
