// The buttons a window shows a player, as boxes on the screen: its widgets
// that are drawn (shown, not faded out, nor any of their parents) and answer
// a tap, large touchable layers (a window's frame, a region) left out; and
// the captions among them that lie over a button other than their own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace testsupport {

struct ShownButton {
    const engine::Widget* widget = nullptr;
    engine::Rect box;
    // Its name, or the text of its caption when it has none.
    std::string label;
};

// Whether two boxes share more than an edge.
inline bool boxesOverlap(const engine::Rect& a, const engine::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

inline std::string captionOf(const engine::Node& button) {
    for (const auto& child : button.getChildren()) {
        // The caption, not a time label under the button.
        if (auto text = std::dynamic_pointer_cast<engine::Text>(child);
            text && !text->getString().empty() && text->getName() != "timeText") {
            return text->getString();
        }
    }
    return {};
}

inline bool drawnOnScreen(const engine::Node& node) {
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    for (const engine::Node* at = &node; at; at = at->getParent()) {
        if (!at->isVisible() || at->getOpacity() == 0) return false;
    }
    const auto* widget = dynamic_cast<const engine::Widget*>(&node);
    return !widget || boxesOverlap(widget->getWorldBoundingBox(), engine::Rect(0, 0, screen.width, screen.height));
}

// `clip`: what the clipping layouts round the node leave drawn; a button
// scrolled out of its list is not shown, one half out shows its other half.
inline void collectShownButtons(const engine::Node& node, std::vector<ShownButton>& out,
                                std::optional<engine::Rect> clip = std::nullopt) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    if (const auto* widget = dynamic_cast<const engine::Widget*>(&node)) {
        const engine::Size screen = engine::Director::instance().getVisibleSize();
        const engine::Rect box = clip ? widget->getWorldBoundingBox().intersection(*clip) : widget->getWorldBoundingBox();
        // A bare touch area (no picture of its own, laid over a button to
        // widen it) is no button.
        const bool answers = dynamic_cast<const engine::Button*>(widget) != nullptr ||
                             (widget->isTouchEnabled() && widget->hasClickEventListener() &&
                              !widget->getChildren().empty());
        const bool clippedAway = clip && (box.size.width <= 0 || box.size.height <= 0);
        if (answers && !clippedAway && box.size.width * box.size.height < screen.width * screen.height / 8 &&
            drawnOnScreen(node)) {
            out.push_back({widget, box, widget->getName().empty() ? captionOf(*widget) : widget->getName()});
        }
        if (const auto* layout = dynamic_cast<const engine::Layout*>(widget); layout && layout->isClippingEnabled()) {
            clip = clip ? clip->intersection(widget->getWorldBoundingBox()) : widget->getWorldBoundingBox();
            if (clip->size.width <= 0) return;
        }
    }
    for (const auto& child : node.getChildren()) collectShownButtons(*child, out, clip);
}

inline std::vector<ShownButton> shownButtons(const engine::Node& root) {
    std::vector<ShownButton> out;
    collectShownButtons(root, out);
    return out;
}

// "caption 仙器谱 of btnXianQiPu over 每日活动" for every drawn caption of a
// button (a text among its children) that lies over another drawn button.
inline std::vector<std::string> captionsOverOtherButtons(const engine::Node& root) {
    const std::vector<ShownButton> buttons = shownButtons(root);
    std::vector<std::string> out;
    for (const ShownButton& owner : buttons) {
        for (const auto& child : owner.widget->getChildren()) {
            auto text = std::dynamic_pointer_cast<engine::Text>(child);
            if (!text || text->getString().empty() || !drawnOnScreen(*text)) continue;
            const engine::Rect captionBox = text->getWorldBoundingBox();
            for (const ShownButton& other : buttons) {
                if (other.widget == owner.widget || other.widget == text.get()) continue;
                // A button inside the caption's owner, or one the owner sits in, is its own.
                bool related = false;
                for (const engine::Node* at = other.widget->getParent(); at && !related; at = at->getParent()) {
                    related = at == owner.widget;
                }
                for (const engine::Node* at = owner.widget->getParent(); at && !related; at = at->getParent()) {
                    related = at == other.widget;
                }
                if (!related && boxesOverlap(captionBox, other.box)) {
                    out.push_back("caption " + text->getString() + " of " + owner.label + " over " + other.label);
                }
            }
        }
    }
    return out;
}

}  // namespace testsupport
