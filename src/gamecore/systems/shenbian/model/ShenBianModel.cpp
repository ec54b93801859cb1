#include "gamecore/systems/shenbian/model/ShenBianModel.h"

#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/shenbian/config/ShenBianConfig.h"

std::optional<int> ShenBianModel::getShenBianSkillId() const {
    if (state_.shenBianId <= 0) return std::nullopt;
    return ShenBianConfig::getSkillIdByTransId(state_.shenBianId);
}

void ShenBianModel::setShenBianId(int id) {
    state_.shenBianId = id;
    if (auto hud = MainPanel::find()) hud->updateShenBianBtn();
}
