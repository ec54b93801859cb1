/*
 * Builds draggable icon slots and matches a released drag with the slot beneath it. Setting a drop
 * handler registers the slot in one shared target list; the end of a touch on a slot with drag
 * info goes through dropAt, which asks that list for a target and runs the target's handler. The
 * list holds weak references, so registration never keeps a slot alive.
 */
#include "outside/DragSlot.h"

#include <algorithm>

#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace {

std::vector<std::weak_ptr<DragSlot>>& targets() {
    static std::vector<std::weak_ptr<DragSlot>> list;
    return list;
}

}  // namespace

std::shared_ptr<DragSlot> DragSlot::create(float width, float height) {
    std::shared_ptr<DragSlot> slot(new DragSlot());
    slot->build(width, height);
    return slot;
}

// The weak references to this slot have already expired here, so the removal drops its entry as an
// expired one, not by comparing pointers.
DragSlot::~DragSlot() {
    SlotDragManager::removeDropTarget(this);
}

void DragSlot::build(float width, float height) {
    view_ = engine::Widget::create();
    view_->setContentSize({width, height});
    view_->setTouchEnabled(true);
    background_ = engine::ImageView::create();
    background_->setScale9Enabled(true);
    background_->setContentSize({width, height});
    background_->setAnchorPoint({0.5f, 0.5f});
    background_->setPosition(width / 2.0f, height / 2.0f);
    view_->addChild(background_);
    iconImage_ = engine::ImageView::create();
    iconImage_->setAnchorPoint({0.5f, 0.5f});
    iconImage_->setPosition(width / 2.0f, height / 2.0f);
    iconImage_->setVisible(false);
    view_->addChild(iconImage_);
    // The slot goes no later than its view, which holds this callback.
    view_->addTouchEventListener([this](engine::Widget* sender, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::Ended && type != engine::Widget::TouchEventType::Cancelled) return;
        if (!drag_) return;
        // A cancelled touch has no end position of its own, so the last move position decides
        // where the drop lands.
        const engine::Vec2 at = type == engine::Widget::TouchEventType::Ended ? sender->getTouchEndPosition()
                                                                               : sender->getTouchMovePosition();
        dropAt(at.x, at.y);
    });
}

void DragSlot::setBackground(const std::string& image) {
    background_->loadTexture(image);
}

void DragSlot::setIcon(const std::string& image) {
    icon_ = image;
    if (!image.empty()) iconImage_->loadTexture(image);
    iconImage_->setVisible(!image.empty());
}

void DragSlot::setIconScale(float scale) {
    iconImage_->setScale(scale);
}

// Registering uses shared_from_this(), so the slot must already be owned by a shared_ptr, as
// create() ensures. After removeAllDragInSlotView() the slot still holds its handler but is found
// again only once a handler is set anew.
void DragSlot::setDropHandler(DropHandler handler) {
    drop_ = std::move(handler);
    if (drop_) {
        SlotDragManager::addDropTarget(shared_from_this());
    } else {
        SlotDragManager::removeDropTarget(this);
    }
}

bool DragSlot::dropAt(float worldX, float worldY) {
    if (!drag_) return false;
    auto target = SlotDragManager::targetAt(worldX, worldY, this);
    if (!target || !target->drop_) return false;
    // The handler may change either slot; it runs from a copy.
    auto handler = target->drop_;
    handler(*this, drag_->payload);
    return true;
}

void SlotDragManager::addDropTarget(const std::shared_ptr<DragSlot>& slot) {
    auto& list = targets();
    // A slot whose handler is replaced keeps its single entry and its place in the order.
    const bool known = std::any_of(list.begin(), list.end(), [&](const auto& w) { return w.lock() == slot; });
    if (!known) list.push_back(slot);
}

void SlotDragManager::removeDropTarget(const DragSlot* slot) {
    auto& list = targets();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [slot](const auto& w) {
                                  auto s = w.lock();
                                  return !s || s.get() == slot;
                              }),
               list.end());
}

void SlotDragManager::removeAllDragInSlotView() {
    targets().clear();
}

std::shared_ptr<DragSlot> SlotDragManager::targetAt(float worldX, float worldY, const DragSlot* except) {
    // Targets are tried in order of registration, so where two views overlap the one registered
    // first takes the drop.
    for (const auto& w : targets()) {
        auto slot = w.lock();
        if (!slot || slot.get() == except || !slot->view()) continue;
        if (slot->view()->hitTest({worldX, worldY})) return slot;
    }
    return nullptr;
}

std::size_t SlotDragManager::targetCount() {
    auto& list = targets();
    // Expired entries stay in the list until the next removal, so they are left out of the count.
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const auto& w) { return !w.expired(); }));
}
