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
#include "tests/native/TempDir.h"
#include "tests/support/Pump.h"
#include "tests/support/Tap.h"

namespace rechargetest {

using testsupport::Body;
using testsupport::SentFrame;

inline constexpr double kWeek = 7 * 86400.0;

// An award on the wire: bind, count, id, type.
inline Body& award(Body& b, int id, int count = 1, int type = 0) {
    return b.u8(1).i32(count).i32(id).u8(static_cast<std::uint8_t>(type));
}

class RechargeTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        // Preferences of this process alone: the suites of this folder run side by side and clear the bubble key.
        native::setDataDir(dataDir_.path().string());
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/common", "res/ui/firsttopup", "res/ui/dailyrecharge", "res/ui/csd/tanchuang",
                                   "res/ui/scene_effect", "res/ui/danchuang"}) {
            useShippedLayouts(folder);
        }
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
        FirstTopUpWin::registerWindow();
        DailyRechargeWin::registerWindow();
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
    // The hero (role `id`) with a level, through the property message.
    void heroLevel(int level, std::int64_t id = 4242) {
        if (!registry().get_player_avatar()) registry().create_player_avatar(id);
        const auto row = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "level") - 1);
        deliver(0, 7, Body().u8(1).u8(row).i32(level));
    }
    static void running(int id, int conf = 1, double start = -3600, double length = kWeek) {
        const double now = GameModel::instance().getServerTimeStamp();
        yunyingtimemodel::instance().setRunning(id, true, conf, now + length, now + start);
    }
    std::vector<SentFrame> sentOf(int sys) {
        std::vector<SentFrame> out;
        for (auto& f : capture->sent()) {
            if (f.sys == sys) out.push_back(f);
        }
        return out;
    }
    // Lets frames the client sent reach the peer.
    std::vector<SentFrame> sentSettled(int sys) {
        testsupport::pumpUntil([] { return false; }, std::chrono::milliseconds(100));
        return sentOf(sys);
    }
    template <typename W>
    static std::shared_ptr<W> windowOf(const char* name) {
        return std::dynamic_pointer_cast<W>(UIManager::instance().find_window(name));
    }

private:
    nativetest::TempDir dataDir_;
};

}  // namespace rechargetest
