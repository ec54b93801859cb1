#include "gamecore/state/StartWindows.h"

#include "common/ui/StandInWin.h"
#include "gamecore/model/Feature.h"
#include "gamecore/register/FeatureList.h"
#include "gamecore/systems/firsttopup/model/FirstTopUpModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "outside/ActiveStepWin.h"
#include "outside/DrugBuyWin.h"
#include "outside/PillTipWins.h"
#include "outside/TeamWin.h"
#include "outside/VipWin.h"
#include "outside/zhuanshengmodel.h"

void registerStartWindows() {
    // The features' windows, as their descriptors declare them.
    assembly::installWindowTable();
    for (const feature::Descriptor* f : feature::installed()) {
        for (auto registration : f->legacyWindows) registration();
    }

    // The dungeon result window is an empty stand-in until the dungeons are built.
    StandInWin::registerIfAbsent(ResultWin::kWindowName);

    // The stand-ins of the models' windows.
    for (const char* name :
         {FirstTopUpModel::kWindowName, FubenModel::kWindowName, jingyanlunmodel::kWindowName,
          ActiveStepWin::kWindowName, TeamWin::kWindowName, zhuanshengmodel::kWindowName,
          DrugBuyWin::kWindowName, VipWin::kWindowName, LingdanWin::kWindowName, PillTipWin::kWindowName}) {
        StandInWin::registerIfAbsent(name);
    }
}
