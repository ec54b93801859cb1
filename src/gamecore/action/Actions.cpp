/*
 * Starts the rest, the hit reactions, the death and the tremble on an actor. Constructors fix the
 * place in the queue and the duration; _on_ready then sets the pose and starts the tweens. The
 * root carries movement over the ground, the model root carries the float's jump, and the model's
 * own node carries the height of the flight. These actions are timed by their duration and not by
 * their tweens, so the end and failure hooks do the tidying where there is any.
 */
#include "gamecore/action/Actions.h"

#include <cmath>

#include "common/Log.h"
#include "common/utils/MathEx.h"
#include "common/utils/RandomDraw.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionJump.h"
#include "engine/scene/Node.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/scene/SceneManager.h"

namespace {

// A whole number from low to high, both in.
float randomWhole(int low, int high) {
    return static_cast<float>(randomdraw::whole(low, high));
}

engine::Vec2 toScene(engine::Vec2 map) {
    return SceneManager::instance().mapPosToGLPos(map.x, map.y);
}

// The paused first frame of "hurt" in the actor's direction (without a body
// model nothing).
void pauseHurt(Actor& actor) {
    // The direction is passed as text: if getDirStr() gives 3, the frame asked for is "hurt" with
    // "3".
    if (const auto& model = actor.getModel()) model->gotoFrameAndPause("hurt", std::to_string(actor.getDirStr()));
}

void setPhysics(const std::shared_ptr<Actor>& actor, int state) {
    // Null is allowed, since a reaction can be built without an entity and its actor can be gone
    // by the time it recovers.
    if (actor) actor->life().setPhysicsState(state);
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
    // The local pointer holds the actor through idle(), which may already retire this rest.
    actor->idle();
    ready_sucess();
}

// ---- hit reactions ----

ActionHurt::ActionHurt(Args args) : args_(std::move(args)) {
    priority = ActionConfig::PRIORITY_TWO;
    is_need_duration = true;
    duration = args_.duration;
    // The speed divides the distance in _on_ready, so zero or less is replaced by 500.
    if (args_.speed <= 0.0f) args_.speed = kSpeed;
    if (args_.entity) setEntity(args_.entity);
    // Must come before the reset below, which empties the pointer used here.
    setPhysics(args_.entity, PHYSICS_STATE::HURT);
    args_.entity.reset();
}

void ActionHurt::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    ready_sucess();
    const engine::Vec2 end = toScene(args_.movePos);
    // An actor without a position counts as standing at the end point, which makes the slide time
    // 0. Otherwise 150 px at 500 px/s slides for 0.3 s, while the default duration holds the
    // victim for 0.5 s.
    const engine::Vec2 from = actor->getPos().value_or(end);
    hitBackTime_ = std::hypot(end.x - from.x, end.y - from.y) / args_.speed;
    if (actor->getModel()) {
        // A still-picture monster has its frame left alone but is still marked as doing "hurt".
        if (!actor->isStaticMonster()) pauseHurt(*actor);
        actor->setDoingAction("hurt");
    }
    actor->movement().EaseMoveTo(end.x, end.y, hitBackTime_, "easeOut", 3.0f);
}

void ActionHurt::recover() {
    setPhysics(getEntity(), PHYSICS_STATE::NONE);
}

ActionFloat::ActionFloat(Args args) : args_(std::move(args)) {
    priority = ActionConfig::PRIORITY_THREE;
    is_need_duration = true;
    duration = args_.duration;
    if (args_.entity) setEntity(args_.entity);
    setPhysics(args_.entity, PHYSICS_STATE::HITFLY);
    args_.entity.reset();
}

void ActionFloat::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    ready_sucess();
    pauseHurt(*actor);
    if (const auto& modelRoot = actor->getModelRoot()) {
        // The zero offset makes the jump land where it began. A negative duration is raised to 0
        // for the tween only.
        modelRoot->runAction(engine::JumpBy::create(std::max(0.0f, args_.duration), {0.0f, 0.0f}, args_.height, 1));
    }
}

void ActionFloat::recover() {
    setPhysics(getEntity(), PHYSICS_STATE::NONE);
}

ActionHitFly::ActionHitFly(Args args) : args_(std::move(args)) {
    priority = ActionConfig::PRIORITY_THREE;
    const auto& fly = ActionConfig::getHitFlyConfig();
    // Drawn at construction because the duration depends on the distance: 300 px at speed 600
    // gives 0.5 s. A speed of zero or less gives 0 instead of a division.
    distance_ = randomWhole(fly.low, fly.high);
    height_ = randomWhole(kRiseLow, kRiseHigh);
    is_need_duration = true;
    duration = fly.speed > 0.0 ? distance_ / static_cast<float>(fly.speed) : 0.0f;
    if (args_.entity) setEntity(args_.entity);
    setPhysics(args_.entity, PHYSICS_STATE::HITFLY);
    args_.entity.reset();
}

void ActionHitFly::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    ready_sucess();
    const engine::Vec2 at = actor->getPos().value_or(args_.attackerPos);
    // With an offset of (30, 40) the length is 50 and the direction (0.6, 0.8); a distance of 300
    // then lands (180, 240) away from the victim. A victim without a position takes the
    // attacker's, so its offset is zero.
    const float dx = at.x - args_.attackerPos.x;
    const float dy = at.y - args_.attackerPos.y;
    const float length = std::hypot(dx, dy);
    // Angle from +y toward +x; an attacker on the victim throws it straight up.
    direction_ = length > 0.0f ? engine::Vec2{dx / length, dy / length} : engine::Vec2{0.0f, 1.0f};
    landing_ = engine::Vec2{at.x + distance_ * direction_.x, at.y + distance_ * direction_.y};
    // A still picture does not fly: the action only runs out its time.
    if (actor->isStaticMonster()) return;
    const auto& model = actor->getModel();
    const float flight = duration.value_or(0.0f);
    // Without a body model this move is all that runs.
    engine::ActionIntervalPtr rootMove = engine::EaseSineOut::create(engine::MoveTo::create(flight, *landing_));
    if (model) {
        pauseHurt(*actor);
        const auto& node = model->getNode();
        // The rise starts from the node's present height, but the fall and the bounce end at y 0,
        // whatever that height was.
        const engine::Vec2 start = node->getPosition();
        const float top = start.y + height_;
        const float fall = ActionConfig::getFloatTime(top) / 2.0f;
        // Only y changes here, as the root supplies the travel. Easing out on the way up and in on
        // the way down slows the figure near the top.
        node->runAction(engine::Sequence::create({
            engine::EaseSineOut::create(engine::MoveTo::create(flight / 2.0f, {start.x, top})),
            engine::EaseSineIn::create(engine::MoveTo::create(fall, {start.x, 0.0f})),
            engine::EaseSineOut::create(engine::MoveTo::create(kBounceTime, {start.x, kBounce})),
            engine::EaseSineIn::create(engine::MoveTo::create(kBounceTime, {start.x, 0.0f})),
        }));
        // The landing slide starts when the figure touches the ground, after
        // the flight's own move (one tween on the root at a time).
        const float landsAt = flight / 2.0f + fall;
        // Measured from the start of the flight, not from the landing: with a distance of 300 the
        // slide ends at 350, which is 50 px further along the same line.
        const float slide = distance_ + kLandingSlide;
        // With a flight of 0.5 s and a fall of 0.4 s the figure lands at 0.25 + 0.4 = 0.65 s, so
        // the root waits 0.15 s. If the fall is shorter than half the flight the wait is 0.
        rootMove = engine::Sequence::create({
            rootMove,
            engine::DelayTime::create(std::max(0.0f, landsAt - flight)),
            engine::MoveTo::create(kLandingTime, {at.x + slide * direction_.x, at.y + slide * direction_.y}),
        });
    }
    // Earlier root moves are stopped first, or they would pull against the flight. The action's
    // duration covers the flight alone, so the bounce and the slide can still be running when it
    // ends.
    if (const auto& root = actor->getRoot()) {
        root->stopAllActions();
        root->runAction(rootMove);
    }
}

// ---- death ----

ActionDead::ActionDead(Args args) {
    priority = ActionConfig::PRIORITY_THREE;
    is_need_duration = true;
    duration = kSeconds;
    if (args.entity) setEntity(args.entity);
}

void ActionDead::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    ready_sucess();
    // lie() sets the speed back to 1 under the same condition, so the two tests have to change
    // together.
    if (!EntityManager::isPlayer(actor.get()) && actor->getModel()) actor->getModel()->setTimeSpeed(kSlowSpeed);
    actor->doAction("dead");
}

// Reached from both the end and the failure; if the actor is gone there is no onLie.
void ActionDead::lie() {
    auto actor = getEntity();
    if (!actor) return;
    if (!EntityManager::isPlayer(actor.get()) && actor->getModel()) actor->getModel()->setTimeSpeed(1.0f);
    actor->onLie();
}

// ---- tremble ----

ActionJitter::ActionJitter(Args args) {
    priority = ActionConfig::PRIORITY_THREE;
    can_add_action = true;
    actionName = "ActionJitter";
    is_need_duration = true;
    duration = args.time;
    if (args.entity) setEntity(args.entity);
}

// The new time counts from this call: a reset to 0.5 s made 0.3 s into the tremble ends it 0.8 s
// after its start. The running shake and the saved position are left as they are.
void ActionJitter::reset_tiem(float seconds) {
    restartClock();
    duration = seconds;
}

void ActionJitter::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    pauseHurt(*actor);
    // Saved before the shake starts, otherwise an offset position would be taken for the original.
    saved_ = actor->getPos();
    if (const auto& root = actor->getRoot()) {
        // A round is 2 px left, a hold, 2 px right and a hold, 0.08 s in all, and adds up to zero,
        // so the root does not drift. The default 0.5 s is 6.25 rounds and can stop in mid-round,
        // which is why the position is put back.
        shake_ = root->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::MoveBy::create(kStepTime, {-kStep, 0.0f}),
            engine::MoveBy::create(kStepTime, {0.0f, 0.0f}),
            engine::MoveBy::create(kStepTime, {kStep, 0.0f}),
            engine::MoveBy::create(kStepTime, {0.0f, 0.0f}),
        })));
    }
    ready_sucess();
}

// The normal end clears every action on the root; a failure goes straight to putBack(), which
// stops the shake alone.
void ActionJitter::_on_end() {
    if (auto actor = getEntity()) {
        if (const auto& root = actor->getRoot()) root->stopAllActions();
    }
    putBack();
}

void ActionJitter::putBack() {
    auto actor = getEntity();
    if (!actor) return;
    // However the tremble was stopped, its own shake never outlives it.
    if (const auto& root = actor->getRoot(); root && shake_) root->stopAction(shake_);
    // The shake is stopped before the position is set, or its next step would move the actor
    // again. If the tremble never started, both members are empty and the actor stays put.
    shake_.reset();
    if (saved_) actor->setPos(saved_->x, saved_->y);
}
