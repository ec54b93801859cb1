/*
 * Lets the player type a gift code longer than the visible box and sends it with the channel
 * number. The field is made wider than its frame and slid sideways as the text grows or shrinks,
 * with lastWidth_ carrying the last measured width between events.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/fuli/view/FuliPages.h"
#include "native/config/CCAppConfig.h"

ActiveLayer::ActiveLayer() : FuliPage(kLayout) {
    field_ = widget<engine::TextField>("textField");
    // Read before the field is widened below; afterwards the layout's own width is lost.
    const float layoutWidth = field_->getContentSize().width;
    visibleWidth_ = layoutWidth - 10.0f;
    lastWidth_ = visibleWidth_;
    field_->setMaxLengthEnabled(true);
    field_->setMaxLength(kMaxLength);
    field_->setContentSize({kFieldWidth, field_->getContentSize().height});
    homeX_ = field_->getPosition().x;
    field_->addEventListener([this](engine::TextField*, engine::TextField::EventType type) {
        if (type == engine::TextField::EventType::InsertText) onInsert();
        if (type == engine::TextField::EventType::DeleteBackward) onDelete();
    });
    widget("getBtn")->addClickEventListenerEx([this](engine::Widget*) { sendCdk(); });
}

float ActiveLayer::measure() const {
    // A throwaway label in the same font gives the width of the text, which the fixed-size field
    // does not.
    auto label = engine::Text::create(field_->getString(), field_->getFontName(), field_->getFontSize());
    return label->getContentSize().width;
}

void ActiveLayer::onInsert() {
    const float w = measure();
    if (static_cast<int>(field_->getStringLength()) >= kMaxLength) return;
    if (w >= visibleWidth_) {
        const auto p = field_->getPosition();
        // Shifts left by the growth alone: from a last width of 200 to 212 is 12 to the left.
        field_->setPosition({p.x - (w - lastWidth_), p.y});
    }
    lastWidth_ = w > visibleWidth_ ? w : visibleWidth_;
}

void ActiveLayer::onDelete() {
    const float w = measure();
    const auto p = field_->getPosition();
    if (w >= visibleWidth_) {
        field_->setPosition({p.x + (lastWidth_ - w), p.y});
    } else {
        // Text that fits again returns the field exactly to its start, so no shift is left over.
        field_->setPosition({homeX_, p.y});
    }
    lastWidth_ = w > visibleWidth_ ? w : visibleWidth_;
}

void ActiveLayer::sendCdk() {
    // Without the key the channel is sent as 0.
    const int channel = native::CCAppConfig::sharedAppConfig().getIntegerForKey("ditch_id", 0);
    PacketDispatcher::send_protocol(153, 1, {field_->getString(), channel});
}
