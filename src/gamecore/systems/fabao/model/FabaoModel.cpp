#include "gamecore/systems/fabao/model/FabaoModel.h"

#include "gamecore/systems/main/view/MainPanel.h"

void FabaoModel::setFazhen(std::vector<FazhenSlot> slots, std::vector<FazhenData> data) {
    held_.fazhen = std::move(slots);
    held_.fazhenData = std::move(data);
    if (auto hud = MainPanel::find()) hud->updateFabaoSkill(held_.fazhenData);
}
