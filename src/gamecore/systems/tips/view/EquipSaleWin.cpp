/*
 * Lets the player choose how many pieces of one bag stack to sell and sends the request. setData
 * binds the stack and resets the count to 1; the plus and minus buttons and the number pad then
 * change it through _onCountChange, which limits the number and rewrites both the count label and
 * the money label. The count label is the working state: the steps and the sale parse their number
 * back from it, so a change to its text format must stay readable by labelNumber. Without a bound
 * stack, count changes, the pad and the sale do nothing.
 */
#include "gamecore/systems/tips/view/EquipSaleWin.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/mall/view/InputBuyNumWin.h"

namespace {

constexpr float kAreaWidth = 50;
constexpr float kAreaHeight = 60;
constexpr int kGuideArea = 2;

}  // namespace

EquipSaleWin::EquipSaleWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      name_(requiredWidget<engine::Text>("text_name")),
      topPanel_(requiredWidget<engine::Widget>("top_panel")),
      input_(requiredWidget<engine::Text>("input_count")),
      get_(requiredWidget<engine::Text>("input_get")),
      has_(requiredWidget<engine::Text>("input_has")),
      money1_(requiredWidget<engine::ImageView>("Image_money1")),
      money2_(requiredWidget<engine::ImageView>("Image_money2")) {
    auto add = requiredWidget<engine::Button>("btn_add");
    auto down = requiredWidget<engine::Button>("btn_down");
    add->addClickEventListenerEx([this](engine::Widget*) { onAddClick(); });
    down->addClickEventListenerEx([this](engine::Widget*) { onDownClick(); });
    // Pairs each button with its handler as a member pointer, so one loop body serves both; the
    // lambda copies fn because the loop variable is gone by the time of a touch.
    for (const auto& [button, fn] : {std::pair{add, &EquipSaleWin::onAddClick}, std::pair{down, &EquipSaleWin::onDownClick}}) {
        const auto pos = button->getPosition();
        // Half the area's size is taken off the button's position: a button at (100, 80) passes 75
        // and 50 as the offsets.
        engineUIHelper::addAreaToWidget(button->getParent(), button.get(), [this, fn](engine::Widget*) { (this->*fn)(); },
                                        kGuideArea, pos.x - kAreaWidth / 2, pos.y - kAreaHeight / 2, kAreaWidth,
                                        kAreaHeight);
    }
    auto countBg = requiredWidget<engine::Widget>("count_bg");
    // The count's background must accept touches itself, as it is a plain widget here and not a
    // button; the pad opens when the finger goes down, without waiting for the release.
    countBg->setTouchEnabled(true);
    countBg->addTouchEventListener([this](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Began) showInputWin();
    });
    requiredWidget<engine::Button>("btn_sale")->addClickEventListenerEx([this](engine::Widget*) { onSaleClick(); });
    requiredWidget<engine::Button>("btn_close")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    // The pad announces each entry; the listener goes with the window (its
    // handle is a member: also a window dropped without closing takes it).
    listener_ = CustomEventHelper::listenEvent(CustomEvent::InputNumEvent, [this](engine::EventCustom*) {
        if (UIManager::instance().find_window(kWindowName)) updateNumberChange();
    });
}

// The listener goes first, so nothing announced while the pad closes can reach this window. The
// pad is closed too because it was created on this window's count label. The base class's teardown
// runs last.
void EquipSaleWin::destroy() {
    listener_.reset();
    if (UIManager::instance().find_window(InputBuyNumWin::kWindowName)) {
        UIManager::instance().hide_window(InputBuyNumWin::kWindowName);
    }
    GUIWindow::destroy();
}

// A null item leaves the window as it was. An item without a template is still bound, with an
// empty name, deal type 0 and a price of 0.
void EquipSaleWin::setData(const std::shared_ptr<UserItem>& item) {
    if (!item) return;
    item_ = item;
    const ItemRow* row = ItemConfig::getItemById(item->itemId);
    ItemModel::setEquipName(*name_, item->colorLv, row ? row->name : std::string(),
                            row ? std::optional<int>(row->type) : std::nullopt);
    slot_ = BagSlot::create();
    slot_->setIconByItemId(item->itemId, item->colorLv);
    const auto size = topPanel_->getContentSize();
    slot_->view->setAnchorPoint({0.5f, 0.5f});
    slot_->view->setPosition(size.width / 2, size.height / 2);
    topPanel_->addChild(slot_->view);
    const int dealType = row ? row->dealType : 0;
    auto hero = EntityManager::instance().get_player_avatar();
    // Shows 0 when there is no hero yet or the purse has no entry for this currency.
    has_->setString(std::to_string(hero ? hero->purse().getMoneyByType(dealType).value_or(0) : 0));
    const auto icon = ItemConfig::getMoneyIconByType(dealType);
    money1_->loadTexture(icon);
    money2_->loadTexture(icon);
    // count_ and the label must start equal, because later steps are computed from the label.
    count_ = 1;
    get_->setString(std::to_string(static_cast<long long>(row ? row->dealPrice : 0)));
    input_->setString("1");
}

// With a stack of 5, a request for 6 shows the upper-limit toast and becomes 5, while a request
// for 0 shows the lower-limit toast and becomes 1. The money label is the unit price times the
// limited count, multiplied as long long so that a large stack does not overflow int.
void EquipSaleWin::_onCountChange(long long count) {
    if (!item_) return;
    const long long most = item_->count;
    if (count < 1) {
        ChatModel::instance().showText("数量不能再少了");
        count = 1;
    } else if (count > most) {
        ChatModel::instance().showText("数量已达上限");
        count = most;
    }
    // A stack of no pieces still offers one.
    count_ = static_cast<int>(std::max(1LL, count));
    const ItemRow* row = ItemConfig::getItemById(item_->itemId);
    get_->setString(std::to_string(static_cast<long long>(row ? row->dealPrice : 0) * count_));
    input_->setString(std::to_string(count_));
}

long long EquipSaleWin::labelNumber() const {
    const std::string text = input_->getString();
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" gives 12, while an empty label, "12a" or a value too
    // large for long long gives 0, which _onCountChange then raises to 1.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void EquipSaleWin::updateNumberChange() {
    _onCountChange(labelNumber());
}

void EquipSaleWin::onAddClick() {
    _onCountChange(labelNumber() + 1);
}

void EquipSaleWin::onDownClick() {
    _onCountChange(labelNumber() - 1);
}

void EquipSaleWin::showInputWin() {
    if (!item_) return;
    const ItemRow* row = ItemConfig::getItemById(item_->itemId);
    // The pad gets the label itself, the stack's count and the unit price; what it leaves in the
    // label is read back by updateNumberChange.
    auto pad = InputBuyNumWin::createByLabel(input_, item_->count, row ? row->dealPrice : 0);
    if (pad && pad->view) pad->view->setPositionY(kPadHeight);
}

void EquipSaleWin::onSaleClick() {
    if (!item_) return;
    // The label holds a count already pulled into 1 .. the stack's count.
    const long long count = std::max(1LL, std::min<long long>(labelNumber(), item_->count));
    // The stack is named by its series, not its item id, since several stacks can share one id.
    ItemModel::instance().requestSellItem(item_->series, static_cast<int>(count));
    UIManager::instance().hide_window(kWindowName);
}
