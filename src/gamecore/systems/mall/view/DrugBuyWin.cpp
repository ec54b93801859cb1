/*
 * Offers one item for quick purchase at the price the mall lookup returns. showByItem turns away
 * an unsold item before the window is requested, then passes an Offer as the window parameter, and
 * the constructor repeats the lookup and keeps the result. The count lives in the num label, which
 * the step buttons, the number pad and the buy button share, so a change of it ends in showTotal.
 * Buying goes through MallModel and hides the window without waiting for the reply.
 */
#include "gamecore/systems/mall/view/DrugBuyWin.h"

#include <algorithm>
#include <climits>
#include <string>

#include "common/CommonDefines.h"
#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/mall/view/InputBuyNumWin.h"
#include "gamecore/systems/mall/view/MallWin.h"

DrugBuyWin::DrugBuyWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      num_(requiredWidget<engine::Text>("num")),
      price_(requiredWidget<engine::Text>("price")),
      total_(requiredWidget<engine::Text>("consumeNum")),
      own_(requiredWidget<engine::Text>("ownMoney")) {
    // The buttons are wired before the offer is examined, so a window without a usable offer can
    // still be closed. Its goods_ then stays empty, and the number pad and buy buttons do nothing.
    requiredWidget<engine::Button>("closeBtn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    requiredWidget<engine::Button>("minusBtn")->addClickEventListenerEx(
        [this](engine::Widget*) { setCount(MallWin::labelNumber(*num_) - 1); });
    requiredWidget<engine::Button>("addBtn")->addClickEventListenerEx(
        [this](engine::Widget*) { setCount(MallWin::labelNumber(*num_) + 1); });
    requiredWidget<engine::Button>("showNumBtn")->addClickEventListenerEx([this](engine::Widget*) {
        // The pad gets no maximum here, so the typed count is cut by the balance in moneyType_ and
        // by the pad's own ceiling.
        if (goods_) InputBuyNumWin::createByLabel(num_, std::nullopt, goods_->price, std::nullopt, moneyType_);
    });
    requiredWidget<engine::Button>("buyBtn")->addClickEventListenerEx([this](engine::Widget*) { onBuy(); });
    // The pad writes the num label itself and then sends this event, which is what brings the
    // total up to date.
    padListener_ = CustomEventHelper::listenEvent(CustomEvent::InputNumEvent, [this](engine::EventCustom*) { showTotal(); });

    const auto* offer = std::any_cast<Offer>(&this->param);
    if (!offer) return;
    const auto info = MallConfig::getItemByMoneyType(offer->itemId, kPreferredMoney);
    if (!info.goodsId || !info.labelId || !info.goods) return;
    // Kept only once both ids are known, because onBuy dereferences them without another check.
    goods_ = info;
    moneyType_ = info.goods->firstPrice().type;

    auto slot = BagSlot::create();
    // With the anchor in its middle, placing the slot at half the panel's width and height centres
    // it.
    slot->setAnchorPoint(0.5f, 0.5f);
    slot->setDataById(offer->itemId);
    slot->setClickToOpenTips();
    auto place = requiredWidget<engine::Widget>("Panel_slot");
    slot->setPosition(place->getContentSize().width / 2, place->getContentSize().height / 2);
    slot->addTo(*place);
    const ItemRow* row = ItemConfig::getItemById(offer->itemId);
    requiredWidget<engine::Text>("itemName")->setString(row ? row->name : "");
    const std::string icon = ItemConfig::getMoneyIconByType(moneyType_);
    for (const char* name : {"priceIcon", "consumeIcon", "ownIcon"}) requiredWidget<engine::ImageView>(name)->loadTexture(icon);
    price_->setString(std::to_string(info.price));
    // Comes last because it runs showTotal, which needs the price label and moneyType_ set above.
    setCount(offer->count);
}

void DrugBuyWin::showByItem(int itemId, int count) {
    if (!MallConfig::getItemByMoneyType(itemId, kPreferredMoney).goodsId) {
        ChatModel::instance().showText(kNotSold);
        return;
    }
    UIManager::instance().showWindow(kWindowName, std::any(Offer{itemId, std::max(1, count)}));
}

// Stepping down from 1 asks for 0 and lands on 1 again. The pad writes the label directly, so it
// can still leave a 0 there.
void DrugBuyWin::setCount(long long count) {
    // The count stays inside the signed 32-bit field of the buy request.
    num_->setString(std::to_string(std::clamp<long long>(count, 1, INT32_MAX)));
    showTotal();
}

void DrugBuyWin::showTotal() {
    // Computed as long long from the two labels, where unreadable text counts as 0. A price of 30
    // and a count of 4 give 120.
    const long long total = MallWin::labelNumber(*price_) * MallWin::labelNumber(*num_);
    total_->setString(std::to_string(total));
    const long long balance = MallModel::getMoneyType(moneyType_).value_or(0);
    own_->setString(std::to_string(balance));
    // The balance is held against the whole total: 100 against 120 shows red, exactly 120 stays
    // black.
    const auto colour = balance < total ? CommonColor::TEXT_COLOR_RED : CommonColor::TEXT_COLOR_BLACK;
    own_->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
}

void DrugBuyWin::onBuy() {
    if (!goods_) return;
    const long long count = MallWin::labelNumber(*num_);
    // A 0 typed on the pad ends here with a toast, and the window stays open for another count.
    if (count <= 0) {
        ChatModel::instance().showText(MallWin::kNoCount);
        return;
    }
    MallModel::instance().requesBuyStoreItem(*goods_->labelId, *goods_->goodsId,
                                             static_cast<int>(std::min<long long>(count, INT32_MAX)));
    UIManager::instance().hide_window(kWindowName);
}
