/*
 * Collects screen boxes from two windows, the HUD and the dungeon's side panel, skipping one that
 * is not visible, then adds three HUD pieces looked up by name. The boxes are worked out afresh on
 * each call and nothing is cached, so a caller holds only a snapshot.
 */
#include "gamecore/systems/main/view/HudControls.h"

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ShownControls.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Node.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/main/view/MainPanel.h"

namespace hudControls {

namespace {

// Whether the node and every node it hangs in are shown.
bool drawn(const engine::Node& node) {
    // A node can be flagged visible inside a hidden or fully faded parent, so the whole chain up
    // to the root has to pass.
    for (const engine::Node* at = &node; at; at = at->getParent()) {
        if (!at->isVisible() || at->getOpacity() == 0) return false;
    }
    return true;
}

}  // namespace

std::vector<engine::Rect> boxes(const engine::Size& screen) {
    std::vector<engine::Rect> out;
    for (const char* name : {MainPanel::kWindowName, BattleInfoNode::kWindowName}) {
        if (engine::NodePtr hud = UIManager::instance().findVisibleView(name)) shownControls::collect(*hud, screen, out);
    }
    if (engine::NodePtr hud = UIManager::instance().findVisibleView(MainPanel::kWindowName)) {
        for (const char* name : {"LoadingBar_signal", "Image_battery_bg", "Text_time"}) {
            auto piece = engineUIHelper::seekWidgetByName(hud.get(), name);
            if (piece && drawn(*piece)) out.push_back(piece->getWorldBoundingBox());
        }
    }
    return out;
}

// A gap of 5 turns the box at (10, 10) sized 20 by 20 into one at (5, 5) sized 30 by 30.
engine::Rect withGap(const engine::Rect& box, float gap) {
    return {box.origin.x - gap, box.origin.y - gap, box.size.width + 2 * gap, box.size.height + 2 * gap};
}

}  // namespace hudControls
