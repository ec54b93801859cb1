// The welfare hall drawn by the desktop backend on its sign-in page (five
// days signed, day 30 of the server) and on its online page (1500 seconds),
// each checked text compared with a fresh drawing of its expected string
// (expectDrawn). The screenshots go into sceneshots/ of the build folder.
// Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/fuli/view/FuLiWin.h"
#include "gamecore/systems/fuli/view/FuliPages.h"
#include "native/net/NetPacket.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"

namespace {

using namespace engine;
using testsupport::Body;

// Hands server packets to the dispatcher in-process, then opens the welfare hall and reads the
// page it shows. Each test delivers its packet before calling hall(), so the page is built from a
// model that already holds the data. FuliModel is a singleton, taken down and set up again before
// each test and taken down after it.
class FuliShots : public testsupport::ShotWorldTest {
protected:
    FuliShots() : ShotWorldTest("sceneshots", "welfare hall screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        FuliModel::instance().fini();
        FuliModel::instance().init_fuli_cc();
    }
    // The hall is hidden before its model is taken down. This runs after a skipped SetUp as well.
    void TearDown() override {
        UIManager::instance().hide_window(FuliHallViews::kWindowName);
        FuliModel::instance().fini();
        ShotWorldTest::TearDown();
    }
    // Builds an incoming packet and passes it directly to the game logic, bypassing the
    // connection; that is why these tests need no pumping. Both numbers are narrowed to a byte in
    // the packet, so they must stay within 0 to 255.
    static void deliver(int sys, int sub, const Body& body) {
        auto p = native::NetPacket::incoming(1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes());
        PacketDispatcher::do_game_logic(sys, sub, p);
    }
    // Null if the window shown is not a FuLiWin, which the tests assert against.
    std::shared_ptr<FuLiWin> hall() const {
        return std::dynamic_pointer_cast<FuLiWin>(UIManager::instance().showWindow(FuliHallViews::kWindowName));
    }
    // The caption of the tab at a place of the menu.
    static std::shared_ptr<Text> tabText(const FuLiWin& win, std::size_t place) {
        const auto& items = win.tabs().items();
        // Places count from 1, so place 2 is items[1]. Place 0 is refused here because place - 1
        // would wrap round to a huge index.
        if (place < 1 || place > items.size()) return nullptr;
        // The caption is the first direct child that is a Text; a tab without one gives null.
        for (const auto& c : items[place - 1]->getChildren()) {
            if (auto t = std::dynamic_pointer_cast<Text>(c)) return t;
        }
        return nullptr;
    }
    static std::shared_ptr<Text> text(const NodePtr& root, const char* name) {
        return engine::seekWidgetByName<Text>(root.get(), name);
    }
};

TEST_F(FuliShots, TheSignInPageShowsTheCountsTheVipDaysAndTheTabs) {
    deliver(150, 1, Body().u8(5).u8(0).i32(0b1).i32(30));
    auto win = hall();
    ASSERT_NE(win, nullptr);
    // No menu click has been made: the hall is expected to open on the sign-in page by itself.
    auto* sign = dynamic_cast<SignLayer*>(win->tabs().current());
    ASSERT_NE(sign, nullptr);
    const RgbaImage shot = window.shoot("fuli_sign", 10);
    auto left = text(sign->getView(), "Text_left_count");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->getString(), "28天后重置签到");
    expectText(shot, left, "28天后重置签到");
    // The 5 is the first byte of the packet delivered above.
    auto count = text(sign->getView(), "Text_sign_count");
    EXPECT_EQ(count->getString(), "5");
    expectText(shot, count, "5");
    auto vip = text(sign->slot(5).view, "Text_vip");
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getString(), "至尊Ⅱ双倍");
    expectText(shot, vip, "至尊Ⅱ双倍");
    for (std::size_t place : {1u, 2u}) {
        auto caption = tabText(*win, place);
        ASSERT_NE(caption, nullptr);
        expectDrawn(shot, caption, "tab " + std::to_string(place));
    }
    EXPECT_EQ(tabText(*win, 1)->getString(), "签到有奖");
}

TEST_F(FuliShots, TheOnlinePageShowsTheCountdownAndTheCards) {
    // 1500 seconds are 25 minutes, which lies between the first card's 10 and the second card's
    // 30.
    deliver(150, 2, Body().i32(1500).u8(0));
    auto win = hall();
    ASSERT_NE(win, nullptr);
    // The hall opens on sign-in, so the online page has to be chosen before the current layer is
    // cast.
    win->onMenuClick(2);
    auto* online = dynamic_cast<OnlineLayer*>(win->tabs().current());
    ASSERT_NE(online, nullptr);
    const RgbaImage shot = window.shoot("fuli_online", 10);
    auto left = text(online->getView(), "Text_left_time");
    // Time left to the 30-minute card: 30 * 60 - 1500 = 300 seconds, shown as "05:00".
    EXPECT_EQ(left->getString(), "05:00");
    expectText(shot, left, "05:00");
    const auto& cards = online->items();
    ASSERT_GE(cards.size(), 2u);
    // The first card stops at its own 10 minutes though 25 have passed; the second, not yet
    // reached, shows the full 25:00.
    EXPECT_EQ(cards[0].reached->getString(), "10:00");
    expectText(shot, cards[0].reached, "10:00");
    EXPECT_EQ(cards[1].reached->getString(), "25:00");
    expectText(shot, cards[1].reached, "25:00");
    EXPECT_EQ(cards[1].time->getString(), "30");
    expectText(shot, cards[1].time, "30");
    expectText(shot, tabText(*win, 2), "在线奖励");
}

}  // namespace
