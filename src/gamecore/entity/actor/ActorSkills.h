// The skill part of an actor: the skills it can use with their cooldowns
// and the use order, the skill in use, the records of whom each skill hit,
// the cast of a skill with its frame events, and the hit-stop. Owned by its
// actor; the actor's operations of the same names forward here, the virtual
// ones (setSkills, setUsingSkillId, onSkillDone) into the base behaviour
// below.
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/helpers/Callback.h"
#include "gamecore/action/SkillEvent.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/Actor.h"

class CsbFileAction;

class ActorSkills {
public:
    // Whom one of the actor's skills hit, and where the server put it.
    struct HitRecord {
        std::weak_ptr<Actor> entity;
        engine::Vec2 movePos;  // map pixels
    };

    explicit ActorSkills(Actor& actor);
    ActorSkills(const ActorSkills&) = delete;
    ActorSkills& operator=(const ActorSkills&) = delete;

    // ---- the skill table ----

    // The tables are kept, not copied: the hero's are the skill model's own.
    // None stands for an empty table of the actor's own.
    void setSkills(SkillTablePtr skills, SkillTablePtr normalAttackSkills);
    const SkillTable& getSkills() const { return *skills_; }
    SkillTable& getSkills() { return *skills_; }
    const SkillTable& getNormalAttackSkills() const { return *normalAttackSkills_; }
    UserSkill* getSkillById(int skillId);
    bool canUseSkillById(int skillId) const;
    const UserSkill* getCanUseSkill() const;

    // ---- the skill in use ----

    // Sets it; a known skill starts its cooldown.
    void setUsingSkillId(std::optional<int> skillId);
    std::optional<int> getUsingSkillId() const { return usingSkill_; }

    // ---- hit records ----

    void setAttackingTarget(int skillId, const std::shared_ptr<Actor>& hit, engine::Vec2 mapPos);
    const std::map<std::int64_t, HitRecord>* getAttackingTargets(int skillId) const;
    // The skill's hit records go and the body model's frame events stop.
    void onSkillDone(int skillId);

    // ---- the cast ----

    void useSkill(const UserSkill& skill, int actionIndex, std::optional<engine::Vec2> movePos,
                  std::function<void()> lastFrame, std::optional<TargetInfo> target, std::optional<float> hueShift);
    int getSelfMoveIndex() const { return selfMoveIndex_; }
    // Hit-stop: the body, weapon and wing models pause for the time.
    void pause(float seconds);

    // The pending resume of a hit-stop is cancelled.
    void destroy();

private:
    void runSkillEvents(int eventKey, int frameIndex, const std::shared_ptr<CsbFileAction>& model);
    void runSkillEvent(const SkillEvent& event, int eventKey, const std::shared_ptr<CsbFileAction>& model);

    Actor& actor_;

    // Empty tables of their own until setSkills hands over the model's.
    SkillTablePtr skills_;
    SkillTablePtr normalAttackSkills_;
    std::optional<int> usingSkill_;
    std::map<int, std::map<std::int64_t, HitRecord>> attackingTarget_;

    // The cast being shown.
    int selfMoveIndex_ = 1;
    float aimAngle_ = 0.0f;    // radians, clockwise from up
    float aimDegrees_ = 0.0f;  // the same in degrees
    std::optional<engine::Vec2> skillMovePos_;
    std::optional<TargetInfo> skillTarget_;
    std::optional<float> skillHue_;
    std::vector<SkillConfig::ClientSkillMove> skillMoves_;
    std::optional<double> skillMoveTime_;  // milliseconds
    Callback pauseCb_;
};
