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
#include "tests/support/Pump.h"
#include "tests/support/Tap.h"

namespace offerstest {

using testsupport::Body;
using testsupport::SentFrame;

inline constexpr double kWeek = 7 * 86400.0;

// An award on the wire: bind, count, id, type.
inline Body& award(Body& b, int id, int count = 1, int type = 0) {
    return b.u8(1).i32(count).i32(id).u8(static_cast<std::uint8_t>(type));
}

class OffersTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/common", "res/ui/childtehui", "res/ui/jinjietehui", "res/ui/hunrentehui",
                                   "res/ui/criticalday", "res/ui/csd/jinjietehui", "res/ui/bring_up",
                                   "res/ui/csd/bring_up", "res/ui/csd/upstep", "res/ui/upstep", "res/ui/csd/skill"}) {
            useShippedLayouts(folder);
        }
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
        UpStepWin::registerIfAbsent();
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
    // The hero with a level, through the property message.
    void heroLevel(int level) {
        if (!registry().get_player_avatar()) registry().create_player_avatar(4242);
        const auto row = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "level") - 1);
        deliver(0, 7, Body().u8(1).u8(row).i32(level));
    }
    static void running(int id, int conf = 1, double length = kWeek) {
        const double now = GameModel::instance().getServerTimeStamp();
        yunyingtimemodel::instance().setRunning(id, true, conf, now + length, now - 3600);
    }
    // The soul blade's (1) or the spirit shield's (2) real grade.
    static void soulGrade(int kind, int realGrade) {
        HunRenLingDunModel::BaseInfo info;
        info.active_state = realGrade > 0 ? 1 : 0;
        info.cur_grade = realGrade;
        HunRenLingDunModel::instance().SetBaseInfo(kind, info);
    }
    std::vector<SentFrame> sentOf(int sys, int sub) {
        std::vector<SentFrame> out;
        for (auto& f : capture->sent()) {
            if (f.sys == sys && f.sub == sub) out.push_back(f);
        }
        return out;
    }
    // What was sent of the pair once the frames in flight have reached the peer.
    std::vector<SentFrame> sentSettled(int sys, int sub) {
        testsupport::pumpUntil([] { return false; }, std::chrono::milliseconds(100));
        return sentOf(sys, sub);
    }
    template <typename W>
    static std::shared_ptr<W> windowOf(const char* name) {
        return std::dynamic_pointer_cast<W>(UIManager::instance().find_window(name));
    }
    template <typename T>
    static std::shared_ptr<T> widget(const GUIWindow& w, const char* name) {
        return w.seekWidgetByName<T>(name);
    }
};

}  // namespace offerstest
