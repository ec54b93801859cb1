#include "gamecore/systems/firsttopup/model/FirstTopUpModel.h"

#include "common/ui/StandInWin.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/yunyingtimemodel.h"

void FirstTopUpModel::showBtn() {
    if (!yunyingtimemodel::instance().getYunyingById(kActivityId)) return;
    buttonOffered_ = true;
    // One button on the open HUD's second row; a later HUD gets it at the
    // next offer.
    auto hud = MainPanel::find();
    if (hud && !hud->findSecondRowBtn(OperationalActivitiesConfig::MEIRISHOUCHONG)) {
        MainPanel::addSecondRowMenu(OperationalActivitiesConfig::MEIRISHOUCHONG, kButtonName,
                                    [] { StandInWin::show(kWindowName); });
    }
    PacketDispatcher::send_protocol(138, 40);
}

void FirstTopUpModel::fini() {
    buttonOffered_ = false;
    auto hud = MainPanel::find();
    if (hud && hud->findSecondRowBtn(OperationalActivitiesConfig::MEIRISHOUCHONG)) {
        MainPanel::removeSecondRowMenu(OperationalActivitiesConfig::MEIRISHOUCHONG);
    }
}
