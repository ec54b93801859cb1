/*
 * Shows a speech as a stretched image with rich text inside, hung on the actor's head node, and
 * hides it when a timer runs out. The box is sized from the text's byte count, not measured.
 * talk() clears the previous timer and panel before it builds anew.
 */
#include "gamecore/entity/actor/ActorBubble.h"

#include <algorithm>

#include "common/utils/Utils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "gamecore/entity/Actor.h"
#include "outside/RichTextHelper.h"

namespace {

constexpr const char* kBubbleImage = "nopack/dialog.png";
constexpr float kBubbleMaxWidth = 260.0f;
constexpr std::size_t kBubbleBytesPerLine = 30;
constexpr float kBubbleLineHeight = 18.0f;
constexpr float kBubblePadding = 20.0f;
constexpr float kBubbleSeconds = 3.0f;
constexpr int kBubbleContentTag = 100;

}  // namespace

// 15 bytes give 130 by 18, 45 bytes give 260 by 36, and an empty text gives zero by zero.
engine::Size ActorBubble::contentSize(std::size_t bytes) {
    const float width = std::min(kBubbleMaxWidth * static_cast<float>(bytes) / kBubbleBytesPerLine, kBubbleMaxWidth);
    const auto lines = (bytes + kBubbleBytesPerLine - 1) / kBubbleBytesPerLine;
    return {width, static_cast<float>(lines) * kBubbleLineHeight};
}

void ActorBubble::talk(std::string_view text) {
    // Cancelled first, or the old speech's timer would cut the new one short.
    removeCb_.cancel();
    if (panel_) {
        panel_->removeFromParent();
        panel_.reset();
    }
    const auto& head = actor_.getHeadRoot();
    // Without a head node the old bubble is already gone and no new one appears.
    if (!head) return;
    // Measured before escaping, so added markup does not widen the box.
    const engine::Size size = contentSize(text.size());

    // The speech is the server's text: plain text in the builder's markup.
    auto content = RichTextHelper::create(
        RichTextHelper::label(Utils::escapeRichText(text), 18, engine::Color3B{205, 217, 228}, 255, "font0.ttf"));
    content->ignoreContentAdaptWithSize(false);
    content->setContentSize({size.width, size.height});
    content->formatText();

    panel_ = engine::ImageView::create(kBubbleImage);
    panel_->setName("talkPanel");
    panel_->setScale9Enabled(true);
    panel_->setContentSize({size.width + kBubblePadding, size.height + kBubblePadding});
    // Anchored at its foot, so a taller bubble grows upwards.
    panel_->setAnchorPoint({0.5f, 0.0f});
    panel_->setPosition(0.0f, 50.0f);
    head->addChild(panel_, 100);
    content->setAnchorPoint({0.5f, 0.5f});
    content->setPosition((size.width + kBubblePadding) / 2.0f, (size.height + kBubblePadding) / 2.0f);
    panel_->addChild(content, 1, kBubbleContentTag);

    std::weak_ptr<Entity> weak = actor_.weak_from_this();
    removeCb_.start(kBubbleSeconds, [this, weak](float) {
        // The actor is checked before panel_, because this object goes with its actor.
        if (!weak.lock() || !panel_) return;
        panel_->removeChildByTag(kBubbleContentTag);
        panel_->setVisible(false);
    });
}
