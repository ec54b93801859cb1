/*
 * Writes the child counts of three root nodes to the release log, then has the entity manager
 * print its positions.
 */
#include "common/DebugNodes.h"

#include <optional>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Node.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/scene/SceneManager.h"

namespace {

// A null node gives nullopt, which the log prints as "nil", so a missing layer can be told from an
// empty one, which prints 0.
std::optional<std::size_t> childCount(const engine::Node* node) {
    if (node == nullptr) return std::nullopt;
    return node->getChildrenCount();
}

}  // namespace

void printAllNode() {
    const auto& scene = SceneManager::instance();
    // Asked for by a key press: the counts always reach the log.
    Log::release_print("entityNodes childrenCount", childCount(scene.getEntityNode()));
    Log::release_print("sceneEffectNodes childrenCount", childCount(scene.getSceneEffectRoot()));
    Log::release_print("uiRoot childrenCount", childCount(UIManager::instance().get_ui_root()));
    EntityManager::instance().printAllEntityPos();
}
