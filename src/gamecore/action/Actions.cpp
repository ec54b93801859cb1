#include "gamecore/action/Actions.h"

#include <cmath>
#include <random>

#include "common/Log.h"
#include "common/utils/MathEx.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/scene/SceneManager.h"

namespace {

std::mt19937& randomEngine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// A whole number from low to high, both in.
float randomWhole(int low, int high) {
    return static_cast<float>(std::uniform_int_distribution<int>(low, high)(randomEngine()));
}

engine::Vec2 toScene(engine::Vec2 map) {
    return SceneManager::instance().mapPosToGLPos(map.x, map.y);
}

// A hop of the model root: up by `height` and back over the time.
void hop(Actor& actor, float height, float seconds) {
    const auto& modelRoot = actor.getModelRoot();
    if (!modelRoot || seconds <= 0.0f) return;
    modelRoot->stopAllActions();
    modelRoot->setPosition(0.0f, 0.0f);
    modelRoot->runAction(engine::Sequence::create({
        engine::MoveTo::create(seconds / 2.0f, {0.0f, height}),
        engine::MoveTo::create(seconds / 2.0f, {0.0f, 0.0f}),
    }));
}

void landModelRoot(Actor& actor) {
    if (const auto& modelRoot = actor.getModelRoot()) {
        modelRoot->stopAllActions();
        modelRoot->setPosition(0.0f, 0.0f);
    }
}

// The figure back on the ground after a float or a flight, ready to be hit
// back again.
void landAfterHit(const std::shared_ptr<Actor>& actor) {
    if (!actor) return;
    landModelRoot(*actor);
    actor->setPhysicsState(PHYSICS_STATE::NONE);
}

}  // namespace

// ---- rest ----

ActionRest::ActionRest(float seconds) : ActionRest(Args{nullptr, seconds}) {}

ActionRest::ActionRest(Args args) {
    priority = ActionConfig::PRIORITY_ONE;
    can_break = true;
    actionName = "ActionRest";
    is_need_duration = true;
    duration = args.duration;
    if (args.entity) setEntity(args.entity);
}

void ActionRest::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    actor->idle();
    ready_sucess();
}

// ---- hit reactions ----

ActionHurt::ActionHurt(engine::Vec2 mapPos, float distance, float speed)
    : mapPos_(mapPos), distance_(distance), speed_(speed > 0.0f ? speed : kSpeed) {
    priority = ActionConfig::PRIORITY_TWO;
    is_need_duration = true;
    duration = 0.0f;
}

void ActionHurt::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    actor->setPhysicsState(PHYSICS_STATE::HURT);
    const float seconds = distance_ > 0.0f ? distance_ / speed_ : 0.0f;
    duration = seconds;
    const engine::Vec2 scene = toScene(mapPos_);
    if (seconds > 0.0f) {
        actor->EaseMoveTo(scene.x, scene.y, seconds, "easeOut");
    } else {
        actor->setPos(scene.x, scene.y);
    }
    actor->doAction("hurt");
    ready_sucess();
}

void ActionHurt::recover() {
    if (auto actor = getEntity()) actor->setPhysicsState(PHYSICS_STATE::NONE);
}

ActionFloat::ActionFloat(engine::Vec2 mapPos, float seconds) : mapPos_(mapPos) {
    priority = ActionConfig::PRIORITY_THREE;
    is_need_duration = true;
    duration = seconds;
}

void ActionFloat::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    const float seconds = duration.value_or(0.0f);
    actor->setPhysicsState(PHYSICS_STATE::HITFLY);
    const engine::Vec2 scene = toScene(mapPos_);
    if (seconds > 0.0f) actor->moveTo(scene.x, scene.y, seconds);
    hop(*actor, kHop, seconds);
    actor->doAction("hurt");
    ready_sucess();
}

void ActionFloat::land() {
    landAfterHit(getEntity());
}

ActionHitFly::ActionHitFly(engine::Vec2 attackerScenePos) : attacker_(attackerScenePos) {
    priority = ActionConfig::PRIORITY_THREE;
    is_need_duration = true;
    duration = 0.0f;
}

void ActionHitFly::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    const auto& fly = ActionConfig::getHitFlyConfig();
    actor->setPhysicsState(PHYSICS_STATE::HITFLY);
    distance_ = randomWhole(fly.low, fly.high);
    rise_ = randomWhole(100, 200);
    const engine::Vec2 from = actor->getPos().value_or(attacker_);
    float dx = from.x - attacker_.x;
    float dy = from.y - attacker_.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 0.0f) {
        dx /= length;
        dy /= length;
    } else {
        dx = 1.0f;
        dy = 0.0f;
    }
    const engine::Vec2 to{from.x + dx * distance_, from.y + dy * distance_};
    const float seconds = distance_ / static_cast<float>(fly.speed);
    duration = seconds;
    actor->moveTo(to.x, to.y, seconds);
    hop(*actor, rise_, seconds);
    actor->doAction("hurt");
    ready_sucess();
}

void ActionHitFly::land() {
    landAfterHit(getEntity());
}

// ---- death ----

ActionDead::ActionDead() {
    priority = ActionConfig::PRIORITY_THREE;
    is_need_duration = true;
    duration = kSeconds;
}

void ActionDead::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    actor->doAction("dead");
    if (!EntityManager::isPlayer(actor.get()) && actor->getModel()) actor->getModel()->setTimeSpeed(0.5f);
    ready_sucess();
}

void ActionDead::lie() {
    if (auto actor = getEntity()) actor->onLie();
}

// ---- tremble ----

ActionJitter::ActionJitter(float seconds) {
    priority = ActionConfig::PRIORITY_THREE;
    can_add_action = true;
    actionName = "ActionJitter";
    is_need_duration = true;
    duration = seconds;
}

void ActionJitter::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    if (const auto& modelRoot = actor->getModelRoot()) origin_ = modelRoot->getPosition();
    ready_sucess();
}

void ActionJitter::_on_doing() {
    auto actor = liveEntity();
    if (!actor) return;
    if (const auto& modelRoot = actor->getModelRoot()) {
        // Left, right, left ... around the start.
        const float offset = (++step_ % 2 == 0) ? kAmplitude : -kAmplitude;
        modelRoot->setPosition(origin_.x + offset, origin_.y);
    }
}

void ActionJitter::settle() {
    auto actor = getEntity();
    if (!actor) return;
    if (const auto& modelRoot = actor->getModelRoot()) modelRoot->setPosition(origin_);
}
