// The weekly picks "本周精选" (operational activity 109, system 175): the
// list-offer model of ListOfferModel with the weekly picks' table.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/benzhoujingxuan/model/ListOfferModel.h"

class BenzhoujingxuanModel : public ListOfferModel, public ModelSingleton<BenzhoujingxuanModel> {
private:
    friend ModelSingleton;
    BenzhoujingxuanModel() : ListOfferModel(ListOfferTwin::kWeekly) {}
};
