// Fixture of the timed scene activities: the client in the scene state with
// its HUD from the shipped layout, the activities' handlers registered, and
// the loopback game-server peer sending their messages through the network
// session. Preferences live in the fixture's own data folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/baguamijing/model/baguamijingmodel.h"
#include "gamecore/systems/fengyinyaoshou/model/FengyinyaoshouModel.h"
#include "gamecore/systems/luandou/model/LuandouModel.h"
#include "gamecore/systems/main/view/BossStatisticsPanel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/quanminliehun/model/QuanminModel.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "outside/VIPModel.h"
#include "tests/state/StateTest.h"
#include "tests/support/Tap.h"

namespace timedscenes {

using testsupport::Body;

// Puts the client in a scene with its HUD and lets a test play the game server. deliver() pushes a
// message through the loopback peer and settles, so the activity's handler has run before the test
// reads the HUD by widget name or the client's own frames through sent(). The activity models are
// singletons that outlive a test, which is why SetUp registers their handlers anew and TearDown
// clears what would leak into the next one. fightList() and owner() build message bodies whose
// field order must match what the handlers read.
class TimedScenes : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        // Cleared after the scene is entered, so a test that checks notices does not see those
        // raised on the way in.
        CenterNotice::clearAll();
        shoulingjingdimodel::instance().fini();
        shoulingjingdimodel::instance().initshoulingjingdiProtocol();
        baguamijingmodel::instance().initbaguamijingProtocol();
        LuandouModel::instance().initLuandouProtocol();
        FengyinyaoshouModel::instance().registerProtocol();
        QuanminModel::instance().initQuanminProtocol();
        // Comes last, so frames sent while entering the scene or registering handlers never show
        // up in sent().
        capture->clearSent();
    }
    void TearDown() override {
        // The models are reset while the client state still stands, before the base class takes it
        // down.
        shoulingjingdimodel::instance().fini();
        baguamijingmodel::instance().fini();
        BossStatisticsPanel::setNeedShow(false);
        VIPModel::instance().setVIPLevel(std::nullopt);
        StateTest::TearDown();
    }

    static std::shared_ptr<MainPanel> hud() { return MainPanel::find(); }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    static shoulingjingdimodel& ground() { return shoulingjingdimodel::instance(); }

    template <typename T = engine::Widget>
    static std::shared_ptr<T> hudWidget(std::string_view name) {
        // Needs an open HUD. EXPECT_NE records a missing widget without ending the test, so the
        // caller then gets null.
        auto found = hud()->seekWidgetByName<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static std::string hudText(std::string_view name) { return hudWidget<engine::Text>(name)->getString(); }
    static bool hudVisible(std::string_view name) { return hudWidget(name)->isVisible(); }
    template <typename T = engine::Widget>
    static std::shared_ptr<T> in(const std::shared_ptr<GUIWindow>& win, std::string_view name) {
        // A null window ends in the same named failure as a missing widget.
        auto found = win ? win->seekWidgetByName<T>(name) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static std::string textIn(const std::shared_ptr<GUIWindow>& win, std::string_view name) {
        auto t = in<engine::Text>(win, name);
        return t ? t->getString() : "<none>";
    }

    // The peer's message, handled before this returns.
    void deliver(int sys, int sub, const Body& body = Body()) {
        // Both numbers are narrowed to one byte, so they must lie in 0 to 255.
        capture->peer.send(static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes());
        settle();
    }
    // Game time passes (frames of 0.1 s).
    void wait(float seconds) { step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }
    std::vector<testsupport::SentFrame> sent(int sys, int sub) { return capture->sentOf(sys, sub); }
    // The in-dungeon boss list (20, 69): times and monsters.
    static Body fightList(int floor, const std::vector<std::pair<int, int>>& bosses) {
        Body b;
        b.u8(static_cast<std::uint8_t>(bosses.size())).u8(static_cast<std::uint8_t>(floor));
        // Each boss takes a leading 1, its time and its monster id, 9 bytes in all; two bosses
        // make a body of 2 + 2 * 9 = 20 bytes. The count is one byte, so at most 255 bosses fit.
        for (auto [time, monster] : bosses) b.u8(1).i32(time).i32(monster);
        return b;
    }
    static Body owner(int hp, std::string_view name, std::uint64_t handle, std::uint64_t boss = 0x600) {
        return Body().u8(static_cast<std::uint8_t>(hp)).str(name).u64(handle).u64(boss).u8(3).i32(2202);
    }
    void enterGround() { serverEnters(60, 704); }
};

}  // namespace timedscenes
