/*
 * Supplies GearEquipTips with the stage label and with the current grade, which MountModel looks
 * up by item id.
 */
#include "gamecore/systems/tips/view/UpstepEquipTips.h"

#include "outside/MountModel.h"

std::string UpstepEquipTips::gradeText(int required) const {
    return std::to_string(required) + "阶";
}

std::optional<int> UpstepEquipTips::currentGrade(int itemId) const {
    return MountModel::instance().getGradeByItem(itemId);
}
