/*
 * Gathers world-space boxes by walking node trees from parent to child, narrowing an optional clip
 * rectangle on the way down. One walk takes what answers touch, another takes texts and slots, and
 * a third unites drawn nodes into a single box. Covers registered through addCover sit in one
 * shared list, which toKeepClear and toKeepReadable consult first; the window manager's visible
 * views are walked only when no cover is drawn. Results are appended to the caller's vector, so
 * boxes from several trees can build up in it.
 */
#include "common/helpers/ShownControls.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/helpers/RectOverlap.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace shownControls {

namespace {

bool answersTouch(const engine::Widget& widget) {
    return dynamic_cast<const engine::Button*>(&widget) != nullptr || widget.isTouchEnabled();
}

// A control's box, as far as the clip leaves it drawn; none that is empty or
// over an eighth of the screen.
void keep(engine::Rect box, const std::optional<engine::Rect>& clip, const engine::Size& screen,
          std::vector<engine::Rect>& out) {
    if (clip) box = box.intersection(*clip);
    // The limit applies after clipping, so a large widget that is mostly scrolled out can still
    // count. On a 1920 by 1080 screen it is 259200: a 600 by 400 box (240000) stays, while 600 by
    // 432 reaches the limit exactly and is dropped.
    if (box.size.width > 0 && box.size.height > 0 && box.size.width * box.size.height < screen.width * screen.height / 8) {
        out.push_back(box);
    }
}

// `clip`: what the clipping layouts round the node leave drawn (world
// space); none outside every clipping layout.
void collectWithin(const engine::Node& node, const engine::Size& screen, std::optional<engine::Rect> clip,
                   std::vector<engine::Rect>& out) {
    if (!node.isVisible()) return;
    const auto* widget = dynamic_cast<const engine::Widget*>(&node);
    if (node.getOpacity() == 0) {
        // A clear button laid over what its drawn parent shows (a panel's
        // picture and captions) is the tap of that panel: the player taps
        // what is drawn under it.
        const engine::Node* parent = node.getParent();
        if (widget && parent && parent->getOpacity() != 0 && answersTouch(*widget)) {
            keep(widget->getWorldBoundingBox(), clip, screen, out);
        }
        // Zero opacity ends the walk here, so children of a clear node are not looked at, even
        // when its own box was kept.
        return;
    }
    if (widget) {
        const bool answers = answersTouch(*widget);
        engine::Rect box = widget->getWorldBoundingBox();
        // Only direct children widen the box: a button spanning x 0 to 100 with a caption from 90
        // to 140 counts as 0 to 140.
        for (const auto& child : widget->getChildren()) {
            const auto* text = dynamic_cast<const engine::Text*>(child.get());
            if (text && text->isVisible() && !text->getString().empty()) {
                box = box.unionWith(text->getWorldBoundingBox());
            }
        }
        // A row scrolled out of its list draws nothing; one half out, its
        // other half.
        if (answers) keep(box, clip, screen, out);
        // Narrowed only after the layout's own box was kept, so a layout is cut by the clips
        // around it and not by its own. Nested clips intersect, and the by-value parameter leaves
        // siblings with the clip they had.
        if (const auto* layout = dynamic_cast<const engine::Layout*>(widget); layout && layout->isClippingEnabled()) {
            const engine::Rect own = widget->getWorldBoundingBox();
            clip = clip ? clip->intersection(own) : own;
            if (clip->size.width <= 0 || clip->size.height <= 0) return;
        }
    }
    for (const auto& child : node.getChildren()) collectWithin(*child, screen, clip, out);
}

void readableWithin(const engine::Node& node, std::optional<engine::Rect> clip, std::vector<engine::Rect>& out) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    const auto* widget = dynamic_cast<const engine::Widget*>(&node);
    const auto* text = dynamic_cast<const engine::Text*>(&node);
    // A text counts by its string alone, so an empty one is left out even if its name marks a
    // slot.
    if ((text && !text->getString().empty()) || (widget && !text && namedForASlot(widget->getName()))) {
        engine::Rect box = widget->getWorldBoundingBox();
        if (clip) box = box.intersection(*clip);
        if (box.size.width > 0 && box.size.height > 0) out.push_back(box);
    }
    if (const auto* layout = dynamic_cast<const engine::Layout*>(widget); layout && layout->isClippingEnabled()) {
        const engine::Rect own = widget->getWorldBoundingBox();
        clip = clip ? clip->intersection(own) : own;
        if (clip->size.width <= 0 || clip->size.height <= 0) return;
    }
    for (const auto& child : node.getChildren()) readableWithin(*child, clip, out);
}

struct Cover {
    // Weak, so being listed does not keep a layer alive. `parts` must not own the layer either, or
    // the entry would never expire.
    std::weak_ptr<engine::Node> layer;
    std::function<std::vector<engine::Rect>()> parts;
};

std::vector<Cover>& covers() {
    static std::vector<Cover> list;
    return list;
}

// Shown, and so are its parents up to a running scene.
bool isDrawn(const engine::Node& node) {
    // Checked apart from the parent chain because a detached tree can be visible and opaque
    // throughout without being on screen.
    if (!node.isRunning()) return false;
    for (const engine::Node* at = &node; at; at = at->getParent()) {
        if (!at->isVisible() || at->getOpacity() == 0) return false;
    }
    return true;
}

// Appends the parts of the covers drawn now; false when none is drawn (the
// windows show).
bool drawnCoverParts(std::vector<engine::Rect>& out) {
    auto& list = covers();
    std::erase_if(list, [](const Cover& c) { return c.layer.expired(); });
    bool covered = false;
    // A part may close its layer; walk a copy.
    const std::vector<Cover> now = list;
    for (const auto& c : now) {
        auto layer = c.layer.lock();
        if (!layer || !isDrawn(*layer)) continue;
        covered = true;
        for (const auto& box : c.parts()) {
            if (box.size.width > 0 && box.size.height > 0) out.push_back(box);
        }
    }
    // True even if the drawn covers gave no boxes; callers then get an empty list instead of the
    // boxes of hidden windows.
    return covered;
}

void drawnWithin(const engine::Node& node, std::optional<engine::Rect>& out) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    const engine::Size s = node.getContentSize();
    if (s.width > 0 && s.height > 0) {
        const engine::Rect box = node.getNodeToWorldTransform().apply(engine::Rect(0, 0, s.width, s.height));
        // The optional marks that nothing was found yet. Starting from a zero rectangle would
        // stretch the result to the world origin.
        out = out ? out->unionWith(box) : box;
    }
    for (const auto& child : node.getChildren()) drawnWithin(*child, out);
}

}  // namespace

void collect(const engine::Node& node, const engine::Size& screen, std::vector<engine::Rect>& out) {
    collectWithin(node, screen, std::nullopt, out);
}

std::vector<engine::Rect> ofShownWindows(const engine::Size& screen) {
    std::vector<engine::Rect> out;
    auto& ui = UIManager::instance();
    for (const std::string& name : ui.getCurAllActiveWinNameByOrder()) {
        if (engine::NodePtr view = ui.findVisibleView(name)) collect(*view, screen, out);
    }
    return out;
}

void addCover(const std::shared_ptr<engine::Node>& layer, std::function<std::vector<engine::Rect>()> parts) {
    // An empty `parts` is refused here because calling it later would throw. Adding the same layer
    // twice lists it twice, and both functions then contribute.
    if (!layer || !parts) return;
    auto& list = covers();
    std::erase_if(list, [](const Cover& c) { return c.layer.expired(); });
    list.push_back({layer, std::move(parts)});
}

bool namedForASlot(const std::string& name) {
    // Matches anywhere in the name but only in these two spellings, so "SLOT_1" is not a slot.
    return name.find("slot") != std::string::npos || name.find("Slot") != std::string::npos;
}

std::vector<engine::Rect> toKeepClear(const engine::Size& screen) {
    std::vector<engine::Rect> out;
    return drawnCoverParts(out) ? out : ofShownWindows(screen);
}

void collectReadable(const engine::Node& node, std::vector<engine::Rect>& out) {
    readableWithin(node, std::nullopt, out);
}

std::vector<engine::Rect> toKeepReadable(const engine::Size& screen) {
    std::vector<engine::Rect> out;
    if (drawnCoverParts(out)) return out;
    // A widget can be listed twice from here on, once as a control and once as something to read.
    out = ofShownWindows(screen);
    auto& ui = UIManager::instance();
    for (const std::string& name : ui.getCurAllActiveWinNameByOrder()) {
        if (engine::NodePtr view = ui.findVisibleView(name)) collectReadable(*view, out);
    }
    return out;
}

engine::Rect drawnBox(const engine::Node& node) {
    std::optional<engine::Rect> box;
    drawnWithin(node, box);
    // A tree that draws nothing yields a default rectangle, not an error.
    return box.value_or(engine::Rect());
}

bool coversAny(const engine::Rect& box, const std::vector<engine::Rect>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const engine::Rect& b) { return sharesArea(box, b); });
}

}  // namespace shownControls
