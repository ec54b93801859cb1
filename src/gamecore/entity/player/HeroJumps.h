// The hero's collisions and jumps: the jump point, teleport and collect
// monster where it stands, the preparation of every jump (control lock and
// protected-state request), the skill jump with its cooldown, the dash
// request and the consent and landing hooks its actions read. Owned by the
// hero (PlayerAvatar::jumps()); destroy() stops the collision poll. Game
// thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "common/helpers/Timer.h"
#include "gamecore/scene/JumpPoint.h"
#include "gamecore/scene/SceneConfig.h"

class Entity;
class PlayerAvatar;

class HeroJumps {
public:
    // The jump point whose trigger box the hero is in and for which a jump
    // was prepared (or refused): a copy of its box and landing tile, so it
    // outlives the map object, which goes with its map.
    struct HeldJumpPoint {
        int id = 0;
        JumpPointData data;
    };
    // The server's consent to a dash, waiting for the dash action.
    struct CanStartJumpInfo {
        bool flag = true;
        float tx = 0.0f;  // map pixels
        float ty = 0.0f;
    };

    // A teleport is in range within this many map pixels on both axes
    // (strictly: 3 tiles less 5 pixels); a collect monster within this many
    // layer pixels (inclusive); the jump skill reaches this far.
    static constexpr float kTeleportRange = 91.0f;
    static constexpr float kCollectRange = 90.0f;
    static constexpr float kSkillJumpDistance = 350.0f;
    // A skill jump must land farther than a tile from the hero on an axis.
    static constexpr float kSkillJumpMinOffset = 32.0f;
    static constexpr double JUMP_SANJIE_CD = 1.0;
    static constexpr float kCollisionPollInterval = 0.05f;
    static constexpr const char* kNoJumpDirectionNotice = "请调整跳跃方向，现在所面对方向无法跳跃";
    static constexpr const char* kJumpCoolingNotice = "跳跃cd冷却中";

    explicit HeroJumps(PlayerAvatar& hero) : hero_(hero) {}
    HeroJumps(const HeroJumps&) = delete;
    HeroJumps& operator=(const HeroJumps&) = delete;

    // The hero walked or landed: a jump point's box entered prepares its
    // jump (once per entry into the box); leaving the held box and standing
    // in another starts that one.
    void checkCollisionWithJumpPoint();
    // The first teleport of the scene in range sends (1, 2) once per entry
    // into its range.
    void checkCollisionWithTransport();
    // The nearest collect monster in range shows the quests' collect panel;
    // none in range hides it.
    void checkCollisionWithCollectMonster();
    // A 0.05 s poll of the collect-monster and jump-point checks; destroy
    // stops it. Nothing starts it: the checks run where the hero's place
    // changes instead (each walk step of the move action, a dash's landing,
    // a scene entry, a collectable's removal), and a quest's collect run
    // makes its own check on arrival.
    void checkCollision();
    void stopCheckCollision();
    bool isCollisionPolling() const { return collisionTimer_ && !collisionTimer_->isIdle(); }

    const std::optional<HeldJumpPoint>& getHeldJumpPoint() const { return jumpPoint_; }
    const std::optional<SceneTeleport>& getHeldTeleport() const { return teleport_; }
    const std::weak_ptr<Entity>& getCurrentMonster() const { return currentMonster_; }

    // Prepares a jump: with control free the hero (optionally) stops
    // walking, locks its control and asks for the protected state (1, 9),
    // whose answer calls the callback; without control the callback gets
    // false at once and nothing is sent.
    using JumpReadyCallback = std::function<void(bool granted)>;
    void readyToJump(JumpReadyCallback callback, bool stopFirst);
    // The skill jump in the hero's facing: the callback that sends it, or
    // none when no walkable point lies more than a tile ahead (up to 350
    // pixels). The callback sends (1, 6) with the landing tile and starts
    // the cooldown (10 s, 1 s in the three-realms scene).
    std::function<void()> skillJumpCB();
    // The angle (radians, from up towards the right, within (-pi, pi]) of a
    // facing 0 to 7.
    static double jumpAngleOfDirection(int dir);
    void setJumpSkillTimeStamp(double cooldown);
    // Whether the jump skill may be used now (see HeroJumps.cpp).
    bool canUseJumpSkill() const;
    double getSkillJumpCD() const { return skillJumpCD_; }
    const std::optional<double>& getJumpSkillStamp() const { return jumpSkillStamp_; }
    // Every frame: the jump skill's cooldown counts down, never below 0.
    void countDown(double dt);
    // The space key and the HUD's jump button: the skill jump when the hero
    // may take it (the button also asks canUseJumpSkill).
    void trySkillJump(bool fromButton);

    // The dash towards a live target: aims `distance` layer pixels short of
    // it (a walkable point nearer the hero when that tile is blocked or the
    // hero's own) and sends (1, 5); false (nothing sent) for a dead target.
    bool approachJump(const std::shared_ptr<Entity>& target, float distance);
    void setCanStartJump(std::optional<CanStartJumpInfo> info) { canStartJumpInfo_ = info; }
    const std::optional<CanStartJumpInfo>& canStartJump() const { return canStartJumpInfo_; }
    // Run after every landing of the hero's jumps and dashes while set.
    void setJumpCallback(std::function<void()> callback) { jumpCallback_ = std::move(callback); }
    const std::function<void()>& getJumpCallback() const { return jumpCallback_; }

    void destroy() { stopCheckCollision(); }

private:
    PlayerAvatar& hero_;
    std::optional<HeldJumpPoint> jumpPoint_;
    std::optional<SceneTeleport> teleport_;
    std::weak_ptr<Entity> currentMonster_;
    std::function<void()> jumpCallback_;
    std::optional<CanStartJumpInfo> canStartJumpInfo_;
    double skillJumpCD_ = 0.0;
    std::optional<double> jumpSkillStamp_;
    double specialJumpCd_ = 0.0;
    std::unique_ptr<Timer> collisionTimer_;
};
