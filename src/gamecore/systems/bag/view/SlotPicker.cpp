/*
 * Turns touches on a grid of bag slots into a set of choices and a hold action. fill builds the
 * rows and gives each slot a tick and a touch listener that leads to press, release or cancel.
 * press starts the one timer shared by the slots, and release or cancel stops it. slots_, ticks_
 * and chosen_ run in parallel, so one index means the same slot in all three.
 */
#include "gamecore/systems/bag/view/SlotPicker.h"

#include <utility>

#include "common/helpers/Timer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "gamecore/systems/bag/view/BagSlot.h"

namespace {

constexpr int kTickZ = 10;

}  // namespace

SlotPicker::SlotPicker(std::shared_ptr<engine::ListView> list, Grid grid, std::string tick, float holdSeconds,
                       Hold hold)
    : list_(std::move(list)),
      grid_(grid),
      tick_(std::move(tick)),
      holdSeconds_(holdSeconds),
      hold_(hold),
      timer_(Timer::create()) {}

SlotPicker::~SlotPicker() {
    // The timer's function captures this picker, so a running hold has to end before the picker
    // goes.
    cancel();
}

void SlotPicker::fill(std::vector<std::shared_ptr<BagSlot>> slots, std::function<void(std::size_t)> onHold) {
    // A running hold carries an index into the old slots; left alone, it would call the new onHold
    // with it.
    cancel();
    list_->removeAllItems();
    slots_ = std::move(slots);
    onHold_ = std::move(onHold);
    ticks_.clear();
    // The choices are cleared without a call to changed_, so an owner that shows a total has to
    // refresh it after a fill.
    chosen_.assign(slots_.size(), false);
    // A row length of 0 or less counts as 1, which keeps the remainder below from dividing by
    // zero.
    const auto perRow = static_cast<std::size_t>(grid_.perRow > 0 ? grid_.perRow : 1);
    std::shared_ptr<engine::Layout> row;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // With 4 slots a row, slot 5 falls in the second row at column 1, its x being left + step.
        const auto column = i % perRow;
        if (column == 0) {
            row = engine::Layout::create();
            row->setContentSize(grid_.rowSize);
            row->setTouchEnabled(false);
            list_->pushBackCustomItem(row);
        }
        auto& slot = slots_[i];
        slot->view->setPosition({grid_.left + grid_.step * static_cast<float>(column), grid_.bottom});
        auto tick = engine::ImageView::create(tick_, engine::TextureResType::Frame);
        tick->setName("check_mark");
        tick->setPosition(grid_.tick);
        tick->setVisible(false);
        slot->view->addChild(tick, kTickZ);
        // The slot's own tap is replaced: press, release and cancel below.
        slot->view->setTouchEnabled(true);
        slot->view->addTouchEventListener([this, i](engine::Widget*, engine::Widget::TouchEventType type) {
            switch (type) {
                case engine::Widget::TouchEventType::Began: press(i); break;
                case engine::Widget::TouchEventType::Ended: release(i); break;
                case engine::Widget::TouchEventType::Cancelled: cancel(); break;
                default: break;
            }
        });
        row->addChild(slot->view);
        ticks_.push_back(tick);
    }
    list_->refreshView();
}

void SlotPicker::press(std::size_t i) {
    // One hold runs at a time: a second finger pressed during it starts nothing.
    if (i >= slots_.size() || holding()) return;
    timer_->start(holdSeconds_, [this, i](float) {
        // The timer goes on firing until it is stopped, which Repeat relies on; Once stops it at
        // the first firing.
        if (hold_ == Hold::Once) cancel();
        if (onHold_) onHold_(i);
    });
}

void SlotPicker::release(std::size_t i) {
    cancel();
    if (i >= chosen_.size()) return;
    chosen_[i] = !chosen_[i];
    mark(i);
    if (changed_) changed_();
}

void SlotPicker::cancel() {
    if (timer_) timer_->stop();
}

void SlotPicker::setAll(bool flag) {
    for (std::size_t i = 0; i < chosen_.size(); ++i) {
        chosen_[i] = flag;
        mark(i);
    }
    // The owner is told once after the whole pass, not for each slot.
    if (changed_) changed_();
}

bool SlotPicker::holding() const {
    return timer_ && !timer_->isIdle();
}

void SlotPicker::mark(std::size_t i) {
    if (i < ticks_.size()) ticks_[i]->setVisible(chosen_[i]);
}
