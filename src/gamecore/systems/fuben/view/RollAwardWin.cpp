/*
 * Keeps the open loot offers in order of arrival and draws the front one. setRollPanel,
 * updateMyPoint and removeInfo find an offer by its handle, while a one-second timer counts the
 * times down. They change offers_ first and then redraw through showCurrent, except that removing
 * the last offer hides the window instead. The reward line stands apart: setData writes it and
 * showCurrent leaves it alone.
 */
#include "gamecore/systems/fuben/view/RollAwardWin.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"

namespace {

// An item without a config row still gets a readable name: id 77 with count 3 gives "物品77 x3". Ids
// of 0 or less skip the lookup.
std::string itemName(const SceneDropModel::ItemStruct& item) {
    const ItemRow* row = item.id > 0 ? ItemConfig::getItemById(item.id) : nullptr;
    const std::string name = row ? row->name : "物品" + std::to_string(item.id);
    return name + " x" + std::to_string(item.count);
}

}  // namespace

RollAwardWin::RollAwardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      item_(requiredWidget<engine::Text>("Text_item")),
      countdown_(requiredWidget<engine::Text>("Text_countdown")),
      player_(requiredWidget<engine::Text>("Text_player")),
      points_(requiredWidget<engine::Text>("Text_points")),
      reward_(requiredWidget<engine::Text>("Text_reward")),
      roll_(requiredWidget<engine::Button>("Button_roll")),
      pass_(requiredWidget<engine::Button>("Button_pass")),
      countdownTimer_(&createTimer()) {
    roll_->addClickEventListenerEx([this](engine::Widget*) { reqRoll(kChoiceRoll); });
    pass_->addClickEventListenerEx([this](engine::Widget*) { reqRoll(kChoicePass); });
    countdownTimer_->start(1.0f, [this](float) { tick(); });
    // No offer exists yet, so this first call blanks the offer texts and hides both buttons.
    showCurrent();
}

// A known handle is overwritten in place, so an update never changes which offer is current. A new
// handle goes to the back and is shown once those before it are removed.
void RollAwardWin::setRollPanel(const SceneDropModel::RollOffer& offer) {
    auto it = std::find_if(offers_.begin(), offers_.end(), [&](const auto& o) { return o.handle == offer.handle; });
    if (it != offers_.end()) {
        *it = offer;
    } else {
        offers_.push_back(offer);
    }
    showCurrent();
}

void RollAwardWin::updateMyPoint(std::int64_t handle, std::int32_t roll) {
    for (auto& offer : offers_) {
        if (offer.handle == handle) offer.myRollPoint = roll;
    }
    showCurrent();
}

void RollAwardWin::setData(const SceneDropModel::ItemStruct& item) {
    reward_->setString("获得 " + itemName(item));
}

void RollAwardWin::removeInfo(std::int64_t handle) {
    std::erase_if(offers_, [handle](const auto& o) { return o.handle == handle; });
    if (offers_.empty()) {
        UIManager::instance().hide_window(kWindowName);
        return;
    }
    showCurrent();
}

// Only passes the choice on; offers_ changes when updateMyPoint, setRollPanel or removeInfo is
// called.
void RollAwardWin::reqRoll(int choice) {
    if (offers_.empty()) return;
    SceneDropModel::instance().reqRoll(offers_.front().handle, choice);
}

void RollAwardWin::showCurrent() {
    const bool any = !offers_.empty();
    roll_->setVisible(any);
    pass_->setVisible(any);
    if (!any) {
        item_->setString("");
        countdown_->setString("");
        player_->setString("");
        points_->setString("");
        return;
    }
    const auto& offer = offers_.front();
    item_->setString(itemName(offer.itemStruct));
    countdown_->setString("剩余" + std::to_string(std::max(0, offer.downTime)) + "秒");
    player_->setString(offer.playerName);
    std::string points = "最高点数：" + std::to_string(offer.rollHighPoint) + "  我的点数：";
    // A negative own point means not rolled yet, so 0 counts as a roll; the same test disables and
    // dims the roll button below.
    points += offer.myRollPoint < 0 ? std::string("未掷点") : std::to_string(offer.myRollPoint);
    points_->setString(points);
    roll_->setEnabled(offer.myRollPoint < 0);
    roll_->setBright(offer.myRollPoint < 0);
}

// Every offer's time runs down; the server's expiry message removes it.
void RollAwardWin::tick() {
    // Waiting offers count down too, so one that arrives with 30 seconds and waits 10 ticks comes
    // up showing 20. The time stops at 0.
    for (auto& offer : offers_) {
        if (offer.downTime > 0) --offer.downTime;
    }
    if (!offers_.empty()) showCurrent();
}
