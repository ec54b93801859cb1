// The fixture of the shop tests: the control fixture (a hero, the loopback
// game-server peer, the real message catalogue and registration pass), the
// shipped mall, market and recharge layouts and tables, the windows on the
// running scene where taps reach them, and everything of the shop put back
// afterwards. Notices are read from the centre notice's record.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/EngineHelper.h"
#include "common/ui/UIManager.h"
#include "config/ServerParms.h"
#include "engine/ui/Text.h"
#include "engine/ui/Helper.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/mall/config/MallConfig.h"
#include "gamecore/systems/market/config/MarketConfig.h"
#include "gamecore/systems/market/model/MarketModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/sdk/YRHelper.h"
#include "outside/UpdateManager.h"
#include "outside/VIPModel.h"
#include "tests/control/ControlTest.h"
#include "tests/support/Tap.h"
#include "tests/support/WireBody.h"

namespace shoptest {

using testsupport::Body;
using testsupport::SentFrame;

// Gives each shop test the same start and takes back what tests change in the process-wide
// singletons. SetUp runs the control fixture first, then loads the layouts, makes the test scene
// current, reloads the two config tables and places a hero with known balances. TearDown runs the
// other way: windows first, then models, switches and tables, and the control fixture last. The
// static helpers look widgets up by name in a window and search the notice record. A test that
// changes another singleton has to see to its reset here or by itself.
class ShopTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/mall", "res/ui/market", "res/ui/recharge", "res/ui/csd/mall",
                                   "res/ui/csd/market", "res/ui/csd/recharge", "res/ui/csd/xianqipu",
                                   "res/ui/common", "res/ui/bag", "res/ui/upstep"}) {
            useShippedLayouts(folder);
        }
        UIManager::instance().switchScene(scene.get());
        MallConfig::reload();
        MarketConfig::reload();
        CenterNotice::clearAll();
        hero = heroFigure(100, 100);
        // Known balances: without its own value a test has 888 unbound and 100 bound yuanbao to
        // spend.
        hero->purse().setNoBindYuanBao(888);
        hero->purse().setBindYuanBao(100);
        hero->setLevel(30);
        // Last step of the setup, so sentOf() starts counting after the frames that the setup
        // itself may have caused.
        forget();
    }
    void TearDown() override {
        // The windows go before the models they show are emptied.
        UIManager::instance().reset();
        MarketModel::instance().destroyData();
        MarketModel::instance().setMyStallData(0);
        MarketModel::instance().setMyMarketList({});
        MarketModel::instance().setLookType(0);
        VIPModel::instance().reset();
        ServerParms::reset();
        UpdateManager::instance().reset();
        // Withdraws the platform a test has set; left in place, it would change the tiers of the
        // next test.
        engineHelper::setTargetPlatform(std::nullopt);
        native::YRHelper::reset();
        ItemModel::instance().fini();
        CenterNotice::clearAll();
        MallConfig::reload();
        MarketConfig::reload();
        ControlTest::TearDown();
    }

    static bool noticed(const std::string& text) {
        const auto& shown = CenterNotice::shown();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    static int noticeCount(const std::string& text) {
        const auto& shown = CenterNotice::shown();
        // Counts repeats, where noticed() only asks whether the text appeared at all.
        return static_cast<int>(std::count(shown.begin(), shown.end(), text));
    }
    template <typename T = engine::Widget>
    static std::shared_ptr<T> widget(const GUIWindow& win, const std::string& name) {
        auto w = win.seekWidgetByName<T>(name);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one. A missing widget is recorded with its name, and the null is
        // returned.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static std::string text(const GUIWindow& win, const std::string& name) {
        auto t = win.seekWidgetByName<engine::Text>(name);
        return t ? t->getString() : "<no " + name + ">";
    }
    static void tap(const GUIWindow& win, const std::string& name) {
        auto w = win.seekWidgetByName(name);
        // Stops before the null widget is dereferenced. It leaves only this helper, so the calling
        // test goes on.
        ASSERT_NE(w, nullptr) << name;
        testsupport::tap(*w);
    }
    // Frames of one message sent since the last forget().
    std::vector<SentFrame> sentOf(int sys, int sub) { return capture->sentOf(sys, sub); }

    // The hero made by SetUp at (100, 100), level 30. Tests change its purse or VIP level
    // directly.
    std::shared_ptr<PlayerAvatar> hero;
};

}  // namespace shoptest
