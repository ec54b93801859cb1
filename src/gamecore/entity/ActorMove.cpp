// Actor movement, the glue to the action queue, the dead states, idling, the
// speech bubble and destruction.
#include <algorithm>
#include <cmath>

#include "common/Log.h"
#include "common/utils/MathEx.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "gamecore/action/Action.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/effect/AttachedEffect.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/main/view/Joystick.h"
#include "outside/HPBar.h"

namespace {

// Drives an actor's root node and ties it to the action queue. Map positions are turned into scene
// positions, then one move at a time runs on the root, while actionManager_ decides which queued
// action is current. The dead states go from onLie to die, directly for players and after a fade
// for others. Delayed steps hold weak pointers and their timers are cancelled in destroy, which
// shuts the actor down in a fixed order before the base class finishes.
constexpr const char* kBubbleImage = "nopack/dialog.png";
constexpr float kBubbleMaxWidth = 260.0f;
constexpr std::size_t kBubbleBytesPerLine = 30;
constexpr float kBubbleLineHeight = 18.0f;
constexpr float kBubblePadding = 20.0f;
constexpr float kBubbleSeconds = 3.0f;
constexpr int kBubbleContentTag = 100;
constexpr float kLieSeconds = 1.0f;

// The public moves take map coordinates while the root node's position is in scene coordinates, so
// a target must pass through here before the two are compared.
engine::Vec2 toScene(float mapX, float mapY) {
    return SceneManager::instance().mapPosToGLPos(mapX, mapY);
}

}  // namespace

// ---- facing and moves ----

void Actor::face_to(float mapX, float mapY) {
    const auto& root = getRoot();
    if (!root) return;
    const auto dirs = Joystick::getDir(root->getPosition(), toScene(mapX, mapY));
    // No direction leaves the present facing alone.
    if (!dirs) return;
    // getDir counts directions from 1 and the actor from 0, so a first value of 3 is stored as 2.
    const int dir8 = dirs->first - 1;
    // Straight up has no four-way quarter of its own: it takes the first.
    const int dir4 = std::max(dirs->second - 1, static_cast<int>(OBJECT_DIR::UP_RIGHT));
    setDir(dir8, dir4);
}

void Actor::start_move(float mapX, float mapY, std::optional<float> seconds) {
    // An unfinished model skips the turn and the run animation, but the move itself still starts,
    // so the actor's position doesn't lag behind while the model loads.
    if (isModelLoadFinish()) {
        face_to(mapX, mapY);
        doAction("run");
    }
    move(mapX, mapY, seconds);
}

void Actor::move(float mapX, float mapY, std::optional<float> seconds) {
    const auto& root = getRoot();
    if (!root) return;
    // Tested before the duration is worked out from the speed. A refused move leaves currTarget_
    // and whatever runs on the root untouched.
    if (!canMoveBySpeed()) {
        Log::print("Actor: actor", getHandle(), "cannot move (move speed 0)");
        return;
    }
    const engine::Vec2 from = root->getPosition();
    const engine::Vec2 to = toScene(mapX, mapY);
    float duration = 0.0f;
    // A given time wins over the speed. Otherwise time is distance over speed: 300 scene units at
    // speed 150 take 2 seconds. An unset speed counts as 1.
    if (seconds) {
        duration = *seconds;
    } else {
        const double distance = mathEX::distance(from.x, from.y, to.x, to.y);
        duration = static_cast<float>(distance / rootMoveSpeed_.value_or(1));
    }
    currTarget_ = to;
    moveTo(to.x, to.y, duration);
}

// Takes scene coordinates, unlike move(), and doesn't check the move speed, so skills can use it
// directly.
void Actor::moveTo(float x, float y, float seconds) {
    const auto& root = getRoot();
    if (!root) return;
    // The old move must go first; two moves running on one node would both write its position. The
    // clamp below turns a negative time into an immediate move.
    root->stopAllActions();
    root->runAction(engine::MoveTo::create(std::max(0.0f, seconds), {x, y}));
}

// Works like moveTo with a speed curve wrapped around the move. An easing name that matches none
// of the three gives a plain linear move and leaves rate unused.
void Actor::EaseMoveTo(float x, float y, float seconds, std::string_view easing, float rate) {
    const auto& root = getRoot();
    if (!root) return;
    root->stopAllActions();
    engine::ActionIntervalPtr move = engine::MoveTo::create(std::max(0.0f, seconds), {x, y});
    if (easing == "easeOut") {
        move = engine::EaseOut::create(move, rate);
    } else if (easing == "easeIn") {
        move = engine::EaseIn::create(move, rate);
    } else if (easing == "easeInOut") {
        move = engine::EaseInOut::create(move, rate);
    }
    root->runAction(move);
}

float Actor::getMoveTime(float x1, float y1, float x2, float y2) const {
    const int speed = rootMoveSpeed_.value_or(1);
    // Guards the division and reports no travel time for an actor that can't move. Otherwise (0,
    // 0) to (300, 400) at speed 250 gives 500 / 250 = 2 seconds.
    if (speed <= 0) return 0.0f;
    return static_cast<float>(mathEX::distance(x1, y1, x2, y2) / speed);
}

// ---- the action queue ----

void Actor::add_action_queue(std::vector<std::shared_ptr<Action>> queue) {
    // destroy() clears isExist_ before it stops the tick, so a queue handed over during or after
    // teardown is dropped here and can't start the tick again.
    if (!isExist_) return;
    actionManager_->add_action_queue(std::move(queue));
    startTick();
}

void Actor::clean_waiting_queue() {
    actionManager_->clean_waiting_queue();
}

std::shared_ptr<Action> Actor::getCurrentAction() const {
    return actionManager_->getCurrAction();
}

void Actor::setCurrentSecondAction(std::shared_ptr<Action> action) {
    actionManager_->setCurrentSecondAction(std::move(action));
}

bool Actor::currentActionSkillCanBreak() const {
    return actionManager_->currentActionSkillCanBreak();
}

bool Actor::isIdle() const {
    return actionManager_->isIdle();
}

bool Actor::canAddAction() const {
    return actionManager_->canAddAction();
}

void Actor::stopAllActions() {
    stopMove();
    rootStopAllActions();
    actionManager_->stopAllActions();
}

void Actor::idle() {
    // Leaves early when the idle animation is already the current one, so it isn't restarted, and
    // for a dead actor, so its death pose isn't overwritten.
    if (!isModelLoadFinish() || doingAction_ == "idle" || isDead()) return;
    if (auto current = actionManager_->getCurrAction()) {
        current->stop_action();
        // stop_action may already have ended the action or brought up another. Finishing is
        // reported just when the same action is still current, so it isn't reported twice or for
        // the wrong one. The local pointer keeps the action alive for this comparison.
        if (actionManager_->getCurrAction() == current) actionManager_->onActionFinish();
    }
    rootStopAllActions();
    doAction("idle");
}

// ---- dead states ----

void Actor::onLie() {
    // An actor that isn't dying, or has finished dying, has nothing to do here; this also stops a
    // second call from restarting the fade after death.
    if (deadState_ == DEAD_STATE::DEADSTATE_NONE || deadState_ == DEAD_STATE::DEADSTATE_DONE) return;
    if (EntityManager::isPlayer(this)) {
        die();
        return;
    }
    // The fade and the timer use the same length, so die() comes when the model has faded out.
    if (model_) model_->fadeOut(kLieSeconds);
    std::weak_ptr<Actor> weak = weakActor();
    liecb_.start(kLieSeconds, [weak](float) {
        if (auto self = weak.lock()) self->die();
    });
}

void Actor::die() {
    setDeadState(DEAD_STATE::DEADSTATE_DONE);
    // The server revives players on its own; a hero whose hit points came
    // back while its timers were held is alive again.
    if (EntityManager::instance().isPlayerAvatar(this) && hp_ && *hp_ > 0) {
        // DONE is set first and then taken back, so the hero passes through both states. Unknown
        // or zero hit points leave it dead.
        setDeadState(DEAD_STATE::DEADSTATE_NONE);
        if (hpBar_) hpBar_->resetHP(*hp_, maxHp_.value_or(0));
    }
}

// ---- speech bubble ----

engine::Size Actor::talkContentSize(std::size_t bytes) {
    // Sizes by bytes, not characters, so a multi-byte character takes more room. 15 bytes give 130
    // by 18. 45 bytes would give 390, capped at 260, and (45 + 29) / 30 = 2 lines, so 36 high.
    // Empty text gives 0 by 0.
    const float width = std::min(kBubbleMaxWidth * static_cast<float>(bytes) / kBubbleBytesPerLine, kBubbleMaxWidth);
    const auto lines = (bytes + kBubbleBytesPerLine - 1) / kBubbleBytesPerLine;
    return {width, static_cast<float>(lines) * kBubbleLineHeight};
}

void Actor::talk(std::string_view text) {
    // The old timer goes first; left running, it would hide the new bubble when the old one's 3
    // seconds ran out.
    talkRemoveCb_.cancel();
    if (talkPanel_) {
        talkPanel_->removeFromParent();
        talkPanel_.reset();
    }
    const auto& head = getHeadRoot();
    if (!head) return;
    const engine::Size size = talkContentSize(text.size());

    auto content = engine::RichText::create();
    // Turns off sizing by content, so the width set on the next line holds and longer text wraps
    // inside it.
    content->ignoreContentAdaptWithSize(false);
    content->setContentSize({size.width, size.height});
    content->pushBackElement(
        engine::RichElementText::create(0, engine::Color3B{205, 217, 228}, 255, std::string(text), "font0.ttf", 18.0f));
    content->formatText();

    talkPanel_ = engine::ImageView::create(kBubbleImage);
    talkPanel_->setName("talkPanel");
    talkPanel_->setScale9Enabled(true);
    talkPanel_->setContentSize({size.width + kBubblePadding, size.height + kBubblePadding});
    talkPanel_->setAnchorPoint({0.5f, 0.0f});
    talkPanel_->setPosition(0.0f, 50.0f);
    head->addChild(talkPanel_, 100);
    content->setAnchorPoint({0.5f, 0.5f});
    // Centres the text in the padded panel: a 260 by 36 text gets a 280 by 56 panel and sits at
    // (140, 28).
    content->setPosition((size.width + kBubblePadding) / 2.0f, (size.height + kBubblePadding) / 2.0f);
    talkPanel_->addChild(content, 1, kBubbleContentTag);

    std::weak_ptr<Actor> weak = weakActor();
    talkRemoveCb_.start(kBubbleSeconds, [weak](float) {
        auto self = weak.lock();
        if (!self || !self->talkPanel_) return;
        // The panel is emptied and hidden but stays in talkPanel_ until the next talk() replaces
        // it.
        self->talkPanel_->removeChildByTag(kBubbleContentTag);
        self->talkPanel_->setVisible(false);
    });
}

// ---- looks and destruction ----

void Actor::resetModel() {
    if (model_) model_->resetModel();
    if (auto weapon = getWeaponModel()) weapon->resetModel();
}

void Actor::destroy() {
    hpBarCreateTimer_.cancel();
    // Cleared before the actions are stopped, so an action that tries to queue more while ending
    // is refused by add_action_queue.
    isExist_ = false;
    stopAllActions();
    tickTimer_.stop();
    removeAllEffect();
    if (model_) {
        model_->remove();
        model_.reset();
    }

    auto& registry = EntityManager::instance();
    // The casts give the three pointers one type for the list. The hero, its pet and its child are
    // told while this object is still whole, before its callbacks and base part go; the actor
    // isn't told of its own end.
    for (const auto& watcher : {std::static_pointer_cast<Entity>(registry.get_player_avatar()),
                                registry.get_player_pet(), registry.get_player_child()}) {
        if (watcher && watcher.get() != this && watcher->asActor()) watcher->asActor()->onEntityDie(this);
    }

    onHurtCallback_.clear();
    hitEffectCallbacks_.clear();
    for (const auto& effect : hitEffects_) {
        if (effect) effect->remove();
    }
    hitEffects_.clear();
    talkRemoveCb_.cancel();
    if (const auto& shadow = getShadowNode()) shadow->removeFromParent();
    liecb_.cancel();
    if (hpBar_) {
        hpBar_->destroy();
        hpBar_.reset();
    }
    hurtColorCallback_.cancel();
    battleLabelList_.clear();
    battleLabelTimer_.stop();
    pauseCb_.cancel();
    // The release button lives on the entity layer, not under the root.
    if (buffimage_) {
        buffimage_->removeFromParent();
        buffimage_.reset();
    }
    // Last, because the steps above still use nodes and members that belong to the base part.
    Entity::destroy();
}
