// The linglong illusion board on its first page with the marker on a cell,
// and the dragon-cave board in the middle of the path, drawn by the desktop
// backend from the messages the peer sends; each text is compared with a
// fresh drawing of its expected string (expectDrawn). The screenshots go
// into sceneshots/ of the build folder. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/linglonghuanjing/model/linglonghuanjingModel.h"
#include "gamecore/systems/linglonghuanjing/view/linglonghuanjingWin.h"
#include "gamecore/systems/longkubaozang/config/LKBXGeneralConf.h"
#include "gamecore/systems/longkubaozang/model/longkubaozangmodel.h"
#include "gamecore/systems/longkubaozang/view/longkubaozangWin.h"
#include "outside/yunyingtimemodel.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"

namespace {

using namespace engine;
using testsupport::Body;

// Feeds two board windows hand-built server messages and checks both their state and their pixels.
// Each test shows its window first, sends one body through the capture's peer, pumps until the
// window reports itself built, then takes a single screenshot that all later text checks read. The
// fixture registers both models' protocols and reloads their tables before a test, and hides the
// windows before it finishes the models.
class BoardShots : public testsupport::ShotWorldTest {
protected:
    BoardShots() : ShotWorldTest("sceneshots", "board screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it is tested again here
        // before the models are touched.
        if (IsSkipped()) return;
        linglonghuanjingModel::instance().init_protocol();
        longkubaozangmodel::instance().initlongkubaozangProtocol();
        linglonghuanjingModel::reloadTable();
        LKBXGeneralConf::reload();
    }
    void TearDown() override {
        // GoogleTest calls TearDown after a skipped SetUp too, so these calls can run with no
        // protocol registered before them.
        UIManager::instance().hide_window(winnames::linglonghuanjingWin);
        UIManager::instance().hide_window(winnames::longkubaozangWin);
        linglonghuanjingModel::instance().fini();
        longkubaozangmodel::instance().fini();
        ShotWorldTest::TearDown();
    }
};

TEST_F(BoardShots, TheIllusionBoardShowsItsFirstPageWithTheMarker) {
    UIManager::instance().showWindow(winnames::linglonghuanjingWin);
    auto win = std::dynamic_pointer_cast<linglonghuanjingWin>(
        UIManager::instance().find_window(winnames::linglonghuanjingWin));
    ASSERT_NE(win, nullptr);
    Body b;
    // The 45 comes back as the points text and the bar's 45/100, the 9 as currentPos(). The
    // closing 66 is the number of cell records that follow and must match the loop's bound.
    b.i8(1).i8(1).i32(0).i32(45).i32(2).i8(9).i8(66);
    // Each record is three bytes, an i16 and a u8 both holding i, so the loop writes 198 bytes.
    for (int i = 1; i <= 66; ++i) b.i16(static_cast<std::int16_t>(i)).u8(static_cast<std::uint8_t>(i));
    b.i8(0);
    capture->peer.send(174, 220, b.bytes());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return win->haveCreated(); }));
    const RgbaImage shot = window.shoot("linglong_board", 10);
    EXPECT_EQ(win->currentPos(), 9);
    // With the marker at 9, the first panel is the visible one and the second stays hidden.
    EXPECT_TRUE(win->seekWidgetByName<engine::Widget>("showItemPanel_1")->isVisible());
    EXPECT_FALSE(win->seekWidgetByName<engine::Widget>("showItemPanel_2")->isVisible());
    EXPECT_TRUE(win->seekWidgetByName<engine::Widget>("currentPoint")->isVisible());
    auto title = win->seekWidgetByName<Text>("title");
    EXPECT_EQ(title->getString(), "玲珑幻境");
    expectText(shot, title, "玲珑幻境");
    auto points = win->seekWidgetByName<Text>("jifenText");
    // getString() checks what the widget holds, expectText what the screenshot shows of it; either
    // can fail alone.
    EXPECT_EQ(points->getString(), "当前积分:45");
    expectText(shot, points, "当前积分:45");
    auto bar = win->seekWidgetByName<Text>("currentBarShowNum");
    EXPECT_EQ(bar->getString(), "45/100");
    expectText(shot, bar, "45/100");
    auto one = win->seekWidgetByName<Text>("oneNeedText");
    EXPECT_EQ(one->getString(), "20");
    expectText(shot, one, "20");
}

TEST_F(BoardShots, TheDragonCaveShowsItsBoardMidway) {
    UIManager::instance().showWindow(winnames::longkubaozangWin);
    auto win = std::dynamic_pointer_cast<longkubaozangWin>(UIManager::instance().find_window(winnames::longkubaozangWin));
    ASSERT_NE(win, nullptr);
    Body b;
    // The leading 14 is the progress checked below through passed; the last value, 3, counts the
    // log records written next.
    b.u8(14).u8(2).i32(0).u8(0).u8(2).i32(3);
    for (int id : {38051, 38052, 38001}) b.u8(0).i32(id).i32(2).u8(1);
    capture->peer.send(174, 216, b.bytes());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return win->built(); }));
    const RgbaImage shot = window.shoot("dragon_cave_midway", 10);
    // Fatal on a mismatch, because the next checks index entries 13 and 14 directly.
    ASSERT_EQ(win->list().size(), 30u);
    // The list counts from zero: progress 14 marks indices 0 to 13 as passed, so 13 is the last
    // passed cell and 14 the first open one.
    EXPECT_TRUE(win->list()[13].passed);
    EXPECT_FALSE(win->list()[14].passed);
    EXPECT_EQ(win->logLines(), 3u);
    auto title = win->seekWidgetByName<Text>("title");
    EXPECT_EQ(title->getString(), "龙窟宝藏");
    expectText(shot, title, "龙窟宝藏");
    auto caption = win->seekWidgetByName<Text>("Text_choujiang_des");
    EXPECT_EQ(caption->getString(), "免费摇");
    expectText(shot, caption, "免费摇");
    auto left = win->seekWidgetByName<Text>("Text_shengyu_des");
    EXPECT_EQ(left->getString(), "剩余次数:");
    expectText(shot, left, "剩余次数:");
}

}  // namespace
