// The selected express "精选速递" (operational activity 108, system 151): the
// list-offer model of ListOfferModel with the selected express's table.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/benzhoujingxuan/model/ListOfferModel.h"

class JingxuansudiModel : public ListOfferModel, public ModelSingleton<JingxuansudiModel> {
private:
    friend ModelSingleton;
    JingxuansudiModel() : ListOfferModel(ListOfferTwin::kExpress) {}
};
