/*
 * Connects the shared damage-box window to the festival model: tiers are read from the model on
 * each call, and claims go back to it, with no state kept here.
 */
#include "gamecore/systems/festivalActivity/view/FestivalTreasureWin.h"

#include "common/ui/UIManager.h"
#include "gamecore/systems/festivalActivity/model/FestivalHuGuoChuMoModel.h"

std::shared_ptr<FestivalTreasureWin> FestivalTreasureWin::find() {
    return std::dynamic_pointer_cast<FestivalTreasureWin>(UIManager::instance().find_window(kWindowName));
}

const std::vector<DamageTier>& FestivalTreasureWin::tiers() const {
    return FestivalHuGuoChuMoModel::instance().getHurtBossConf();
}

void FestivalTreasureWin::claim(int tier) { FestivalHuGuoChuMoModel::instance().requestGetHurtAward(1, tier); }
