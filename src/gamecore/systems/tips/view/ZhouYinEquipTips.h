// The tooltip "ZhouYinEquipTips" of the child's curse-seal gear.
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"
#include "gamecore/systems/tips/view/GearEquipTips.h"

class ZhouYinEquipTips : public GearEquipTips {
public:
    static constexpr const char* kWindowName = winnames::ZhouYinEquipTips;

    using GearEquipTips::GearEquipTips;

    const char* windowName() const override { return kWindowName; }
    // Five curse-seal grades to a 阶: ⌈v / 5⌉ followed by "阶" (11 "3阶", 10 "2阶").
    std::string gradeText(int required) const override;
    // The current curse-seal grade.
    std::optional<int> currentGrade(int itemId) const override;
};
