/*
 * Supplies GearEquipTips with a stage label and the hero-wide grade.
 */
#include "gamecore/systems/tips/view/ZhouYinEquipTips.h"

#include "gamecore/systems/bringup/model/ZhouYinModel.h"

std::string ZhouYinEquipTips::gradeText(int required) const {
    // Adding 4 makes the integer division round up: 5 gives 1, 6 gives 2.
    const int stage = required > 0 ? (required + 4) / 5 : 0;
    return std::to_string(stage) + "阶";
}

std::optional<int> ZhouYinEquipTips::currentGrade(int itemId) const {
    (void)itemId;
    return ZhouYinModel::instance().getCurZhouYinGrade();
}
