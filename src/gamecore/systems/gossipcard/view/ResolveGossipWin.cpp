#include "gamecore/systems/gossipcard/view/ResolveGossipWin.h"

#include <fmt/format.h>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/gossipcard/config/GossipCardConfig.h"
#include "gamecore/systems/tips/model/TipsModel.h"

ResolveGossipWin::ResolveGossipWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                   engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      hold_(Timer::create()),
      list_(requiredWidget<engine::ListView>("list_card_item")),
      gain_(requiredWidget<engine::Text>("text_get_gualing")),
      tickAll_(requiredWidget<engine::Widget>("image_select_all")) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    if (!frames.isSpriteFramesWithFileLoaded(kSheet)) frames.addSpriteFramesWithFile(kSheet, kSheetTexture);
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
    flushGossipCardData();
}

ResolveGossipWin::~ResolveGossipWin() {
    if (hold_) hold_->stop();
}

void ResolveGossipWin::destroy() {
    stopTimer();
    GUIWindow::destroy();
}

void ResolveGossipWin::stopTimer() {
    if (hold_) hold_->stop();
}

bool ResolveGossipWin::holding() const { return hold_ && !hold_->isIdle(); }

void ResolveGossipWin::flushGossipCardData() {
    stopTimer();
    list_->removeAllItems();
    cards_.clear();
    ticks_.clear();
    slots_.clear();
    for (const auto& [series, card] : GossipCardModel::instance().getGossipCardBagList()) cards_.push_back(card);
    chosen_.assign(cards_.size(), false);
    std::shared_ptr<engine::Layout> row;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const auto column = i % COL_NUM;
        if (column == 0) {
            row = engine::Layout::create();
            row->setContentSize({COL_NUM * GRID_WIDTH + (COL_NUM - 1) * GRID_DIS_X, GRID_HEIGHT});
            row->setTouchEnabled(false);
            list_->pushBackCustomItem(row);
        }
        const auto* cardRow = GossipCardConfig::getGossipCardById(cards_[i].id);
        auto slot = BagSlot::create();
        slot->setIconByItemId(cardRow ? cardRow->itemIcon : 0);
        slot->view->setPosition({84.0f * static_cast<float>(column) + 5.0f, 0.0f});
        auto tick = engine::ImageView::create(kTick, engine::TextureResType::Frame);
        tick->setPosition({BagSlot::kSlotSize * 0.7f, BagSlot::kSlotSize * 0.3f});
        tick->setVisible(false);
        slot->view->addChild(tick, 10);
        slot->view->setTouchEnabled(true);
        slot->view->addTouchEventListener([this, i](engine::Widget*, engine::Widget::TouchEventType type) {
            switch (type) {
                case engine::Widget::TouchEventType::Began: pressSlot(i); break;
                case engine::Widget::TouchEventType::Ended: releaseSlot(i); break;
                case engine::Widget::TouchEventType::Cancelled: cancelSlot(); break;
                default: break;
            }
        });
        row->addChild(slot->view);
        slots_.push_back(slot);
        ticks_.push_back(tick);
    }
    list_->refreshView();
    gain_->setString("本次解卦可获得卦灵:0");
}

void ResolveGossipWin::pressSlot(std::size_t i) {
    if (i >= cards_.size() || holding()) return;
    hold_->start(kHoldSeconds, [this, i](float) {
        stopTimer();
        if (i >= cards_.size()) return;
        auto card = cards_[i];
        if (const auto* row = GossipCardConfig::getGossipCardById(card.id)) card.pos = row->pos;
        auto& model = GossipCardModel::instance();
        const auto& worn = deck_ == 1 ? model.getMainCardData() : model.getViceCardData();
        TipsModel::instance().openGossipCardItemTips(card, TipsStatus::NoButton, GossipCardModel::wearList(worn));
    });
}

void ResolveGossipWin::releaseSlot(std::size_t i) {
    stopTimer();
    if (i >= chosen_.size()) return;
    chosen_[i] = !chosen_[i];
    ticks_[i]->setVisible(chosen_[i]);
    flushGetGuaLing();
}

void ResolveGossipWin::clickSelectAll() {
    selectAll_ = !selectAll_;
    tickAll_->setVisible(selectAll_);
    setSelectAll(selectAll_);
}

void ResolveGossipWin::setSelectAll(bool flag) {
    for (std::size_t i = 0; i < chosen_.size(); ++i) {
        chosen_[i] = flag;
        ticks_[i]->setVisible(flag);
    }
    flushGetGuaLing();
}

void ResolveGossipWin::flushGetGuaLing() {
    int sum = 0;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        if (chosen_[i]) sum += GossipCardConfig::getAddGualingValueBy(cards_[i].id);
    }
    gain_->setString(fmt::format("本次解卦可获得卦灵:{}", sum));
}

void ResolveGossipWin::pressResolve() {
    std::vector<GossipCardRecord> picked;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        if (chosen_[i]) picked.push_back(cards_[i]);
    }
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
