// What the hero's pet and child decide whenever they fall idle (PetAI and
// ChildAI are CompanionKindAI, below, over what differs: their talk line and
// the service that sends their attack request):
//  1. nothing (the idle pose) while the class's switch is off or a world-map
//     teleport is under way;
//  2. the target is the hero's, else the companion's own; a dead one clears
//     the companion's own target (and is still offered to the attack step,
//     whose attack test turns it down);
//  3. a target while the hero is in battle: attack it;
//  4. further than 150 px from the hero: follow;
//  5. the hero auto-fights: attack the nearest attackable monster;
//  6. otherwise a draw of 1 to 50: 1 talk, 2 to 4 stroll, else rest 0.2 s.
// The attack alternates: a request then a 0.1 s rest, then a 0.5 s rest. A
// hero that cannot attack the target or holds a stop-control buff stops the
// request and the rest, so the companion thinks again on the next idle frame.
//
// The AI lives on its companion's action queue, so it holds neither the
// companion nor the hero: both are looked up by handle in the registry on
// every think, and the companion must still be the very object that made
// the AI. A destroyed companion's AI, or one whose hero is gone, does
// nothing. Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gamecore/ai/AI.h"

class Actor;
class Entity;
class PlayerAvatar;

class CompanionAI : public AI {
public:
    static constexpr float kFollowDistance = 150.0f;
    static constexpr float kFollowStopShort = 64.0f;
    static constexpr int kStrollRange = 100;
    static constexpr float kRestSeconds = 0.2f;
    static constexpr float kTalkRestSeconds = 0.5f;
    static constexpr float kRequestRestSeconds = 0.1f;
    static constexpr float kPauseRestSeconds = 0.5f;
    static constexpr int kDrawLow = 1;
    static constexpr int kDrawHigh = 50;

    ~CompanionAI() override = default;

    // The decision above; true unless the switch is off, a teleport is under
    // way or the companion or its hero is gone.
    bool think() override;

    // The behaviours, on the companion as it is now (nothing once it is gone).
    void follow();
    void rest();
    void talk();
    void walk();
    void attack(const std::shared_ptr<Entity>& target);
    void onBorn() {}

    bool getHasAttack() const { return hasAttack_; }
    std::int64_t getOwnerHandle() const { return ownerHandle_; }

protected:
    // The companion is the object the AI was made for; the hero is the
    // registry's hero at that time.
    explicit CompanionAI(const Actor& owner);

    // The companion and the hero, from the registry; none once gone.
    std::shared_ptr<Actor> owner() const;
    std::shared_ptr<PlayerAvatar> master() const;

    virtual bool isSwitchOn() const = 0;
    // A line to say, or none (then only the talk rest).
    virtual std::optional<std::string> talkLine() const = 0;
    // Asks the server to make the companion attack (the target's handle and
    // map position, direction 0).
    virtual void requestAttack(std::int64_t targetHandle, int mapX, int mapY) = 0;

private:
    std::int64_t ownerHandle_;
    const void* ownerIdentity_;
    mutable std::optional<std::int64_t> masterHandle_;
    bool hasAttack_ = false;
};

// The AI of one kind of the hero's companions: the rules above, the
// companion it was made for and one switch for every AI of the kind (on at
// start). `Kind` gives what the kind does its own way: the figure it drives
// (Figure), the line it says (talkLine) and how it asks the server for an
// attack (requestAttack).
template <typename Kind>
class CompanionKindAI : public CompanionAI {
public:
    using Figure = typename Kind::Figure;

    explicit CompanionKindAI(const Figure& figure) : CompanionAI(figure) {}

    // The companion, while it is still in the registry; none once it is gone.
    std::shared_ptr<Figure> companion() const { return std::dynamic_pointer_cast<Figure>(owner()); }

    // Flips the switch of every AI of the kind.
    static void toggle() { switchOn_ = !switchOn_; }
    static bool isOn() { return switchOn_; }

protected:
    bool isSwitchOn() const override { return switchOn_; }
    std::optional<std::string> talkLine() const override { return Kind::talkLine(); }
    void requestAttack(std::int64_t targetHandle, int mapX, int mapY) override {
        Kind::requestAttack(targetHandle, mapX, mapY);
    }

private:
    static inline bool switchOn_ = true;
};
