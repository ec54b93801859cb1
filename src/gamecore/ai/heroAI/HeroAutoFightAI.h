// The hero's auto fight: attached as the hero's AI, it is asked on every
// frame on which the hero is idle, picks a target and the hero's next attack
// and, in a dungeon with nothing left in view, asks the server where the
// next monsters stand. Every attack goes through the command facade's
// approach and cast, like one the player starts by hand.
//
// Target choice (attack): nothing during a ride transition or while the
// hero cannot be steered; a held joystick walks the hero on instead; else
// the kill-monster id, when set, picks the nearest live monster of that id
// at every think; without it the hero's current target is kept while it
// exists, and only without one is the preferred-target setting searched
// (1 anything, 2 monsters first, 3 players first; no search before the
// settings are known). No target: the idle pose and the search for the
// next monsters.
//
// Attack choice (doAattack): at full anger, with the automatic anger skill
// on and a treasure shown, the treasure is asked for its major skill (it
// casts beside the hero's own attack); then the next skill when it is
// ready, else the first ready skill of the use order, else, transformed,
// a ready transformation skill or the transformation's normal skill, else
// the normal-attack combo. A transformed hero never falls back to the combo.
//
// The kill-monster id and the next skill id are one value each for the
// whole program. Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gamecore/ai/AI.h"
#include "gamecore/scene/SceneConfig.h"

class Entity;
class PlayerAvatar;

class HeroAutoFightAI : public HeroAI {
public:
    static constexpr std::int64_t kFullAnger = 100;
    static constexpr int kDefaultStage = 1;

    // The hero's own AI list holds the AI, so the hero outlives every think.
    explicit HeroAutoFightAI(PlayerAvatar& owner) : owner_(owner) {}

    // While the hero's HP is above 0: one attack step, and true (the rest of
    // the hero's idle chain waits). Otherwise false.
    bool think() override;
    void attack();
    void doAattack(const std::shared_ptr<Entity>& target);
    // Outside the open world, the boss forbidden-land and the territory-war
    // dungeons: the scene model's search for the next monsters (0, 57).
    void needGoNext();

    // A log line naming the dungeon and its waypoints.
    void enter() override;
    // Forgets the chosen target and the kill-monster id.
    void exit() override;
    void setStage(std::optional<int> stage) override { stage_ = stage.value_or(kDefaultStage); }
    int getStage() const { return stage_; }
    // A copy of a dungeon's waypoints, or none.
    void setFBConfig(std::optional<std::vector<TilePos>> config) { moveConfig_ = std::move(config); }
    const std::optional<std::vector<TilePos>>& getFBConfig() const { return moveConfig_; }
    std::shared_ptr<Entity> getTargetEntity() const { return targetEntity_.lock(); }

    static void setKillMonsterId(std::optional<std::int32_t> monsterId) { killMonsterId_ = monsterId; }
    static const std::optional<std::int32_t>& getKillMonsterId() { return killMonsterId_; }
    static void setNextSkillId(std::optional<int> skillId) { nextSkillId_ = skillId; }
    static const std::optional<int>& getNextSkillId() { return nextSkillId_; }
    // The anger skill waits: the next skill id is forgotten.
    static void delayUseAngerSkill() { nextSkillId_.reset(); }

private:
    std::shared_ptr<Entity> chooseTarget() const;
    // Approaches and casts the skill when its record exists; false otherwise.
    bool cast(int skillId);
    void askTreasure();

    PlayerAvatar& owner_;
    int stage_ = kDefaultStage;
    std::optional<std::vector<TilePos>> moveConfig_;
    std::weak_ptr<Entity> targetEntity_;

    static inline std::optional<std::int32_t> killMonsterId_;
    static inline std::optional<int> nextSkillId_;
};
