/*
 * Lets the player pick bag stacks of one decoration kind and sends them off to be resolved. The
 * kind is fixed at construction; flushWinData loads the stacks on offer into the picker, and a
 * change in the picks leads to flushJingHuaNum, which shows what they would yield. pressResolve
 * sends the picks through the model, whose reply handler then calls both flush methods again. The
 * stack list and the picker's slots share their indices, so they have to be refilled together.
 */
#include "gamecore/systems/decorate_up_star/view/DecorateResolveWin.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/decorate_up_star/model/DecorateUpStarModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"

namespace {

using Model = DecorateUpStarModel;

constexpr float kSlotGap = 12.0f;
constexpr float kRowGap = 8.0f;

// The pointer form of any_cast returns null instead of throwing, so an empty param or one that is
// not an int opens the window for head icons.
int typeOf(const std::any& param) {
    if (const auto* t = std::any_cast<int>(&param)) return *t;
    return Model::kHeadIcon;
}

SlotPicker::Grid grid() {
    SlotPicker::Grid g;
    g.perRow = DecorateResolveWin::kSlotsPerRow;
    // A row of n slots has n - 1 gaps: four slots would need 4 slot widths and 3 gaps. The step
    // from one slot to the next is a slot plus a gap, and half the row gap goes below the slots,
    // leaving the other half above.
    g.rowSize = {DecorateResolveWin::kSlotsPerRow * BagSlot::kSlotSize + (DecorateResolveWin::kSlotsPerRow - 1) * kSlotGap,
                 BagSlot::kSlotSize + kRowGap};
    g.step = BagSlot::kSlotSize + kSlotGap;
    g.bottom = kRowGap / 2;
    g.tick = {BagSlot::kSlotSize / 2, BagSlot::kSlotSize / 2};
    return g;
}

}  // namespace

// The kind is read from this->param because the constructor's own param has already been moved
// into the base class.
DecorateResolveWin::DecorateResolveWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      type_(typeOf(this->param)),
      picker_(requiredWidget<engine::ListView>("list_item"), grid(), kCheckMark, kHoldSeconds,
              SlotPicker::Hold::Repeat),
      total_(requiredWidget<engine::Text>("itemCount")),
      selectAll_(requiredWidget<engine::CheckBox>("check_box")) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    // The cache is shared, so the sheet is loaded only if it is not there already.
    if (!frames.isSpriteFramesWithFileLoaded(kSheet)) frames.addSpriteFramesWithFile(kSheet, kSheetTexture);
    picker_.onChange([this] { flushJingHuaNum(); });
    const std::string kind(Model::kindName(type_));
    requiredWidget<engine::Text>("text_resolve_tip")
        ->setString(fmt::format("{0}道具可以分解成{0}精华，\n分解后所选{0}消失，请先激活{0}！", kind));
    selectAll_->setSelected(false);
    selectAll_->addEventListener(
        [this](engine::CheckBox*, engine::CheckBox::EventType e) { setSelectAll(e == engine::CheckBox::EventType::Selected); });
    requiredWidget<engine::Button>("resolveBtn")->addClickEventListenerEx([this](engine::Widget*) { pressResolve(); });
    if (auto close = seekWidgetByName<engine::Button>("closeBtn")) {
        close->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    }
    // The picker has to be filled before the total is computed from its picks.
    flushWinData();
    flushJingHuaNum();
}

DecorateResolveWin::~DecorateResolveWin() = default;

void DecorateResolveWin::destroy() {
    // The picker's callbacks capture this window, so it is cancelled before the base class tears
    // the window down.
    picker_.cancel();
    GUIWindow::destroy();
}

void DecorateResolveWin::flushWinData() {
    stacks_ = Model::stacksOnOffer(type_);
    std::vector<std::shared_ptr<BagSlot>> slots;
    // One slot is made per stack, in the same order. That is what lets picked(stacks_) and the
    // tips callback use a slot's index as a stack index.
    for (const auto& stack : stacks_) {
        auto slot = BagSlot::create();
        slot->setIconByItemId(stack->itemId);
        slot->setCount(stack->count);
        slots.push_back(std::move(slot));
    }
    picker_.fill(std::move(slots), [this](std::size_t i) {
        // The list is looked up when the callback runs, not when it was set, so the index is
        // checked against the current size.
        if (i < stacks_.size()) TipsModel::instance().openTipsByItemId(stacks_[i]->itemId);
    });
}

void DecorateResolveWin::setSelectAll(bool flag) {
    picker_.setAll(flag);
}

void DecorateResolveWin::flushJingHuaNum() {
    total_->setString(fmt::format("{}", Model::resolveTotal(picker_.picked(stacks_))));
}

void DecorateResolveWin::pressResolve() {
    const auto picked = picker_.picked(stacks_);
    if (picked.empty()) {
        ChatModel::instance().showText("请先选择分解物品");
        return;
    }
    // Nothing is taken off the list here; it changes when the server's reply makes the model call
    // flushWinData.
    Model::instance().requestResolve(picked);
}
