// The child offer (activity 90): gifts for the child's grade. One offer of
// GradeOfferModel; its row of differences is kLine.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/childtehui/model/GradeOfferModel.h"
#include "outside/OperationalActivitiesConfig.h"

class ZiNvTeHuiModel : public GradeOfferModel, public ModelSingleton<ZiNvTeHuiModel> {
public:
    static constexpr GradeOfferLine kLine{
        90, SystemIDS::siZiNvTeHui, OperationalActivitiesConfig::ZINVTEHUI, "子女特惠", 219, 220, 221, 222, 223,
        "res/data/config/yunying/zinvtehuiConf.json", "子女升级", false, 1, "前往升级", "async_ui/childtehui/bg.png",
        "级"};

    void showZiNvTeHuiActBtn() { showActBtn(); }
    void hideZiNvTeHuiActBtn() { hideActBtn(); }
    // The button the model holds (absent while none).
    const EventHudButton& ziNvTeHuiActBtn() const { return button(); }

private:
    friend ModelSingleton;
    ZiNvTeHuiModel() : GradeOfferModel(kLine) {}
};
