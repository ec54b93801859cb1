/*
 * Layers three images on one widget and switches the icon's texture as the slot is enabled,
 * disabled or touched. The load methods remember a path and kind for each look, and showIcon()
 * applies one of them to the single icon image. Touches pass through onTouch(), which updates the
 * look before telling the listener.
 */
#include "gamecore/systems/common/ui/slot/SlotIcon.h"

#include <utility>

#include "engine/ui/ImageView.h"

namespace {

std::shared_ptr<engine::ImageView> centred(engine::Widget& parent) {
    auto image = engine::ImageView::create();
    // Its middle, not its corner, on the view's centre.
    image->setAnchorPoint({0.5f, 0.5f});
    image->setPositionType(engine::Widget::PositionType::Percent);
    image->setPositionPercent({0.5f, 0.5f});
    parent.addChild(image);
    return image;
}

}  // namespace

SlotIcon::SlotIcon(engine::NodePtr viewNode) : GUIBase(std::move(viewNode)) {
    // A borrowed pointer into the node held by view, which must be a Widget because the next lines
    // use it directly. The order of the centred() calls sets the stacking.
    widget_ = dynamic_cast<engine::Widget*>(view.get());
    bg_ = centred(*widget_);
    checked_ = centred(*widget_);
    checked_->setVisible(false);
    icon_ = centred(*widget_);
    widget_->setTouchEnabled(true);
    widget_->addTouchEventListener(
        [this](engine::Widget* sender, engine::Widget::TouchEventType type) { onTouch(sender, type); });
}

std::shared_ptr<SlotIcon> SlotIcon::create() {
    return std::make_shared<SlotIcon>(engine::Widget::create());
}

void SlotIcon::loadBgIconImage(std::string path, engine::TextureResType type) {
    bgImage_ = {std::move(path), type};
    if (bgImage_.path.empty()) return;
    bg_->loadTexture(bgImage_.path, bgImage_.type);
    // The slot takes the background's size, replacing one set earlier through setContentSize();
    // the percent positions keep the images centred.
    widget_->setContentSize(bg_->getContentSize());
}

void SlotIcon::loadCheckedIconImage(std::string path, engine::TextureResType type) {
    checkedImage_ = {std::move(path), type};
    if (!checkedImage_.path.empty()) checked_->loadTexture(checkedImage_.path, checkedImage_.type);
}

void SlotIcon::loadIconImage(std::string path, engine::TextureResType type) {
    normal_ = {std::move(path), type};
    // This resets the selected look to the normal one, so a separate selected image must be loaded
    // after this call. Without one, touching the slot shows no change.
    selected_ = normal_;
    showIcon(normal_);
}

void SlotIcon::loadSelectedIconImage(std::string path, engine::TextureResType type) {
    selected_ = {std::move(path), type};
}

void SlotIcon::loadDisableIconImage(std::string path, engine::TextureResType type) {
    disabled_ = {std::move(path), type};
}

void SlotIcon::showIcon(const Image& image) {
    // An empty path leaves the texture already on the icon: disabling a slot with no disabled
    // image keeps its current look.
    if (!image.path.empty()) icon_->loadTexture(image.path, image.type);
}

void SlotIcon::setSlotChecked(bool checked) {
    if (checked == checked_flag_) return;
    checked_flag_ = checked;
    checked_->setVisible(checked);
}

void SlotIcon::setSlotEnable(bool slotEnable) {
    if (slotEnable == enabled_) return;
    enabled_ = slotEnable;
    showIcon(slotEnable ? normal_ : disabled_);
}

void SlotIcon::setSlotSelected(bool selected) {
    // A disabled slot keeps its look under touch, though onTouch() still passes the event on to
    // the listener.
    if (!enabled_) return;
    showIcon(selected ? selected_ : normal_);
}

void SlotIcon::setContentSize(engine::Size size) {
    widget_->setContentSize(size);
}

void SlotIcon::onTouch(engine::Widget* sender, engine::Widget::TouchEventType type) {
    using T = engine::Widget::TouchEventType;
    if (type == T::Began) setSlotSelected(true);
    if (type == T::Ended || type == T::Cancelled) setSlotSelected(false);
    if (listener_) listener_(sender, type);
}
