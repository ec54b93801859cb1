// The server-merge container "hefuActivity" drawn by the desktop backend on
// its overlord page (the development server's held seat with its rewards and
// the battle countdown) and on its territory page (a claimed, a claimable and
// a not yet claimable row). Each text is checked by its string and by its ink
// against a fresh copy of its widget drawing the expected string. The
// screenshots go to sceneshots/ under RPG_BUILD_DIR. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/hefuAcivity/model/HeFuActivityModel.h"
#include "gamecore/systems/hefuAcivity/model/LingdiZhengbaModel.h"
#include "gamecore/systems/hefuAcivity/model/WuShuangBaZhuModel.h"
#include "gamecore/systems/hefuAcivity/view/HefuActivityWin.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/hefuAcivity/view/HefuPages.h"
#include "outside/yunyingtimemodel.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevHefu.h"

namespace {

using namespace engine;
using testsupport::expectTextShows;

// SetUp fixes the server clock and gives the activity model its running times. A test then opens a
// page with page(), sends it a frame built by the development server with deliver(), and pumps
// until a text from that frame shows. Strings and ink are checked after that, because a frame sent
// from the peer does not reach the page at once. The models are singletons, so they are cleared
// both before and after a test.
class HefuShots : public testsupport::ShotWorldTest {
protected:
    HefuShots() : ShotWorldTest("sceneshots", "server-merge page screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        // Both protocol set-ups come before any frame is delivered. The clearing below follows
        // them, so fini() must leave the overlord's handling in place for its test to receive the
        // frame.
        WuShuangBaZhuModel::instance().initWuShuangBaZhuProtocol();
        LingdiZhengbaModel::instance().init_proto_cc();
        yunyingtimemodel::instance().reset();
        HeFuActivityModel::instance().reset();
        WuShuangBaZhuModel::instance().fini();
        // Ten hours into day 500, or 43236000 seconds. A fixed time keeps the countdowns
        // independent of the machine's clock.
        const double now = 86400.0 * 500 + 3600 * 10;
        GameModel::instance().setServerTime(now);
        for (int id : {46, 48}) {
            YunyingRecord r;
            r.id = id;
            r.index = 4;
            // Started an hour ago and ending in 2 days and 10 minutes (173400 seconds), so both
            // activities are running and their countdowns have time left to show.
            r.startTime = now - 3600;
            r.endTime = now + 2 * 86400 + 600;
            HeFuActivityModel::instance().setActivityTime(r);
        }
    }
    void TearDown() override {
        if (window.isOpen()) {
            // The window goes before the models its pages draw from are cleared.
            UIManager::instance().hide_window(HeFuActivityModel::kWindowName);
            HeFuActivityModel::instance().reset();
            WuShuangBaZhuModel::instance().fini();
            yunyingtimemodel::instance().reset();
            UIManager::instance().reset();
        }
        ShotWorldTest::TearDown();
    }
    // Opens the page of a row and returns it as the expected type: row 1 as WuShuangBaZhuLayer,
    // row 2 as LingdiZhengBa. The result is null when there is no host or the current page is of
    // another type, so callers assert on it first. The pointer carries no ownership and is good
    // only while the host keeps that page.
    template <typename P>
    static P* page(int row) {
        HeFuActivityModel::instance().openWinById(row);
        auto* host = eventPageHost(HeFuActivityModel::kWindowName);
        return host ? dynamic_cast<P*>(host->getCurrentLayer()) : nullptr;
    }
    static std::shared_ptr<Text> text(const EventPage& p, const char* name) {
        return engine::seekWidgetByName<Text>(p.view.get(), name);
    }
    void deliver(const native::Frame& f) { capture->peer.send(f); }

    devserver::DevHefu server;
};

TEST_F(HefuShots, TheOverlordPageShowsTheSeatItsRewardsAndTheBattleCountdown) {
    auto* overlord = page<WuShuangBaZhuLayer>(1);
    ASSERT_NE(overlord, nullptr);
    deliver(server.overlord());
    // The holder's name serves as the sign that the frame has been handled; the other texts are
    // read after it.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return text(*overlord, "Text_name")->getString() == "剑无双"; }));
    window.runFrames(5);
    const RgbaImage shot = window.shoot("hefu_overlord", 2);
    expectTextShows(window, shot, text(*overlord, "Text_name"), "剑无双");
    expectTextShows(window, shot, text(*overlord, "Text_guid_name"), "青云宗");
    expectTextShows(window, shot, text(*overlord, "Text_reward1_cap"), "霸主奖励");
    expectTextShows(window, shot, text(*overlord, "Text_reward2_cap"), "成员奖励");
    const auto countdown = text(*overlord, "Text_time");
    // The remaining time is not spelled out here: it must not be empty, and the ink has to match
    // whatever the label says.
    ASSERT_NE(countdown->getString(), "");
    expectTextShows(window, shot, countdown, countdown->getString());
    EXPECT_EQ(overlord->leaderSlots().size(), 4u);
    EXPECT_EQ(overlord->memberSlots().size(), 3u);
    expectDrawn(shot, overlord->leaderSlots().front()->view, "the leader's first reward");
}

TEST_F(HefuShots, TheTerritoryPageShowsItsThreeRowsByState) {
    auto* territory = page<LingdiZhengBa>(2);
    ASSERT_NE(territory, nullptr);
    deliver(server.territory());
    // Rows count from 1. The claimable state of row 2 is awaited before the other rows are read.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return territory->row(2).button->getTitleText() == "可领取"; }));
    window.runFrames(5);
    const RgbaImage shot = window.shoot("hefu_territory", 2);
    EXPECT_EQ(territory->row(1).button->getTitleText(), "已领取");
    EXPECT_EQ(territory->row(3).button->getTitleText(), "不可领取");
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        expectDrawn(shot, territory->row(n).button, "the claim button");
    }
    // The touch state follows the caption: "可领取" takes a tap, "不可领取" does not.
    EXPECT_TRUE(territory->row(2).button->isTouchEnabled());
    EXPECT_FALSE(territory->row(3).button->isTouchEnabled());
    EXPECT_EQ(territory->row(1).slots.size(), 4u);
    expectTextShows(window, shot, text(*territory, "Text_head"), "领地争霸");
    const auto countdown = text(*territory, "downCount");
    ASSERT_NE(countdown->getString(), "");
    expectTextShows(window, shot, countdown, countdown->getString());
}

}  // namespace
