// The client hit detector: pairs attack boxes with the entities they can
// hurt, every 0.05 s while started, and tells both sides when they touch
// (the hurtable entity's onHurt, then the box's onAttack). The server
// decides every hit of the game: the detector only shows touches early, and
// it does nothing until a caller starts it.
//
// Two modes:
//  - simple (1, the default): every attack box against every hurtable
//    entity, skipping the entities a multi-hit attack is already hitting
//    (its further hits are its own business);
//  - list (2): the hurtable entities and the boxes in one list in x order
//    (DynamicTree); each period the moved nodes are re-linked, then each box
//    walks from its own node toward smaller x, testing its neighbours in turn
//    and stopping at the first that does not touch, then toward larger x.
//    Other attack boxes on the way are passed over: they are neither hit nor
//    a miss.
//
// The pair test (box A, entity H): H has a model and can be attacked, their
// collision groups differ (a group never hurts itself), H's root lies at
// most A's depth band (attackRectZ) above or below A's caster's root, and
// A's attack rectangle intersects H's hurt rectangle.
//
// Every report is ignored while the manager is stopped. Entities are held
// weakly; the touches found in one pass are delivered after the pass, each
// only while both sides are still registered, so a callback may destroy or
// report entities. Starting reports the hero when the hero is a hurtable
// entity. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/helpers/Timer.h"
#include "gamecore/collision/ContactEntity.h"
#include "gamecore/collision/DynamicTree.h"

class ContactManager {
public:
    static constexpr int MODE_SIMPLE = 1;
    static constexpr int MODE_LIST = 2;
    static constexpr float kUpdateInterval = 0.05f;

    static ContactManager& instance();

    // Sets the mode (none: simple), empties the maps of that mode, starts the
    // timer and reports the hero.
    void start(std::optional<int> mode = std::nullopt);
    // Clears the tree, marks the manager stopped and stops the timer.
    void stop();

    void onEntityCreate(const std::shared_ptr<HurtEntity>& entity);
    void onEntityDestroy(std::int64_t handle);
    void onEntityMove(std::int64_t handle);
    void onAttactEntityCreate(const std::shared_ptr<AttackEntity>& attack);
    // Tells every entity the box hit that is still registered (onHurtEnd),
    // then forgets the box.
    void onAttactEntityDestroy(const std::shared_ptr<AttackEntity>& attack);
    // The hurtable entity of the simple mode under the handle, or none.
    std::shared_ptr<HurtEntity> findEntityInHurtList(std::int64_t handle) const;
    // The pair test against every hurtable entity of the simple mode at once,
    // so that a box living less than one period still hits.
    void firstCollision(const std::shared_ptr<AttackEntity>& attack);

    // Whether the two touch (no side is told).
    static bool touches(const AttackEntity& attack, const HurtEntity& hurt);

    bool isStarted() const { return isStart_; }
    int getMode() const { return mode_; }
    // The list mode's tree, once made.
    const DynamicTree* getTree() const { return tree_.get(); }
    // One period of the timer (re-linking and the collision of the mode).
    void update();

private:
    using Touch = std::pair<std::weak_ptr<AttackEntity>, std::weak_ptr<HurtEntity>>;

    ContactManager() = default;

    void simpleCollision(std::vector<Touch>& touched) const;
    void listCollision(std::vector<Touch>& touched) const;
    // The touching neighbours from the node in one direction, up to the first miss.
    static void walk(const std::shared_ptr<AttackEntity>& attack, const TreeNode* from, bool towardSmallerX,
                     std::vector<Touch>& touched);
    void deliver(const std::vector<Touch>& touched);
    bool isRegistered(const AttackEntity& attack) const;
    bool isRegistered(const HurtEntity& hurt) const;
    std::shared_ptr<HurtEntity> registeredHurt(std::int64_t handle) const;

    int mode_ = MODE_SIMPLE;
    bool isStart_ = false;
    std::map<std::int64_t, std::weak_ptr<AttackEntity>> simpleAttackEntityList_;
    std::map<std::int64_t, std::weak_ptr<HurtEntity>> simpleHurtEntityList_;
    std::map<std::int64_t, std::weak_ptr<AttackEntity>> attactEntityList_;
    std::unique_ptr<DynamicTree> tree_;
    Timer updateTreeTimer_;
};
