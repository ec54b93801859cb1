// The rune offer (activity 91): gifts for the curse-seal grade, which the
// offer's texts call "神纹". One offer of GradeOfferModel; its row of
// differences is kLine.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/childtehui/model/GradeOfferModel.h"
#include "outside/OperationalActivitiesConfig.h"

class ShenWenHuiModel : public GradeOfferModel, public ModelSingleton<ShenWenHuiModel> {
public:
    static constexpr GradeOfferLine kLine{
        91, SystemIDS::siShenWenTeHui, OperationalActivitiesConfig::SHENWENTEHUI, "神纹特惠", 224, 225, 226, 227, 228,
        "res/data/config/yunying/shenwentehuiConf.json", "神纹进阶", true, 3, "前往进阶",
        "async_ui/childtehui/bg2.png", "阶"};

    void showShenWenTeHuiActBtn() { showActBtn(); }
    void hideShenWenTeHuiActBtn() { hideActBtn(); }
    const EventHudButton& shenWenTeHuiActBtn() const { return button(); }

private:
    friend ModelSingleton;
    ShenWenHuiModel() : GradeOfferModel(kLine) {}
};
