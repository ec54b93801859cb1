// The monsters of the world (entity type 1), and the still-image model that
// some monsters (and display monsters) show instead of an animation.
//
// A monster takes its kind, client kind, hit-back and attack rules from its
// monster-table row when its id is set; it loads its animation model at once
// or after a short random delay (spreading the loads of monsters that arrive
// together), fades it in, colours its name by kind, drives the HUD's boss bar
// while it is the hero's target, and is destroyed through the registry 3 s
// after it starts to die.
//
// A monster id without a table row leaves the defaults: an ordinary monster
// (no kind, no client kind, not a boss) that can be hit back, with the
// ordinary name colour. A monster that never gets an id (createMonsterInScene)
// cannot be hit back.
//
// Timers and callbacks (the delayed model load, the removal, the end of a fast
// move) belong to the monster: destroy stops them, and they hold the monster
// weakly. Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "engine/base/Types.h"
#include "gamecore/ai/monsterAI/MonsterAIConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"

namespace engine {
class Sprite;
}

// One sprite standing where an animation model stands: it answers what the
// actor code asks of a model (size, visibility, the hurt highlight and the
// return to the normal program) and has no animation, fade or removal.
class StaticMonsterModel {
public:
    explicit StaticMonsterModel(std::shared_ptr<engine::Sprite> sprite);

    void setSprite(std::shared_ptr<engine::Sprite> sprite) { sprite_ = std::move(sprite); }
    const std::shared_ptr<engine::Sprite>& getSprite() const { return sprite_; }
    // The highlight-add program tinted with the hurt colour.
    void highLightAdd();
    // Back to the plain textured-and-coloured program.
    void resumeGLProgramState();
    engine::Size getContentSize() const;
    void setVisible(bool visible);
    bool isVisible() const;

private:
    std::shared_ptr<engine::Sprite> sprite_;
};

class Monster : public Actor {
public:
    // Client kinds (the table column entityTypeClient).
    static constexpr int kClientStatic = 60;
    static constexpr int kClientNoName = 70;
    static constexpr int kClientGodSpell = 80;

    // Seconds between the start of dying and the removal.
    static constexpr float kDelayDeadSeconds = 3.0f;
    // Seconds of the model's fade-in.
    static constexpr float kFadeInSeconds = 0.3f;
    // The delayed model load waits a random [0, 1) s plus this, or plus the
    // crowded value while more than 5 other players are shown.
    static constexpr float kLoadDelayBase = 0.3f;
    static constexpr float kLoadDelayCrowded = 1.5f;
    // Pixels per second of a fast move, and the model's speed meanwhile.
    static constexpr float kFastMoveSpeed = 400.0f;
    static constexpr float kFastMoveTimeScale = 1.5f;

    static constexpr engine::Color3B kBossColour{196, 28, 28};
    static constexpr engine::Color3B kEliteColour{34, 197, 212};
    static constexpr engine::Color3B kCollectableColour{52, 199, 114};
    static constexpr engine::Color3B kOrdinaryColour{255, 240, 197};
    static constexpr engine::Color4B kOrdinaryOutline{48, 45, 45, 255};

    Monster(std::int64_t handle, int entityType);

    // ---- identity ----

    // The entity's id, then the table-driven fields of the row.
    void setID(std::int32_t id) override;
    // A MONSTER_TYPE value; none before an id with a row was set.
    std::optional<int> getMonsterType() const { return monsterType_; }
    void setMonsterType(int type) { monsterType_ = type; }
    int getEntityTypeClient() const { return entityTypeClient_; }
    // True for a still-image monster (client kind 60).
    bool getEnitityTypeClient() const { return entityTypeClient_ == kClientStatic; }
    bool isDenyAttackedByActor() const override { return denyAttackedByActor_; }
    void setDenyAttackedByActor(bool deny) { denyAttackedByActor_ = deny; }
    bool isBoss() const { return isBoss_; }
    bool isStaticMonster() const override { return isStaticMonster_; }
    bool isHideNameLabel() const { return hideNameLabel_; }
    bool isGodSpellMonster() const { return isGodSpellMonster_; }
    // Whether hits push this monster back (never for elites and bosses).
    bool canHitBack() const override { return canHitBack_; }
    // False for a model listed in the size table's cannotAttack, else the
    // actor's own flag.
    bool getCanAttack() const override;

    // ---- model ----

    // Chooses the model (a god-spell formation monster given 0 takes its
    // row's model), creates it when the id is new, stores the id and takes
    // the head-mark size from the size table. Through the actor's own
    // setModelID the model loads after the usual delay.
    void setModelID(int modelId, bool immediately);
    void setModelID(int modelId) override { setModelID(modelId, false); }
    // The still image at once, or the animation load at once or delayed.
    void createModel(int modelId, bool immediately = false) override;
    // The delayed load fires (once).
    void onModelLoadTimer(const std::string& path);
    void onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) override;
    void setNeedFadeIn(bool needFadeIn) { needFadeIn_ = needFadeIn; }
    bool getNeedFadeIn() const { return needFadeIn_; }
    // A delayed model load is pending, and the delay it was given.
    bool isModelLoadPending() const { return !modelLoadTimer_.isIdle(); }
    std::optional<float> getModelLoadDelay() const { return modelLoadDelay_; }
    // The animation model being loaded (none once it arrived or was stopped).
    const std::shared_ptr<CsbFileAction>& getLoadingModel() const { return loadingModel_; }
    // The still image of a still-image monster.
    const std::shared_ptr<StaticMonsterModel>& getStaticModel() const override { return staticModel_; }
    const std::shared_ptr<engine::Sprite>& getDisplaySprite() const override { return displaySprite_; }

    // ---- life ----

    // The actor's finish step, then the name colour by kind.
    void onCreateFinish() override;
    // Dead state READY, the pending model load stopped, and the removal
    // through the registry 3 s later.
    void startDead() override;
    bool isRemovalPending() const { return !delayDeadCB_.isIdle(); }
    // Cancels the removal, the delayed load and the fast move, then the
    // actor's destroy.
    void destroy() override;

    // ---- actions and display ----

    // False for a still-image monster (nothing plays); otherwise plays the
    // action in the current direction once the model is there.
    bool doAction(std::string_view name) override;
    // A quick slide to the map point at 400 px/s, the model at 1.5 times speed
    // until it arrives.
    void fastMove(float mapX, float mapY);
    // The click on the model: a living monster closes the other-player panel
    // and becomes the hero's target.
    void onModelClick();
    // The click on a still image: the hero targets the monster.
    void onSpriteClick();

    // ---- the boss bar ----

    // The boss bar update after the actor's HP bar update: a boss that is the
    // hero's target shows the bar with the new values (its own when none).
    void updateHPBar(std::optional<std::int64_t> hp = std::nullopt,
                     std::optional<std::int64_t> maxHp = std::nullopt) override;
    // Shows (or, once the server told to destroy it, hides) the HUD's boss bar
    // with the name, hp, max hp and level; nothing when the HUD is not open.
    void setBossHp(bool show, std::int64_t hp, std::int64_t maxHp);

    // ---- the client-side AI ----

    // What a monster AI made for this monster runs (none: nothing to run).
    void setAiConfig(std::optional<MonsterAIConfig> config) { aiConfig_ = std::move(config); }
    const std::optional<MonsterAIConfig>& getAiConfig() const { return aiConfig_; }

private:
    void startModelLoad(const std::string& path);
    void placeHeadRoot();
    bool loadsAtOnce(bool immediately) const;

    std::optional<int> monsterType_;
    int entityTypeClient_ = 0;
    bool denyAttackedByActor_ = false;
    bool canHitBack_ = false;
    bool isBoss_ = false;
    bool isStaticMonster_ = false;
    bool hideNameLabel_ = false;
    bool isGodSpellMonster_ = false;
    bool needFadeIn_ = true;
    std::shared_ptr<CsbFileAction> loadingModel_;
    std::shared_ptr<StaticMonsterModel> staticModel_;
    std::shared_ptr<engine::Sprite> displaySprite_;
    Timer modelLoadTimer_;
    std::optional<float> modelLoadDelay_;
    Callback delayDeadCB_;
    Callback fastMoveCB_;
    std::optional<MonsterAIConfig> aiConfig_;
};
