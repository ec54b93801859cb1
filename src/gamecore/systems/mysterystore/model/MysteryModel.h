// The mystery store "神秘商店" (operational activity 42, system 174): the
// store model of MysteryStoreModel with the mystery store's table.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/mysterystore/model/MysteryStoreModel.h"

class MysteryModel : public MysteryStoreModel, public ModelSingleton<MysteryModel> {
private:
    friend ModelSingleton;
    MysteryModel() : MysteryStoreModel(MysteryTwin::kMystery) {}
};
