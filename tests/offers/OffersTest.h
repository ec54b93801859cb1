// Fixture of the advancement offer tests: the control fixture (the client's
// socket on a loopback game-server peer, every handler registered), the
// shipped layouts of the offer windows, the window manager on the test
// scene, and helpers for the hero, the activity records, the HUD and what
// the client sent.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/systems/bringup/view/BringUpWin.h"
#include "gamecore/systems/childtehui/model/ShenWenHuiModel.h"
#include "gamecore/systems/childtehui/model/ZiNvTeHuiModel.h"
#include "gamecore/systems/childtehui/view/ChildTeHuiBaseWin.h"
#include "gamecore/systems/criticalday/model/CriticalDayModel.h"
#include "gamecore/systems/criticalday/view/CriticalDayWin.h"
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/hunrentehui/model/huiRenTeHuiModel.h"
#include "gamecore/systems/hunrentehui/view/hunRenTeHui.h"
#include "gamecore/systems/jinjietehui/model/JinJieTeHuiModel.h"
#include "gamecore/systems/jinjietehui/view/JinJieBaseWin.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "outside/MountModel.h"
#include "outside/StandInCalls.h"
#include "outside/UpStepWin.h"
#include "outside/yunyingtimemodel.h"
#include "tests/control/ControlTest.h"
#include "tests/support/ActivityFixture.h"
#include "tests/support/Pump.h"
#include "tests/support/Tap.h"

namespace offerstest {

using testsupport::Body;
using testsupport::SentFrame;
using testsupport::award;
using testsupport::kWeek;

class OffersTest : public testsupport::ActivityFixture<controltest::ControlTest> {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        useShippedLayoutFolders({"res/ui/common", "res/ui/childtehui", "res/ui/jinjietehui", "res/ui/hunrentehui",
                                 "res/ui/criticalday", "res/ui/csd/jinjietehui", "res/ui/bring_up", "res/ui/csd/bring_up",
                                 "res/ui/csd/upstep", "res/ui/upstep", "res/ui/csd/skill"});
        windows();
        clearState();
    }
    void TearDown() override {
        yunyingtimemodel::instance().reset();
        UIManager::instance().reset();
        clearState();
        ControlTest::TearDown();
    }
    void windows() {
        auto& ui = UIManager::instance();
        ui.switchScene(scene.get());
        ChildTeHuiBaseWin::registerWindow();
        JinJieBaseWin::registerWindow();
        hunRenTeHui::registerWindow();
        CriticalDayWin::registerWindow();
        BringUpWin::registerWindows();
    }
    static void clearState() {
        ZiNvTeHuiModel::instance().fini();
        ShenWenHuiModel::instance().fini();
        JinJieTeHuiModel::instance().reset();
        huiRenTeHuiModel::instance().fini();
        CriticalDayModel::instance().fini();
        BringUpModel::instance().fini();
        ZhouYinModel::instance().fini();
        HunRenLingDunModel::instance().SetBaseInfo(1, {});
        HunRenLingDunModel::instance().SetBaseInfo(2, {});
        MountModel::instance().fini();
        MountModel::instance().clearAttrs();
        StandInCalls::clear();
    }
    // The HUD, with the offer windows registered again (the HUD's start resets the manager).
    void hudUp() {
        openMainHud();
        windows();
        RoleInfoModel::instance().init();
    }
    // The activity runs from an hour ago for `length` seconds.
    static void running(int id, int conf = 1, double length = kWeek) { ActivityFixture::running(id, conf, -3600, length); }
    // The soul blade's (1) or the spirit shield's (2) real grade.
    static void soulGrade(int kind, int realGrade) {
        HunRenLingDunModel::BaseInfo info;
        info.active_state = realGrade > 0 ? 1 : 0;
        info.cur_grade = realGrade;
        HunRenLingDunModel::instance().SetBaseInfo(kind, info);
    }
    template <typename T>
    static std::shared_ptr<T> widget(const GUIWindow& w, const char* name) {
        return w.seekWidgetByName<T>(name);
    }
};

}  // namespace offerstest
