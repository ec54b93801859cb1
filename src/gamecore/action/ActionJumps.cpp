/*
 * Carries a creature to a scene point in one of three ways: a jump in hops over middle points, a
 * straight dash, or a scripted flight with a sword. Jump and flight run as action sequences on the
 * actor's nodes and end the action from a callback in the sequence, while the dash hands the
 * movement to the actor and ends by its own timer. Callbacks that nodes hold use weak pointers,
 * since an actor or action may be gone when they fire. Jump and dash share the step that gives the
 * hero control back after protected travel.
 */
#include "gamecore/action/ActionJumps.h"

#include <algorithm>
#include <cmath>

#include "common/utils/RandomDraw.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionJump.h"
#include "engine/scene/Node.h"
#include "gamecore/control/MoveCC.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "outside/MountModel.h"

namespace {

engine::Vec2 toMap(engine::Vec2 scene) {
    return SceneManager::instance().GLPosToMapPos(scene.x, scene.y);
}

float distanceBetween(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Targets are kept as scene positions while face_to() is given map pixels, hence the conversion.
void faceTo(Actor& actor, engine::Vec2 scene) {
    const engine::Vec2 map = toMap(scene);
    actor.movement().face_to(map.x, map.y);
}

// The hero, when the creature is the hero.
PlayerAvatar* heroOf(Actor* actor) {
    return actor && EntityManager::instance().isPlayerAvatar(actor) ? static_cast<PlayerAvatar*>(actor) : nullptr;
}

// The end of the hero's protected travel state and control back.
void endProtectedState(Actor* actor, bool invincible) {
    PlayerAvatar* hero = heroOf(actor);
    // Without the invincible flag nothing was protected by this travel, so control is left as it
    // is. Creatures other than the hero never reach the request.
    if (!invincible || !hero) return;
    MoveCC::instance().reqStopInvincible();
    hero->setCanControl(true);
}

// One toggle for all jumping players, so the two animations alternate over their jumps together,
// not per player.
bool& jumpToggle() {
    static bool toggle = false;
    return toggle;
}

}  // namespace

// ---- jump ----

ActionJump::ActionJump(Args args) : args_(std::move(args)) {
    priority = ActionConfig::PRIORITY_THREE;
    can_break = false;
    actionName = "ActionJump";
    // Without an entity nothing can be measured yet; _on_ready() then prepares the legs from the
    // actor that runs the action.
    if (!args_.entity) return;
    setEntity(args_.entity);
    prepare(*args_.entity);
    // The hero leaves the mount's look for a jump point and takes it again
    // at the landing.
    PlayerAvatar* hero = heroOf(args_.entity.get());
    if (hero && args_.jumpType == MoveType::mtJumpPoint) {
        if (hero->isFlying()) {
            hero->flyingmountFadeOut(kMountFadeSeconds);
        } else if (hero->isRiding()) {
            hero->mountFadeOut(kMountFadeSeconds);
        }
    }
    // Drops the strong reference held in args_; later steps ask liveEntity() or getEntity()
    // instead.
    args_.entity.reset();
}

// Passes no entity, so neither the early preparation nor the mount fade of the main constructor
// happens.
ActionJump::ActionJump(engine::Vec2 scenePos, int moveType, bool invincible, std::vector<engine::Vec2> middlePoints)
    : ActionJump(Args{nullptr, scenePos, moveType, invincible, std::move(middlePoints)}) {}

float ActionJump::hopHeight(float legSeconds) {
    // The hop grows in proportion to the leg's time up to the cap, so short legs stay low and long
    // ones do not leave the screen's scale.
    return std::min(kMaxHop, kHopPerSecond * legSeconds);
}

std::string_view ActionJump::nextJumpAnimation() {
    bool& toggle = jumpToggle();
    // Flipped before it is read, so the first jump plays "jump2" and the second "jump1".
    toggle = !toggle;
    return toggle ? "jump2" : "jump1";
}

// Turns the middle points and the target into legs, each starting where the one before ended. From
// (0, 0) over (300, 400) to (300, 1000) the legs are 500 and 600 long, each divided by kLegSpeed
// for its seconds. Without middle points there is one leg.
void ActionJump::prepare(Actor& actor) {
    prepared_ = true;
    auto& scene = SceneManager::instance();
    std::vector<engine::Vec2> points;
    points.reserve(args_.middlePoints.size() + 1);
    for (const engine::Vec2& tile : args_.middlePoints) {
        // floor picks the tile that holds a fractional point, also below zero: -0.5 belongs to
        // tile -1, where a bare cast would give 0.
        const engine::Vec2 centre =
            SceneManager::tile_to_pixels(static_cast<int>(std::floor(tile.x)), static_cast<int>(std::floor(tile.y)));
        points.push_back(scene.mapPosToGLPos(centre.x, centre.y));
    }
    points.push_back(args_.targetPos);
    // An actor without a position is measured from the target, so a direct jump then takes 0 s.
    engine::Vec2 from = actor.getPos().value_or(args_.targetPos);
    legs_.clear();
    for (const engine::Vec2& to : points) {
        legs_.push_back({from, to, distanceBetween(from, to) / kLegSpeed});
        from = to;
    }
    const auto& modelRoot = actor.getModelRoot();
    // Remembers the model's present height so that the last hop can come down to it and not to 0.
    landingHeight_ = modelRoot ? modelRoot->getPosition().y : 0.0f;
}

// Builds two sequences that run side by side: the hops lift the model root while the walk moves
// the actor's root. Both use the same leg durations, which is what brings the model down just as
// the root reaches a leg's end.
void ActionJump::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    if (!prepared_) prepare(*actor);
    ready_sucess();
    const Entity* who = actor.get();
    const bool player = EntityManager::isPlayer(who);
    const bool runner = EntityManager::isPet(who) || EntityManager::isChild(who);
    std::weak_ptr<Actor> weak = actor;
    // Players leap with the shared jump animation, pets and children run,
    // other creatures keep theirs.
    auto animate = [player, runner](Actor& a) {
        if (player) {
            a.doAction(nextJumpAnimation());
        } else if (runner) {
            a.doAction("run");
        }
    };

    std::vector<engine::FiniteTimeActionPtr> hops;
    std::vector<engine::FiniteTimeActionPtr> walk;
    for (std::size_t i = 0; i < legs_.size(); ++i) {
        const Leg& leg = legs_[i];
        const bool last = i + 1 == legs_.size();
        if (i == 0) {
            // The first leg is faced and animated at once; each later one is set by a callback at
            // the end of the hop before it.
            faceTo(*actor, leg.end);
            animate(*actor);
        }
        // Hop positions are relative to the actor's root, so x stays 0 and only the height
        // changes. Middle landings come down to 0.
        hops.push_back(
            engine::JumpTo::create(leg.duration, {0.0f, last ? landingHeight_ : 0.0f}, hopHeight(leg.duration), 1));
        if (!last) {
            const engine::Vec2 next = legs_[i + 1].end;
            hops.push_back(engine::CallFunc::create([weak, next, animate] {
                auto a = weak.lock();
                if (!a) return;
                faceTo(*a, next);
                animate(*a);
            }));
        }
        // The ease shifts the pace within a leg but not its duration, so the walk stays in step
        // with the hops.
        walk.push_back(engine::EaseInOut::create(engine::MoveTo::create(leg.duration, leg.end), 0.95f));
    }
    std::weak_ptr<ActionBase> self = weak_from_this();
    // The end hangs on the walk because the hops are not run for a dash.
    walk.push_back(engine::CallFunc::create([self] {
        if (auto action = self.lock()) action->end_action();
    }));
    // A dash shown as a jump (a pet's or a child's) keeps its feet on the ground.
    const auto& modelRoot = actor->getModelRoot();
    if (args_.jumpType != MoveType::mtRapid && modelRoot) modelRoot->runAction(engine::Sequence::create(hops));
    if (const auto& root = actor->getRoot()) root->runAction(engine::Sequence::create(walk));
}

void ActionJump::land() {
    auto actor = getEntity();
    if (!actor) return;
    PlayerAvatar* hero = heroOf(actor.get());
    if (hero && (hero->isRiding() || hero->isFlying())) {
        if (hero->isRiding()) hero->mountFadeIn();
        if (hero->isFlying()) hero->flyingmountFadeIn();
        hero->updateMountOffset();
    } else if (!EntityManager::isPlayer(actor.get())) {
        // Puts the model of a creature that is not a player back at its root's origin, whatever
        // height the jump began with.
        if (const auto& modelRoot = actor->getModelRoot()) modelRoot->setPosition(0.0f, 0.0f);
    }
    endProtectedState(actor.get(), args_.isInvincible);
}

// ---- dash ----

ActionRapid::ActionRapid(Args args) : args_(std::move(args)) {
    priority = ActionConfig::PRIORITY_THREE;
    can_break = false;
    actionName = "ActionRapid";
    if (args_.entity) setEntity(args_.entity);
    args_.entity.reset();
}

void ActionRapid::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    faceTo(*actor, args_.targetPos);
    // These two types fix the style; the others leave it to a draw. The style sets the default
    // speed and decides whether finish() ends a motion blur.
    if (args_.jumpType == MoveType::mtSkillJump || args_.jumpType == MoveType::mtJumpPoint2) {
        style_ = 2;
    } else {
        style_ = randomdraw::whole(1, 2);
    }
    // Creatures that are not an Avatar give null here and skip the mount handling.
    if (auto* figure = dynamic_cast<Avatar*>(actor.get())) {
        if (figure->isFlying() && figure->getFlyingMount()) figure->getFlyingMount()->setTimeSpeed(kFlyingMountSpeed);
        if (figure->isRiding()) {
            // The dash goes on foot; the mount is not shown again by the dash.
            if (const auto& mount = figure->getMountModel()) mount->setVisible(false);
            if (const auto& mask = figure->getMountMaskModel()) mask->setVisible(false);
            // Other riders only have their mount hidden here; the mount state is sent for the hero
            // alone.
            if (heroOf(actor.get())) MountModel::instance().sendMountState(0);
        }
    }
    const float speed = args_.speed.value_or(style_ == 1 ? kStyle1Speed : kStyle2Speed);
    const engine::Vec2 from = actor->getPos().value_or(args_.targetPos);
    // A speed of 0 or less gives 0 s instead of a division by zero. At 1900 px/s a dash of 950 px
    // takes 0.5 s.
    const float seconds = speed > 0.0f ? distanceBetween(from, args_.targetPos) / speed : 0.0f;
    seconds_ = seconds;
    actor->movement().doJumpMove(style_, args_.targetPos.x, args_.targetPos.y, seconds);
    ready_sucess();
    // The callback belongs to the action: it goes when the action goes.
    endCb_.start(seconds, [this](float) { end_action(); });
}

// Shared by completion and stop. The timer goes first, so a stopped dash cannot call end_action()
// later.
void ActionRapid::finish() {
    endCb_.cancel();
    auto actor = getEntity();
    if (!actor) return;
    if (style_ == 2) actor->endMotionBlur();
    // A flying mount that sped up for the dash runs at its own pace again,
    // also after a dash that was stopped.
    if (auto* figure = dynamic_cast<Avatar*>(actor.get())) {
        if (figure->isFlying() && figure->getFlyingMount()) figure->getFlyingMount()->setTimeSpeed(1.0f);
    }
    endProtectedState(actor.get(), args_.isInvincible);
}

void ActionRapid::_on_end() {
    finish();
    // Whoever dashed, the hero may now stand at a collectable.
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->jumps().checkCollisionWithCollectMonster();
}

void ActionRapid::_on_fail() {
    // A stopped dash cleans up the same way but skips the collectable check.
    finish();
}

// ---- the flight on the flying sword ----

ActionJumpFly::ActionJumpFly(Args args) : target_(args.targetPos) {
    priority = ActionConfig::PRIORITY_NONE;
    can_break = false;
    if (!args.entity) return;
    setEntity(args.entity);
    faceTo(*args.entity, target_);
    distance_ = distanceBetween(args.entity->getPos().value_or(target_), target_);
    // Ends the action even if the sword never loads, placing the actor at the target first. It
    // counts from construction, so time spent waiting in a queue is included.
    guard_.start(kGuardSeconds, [this](float) {
        if (auto actor = getEntity()) actor->setPos(target_.x, target_.y);
        end_action();
    });
}

ActionJumpFly::~ActionJumpFly() = default;

void ActionJumpFly::_on_ready() {
    ready_sucess();
    engine::Node* effects = SceneManager::instance().getSceneEffectRoot();
    if (!effects) return;
    std::weak_ptr<ActionBase> self = weak_from_this();
    // The load may finish after the action is gone; the lock then gives null and nothing starts.
    sword_ = CsbFile::create(effects, kSwordFile, [self](const std::shared_ptr<CsbFile>&, int, std::optional<int>) {
        if (auto action = std::static_pointer_cast<ActionJumpFly>(self.lock())) action->onSwordLoaded();
    });
}

void ActionJumpFly::onSwordLoaded() {
    auto actor = getEntity();
    if (!actor || isFinished() || !sword_) return;
    const engine::Vec2 at = actor->getPos().value_or(target_);
    sword_->setPosition(at.x - 400.0f, at.y + 120.0f);
    sword_->playByName("feijian_act", false);
    flightStart_.start(0.0f, [this](float) { startFlight(); });
    // The actor's first curve takes 0.8 s and comes down 400 px to the left at the starting
    // height. At 0.75 s the sword is turned and set on that spot, just in time to be under the
    // actor.
    swordTurn_.start(0.75f, [this, at](float) {
        if (!sword_ || !sword_->isValid()) return;
        sword_->setScaleX(-1.0f);
        sword_->playByName("feijian_fly", true);
        sword_->setPosition(at.x - 400.0f, at.y);
    });
}

void ActionJumpFly::startFlight() {
    auto actor = getEntity();
    const auto& root = actor ? actor->getRoot() : nullptr;
    if (!root || isFinished()) return;
    const engine::Vec2 at = root->getPosition();
    const float x0 = at.x;
    const float y0 = at.y;
    // Leaves 600 px for the last curve. With a distance of 2000 and x0 = 3000, the first curve
    // ends at x 2600 and the glide at 1600; a target level with the start and to its left lies at
    // 1000.
    const float glide = distance_ - 600.0f;
    const engine::Vec2 target = target_;
    std::weak_ptr<Actor> weak = actor;
    std::weak_ptr<ActionBase> self = weak_from_this();
    std::weak_ptr<CsbFile> sword = sword_;
    auto play = [](Actor& a, const char* name) {
        if (const auto& model = a.getModel()) model->playByName(name, true);
    };
    play(*actor, "jump2_3");
    root->runAction(engine::Sequence::create({
        engine::BezierTo::create(0.8f, {x0, y0 + 500.0f}, {x0 - 400.0f, y0 + 500.0f}, {x0 - 400.0f, y0}),
        engine::CallFunc::create([weak, sword, x0, y0, glide, play] {
            // The sword makes the same 2 s glide as the actor's root, so they travel together,
            // then flies on to x 0 for another second and is removed.
            if (auto s = sword.lock(); s && s->isValid()) {
                // A weak pointer, so the sword's own action does not keep the sword alive.
                std::weak_ptr<CsbFile> held = s;
                s->runActions(engine::Sequence::create({
                    engine::MoveTo::create(2.0f, {x0 - glide, y0}),
                    engine::MoveTo::create(1.0f, {0.0f, y0}),
                    engine::CallFunc::create([held] {
                        if (auto gone = held.lock()) gone->remove();
                    }),
                }));
            }
            if (auto a = weak.lock()) play(*a, "idle_3");
        }),
        engine::MoveTo::create(2.0f, {x0 - glide, y0}),
        engine::CallFunc::create([weak, self, target, play] {
            auto a = weak.lock();
            const auto& r = a ? a->getRoot() : nullptr;
            if (!r) return;
            // The last curve is built only now because it starts from where the glide really
            // ended. From x 1600 to a level target at 1000, c is 600, which puts the second
            // control point 300 px straight above the target.
            const engine::Vec2 from = r->getPosition();
            const float c = distanceBetween(from, target);
            play(*a, "jump2_3");
            r->runAction(engine::Sequence::create({
                engine::BezierTo::create(0.8f, {from.x, from.y + 300.0f}, {from.x - c, from.y + 300.0f}, target),
                engine::CallFunc::create([weak, self, target, play] {
                    auto landed = weak.lock();
                    if (!landed) return;
                    play(*landed, "idle_3");
                    if (auto action = self.lock()) action->end_action();
                    // Sets the exact target through the actor as well, after the sequence has
                    // moved only its root node. The strong pointer taken above keeps the actor
                    // alive through end_action().
                    landed->setPos(target.x, target.y);
                    if (auto* hero = heroOf(landed.get())) hero->cancelResumeControlCB();
                }),
            }));
        }),
    }));
}
