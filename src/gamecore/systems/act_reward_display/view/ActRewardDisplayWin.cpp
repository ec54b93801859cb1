/*
 * Builds the draw-result window, fills it from one SetData call and runs the caller's actions when
 * its buttons are clicked. The constructor binds the layout's widgets and adds the slot of the
 * bought item. SetData keeps its arguments in shown_, and the button handlers read shown_ at click
 * time, so a click meets the data of the latest call. The reward slots are left to
 * RewardRowOrGrid, to which the slot methods and destroy() pass on. The window is looked up by
 * kWindowName in the UIManager.
 */
#include "gamecore/systems/act_reward_display/view/ActRewardDisplayWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"


ActRewardDisplayWin::ActRewardDisplayWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                         engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    root_ = requiredWidget<engine::Widget>("panel_root");
    ok_ = requiredWidget<engine::Widget>("btn_ok");
    itemName_ = requiredWidget<engine::Text>("text_item_name");
    gold_ = requiredWidget<engine::ImageView>("img_gold");
    goldNum_ = requiredWidget<engine::Text>("text_gold_num");
    again_ = requiredWidget<engine::Widget>("btn_again");
    againText_ = requiredWidget<engine::Text>("text_again");
    desc_ = requiredWidget<engine::Text>("text_desc");
    reward_ = requiredWidget<engine::Widget>("panel_reward");
    scroll_ = requiredWidget<engine::ScrollView>("scroll_reward");
    // Until SetData brings an ok action, this button just hides the window. The handler captures
    // nothing, so it does not depend on the window object.
    ok_->addClickEventListenerEx([](engine::Widget*) { hideIfOpen(); });
    rewards_ = std::make_unique<RewardRowOrGrid>(reward_, scroll_);
    buySlot_ = RewardRowOrGrid::newSlot();
    buySlot_->setPosition(236, 372);
    buySlot_->addTo(*root_);
}

// The cast gives nullptr both when no window comes back and when the one under this name is of
// another class.
std::shared_ptr<ActRewardDisplayWin> ActRewardDisplayWin::open() {
    return std::dynamic_pointer_cast<ActRewardDisplayWin>(UIManager::instance().showWindow(kWindowName));
}

std::shared_ptr<ActRewardDisplayWin> ActRewardDisplayWin::current() {
    return std::dynamic_pointer_cast<ActRewardDisplayWin>(UIManager::instance().find_window(kWindowName));
}

void ActRewardDisplayWin::hideIfOpen() {
    auto& ui = UIManager::instance();
    if (ui.find_window(kWindowName)) ui.hide_window(kWindowName);
}

void ActRewardDisplayWin::SetData(AwardRecord buyItem, std::vector<AwardRecord> rewards, int moneyType,
                                  std::optional<long long> moneyValue, std::string againCaption, std::string desc,
                                  std::function<void()> again, std::function<void()> ok) {
    shown_ = Shown{buyItem,       std::move(rewards), moneyType, moneyValue, std::move(againCaption),
                   std::move(desc), std::move(again), std::move(ok)};
    // The arguments have been moved into shown_ by now, so everything below must read from s and
    // not from the parameters.
    const Shown& s = *shown_;
    buySlot_->setAwardData(s.buyItem);
    // A count of 3 gives the item name followed by " *3"; an item without a name still shows "
    // *3".
    itemName_->setString(ItemConfig::getItemNameByItemId(s.buyItem.id).value_or("") + " *" +
                         std::to_string(s.buyItem.count));
    gold_->loadTexture(ItemConfig::getMoneyIconByType(s.moneyType));
    // A price of 0 shows "0", while no price clears what an earlier call left in the label.
    goldNum_->setString(s.moneyValue ? std::to_string(*s.moneyValue) : std::string());
    againText_->setString(s.againCaption);
    desc_->setString(s.desc);
    again_->addClickEventListenerEx([this](engine::Widget*) {
        // The action may close this window: run a copy.
        auto again = shown_ ? shown_->again : std::function<void()>{};
        if (again) again();
    });
    // The handler looks up the action at click time: after a later SetData without an ok it finds
    // none and just hides the window.
    if (s.ok) {
        ok_->addClickEventListenerEx([this](engine::Widget*) {
            // The copy is taken before hiding, because hiding may end this window and shown_ with
            // it; after hideIfOpen only the local copy is used.
            auto ok = shown_ ? shown_->ok : std::function<void()>{};
            hideIfOpen();
            if (ok) ok();
        });
    }
    rewards_->show(s.rewards);
}

// Changes the label alone: shown_ keeps the price of the last SetData, and the next SetData
// overwrites this text.
void ActRewardDisplayWin::setPriceText(const std::string& text) { goldNum_->setString(text); }

std::string ActRewardDisplayWin::buyCaption(const std::optional<AwardRecord>& item) {
    std::string t = "           购买\n";
    if (item) t += fmt::format("{}{}个", ItemConfig::getItemNameByItemId(item->id).value_or(""), item->count);
    return t;
}

engine::NodePtr ActRewardDisplayWin::CreateAwardSlot(int index) { return rewards_->CreateAwardSlot(index); }

// The cell node is not needed, because RewardRowOrGrid finds the slot by its index.
void ActRewardDisplayWin::SetSlotData(const AwardRecord* data, const engine::NodePtr& /*item*/, int index) {
    rewards_->SetSlotData(data, index);
}

// The reward slots are let go before the base class takes the window down.
void ActRewardDisplayWin::destroy() {
    rewards_->clear();
    GUIWindow::destroy();
}
