#include "gamecore/systems/decorate_up_star/view/DecorateResolveWin.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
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

int typeOf(const std::any& param) {
    if (const auto* t = std::any_cast<int>(&param)) return *t;
    return Model::kHeadIcon;
}

}  // namespace

DecorateResolveWin::DecorateResolveWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      type_(typeOf(this->param)),
      list_(requiredWidget<engine::ListView>("list_item")),
      total_(requiredWidget<engine::Text>("itemCount")),
      selectAll_(requiredWidget<engine::CheckBox>("check_box")),
      hold_(&createTimer()) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    if (!frames.isSpriteFramesWithFileLoaded(kSheet)) frames.addSpriteFramesWithFile(kSheet, kSheetTexture);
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
    flushWinData();
    flushJingHuaNum();
}

DecorateResolveWin::~DecorateResolveWin() = default;

void DecorateResolveWin::destroy() {
    if (hold_) hold_->stop();
    GUIWindow::destroy();
}

bool DecorateResolveWin::holding() const {
    return hold_ && !hold_->isIdle();
}

void DecorateResolveWin::flushWinData() {
    cancelSlot();
    list_->removeAllItems();
    slots_.clear();
    marks_.clear();
    stacks_ = Model::stacksOnOffer(type_);
    chosen_.assign(stacks_.size(), false);
    const float width = kSlotsPerRow * BagSlot::kSlotSize + (kSlotsPerRow - 1) * kSlotGap;
    std::shared_ptr<engine::Layout> row;
    for (std::size_t i = 0; i < stacks_.size(); ++i) {
        if (i % kSlotsPerRow == 0) {
            row = engine::Layout::create();
            row->setContentSize({width, BagSlot::kSlotSize + kRowGap});
            list_->pushBackCustomItem(row);
        }
        auto slot = BagSlot::create();
        slot->setIconByItemId(stacks_[i]->itemId);
        slot->setCount(stacks_[i]->count);
        slot->view->setPosition(static_cast<float>(i % kSlotsPerRow) * (BagSlot::kSlotSize + kSlotGap), kRowGap / 2);
        auto check = engine::ImageView::create(kCheckMark, engine::TextureResType::Frame);
        check->setName("check_mark");
        check->setPosition(BagSlot::kSlotSize / 2, BagSlot::kSlotSize / 2);
        check->setVisible(false);
        slot->view->addChild(check, 10);
        // The slot's own tap is replaced: press, release and cancel below.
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
        marks_.push_back(check);
    }
    list_->refreshView();
}

void DecorateResolveWin::pressSlot(std::size_t i) {
    if (i >= stacks_.size() || holding()) return;
    const int itemId = stacks_[i]->itemId;
    hold_->start(kHoldSeconds, [itemId](float) { TipsModel::instance().openTipsByItemId(itemId); });
}

void DecorateResolveWin::releaseSlot(std::size_t i) {
    cancelSlot();
    if (i >= chosen_.size()) return;
    chosen_[i] = !chosen_[i];
    mark(i);
    flushJingHuaNum();
}

void DecorateResolveWin::cancelSlot() {
    if (hold_) hold_->stop();
}

void DecorateResolveWin::mark(std::size_t i) {
    if (i < marks_.size()) marks_[i]->setVisible(chosen_[i]);
}

void DecorateResolveWin::setSelectAll(bool flag) {
    for (std::size_t i = 0; i < chosen_.size(); ++i) {
        chosen_[i] = flag;
        mark(i);
    }
    flushJingHuaNum();
}

ItemModel::BagList DecorateResolveWin::chosenStacks() const {
    ItemModel::BagList picked;
    for (std::size_t i = 0; i < stacks_.size(); ++i) {
        if (chosen_[i]) picked.push_back(stacks_[i]);
    }
    return picked;
}

void DecorateResolveWin::flushJingHuaNum() {
    total_->setString(fmt::format("{}", Model::resolveTotal(chosenStacks())));
}

void DecorateResolveWin::pressResolve() {
    const auto picked = chosenStacks();
    if (picked.empty()) {
        ChatModel::instance().showText("请先选择分解物品");
        return;
    }
    Model::instance().requestResolve(picked);
}
