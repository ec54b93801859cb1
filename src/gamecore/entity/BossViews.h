// The boss views of the features: the boss the bars follow, its shield bar
// and health bar, and the god-spell monster the battle labels follow.
//
// A port (docs/layering.md): the features answer, installed at start-up.
#pragma once

#include <cstdint>
#include <optional>

#include "common/Port.h"
#include "gamecore/entity/ActorTypes.h"

class BossViews {
public:
    static inline Port<BossViews> port{"BossViews"};

    // The boss the bars follow from now.
    virtual void followBoss(std::int64_t handle) = 0;
    // The entity leaves: its boss bars go.
    virtual void bossGone(std::int64_t handle) = 0;
    // The shield bar's picture sheet: false until the first shield shows.
    virtual bool shieldSheetLoaded() const = 0;
    virtual void markShieldSheetLoaded() = 0;
    virtual void showShield(std::uint32_t change, std::uint32_t maxNumber, const BuffRecord& record) = 0;
    virtual void updateShield(std::uint32_t change, std::uint32_t maxNumber, std::int64_t handle,
                              const BuffRecord& record) = 0;
    virtual void hideShield(std::int64_t handle) = 0;

    virtual bool isGodSpellMonster(int monsterId) const = 0;
    virtual std::optional<std::int64_t> godSpellHandle() const = 0;
    virtual void setGodSpellHandle(std::optional<std::int64_t> handle) = 0;

protected:
    ~BossViews() = default;
};
