#include "gamecore/systems/shenbian/model/ShenBianModel.h"

#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/shenbian/config/ShenBianConfig.h"

std::optional<int> ShenBianModel::getShenBianSkillId() const {
    if (shenBianId_ <= 0) return std::nullopt;
    return ShenBianConfig::getSkillIdByTransId(shenBianId_);
}

void ShenBianModel::setShenBianId(int id) {
    shenBianId_ = id;
    if (auto hud = MainPanel::find()) hud->updateShenBianBtn();
}
