// Figures for windows, built from the show animations of the models: a
// player's look, a child, an advancement's model, an artifact, a holy spirit
// and a monster. Each returns the figure's node; all but createShowMonster
// add it to the parent first (nothing is added without a parent). Parts
// arrive one by one as their files load, and a part that arrives after its
// figure has gone is dropped. Owned by the entity registry
// (EntityManager::displayModels()), whose hero lends its look to
// createShowPlayer and createFashionModel. Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Node;
}
class CsbFileAction;
class EntityManager;
class ShowModelNode;

class DisplayModels {
public:
    using ShowLoaded = std::function<void(const std::shared_ptr<CsbFileAction>& animation)>;
    static constexpr int kNoShowWeapon = 1000;
    static constexpr int kNoShowWing = -1;
    static constexpr int kNoShowMount = 1000;
    // Client kind of the monsters shown as a still image.
    static constexpr int kShowMonsterStaticClient = 50;

    explicit DisplayModels(const EntityManager& registry) : registry_(registry) {}
    DisplayModels(const DisplayModels&) = delete;
    DisplayModels& operator=(const DisplayModels&) = delete;

    // The hero's body, weapon and wing.
    std::shared_ptr<ShowModelNode> createShowPlayer(engine::Node* parent) const;
    // A player's look from ids: weapon none -> 1000, wing none -> -1; a part
    // loads only for an id above 0 (the weapon after the body).
    std::shared_ptr<ShowModelNode> createShowPlayerModel(engine::Node* parent, std::optional<int> bodyId,
                                                         std::optional<int> weaponId = std::nullopt,
                                                         std::optional<int> wingId = std::nullopt) const;
    // The same with a missing weapon or wing taken from the hero's current one.
    std::shared_ptr<ShowModelNode> createFashionModel(engine::Node* parent, std::optional<int> bodyId,
                                                      std::optional<int> weaponId = std::nullopt,
                                                      std::optional<int> wingId = std::nullopt) const;
    // A child: its weapon file carries the body's id whatever weapon is given;
    // mount none -> 1000.
    std::shared_ptr<ShowModelNode> createShowChildModel(engine::Node* parent, std::optional<int> bodyId,
                                                        std::optional<int> weaponId = std::nullopt,
                                                        std::optional<int> mountId = std::nullopt) const;
    // The show model of an advancement type (UPSTEP_TYPE 1 to 7, or 8 for the
    // sword sheath); another type is logged and gives an empty figure.
    std::shared_ptr<ShowModelNode> createShowModel(engine::Node* parent, int upstepType, int modelId) const;
    std::shared_ptr<ShowModelNode> createArtifactShowModel(engine::Node* parent, int modelId, float x, float y) const;
    std::shared_ptr<ShowModelNode> createHolySpiritShowModel(engine::Node* parent, int modelId, float x, float y,
                                                             ShowLoaded done = {}) const;
    // The monster of the id: a still image (client kind 50) or a figure node
    // playing "idle_4" (then `done`); not added to any parent. A monster id
    // without a row gives an empty node.
    std::shared_ptr<engine::Node> createShowMonster(int monsterId, ShowLoaded done = {}) const;

private:
    const EntityManager& registry_;
};
