/*
 * Builds the ten-cell reward grid for both windows and wires the buy and close buttons. The
 * purchase window asks for the bought flag while it is being constructed; the reply reaches it
 * through the model, which calls updateBuyBtn and setActivityTimer. Buying goes from the button to
 * a confirmation popup and from there to the model's request. Both windows keep the slots and name
 * texts that GodBigGiftGrid::build hands back.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/godbiggift/view/GodBigGiftWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/ui/Popup.h"

namespace {

GodBigGiftModel& model() { return GodBigGiftModel::instance(); }

constexpr float kCellW = 100, kCellH = 120;

}  // namespace

// Makes kCells slots whatever the number of rewards: cells past the end are set empty, and rewards
// past the tenth are not shown. Names are appended, and only for filled cells, so names can be
// shorter than the returned list.
std::vector<std::shared_ptr<BagSlot>> GodBigGiftGrid::build(engine::Widget& holder,
                                                            std::vector<std::shared_ptr<engine::Text>>& names) {
    std::vector<std::shared_ptr<BagSlot>> slots;
    const auto& rewards = GodBigGiftModel::getAwardConf();
    for (int i = 0; i < kCells; ++i) {
        // Positions are cell centres, to match the 0.5 anchor. Cell index 7 gives x = 50 + 100 * 2
        // = 250 and y = 120 + 60 + 10 = 190; index 0 gives 50 and 70.
        const float x = kCellW / 2 + kCellW * static_cast<float>(i % 5);
        const float y = (i < 5 ? 0 : kCellH) + kCellH / 2 + 10;
        auto slot = BagSlot::create();
        slot->setScale(0.9f);
        slot->setAnchorPoint(0.5f, 0.5f);
        slot->setPosition(x, y);
        if (static_cast<std::size_t>(i) < rewards.size()) {
            slot->setAwardData(rewards[static_cast<std::size_t>(i)]);
            slot->setClickToOpenTips();
            auto name = engine::Text::create(
                ItemConfig::getItemNameByItemId(rewards[static_cast<std::size_t>(i)].id).value_or(""), "font0.ttf", 14);
            name->setAnchorPoint({0.5f, 0.5f});
            name->setPosition(x, y - 50);
            holder.addChild(name);
            names.push_back(name);
        } else {
            slot->setEmpty();
        }
        slot->addTo(holder);
        slots.push_back(std::move(slot));
    }
    return slots;
}

GodBigGiftWin::GodBigGiftWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Text>("costTxt")->setString(std::to_string(GodBigGiftModel::getConsumeGold()));
    if (auto icon = seekWidgetByName<engine::ImageView>("costIcon")) {
        icon->loadTexture(ItemConfig::getMoneyIconByType(GodBigGiftModel::getConsumeGoldType()));
    }
    requiredWidget<engine::Widget>("btn_close")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(GodBigGiftModel::kWindowName); });
    // The click only opens the popup; the buy request is sent from the popup's callback.
    requiredWidget<engine::Widget>("btn_buy")->addClickEventListenerEx([](engine::Widget*) {
        Popup::create(fmt::format("是否花费{}元宝购买神装大礼包", GodBigGiftModel::getConsumeGold()),
                      [] { model().requestBuyGift(); }, 2, {"确定", "取消"}, std::string("提示"), 350.0f);
    });
    model().requestGodBigGiftBuyData();
    initAwardItemList();
}

// The old nodes leave their parent before the new grid is built, or both would be drawn. names_
// must be cleared because build appends to it, while slots_ is simply replaced.
void GodBigGiftWin::initAwardItemList() {
    for (auto& s : slots_) s->removeFromParent();
    for (auto& n : names_) n->removeFromParent();
    names_.clear();
    slots_ = GodBigGiftGrid::build(*requiredWidget<engine::Widget>("gridPanel"), names_);
}

void GodBigGiftWin::setActivityTimer(const std::string& text) { requiredWidget<engine::Text>("Text_time")->setString(text); }

// Works in one direction: 0 changes nothing, and another value greys the button, retitles it and
// stops its touches. Nothing here turns it back on.
void GodBigGiftWin::updateBuyBtn(int isBuy) {
    if (isBuy == 0) return;
    auto buy = requiredWidget<engine::Button>("btn_buy");
    buy->setBright(false);
    buy->setTitleText("已购买");
    buy->setTouchEnabled(false);
}

GiftAwardWin::GiftAwardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("btn_ok")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(winnames::GiftAwardWin); });
    initAwardItemList();
}

// Uses the same table rewards as the purchase window, not a list sent by the server.
void GiftAwardWin::initAwardItemList() {
    slots_ = GodBigGiftGrid::build(*requiredWidget<engine::Widget>("gridPanel"), names_);
}
