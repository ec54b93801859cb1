// The parts of an actor (actor/) in one block, each at its place: one
// allocation for all of them (from the pool of its size) instead of one
// each, as actors come and go with the scenes. The parts every actor makes
// (its action manager, movement, HP bar and facing) are made with the block
// and lie first, on its first lines; the others (skills, hurt, buffs, touch,
// bubble, effects and the combat values the server sends) are made on first
// use, and their lines are not touched while they are not made: a crowd of
// thousands that never fights, talks or carries effects reads and writes
// that much less memory as it comes and goes.
//
// The block owns its parts: they end with it, in the reverse order of their
// places, and it goes back to its pool. Callers get references only; no
// part can be freed, reset or handed on by itself.
// Game thread only.
#pragma once

class ActionManager;
class Actor;
class ActorBubble;
class ActorBuffs;
class ActorEffects;
class ActorFacing;
class ActorHpBar;
class ActorHurt;
class ActorMovement;
class ActorSkills;
class ActorStats;
class ActorTouch;

class ActorParts {
public:
    // Makes the block and the parts every actor makes, in the order of their
    // places, each one reachable before the next is made (a part may ask the
    // actor for an earlier one). The parts keep `actor`, which owns this.
    explicit ActorParts(Actor& actor);
    ~ActorParts();
    ActorParts(const ActorParts&) = delete;
    ActorParts& operator=(const ActorParts&) = delete;

    ActionManager& actionManager() const { return *actionManager_; }
    ActorMovement& movement() const { return *movement_; }
    ActorHpBar& hpBar() const { return *hpBar_; }
    ActorFacing& facing() const { return *facing_; }

    // Made on first use: asking for one makes it.
    ActorSkills& skills() const { return skills_ ? *skills_ : makeSkills(); }
    ActorHurt& hurt() const { return hurt_ ? *hurt_ : makeHurt(); }
    ActorBuffs& buffs() const { return buffs_ ? *buffs_ : makeBuffs(); }
    ActorTouch& touch() const { return touch_ ? *touch_ : makeTouch(); }
    ActorBubble& bubble() const { return bubble_ ? *bubble_ : makeBubble(); }
    ActorEffects& effects() const { return effects_ ? *effects_ : makeEffects(); }
    ActorStats& stats() { return stats_ ? *stats_ : makeStats(); }
    // Read before any was made, the combat values are all unset.
    const ActorStats& stats() const;
    // The part when it has been made, else none (nothing is made).
    ActorSkills* skillsIfMade() const { return skills_; }
    ActorHurt* hurtIfMade() const { return hurt_; }
    ActorBuffs* buffsIfMade() const { return buffs_; }
    ActorBubble* bubbleIfMade() const { return bubble_; }
    ActorEffects* effectsIfMade() const { return effects_; }
    // How many of the parts made on first use exist.
    int madeOnUse() const;

private:
    struct Block;
    ActorSkills& makeSkills() const;
    ActorHurt& makeHurt() const;
    ActorBuffs& makeBuffs() const;
    ActorTouch& makeTouch() const;
    ActorBubble& makeBubble() const;
    ActorEffects& makeEffects() const;
    ActorStats& makeStats();

    // The action manager first: the actor's frame tick reads it first.
    ActionManager* actionManager_ = nullptr;
    Block* block_ = nullptr;
    Actor& actor_;
    ActorMovement* movement_ = nullptr;
    ActorHpBar* hpBar_ = nullptr;
    ActorFacing* facing_ = nullptr;
    mutable ActorSkills* skills_ = nullptr;
    mutable ActorHurt* hurt_ = nullptr;
    mutable ActorBuffs* buffs_ = nullptr;
    mutable ActorTouch* touch_ = nullptr;
    mutable ActorBubble* bubble_ = nullptr;
    mutable ActorEffects* effects_ = nullptr;
    ActorStats* stats_ = nullptr;
};
