// Actor states: the glue to the action queue, the state tests, the dead
// states, idling, the speech bubble and destruction.
#include <algorithm>

#include "engine/render/Sprite.h"
#include "common/utils/Utils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "gamecore/action/Action.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/actor/ActorHurt.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "outside/HPBar.h"
#include "outside/RichTextHelper.h"

namespace {

constexpr const char* kBubbleImage = "nopack/dialog.png";
constexpr float kBubbleMaxWidth = 260.0f;
constexpr std::size_t kBubbleBytesPerLine = 30;
constexpr float kBubbleLineHeight = 18.0f;
constexpr float kBubblePadding = 20.0f;
constexpr float kBubbleSeconds = 3.0f;
constexpr int kBubbleContentTag = 100;
constexpr float kLieSeconds = 1.0f;

}  // namespace

// ---- the action queue ----

void Actor::add_action_queue(std::vector<std::shared_ptr<ActionBase>> queue) {
    if (!isExist_) return;
    actionManager_->add_action_queue(std::move(queue));
    startTick();
}

void Actor::clean_waiting_queue() {
    actionManager_->clean_waiting_queue();
}

std::shared_ptr<ActionBase> Actor::getCurrentAction() const {
    return actionManager_->getCurrAction();
}

void Actor::setCurrentSecondAction(std::shared_ptr<ActionBase> action) {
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

bool Actor::isMoving() const {
    return actionManager_->isMoving();
}

void Actor::stopAllActions() {
    stopMove();
    rootStopAllActions();
    actionManager_->stopAllActions();
}

void Actor::idle() {
    if (!isModelLoadFinish() || doingAction_ == "idle" || isDead()) return;
    if (auto current = actionManager_->getCurrAction()) {
        current->stop_action();
        if (actionManager_->getCurrAction() == current) actionManager_->onActionFinish();
    }
    rootStopAllActions();
    doAction("idle");
}

// ---- state tests and dead states ----

bool Actor::canHitBack() const {
    return physicsState_ <= PHYSICS_STATE::HURT && deadState_ < DEAD_STATE::DEADSTATE_DOING;
}

void Actor::onLie() {
    if (deadState_ == DEAD_STATE::DEADSTATE_NONE || deadState_ == DEAD_STATE::DEADSTATE_DONE) return;
    if (EntityManager::isPlayer(this)) {
        die();
        return;
    }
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
        setDeadState(DEAD_STATE::DEADSTATE_NONE);
        if (hpBar_) hpBar_->resetHP(*hp_, maxHp_.value_or(0));
    }
}

// ---- speech bubble ----

engine::Size Actor::talkContentSize(std::size_t bytes) {
    const float width = std::min(kBubbleMaxWidth * static_cast<float>(bytes) / kBubbleBytesPerLine, kBubbleMaxWidth);
    const auto lines = (bytes + kBubbleBytesPerLine - 1) / kBubbleBytesPerLine;
    return {width, static_cast<float>(lines) * kBubbleLineHeight};
}

void Actor::talk(std::string_view text) {
    talkRemoveCb_.cancel();
    if (talkPanel_) {
        talkPanel_->removeFromParent();
        talkPanel_.reset();
    }
    const auto& head = getHeadRoot();
    if (!head) return;
    const engine::Size size = talkContentSize(text.size());

    // The speech is the server's text: plain text in the builder's markup.
    auto content = RichTextHelper::create(
        RichTextHelper::label(Utils::escapeRichText(text), 18, engine::Color3B{205, 217, 228}, 255, "font0.ttf"));
    content->ignoreContentAdaptWithSize(false);
    content->setContentSize({size.width, size.height});
    content->formatText();

    talkPanel_ = engine::ImageView::create(kBubbleImage);
    talkPanel_->setName("talkPanel");
    talkPanel_->setScale9Enabled(true);
    talkPanel_->setContentSize({size.width + kBubblePadding, size.height + kBubblePadding});
    talkPanel_->setAnchorPoint({0.5f, 0.0f});
    talkPanel_->setPosition(0.0f, 50.0f);
    head->addChild(talkPanel_, 100);
    content->setAnchorPoint({0.5f, 0.5f});
    content->setPosition((size.width + kBubblePadding) / 2.0f, (size.height + kBubblePadding) / 2.0f);
    talkPanel_->addChild(content, 1, kBubbleContentTag);

    std::weak_ptr<Actor> weak = weakActor();
    talkRemoveCb_.start(kBubbleSeconds, [weak](float) {
        auto self = weak.lock();
        if (!self || !self->talkPanel_) return;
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
    isExist_ = false;
    stopAllActions();
    tickTimer_.stop();
    removeAllEffect();
    if (model_) {
        model_->remove();
        model_.reset();
    }

    auto& registry = EntityManager::instance();
    for (const auto& watcher : {std::static_pointer_cast<Entity>(registry.get_player_avatar()),
                                registry.get_player_pet(), registry.get_player_child()}) {
        if (watcher && watcher.get() != this && watcher->asActor()) watcher->asActor()->onEntityDie(this);
    }

    // Pending presentations, hit effects, the shading restore and the labels.
    hurt_->destroy();
    talkRemoveCb_.cancel();
    if (const auto& shadow = getShadowNode()) shadow->removeFromParent();
    liecb_.cancel();
    if (hpBar_) {
        hpBar_->destroy();
        hpBar_.reset();
    }
    // The hit-stop's resume and the three-realms release button.
    skills_->destroy();
    buffs_->destroy();
    Entity::destroy();
}
