// Fixture of the recharge promotion tests: the control fixture (the client's
// socket on a loopback game-server peer, every handler registered), the
// shipped layouts and tables of the promotions, the window manager on the
// test scene, and helpers for the hero, the activity records and what the
// client sent.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/EngineGlobal.h"
#include "common/ui/UIManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/systems/dailyrecharge/model/DailyRechargeModel.h"
#include "gamecore/systems/dailyrecharge/view/DailyRechargeWin.h"
#include "gamecore/systems/firsttopup/config/DailyRechargeConf.h"
#include "gamecore/systems/firsttopup/model/FirstTopUpModel.h"
#include "gamecore/systems/firsttopup/view/FirstTopUpWin.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "gamecore/systems/tanchuang/model/tanchaung_win.h"
#include "native/storage/Preferences.h"
#include "outside/YunYingModel.h"
#include "outside/yunyingtimemodel.h"
#include "native/storage/DataDir.h"
#include "tests/control/ControlTest.h"
#include "tests/support/ActivityFixture.h"
#include "tests/native/TempDir.h"
#include "tests/support/Pump.h"
#include "tests/support/Tap.h"

namespace rechargetest {

using testsupport::Body;
using testsupport::SentFrame;
using testsupport::award;
using testsupport::kWeek;

class RechargeTest : public testsupport::ActivityFixture<controltest::ControlTest> {
protected:
    void SetUp() override {
        // Preferences of this process alone: the suites of this folder run side by side and clear the bubble key.
        native::setDataDir(dataDir_.path().string());
        ControlTest::SetUp();
        useShippedLayoutFolders({"res/ui/common", "res/ui/firsttopup", "res/ui/dailyrecharge", "res/ui/csd/tanchuang",
                                 "res/ui/scene_effect", "res/ui/danchuang"});
        windows();
        clearState();
        sharedUserDefault().deleteValueForKey(FirstTopUpModel::kShownKey);
    }
    void TearDown() override {
        for (int id : {FirstTopUpModel::kActivityId, DailyRechargeModel::kActivityId}) {
            yunyingtimemodel::instance().setRunning(id, false);
        }
        UIManager::instance().reset();
        clearState();
        sharedUserDefault().deleteValueForKey(FirstTopUpModel::kShownKey);
        ControlTest::TearDown();
        native::setDataDir("");
    }
    void windows() {
        auto& ui = UIManager::instance();
        ui.switchScene(scene.get());
    }
    static void clearState() {
        FirstTopUpModel::instance().reset();
        DailyRechargeModel::instance().fini();
        tanchaung_win::instance().reset();
        YunYingModel::instance().fini();
        DailyRechargeConf::reload();
    }
    // The HUD, with the promotions' windows registered again (the HUD's start resets the manager).
    void hudUp() {
        openMainHud();
        windows();
    }
private:
    nativetest::TempDir dataDir_;
};

}  // namespace rechargetest
