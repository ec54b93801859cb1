// The hero following a party member, its master, on its own (the hero's AI
// of type 2). Attached, it takes the hero's control (the hero's lock gives it
// back by itself after 10 s); detached, it gives control back.
//
// Think, on each frame the hero is idle: with the shared switch off or no
// master, nothing (the hero's idle chain goes on). The master is held by its
// handle and looked up in the registry at every think: while it is out of
// view the party model is asked, in follow mode, to follow that member again
// and nothing else happens. Otherwise the target is the master's, else the
// hero's own (a dead one is cleared from the hero); with one, the hero's pet
// is sent at it with the pet's normal attack and the hero rests 0.1 s, and
// the next think only rests 0.5 s, by turns. Without a target, a hero more
// than 150 layer pixels from its master runs (through the quest model's
// route finder) to the tile of the walkable point 64 px short of the master;
// nearer, a draw of 1 to 50 rests 0.2 s on 5 to 50 and does nothing on 1 to
// 4. Each of these answers true.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "gamecore/ai/AI.h"

class Actor;
class Entity;
class PlayerAvatar;

class FollowAI : public HeroAI {
public:
    static constexpr float kFollowDistance = 150.0f;  // layer pixels
    static constexpr float kFollowShort = 64.0f;      // the goal stops this far before the master
    static constexpr float kIdleRest = 0.2f;
    static constexpr float kAttackRest = 0.1f;
    static constexpr float kPauseRest = 0.5f;
    static constexpr int kRestFrom = 5;  // draws of 1 to 50 from this one rest
    static constexpr int kDrawMax = 50;

    // The hero's own AI list holds the AI, so the hero outlives every think.
    explicit FollowAI(PlayerAvatar& owner) : owner_(owner) {}

    bool think() override;
    // Takes the hero's control.
    void enter() override;
    // Gives the hero's control back.
    void exit() override;
    void setStage(std::optional<int> stage) override { stage_ = stage; }
    std::optional<int> getStage() const { return stage_; }

    // Follows this master from now on and runs the hero to the tile of the
    // map point (x, y). None forgets the master.
    void setMaster(const std::shared_ptr<Entity>& master, float mapX, float mapY);
    // The master as registered now; none without one or while it is out of view.
    std::shared_ptr<Actor> getMaster() const;
    std::optional<std::int64_t> getMasterHandle() const { return masterHandle_; }

    // Runs the hero to the point short of the master.
    void follow(const Actor& master);
    void rest(float seconds);
    // One attack step on the target (the pet's attack, or the pause).
    void attack(const std::shared_ptr<Entity>& target);
    // Walks the hero to a random point within 100 px of the master on each
    // axis (think never does).
    void walk();
    void talk() {}
    void onBorn() {}
    bool getHasAttack() const { return hasAttack_; }

    // The switch shared by every follow AI (on at start).
    static void toggleFollowAI() { enabled_ = !enabled_; }
    static bool isFollowAIOn() { return enabled_; }
    static void setFollowAIOn(bool on) { enabled_ = on; }

private:
    std::shared_ptr<PlayerAvatar> hero() const;

    PlayerAvatar& owner_;
    std::optional<std::int64_t> masterHandle_;
    std::int32_t masterId_ = 0;
    bool hasAttack_ = false;
    std::optional<int> stage_;

    static inline bool enabled_ = true;
};
