// Fixture of the reveal, preview and prompt tests: the control fixture
// (headless director, scene layers, the client's socket on a loopback
// game-server peer whose messages take the session's receive road) with the
// window manager on the running scene and the shipped layouts of these
// windows copied to the test folder. Frames run with a fixed step.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/systemopen/SystemOpenDialog.h"
#include "outside/MountModel.h"
#include "outside/ZhishengWin.h"
#include "tests/control/ControlTest.h"

namespace reveal_test {

using testsupport::Body;
using testsupport::SentFrame;

class RevealTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/csd/sysopen", "res/ui/sysopen", "res/ui/common", "res/ui/common_",
                                   "res/ui/csd/main", "res/ui/csd/systemtrailer", "res/ui/csb/common", "res/ui/role",
                                   "res/ui/clothes", "res/ui/csd/clothes", "res/ui/upstep", "res/ui/dialogs"}) {
            // The folders that the windows of these tests read, as far as they ship.
            if (std::filesystem::exists(std::filesystem::path(".") / folder)) useShippedLayouts(folder);
        }
        UIManager::instance().reset();
        UIManager::instance().switchScene(scene.get());
        reset();
    }
    void TearDown() override {
        reset();
        UIManager::instance().reset();
        ControlTest::TearDown();
    }
    static void reset() {
        SystemOpenDialog::clear();
        MountModel::instance().fini();
        ItemModel::instance().fini();
        MiscCC::instance().reset();
        FuliModel::instance().fini();
        ZhishengTipWin::opened().clear();
        ZhishengWin::opened().clear();
    }

    // A touch that begins and ends at the widget's centre, then one frame.
    void tap(const engine::Widget& target) {
        const engine::Size size = target.getContentSize();
        const engine::Vec2 at = target.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
        backend.input().touchBegan(1, at);
        backend.input().touchEnded(1, at);
        run(kFrame);
    }

    std::vector<SentFrame> sentOf(int sys, int sub) { return capture->sentOf(sys, sub); }
};

}  // namespace reveal_test
