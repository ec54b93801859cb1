/*
 * Logs three child counts through one null-tolerant helper, then has the world print entity
 * positions; with no world set, the first two counts are empty and the positions are skipped.
 */
#include "common/ui/DebugNodes.h"

#include <optional>

#include "common/Log.h"
#include "common/WorldQueries.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Node.h"

namespace {

// Empty means no node, which keeps a missing layer distinct from a childless one.
std::optional<std::size_t> childCount(const engine::Node* node) {
    if (node == nullptr) return std::nullopt;
    return node->getChildrenCount();
}

}  // namespace

void printAllNode() {
    const auto* world = WorldQueries::port.get();
    // Asked for by a key press: the counts always reach the log.
    Log::release_print("entityNodes childrenCount", childCount(world ? world->entityLayer() : nullptr));
    Log::release_print("sceneEffectNodes childrenCount", childCount(world ? world->sceneEffectRoot() : nullptr));
    Log::release_print("uiRoot childrenCount", childCount(UIManager::instance().get_ui_root()));
    if (world) world->printEntityPositions();
}
