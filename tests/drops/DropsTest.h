// Fixture of the drop and service tests: the movement-controller fixture
// (scene layers over a 63 x 32 tile map, the registry, the loopback
// game-server peer whose messages reach the handlers of the real
// registration pass) with the window manager on the scene and the shipped
// layouts of the dungeon and common dialogs, the drop model, the services
// controller and their neighbours at their start state. Frames are driven
// with a fixed step (virtual time).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common/ui/UIManager.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/entity/DropItem.h"
#include "gamecore/scene/SceneDropModel.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/common/ui/Toast.h"
#include "outside/BattleSceneModel.h"
#include "outside/TeamFbConfig.h"
#include "tests/control/ControlTest.h"

namespace dropstest {

using controltest::Body;
using controltest::SentFrame;

class DropsTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        const auto shipped = (oldRoot.empty() ? std::filesystem::path(".") : oldRoot) / "res/ui";
        for (const char* folder : {"fuben", "common", "common_", "csd"}) {
            std::filesystem::copy(shipped / folder, dir.path() / "res/ui" / folder,
                                  std::filesystem::copy_options::recursive);
        }
        auto& ui = UIManager::instance();
        ui.reset();
        ui.init();
        ui.switchScene(scene.get());
        resetNeighbours();
    }

    void TearDown() override {
        UIManager::instance().reset();
        resetNeighbours();
        ControlTest::TearDown();
    }

    static void resetNeighbours() {
        SceneDropModel::instance().fini();
        MiscCC::instance().reset();
        BattleSceneModel::instance().fini();
        ItemModel::instance().fini();
        TeamFbConfig::setFb({});
        testsupport::leaveDungeon();
        Toast::clearAll();
    }

    static SceneDropModel& drops() { return SceneDropModel::instance(); }

    std::vector<SentFrame> sentOf(int sys, int sub) { return capture->sentOf(sys, sub); }

    template <typename T>
    static std::shared_ptr<T> window(const char* name) {
        return std::dynamic_pointer_cast<T>(UIManager::instance().find_window(name));
    }
};

}  // namespace dropstest
