// Fixture of the draw tests: the control fixture (the client's socket on a
// loopback game-server peer, every handler registered), the shipped layouts
// and tables of the draws and of the shared draw-result window, the window
// manager on the test scene, and helpers for the hero, the activity records
// and what the client sent.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/systems/act_reward_display/model/DrawRoulette.h"
#include "gamecore/systems/act_reward_display/view/ActRewardDisplayWin.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/denglong/model/DengLongModel.h"
#include "gamecore/systems/denglong/view/DengLongWin.h"
#include "gamecore/systems/hundunmibao/model/HunDunMiModel.h"
#include "gamecore/systems/hundunmibao/view/HunDunMiBaoWin.h"
#include "gamecore/systems/limitfanfan/model/LimitFanFanModel.h"
#include "gamecore/systems/limitfanfan/view/LimitFanFanWin.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "outside/HunDunMiBaoConf.h"
#include "outside/yunyingtimemodel.h"
#include "tests/control/ControlTest.h"
#include "tests/support/ActivityFixture.h"
#include "tests/support/Pump.h"
#include "tests/support/ServerTime.h"
#include "tests/support/Tap.h"

namespace drawstest {

using testsupport::Body;
using testsupport::SentFrame;
using testsupport::award;
using testsupport::kWeek;
using testsupport::serverTimeOf;

class DrawsTest : public testsupport::ActivityFixture<controltest::ControlTest> {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        useShippedLayoutFolders({"res/ui/common", "res/ui/act_reward_display", "res/ui/limitfanfan",
                                 "res/ui/gaoguadenglong", "res/ui/hundunmibao", "res/ui/csd/limitfanfan",
                                 "res/ui/csd/gaoguadenglong", "res/ui/csd/hundunmibao", "res/ui/csd/skill"});
        windows();
        clearState();
    }
    void TearDown() override {
        for (int id : {LimitFanFanModel::kActivityId, DengLongModel::kActivityId, HunDunMiModel::kActivityId}) {
            yunyingtimemodel::instance().setRunning(id, false);
        }
        UIManager::instance().reset();
        clearState();
        ControlTest::TearDown();
    }
    void windows() {
        auto& ui = UIManager::instance();
        ui.switchScene(scene.get());
    }
    static void clearState() {
        Popup::destroyAll();
        PopupModel::instance().fini();
        LimitFanFanModel::instance().fini();
        DengLongModel::instance().reset();
        DengLongModel::reloadTable();
        HunDunMiModel::instance().reset();
        HunDunMiBaoConf::reload();
        DrawRoulette::setRandomSource({});
        ItemModel::instance().clear();
    }
    // The HUD, with the draws' windows registered again (the HUD's start resets the manager).
    void hudUp() {
        openMainHud();
        windows();
    }
    // What was sent of the system once at least that many frames arrived.
    std::vector<SentFrame> sentNow(int sys, std::size_t atLeast) {
        testsupport::pumpUntil([&] { return sentOf(sys).size() >= atLeast; });
        return sentOf(sys);
    }
    static std::shared_ptr<Popup> popup() {
        auto all = Popup::openPopups();
        return all.empty() ? nullptr : all.back();
    }
    static std::optional<ActRewardDisplayWin::Shown> result() {
        auto w = ActRewardDisplayWin::current();
        return w ? w->shown() : std::nullopt;
    }
};

}  // namespace drawstest
