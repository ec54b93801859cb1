// The limited mystery store "神秘抢购" (operational activity 75, system 151):
// the store model of MysteryStoreModel with the limited store's table.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/mysterystore/model/MysteryStoreModel.h"

class MysteryLimitBuyModel : public MysteryStoreModel, public ModelSingleton<MysteryLimitBuyModel> {
private:
    friend ModelSingleton;
    MysteryLimitBuyModel() : MysteryStoreModel(MysteryTwin::kLimit) {}
};
