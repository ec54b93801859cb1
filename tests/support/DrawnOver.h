// What a window draws over one of its controls: the shown widgets drawn
// after it (a later sibling, or a higher z order) that paint something (a
// panel's colour or picture, a picture, a button, a text) over part of its
// box, the control's own children (its caption, its icon) aside. A control
// under such a widget shows only in part, even where the touch still
// reaches it.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "tests/support/ScreenBox.h"

namespace testsupport {

namespace drawnover {

inline bool paints(const engine::Node& node) {
    if (dynamic_cast<const engine::Button*>(&node) || dynamic_cast<const engine::ImageView*>(&node)) return true;
    if (const auto* text = dynamic_cast<const engine::Text*>(&node)) return !text->getString().empty();
    if (const auto* layout = dynamic_cast<const engine::Layout*>(&node)) {
        return layout->getBackGroundColorType() != engine::Layout::BackGroundColorType::None ||
               !layout->getBackGroundImageFile().empty();
    }
    return false;
}

// The shown nodes of the tree in the order they are drawn.
inline void inDrawOrder(const engine::Node& node, std::vector<const engine::Node*>& out) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    std::vector<const engine::Node*> children;
    for (const auto& c : node.getChildren()) children.push_back(c.get());
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    });
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) inDrawOrder(*children[i], out);
    out.push_back(&node);
    for (; i < children.size(); ++i) inDrawOrder(*children[i], out);
}

inline bool within(const engine::Node* node, const engine::Node* root) {
    for (const engine::Node* at = node; at; at = at->getParent()) {
        if (at == root) return true;
    }
    return false;
}

}  // namespace drawnover

// The names of what `root`'s tree draws over `control`.
inline std::vector<std::string> drawnOver(const engine::Node& root, const engine::Node& control) {
    std::vector<const engine::Node*> order;
    drawnover::inDrawOrder(root, order);
    const auto at = std::find(order.begin(), order.end(), &control);
    std::vector<std::string> out;
    if (at == order.end()) return {"<" + control.getName() + " is not drawn>"};
    const engine::Rect box = screenBox(control);
    for (auto it = at + 1; it != order.end(); ++it) {
        if (drawnover::within(*it, &control) || !drawnover::paints(**it)) continue;
        if (covers(screenBox(**it), box)) out.push_back((*it)->getName());
    }
    return out;
}

}  // namespace testsupport
