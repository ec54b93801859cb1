#include "gamecore/systems/fabao/model/FabaoModel.h"

#include "gamecore/systems/main/view/MainPanel.h"

void FabaoModel::setFazhen(std::vector<FazhenSlot> slots, std::vector<FazhenData> data) {
    fazhen_ = std::move(slots);
    fazhenData_ = std::move(data);
    if (auto hud = MainPanel::find()) hud->updateFabaoSkill(fazhenData_);
}
