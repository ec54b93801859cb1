/*
 * Cuts a walk short once a target is near enough. The ready step asks lookFor, which each variant
 * answers its own way, and then ends at once, waits out a mount change while walking, or walks on
 * with killMonster polling the same question. Both timers end in stopMove and then end_action, and
 * _on_end and _on_fail disarm them before the base cleans up.
 */
#include "gamecore/action/ActionMoveToKill.h"

#include <cmath>

#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FeatureGates.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "outside/MountModel.h"

ActionMoveToKill::ActionMoveToKill(float tx, float ty, std::shared_ptr<Actor> player, const char* name)
    : ActionMove(ActionMove::to(tx, ty, std::move(player))) {
    actionName = name;
}

// The pointer is tested first because a failed search reports distance 0, which would pass as in
// reach. The limit is exclusive: offsets of 288 and 384 give exactly 480 and do not count.
bool ActionMoveToKill::inReach(const std::pair<std::shared_ptr<Entity>, double>& found) {
    return found.first && found.second < kStopDistance;
}

void ActionMoveToKill::takeTarget(const std::shared_ptr<Entity>& target) {
    auto actor = getEntity();
    if (!actor || !target) return;
    actor->setTarget(target);
    // Entity positions are layer points while face_to takes map pixels, hence the conversion. A
    // target without a position is still taken, but the actor does not turn.
    if (const auto at = target->getPos()) {
        const engine::Vec2 map = SceneManager::instance().GLPosToMapPos(at->x, at->y);
        actor->movement().face_to(map.x, map.y);
    }
}

bool ActionMoveToKill::changeMountOfRidingHero() {
    auto actor = getEntity();
    if (!actor || !EntityManager::instance().isPlayerAvatar(actor.get()) || !actor->isRiding()) return false;
    // Without a gates port the feature counts as closed, so 0 is sent.
    const auto* gates = FeatureGates::port.get();
    const bool flying = gates && gates->isOpen(SystemIDS::siZunBao);
    MountModel::instance().sendMountState(flying ? 2 : 0);
    return true;
}

void ActionMoveToKill::_on_ready() {
    const auto found = lookFor();
    if (!inReach(found)) {
        ActionMove::_on_ready();
        // The base's ready step may already have failed or ended the action; a watch started then
        // would outlive its cleanup.
        if (get_state() == ActionConfig::ACTION_DOING) killMonster();
        return;
    }
    takeTarget(found.first);
    auto actor = getEntity();
    // The riding test comes before the request because the walk must be running first; a walk that
    // is over at once asks for no mount change.
    if (actor && EntityManager::instance().isPlayerAvatar(actor.get()) && actor->isRiding()) {
        // The hero walks on while its mount changes, then stops.
        ActionMove::_on_ready();
        if (get_state() != ActionConfig::ACTION_DOING) return;
        changeMountOfRidingHero();
        onMountChangeAtReady();
        delayCallback_.start(kMountChangeSeconds, [this](float) {
            if (auto walker = getEntity()) walker->stopMove();
            end_action();
        });
        return;
    }
    end_action();
}

void ActionMoveToKill::killMonster() {
    findTargetTimer_.start(kWatchSeconds, [this](float) {
        const auto found = lookFor();
        if (!inReach(found)) return;
        takeTarget(found.first);
        if (changeMountOfRidingHero()) {
            // Starting the same timer again with the longer delay replaces the watch, so no
            // further look happens while the mount changes. The target already taken stays, even
            // if it moves out of reach.
            findTargetTimer_.start(kMountChangeSeconds, [this](float) {
                findTargetTimer_.stop();
                if (auto walker = getEntity()) walker->stopMove();
                end_action();
            });
            return;
        }
        findTargetTimer_.stop();
        if (auto walker = getEntity()) walker->stopMove();
        end_action();
    });
}

void ActionMoveToKill::_on_end() {
    // Both callbacks hold a bare this, so neither may stay armed once the action is over.
    findTargetTimer_.stop();
    delayCallback_.cancel();
    ActionMove::_on_end();
}

void ActionMoveToKill::_on_fail() {
    findTargetTimer_.stop();
    delayCallback_.cancel();
    ActionMove::_on_fail();
}

// ---- the two variants ----

ActionMoveToKillMonster::ActionMoveToKillMonster(float tx, float ty, std::shared_ptr<Actor> player,
                                                 std::optional<std::int32_t> monsterId)
    : ActionMoveToKill(tx, ty, std::move(player), "ActionMoveToKillMonster"), monsterId_(monsterId) {}

std::pair<std::shared_ptr<Entity>, double> ActionMoveToKillMonster::lookFor() const {
    auto actor = getEntity();
    if (!actor) return {nullptr, 0.0};
    return EntityManager::instance().find_nearest_target_by_id(actor.get(), monsterId_);
}

void ActionMoveToKillMonster::onMountChangeAtReady() {
    is_need_duration = true;
    duration = kMountChangeSeconds;
}

ActionMoveToKillTarget::ActionMoveToKillTarget(float tx, float ty, std::shared_ptr<Actor> player,
                                               std::optional<std::int64_t> targetHandle)
    : ActionMoveToKill(tx, ty, std::move(player), "ActionMoveToKillTarget"), targetHandle_(targetHandle) {}

std::pair<std::shared_ptr<Entity>, double> ActionMoveToKillTarget::lookFor() const {
    if (!targetHandle_) return {nullptr, 0.0};
    auto actor = getEntity();
    // The handle is resolved anew at each look, so an entity that is gone counts as none and the
    // walk simply goes on.
    auto target = EntityManager::instance().get_entity(*targetHandle_);
    if (!actor || !target) return {nullptr, 0.0};
    const auto a = actor->getPos();
    const auto b = target->getPos();
    if (!a || !b) return {nullptr, 0.0};
    return {target, std::hypot(b->x - a->x, b->y - a->y)};
}
