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

// `clip`: what the clipping layouts round the node leave drawn (world
// space); none outside every clipping layout.
void collectWithin(const engine::Node& node, const engine::Size& screen, std::optional<engine::Rect> clip,
                   std::vector<engine::Rect>& out) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    if (const auto* widget = dynamic_cast<const engine::Widget*>(&node)) {
        const bool answers = dynamic_cast<const engine::Button*>(widget) != nullptr || widget->isTouchEnabled();
        engine::Rect box = widget->getWorldBoundingBox();
        for (const auto& child : widget->getChildren()) {
            const auto* text = dynamic_cast<const engine::Text*>(child.get());
            if (text && text->isVisible() && !text->getString().empty()) {
                box = box.unionWith(text->getWorldBoundingBox());
            }
        }
        // A row scrolled out of its list draws nothing; one half out, its
        // other half.
        if (clip) box = box.intersection(*clip);
        if (answers && box.size.width > 0 && box.size.height > 0 &&
            box.size.width * box.size.height < screen.width * screen.height / 8) {
            out.push_back(box);
        }
        if (const auto* layout = dynamic_cast<const engine::Layout*>(widget); layout && layout->isClippingEnabled()) {
            const engine::Rect own = widget->getWorldBoundingBox();
            clip = clip ? clip->intersection(own) : own;
            if (clip->size.width <= 0 || clip->size.height <= 0) return;
        }
    }
    for (const auto& child : node.getChildren()) collectWithin(*child, screen, clip, out);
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

bool coversAny(const engine::Rect& box, const std::vector<engine::Rect>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const engine::Rect& b) { return sharesArea(box, b); });
}

}  // namespace shownControls
