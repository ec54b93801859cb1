// The festival boss's damage panel "FestivalTreasureWin": the shared damage
// boxes over the festival's tiers, claims as (152, 105) with boss 1.
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"
#include "gamecore/systems/activityex/view/DamageBoxWin.h"

class FestivalTreasureWin : public DamageBoxWin {
public:
    static constexpr const char* kWindowName = winnames::FestivalTreasureWin;
    static constexpr const char* kLayout = "activityex/festivalTreasureWin";

    using DamageBoxWin::DamageBoxWin;
    static std::shared_ptr<FestivalTreasureWin> find();

protected:
    const std::vector<DamageTier>& tiers() const override;
    void claim(int tier) override;
};
