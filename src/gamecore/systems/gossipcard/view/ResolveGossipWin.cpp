/*
 * Lists the bag's cards as slots and turns the player's selection into one resolve request. cards_
 * and the slots given to picker_ are built in the same order, so an index means the same card in
 * both. The selection itself lives in picker_, whose change callback recomputes the gain text.
 * Sending a request leaves cards_ as it is; flushGossipCardData rebuilds the list, the slots and
 * the text together.
 */
#include "gamecore/systems/gossipcard/view/ResolveGossipWin.h"

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/gossipcard/config/GossipCardConfig.h"
#include "gamecore/systems/tips/model/TipsModel.h"

namespace {

SlotPicker::Grid grid() {
    using W = ResolveGossipWin;
    SlotPicker::Grid g;
    g.perRow = W::COL_NUM;
    // The row is 5 * 82 + 4 * 2 = 418 wide and 85 high: there is one gap fewer than there are
    // columns.
    g.rowSize = {W::COL_NUM * W::GRID_WIDTH + (W::COL_NUM - 1) * W::GRID_DIS_X, W::GRID_HEIGHT};
    // Equals GRID_WIDTH + GRID_DIS_X (82 + 2) but is written out, so a change to either constant
    // has to be made here too.
    g.step = 84.0f;
    g.left = 5.0f;
    g.tick = {BagSlot::kSlotSize * 0.7f, BagSlot::kSlotSize * 0.3f};
    return g;
}

}  // namespace

// picker_ is built from list_, so list_ must stay declared before it in the class: members are
// initialised in declaration order, whatever the order written here.
ResolveGossipWin::ResolveGossipWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                   engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      list_(requiredWidget<engine::ListView>("list_card_item")),
      picker_(list_, grid(), kTick, kHoldSeconds, SlotPicker::Hold::Once),
      gain_(requiredWidget<engine::Text>("text_get_gualing")),
      tickAll_(requiredWidget<engine::Widget>("image_select_all")) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    if (!frames.isSpriteFramesWithFileLoaded(kSheet)) frames.addSpriteFramesWithFile(kSheet, kSheetTexture);
    picker_.onChange([this] { flushGetGuaLing(); });
    // The layout's tick stands in until the sheet is there.
    if (auto tick = std::dynamic_pointer_cast<engine::ImageView>(tickAll_)) tick->loadTexture(kTick, engine::TextureResType::Frame);
    requiredWidget<engine::Button>("btn_close")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    auto box = requiredWidget<engine::Widget>("image_select_all_bg");
    box->setTouchEnabled(true);
    box->addClickEventListener([this](engine::Widget*) { clickSelectAll(); });
    tickAll_->setVisible(false);
    requiredWidget<engine::Button>("btn_resolve")->addClickEventListener([this](engine::Widget*) { pressResolve(); });
    deck_ = 1;
    // Comes last because it fills picker_ and writes gain_.
    flushGossipCardData();
}

ResolveGossipWin::~ResolveGossipWin() = default;

void ResolveGossipWin::destroy() {
    // A press still being held is cancelled before the base class tears the window down.
    stopTimer();
    GUIWindow::destroy();
}

void ResolveGossipWin::stopTimer() {
    picker_.cancel();
}

void ResolveGossipWin::flushGossipCardData() {
    cards_.clear();
    for (const auto& [series, card] : GossipCardModel::instance().getGossipCardBagList()) cards_.push_back(card);
    std::vector<std::shared_ptr<BagSlot>> slots;
    for (const auto& card : cards_) {
        // A card without a configuration row still gets a slot, with icon id 0, so that slots and
        // cards_ keep matching indexes.
        const auto* cardRow = GossipCardConfig::getGossipCardById(card.id);
        auto slot = BagSlot::create();
        slot->setIconByItemId(cardRow ? cardRow->itemIcon : 0);
        slots.push_back(std::move(slot));
    }
    picker_.fill(std::move(slots), [this](std::size_t i) {
        // The index is resolved when the callback runs, against the cards_ of that moment, hence
        // the bounds check.
        if (i >= cards_.size()) return;
        // A copy: the position filled in from the configuration is for the tip and does not reach
        // cards_.
        auto card = cards_[i];
        if (const auto* row = GossipCardConfig::getGossipCardById(card.id)) card.pos = row->pos;
        auto& model = GossipCardModel::instance();
        const auto& worn = deck_ == 1 ? model.getMainCardData() : model.getViceCardData();
        TipsModel::instance().openGossipCardItemTips(card, TipsStatus::NoButton, GossipCardModel::wearList(worn));
    });
    gain_->setString("本次解卦可获得卦灵:0");
}

void ResolveGossipWin::clickSelectAll() {
    selectAll_ = !selectAll_;
    tickAll_->setVisible(selectAll_);
    setSelectAll(selectAll_);
}

void ResolveGossipWin::setSelectAll(bool flag) {
    picker_.setAll(flag);
}

void ResolveGossipWin::flushGetGuaLing() {
    // Summed afresh over the whole selection on each change, so there is no running total to keep
    // in step.
    int sum = 0;
    for (const auto& card : picker_.picked(cards_)) sum += GossipCardConfig::getAddGualingValueBy(card.id);
    gain_->setString(fmt::format("本次解卦可获得卦灵:{}", sum));
}

void ResolveGossipWin::pressResolve() {
    const auto picked = picker_.picked(cards_);
    // An empty selection only shows the hint; no request is sent.
    if (picked.empty()) {
        ChatModel::instance().showText("请先选择八卦牌");
        return;
    }
    GossipCardModel::instance().requestResolve(picked);
}

std::size_t ResolveGossipWin::rowCount() const { return list_->getItems().size(); }

std::vector<std::size_t> ResolveGossipWin::rowSizes() const {
    std::vector<std::size_t> out;
    for (const auto& row : list_->getItems()) out.push_back(row->getChildren().size());
    return out;
}

std::string ResolveGossipWin::gainText() const { return gain_->getString(); }
