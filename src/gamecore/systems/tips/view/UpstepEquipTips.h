// The tooltip "upstepEquipTips" of an advancement line's gear (mount, wings, divine weapon, pet, treasure, war flag, shadow trace).
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"
#include "gamecore/systems/tips/view/GearEquipTips.h"

class UpstepEquipTips : public GearEquipTips {
public:
    static constexpr const char* kWindowName = winnames::upstepEquipTips;

    using GearEquipTips::GearEquipTips;

    const char* windowName() const override { return kWindowName; }
    // The required stage followed by "阶".
    std::string gradeText(int required) const override;
    // The grade of the advancement line the gear belongs to.
    std::optional<int> currentGrade(int itemId) const override;
};
