/*
 * Words a required grade as a level for the child's gear tooltip and supplies the child's own
 * grade.
 */
#include "gamecore/systems/tips/view/ChildEquipTips.h"

#include "gamecore/systems/bringup/config/BringUpConfig.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"

std::string ChildEquipTips::gradeText(int required) const {
    const auto [age, period] = BringUpConfig::getAgeAndPeriodByGrade(required);
    // Age 3 with period 2 gives (3 - 1) * 4 + 2 = 10, shown as "10级".
    return std::to_string((age - 1) * 4 + period) + "级";
}

std::optional<int> ChildEquipTips::currentGrade(int itemId) const {
    (void)itemId;
    return BringUpModel::instance().getChildGrade();
}
