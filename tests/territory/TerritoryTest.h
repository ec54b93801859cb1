// Fixture of the territory and camp tests: the movement-controller fixture
// (a loopback game-server peer behind the real registration pass) with the
// shipped layouts of the territory and camp windows, the hero's sect set,
// and the notices shown.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/campvocation/config/CampConfig.h"
#include "gamecore/systems/campvocation/model/RankLayerModel.h"
#include "gamecore/systems/campvocation/model/ShenMoLuModel.h"
#include "gamecore/systems/campvocation/view/CampWindows.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/lingdi/config/LingdiConfig.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/lingdi/view/LingdiWindows.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "tests/control/ControlTest.h"

namespace territorytest {

using testsupport::Body;

// SetUp hands this id to GuildModel::setState, so each test starts with the hero in a sect;
// TearDown takes it back through fini.
inline constexpr std::int32_t kOwnSect = 660100;

// The models, configs and notice list used here are singletons that outlive a test, so they are
// put back both before and after each one.
class TerritoryTest : public controltest::ControlTest {
protected:
    // The base set-up has to come first, because the scene given to the UI manager below comes
    // from it.
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/common", "res/ui/common_", "res/ui/lingdi", "res/ui/csd/lingdi",
                                   "res/ui/campvocation", "res/ui/csd/campvocation", "res/ui/kfbossfuben",
                                   "res/ui/csd/kfbossfuben", "res/ui/result", "res/ui/csd/result"}) {
            useShippedLayouts(folder);
        }
        auto& ui = UIManager::instance();
        // Windows left by an earlier test are dropped before the manager is moved to this test's
        // scene, and only then are the window names registered.
        ui.reset();
        ui.switchScene(scene.get());
        lingdiwindows::registerAll();
        campwindows::registerAll();
        resetModels();
        GuildModel::instance().setState(kOwnSect);
        CenterNotice::clearAll();
    }
    // The windows go before the models they read are reset, and the base, which holds the scene,
    // goes last.
    void TearDown() override {
        UIManager::instance().reset();
        ResultWin::cancel();
        resetModels();
        GuildModel::instance().fini();
        activitymodel::instance().fini();
        ControlTest::TearDown();
    }
    static void resetModels() {
        LingdiModel::instance().reset();
        DifferentFruitModel::instance().reset();
        RankLayerModel::instance().init();
        ShenMoLuModel::instance().reset();
        // The tables are reloaded as well, so a row changed by one test cannot reach the next.
        LingdiConfig::reload();
        CampConfig::reload();
        RankLayerConfig::reload();
    }
    // The match is on the whole text, and older notices count too until clearAll is called.
    static bool noticed(const std::string& text) {
        const auto& all = CenterNotice::shown();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    static std::string textOf(const engine::Node* root, const std::string& name) {
        auto t = root ? engine::seekWidgetByName<engine::Text>(root, name) : nullptr;
        return t ? t->getString() : "<none>";
    }
    // The activity hall's state list with the territory war in a state (1 ready, 2 running).
    void warState(int state) { deliver(26, 36, Body().i32(1).i32(_g_lingdi_activityId).i32(state).i32(0)); }
};

}  // namespace territorytest
