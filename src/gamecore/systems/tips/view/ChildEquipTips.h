// The tooltip "ChildEquipTips" of the child's gear.
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"
#include "gamecore/systems/tips/view/GearEquipTips.h"

class ChildEquipTips : public GearEquipTips {
public:
    static constexpr const char* kWindowName = winnames::ChildEquipTips;

    using GearEquipTips::GearEquipTips;

    const char* windowName() const override { return kWindowName; }
    // The child grade as a level: (age − 1) × 4 + period, followed by "级".
    std::string gradeText(int required) const override;
    // The child's grade.
    std::optional<int> currentGrade(int itemId) const override;
};
