// The hurt part of an actor: a skill result turned into the hit record on the
// attacker, the start of dying and a presentation (at once or after the
// skill's delay) with the HP logic, the hit effects and the reaction; the HP
// logic of plain HP changes with the brightening and the floating-label
// queue; the chaos-damage number; and the hit reactions that skill frame
// events trigger. Owned by its actor; the actor's operations of the same
// names forward here (onHurt, which the hero redefines, into the base
// behaviour below).
//
// Every presentation, hit-effect load, shading restore and label this part
// starts is its own and goes with destroy().
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/ActorTypes.h"
#include "gamecore/entity/EntityEnums.h"

class Actor;
class CsbFileEffect;

class ActorHurt {
public:
    explicit ActorHurt(Actor& actor);
    ~ActorHurt();
    ActorHurt(const ActorHurt&) = delete;
    ActorHurt& operator=(const ActorHurt&) = delete;

    void onHurt(const HurtInfo& hurt);
    void doHPLogic(const HPChange& change);
    // The chaos-damage number beside the actor (fights of the hero's side only).
    void showHundunHurtFlowText(const std::shared_ptr<Actor>& attacker, std::optional<engine::Vec2> attackerPos,
                                std::int64_t amount);

    // ---- hit reactions ----

    bool isJitter() const;
    void doHitFly(engine::Vec2 attackerScenePos);
    void doDeadAction();
    void doHitBack(engine::Vec2 mapPos, float distance, bool dead, float seconds);
    void doHitFloat(engine::Vec2 mapPos, float seconds);
    void doHeavyHit(std::int64_t attackerHandle, float seconds);

    std::size_t pendingHurtCount() const { return onHurtCallback_.size(); }
    std::size_t queuedLabelCount() const { return battleLabelList_.size(); }
    bool isLabelTimerRunning() const { return !battleLabelTimer_.isIdle(); }

    // Every pending presentation and hit-effect load is cancelled, the hit
    // effects removed, the shading restore cancelled, the label queue dropped.
    void destroy();

private:
    // One hurt call as its presentation needs it.
    struct HurtShow {
        HurtInfo hurt;
        std::optional<SkillConfig::SpecialHurt> entry;
        int effectId = 0;
        bool fabao = false;
        bool jointSkill = false;
        bool godSpell = false;
        bool infiniteGlove = false;
    };
    void presentHurt(const HurtShow& show, std::optional<std::uint64_t> callbackId);
    void showHitEffect(int effectId, int onBody, std::optional<int> dir, engine::Vec2 attackerPos, bool behind,
                       bool passiveDelay);
    void loadHitEffect(int effectId, int onBody, std::optional<int> dir, engine::Vec2 attackerPos, bool behind);
    // Brightens the body (or the still-image model) and restores it 0.2 s later.
    void brighten();
    void releaseBattleLabel();

    Actor& actor_;
    std::map<std::uint64_t, std::unique_ptr<Callback>> onHurtCallback_;
    std::map<std::uint64_t, std::unique_ptr<Callback>> hitEffectCallbacks_;
    std::uint64_t nextHurtId_ = 1;
    std::vector<std::shared_ptr<CsbFileEffect>> hitEffects_;
    Callback hurtColorCallback_;
    // Labels waiting for their turn, oldest first (a handful at most; a vector
    // allocates nothing for an actor that is never hurt).
    std::vector<BattleLabel> battleLabelList_;
    Timer battleLabelTimer_;
    int battleLabelSide_ = OBJECT_DIR::RIGHT;
};
