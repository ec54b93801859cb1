// What the hero's own values tell the features that follow them: the level
// (its change, a level-up, the feature-open levels), the experience, the
// experience spirit, the fight value and the climbing tower's tip, the money
// effects and the recharge offer; and the few answers about the hero that
// features keep (its sect's contribution and territory).
//
// A port (docs/layering.md): the features answer, installed at start-up.
#pragma once

#include <cstdint>
#include <optional>

#include "common/Port.h"

class HeroProgress {
public:
    static inline Port<HeroProgress> port{"HeroProgress"};

    // The level differs from the one before (or is the first).
    virtual void levelChanged(int level) = 0;
    // The level rose: the bag, red dots, opening features and quests follow.
    virtual void leveledUp(int level) = 0;
    // A level set after the first one: the feature-open levels it reaches.
    virtual void levelReached(int level) = 0;
    virtual void expChanged(std::uint64_t exp) = 0;
    virtual void liLianChanged() = 0;
    // A fight value risen enough for the climbing tower's next floor, whose
    // tip is not showing yet.
    virtual bool towerTipDue(std::int64_t value) const = 0;
    // The tower's tip period starts.
    virtual void startTowerTip() = 0;
    // The hero message arrived: the bag's level tips for the hero's level.
    virtual void levelTips(int level) = 0;
    // The money flying from a monster box struck at the scene point (x, y).
    virtual void moneyEffect(const char* icon, float x, float y) = 0;
    // The recharge offer the hero makes when yuanbao run short.
    virtual void offerRecharge() = 0;

    // The sect contribution the money checks count, none while unknown.
    virtual std::optional<std::int64_t> sectContribution() const = 0;
    // The sect whose territory the hero holds (0: none).
    virtual std::int32_t territorySect() const = 0;

protected:
    ~HeroProgress() = default;
};
