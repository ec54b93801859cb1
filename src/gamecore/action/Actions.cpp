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

float randomBetween(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(randomEngine());
}

engine::Vec2 toScene(engine::Vec2 map) {
    return SceneManager::instance().mapPosToGLPos(map.x, map.y);
}

engine::Vec2 toMap(engine::Vec2 scene) {
    return SceneManager::instance().GLPosToMapPos(scene.x, scene.y);
}

float distanceBetween(engine::Vec2 a, engine::Vec2 b) {
    return static_cast<float>(mathEX::distance(a.x, a.y, b.x, b.y));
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

}  // namespace

// ---- walk ----

void ActionMove::onStart(Actor& actor) {
    if (!actor.canMoveBySpeed()) {
        Log::logWarn("ActionMove: actor", actor.getHandle(), "cannot move (move speed", actor.getMoveSpeed(), ")");
        fail();
        return;
    }
    sceneTarget_ = toScene({mapX_, mapY_});
    actor.start_move(mapX_, mapY_);
}

void ActionMove::onUpdate(Actor& actor, float) {
    const auto& root = actor.getRoot();
    if (!root) {
        fail();
        return;
    }
    if (distanceBetween(root->getPosition(), sceneTarget_) < 0.5f || root->getNumberOfRunningActions() == 0) finish();
}

// ---- jump and dash ----

void ActionJump::onStart(Actor& actor) {
    const engine::Vec2 map = toMap(target_);
    actor.face_to(map.x, map.y);
    actor.doJumpMove(1, target_.x, target_.y, getDuration());
}

void ActionJump::onEnd(Actor& actor) {
    if (EntityManager::instance().isPlayerAvatar(&actor)) actor.checkTranslucent(target_.x, target_.y);
}

void ActionRapid::onStart(Actor& actor) {
    const auto from = actor.getPos().value_or(target_);
    const float speed = monsterShow_ ? kShowSpeed : kSpeed;
    setDuration(distanceBetween(from, target_) / speed);
    const engine::Vec2 map = toMap(target_);
    actor.face_to(map.x, map.y);
    actor.doJumpMove(2, target_.x, target_.y, getDuration());
}

void ActionRapid::onEnd(Actor& actor) {
    actor.endMotionBlur();
    if (EntityManager::instance().isPlayerAvatar(&actor)) actor.checkTranslucent(target_.x, target_.y);
}

// ---- hit reactions ----

void ActionHitBack::onStart(Actor& actor) {
    actor.setPhysicsState(PHYSICS_STATE::HURT);
    const float seconds = distance_ > 0.0f ? distance_ / kSpeed : 0.0f;
    setDuration(seconds);
    const engine::Vec2 scene = toScene(mapPos_);
    if (seconds > 0.0f) {
        actor.EaseMoveTo(scene.x, scene.y, seconds, "easeOut");
    } else {
        actor.setPos(scene.x, scene.y);
    }
    actor.doAction("hurt");
}

void ActionHitBack::onEnd(Actor& actor) {
    actor.setPhysicsState(PHYSICS_STATE::NONE);
}

void ActionHitFloat::onStart(Actor& actor) {
    actor.setPhysicsState(PHYSICS_STATE::HITFLY);
    const engine::Vec2 scene = toScene(mapPos_);
    if (getDuration() > 0.0f) actor.moveTo(scene.x, scene.y, getDuration());
    hop(actor, kHop, getDuration());
    actor.doAction("hurt");
}

void ActionHitFloat::onEnd(Actor& actor) {
    landModelRoot(actor);
    actor.setPhysicsState(PHYSICS_STATE::NONE);
}

void ActionHitFly::onStart(Actor& actor) {
    actor.setPhysicsState(PHYSICS_STATE::HITFLY);
    distance_ = randomBetween(200.0f, 300.0f);
    rise_ = randomBetween(100.0f, 200.0f);
    const engine::Vec2 from = actor.getPos().value_or(attacker_);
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
    setDuration(distance_ / kSpeed);
    actor.moveTo(to.x, to.y, getDuration());
    hop(actor, rise_, getDuration());
    actor.doAction("hurt");
}

void ActionHitFly::onEnd(Actor& actor) {
    landModelRoot(actor);
    actor.setPhysicsState(PHYSICS_STATE::NONE);
}

// ---- death ----

void ActionDead::onStart(Actor& actor) {
    actor.doAction("dead");
    if (!EntityManager::isPlayer(&actor) && actor.getModel()) actor.getModel()->setTimeSpeed(0.5f);
}

void ActionDead::onEnd(Actor& actor) {
    actor.onLie();
}

// ---- shake ----

void ActionJitter::onStart(Actor& actor) {
    if (const auto& modelRoot = actor.getModelRoot()) origin_ = modelRoot->getPosition();
}

void ActionJitter::onUpdate(Actor& actor, float dt) {
    if (const auto& modelRoot = actor.getModelRoot()) {
        // Left, right, left ... around the start.
        const float offset = (++step_ % 2 == 0) ? kAmplitude : -kAmplitude;
        modelRoot->setPosition(origin_.x + offset, origin_.y);
    }
    TimedAction::onUpdate(actor, dt);
}

void ActionJitter::onEnd(Actor& actor) {
    if (const auto& modelRoot = actor.getModelRoot()) modelRoot->setPosition(origin_);
}
