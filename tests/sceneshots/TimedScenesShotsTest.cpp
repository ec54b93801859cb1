// The boss forbidden ground's floor window and drop log, and the sealed
// beast's ranking window, drawn by the desktop backend, each text compared
// with a fresh drawing of its expected string (expectDrawn). The
// screenshots go into sceneshots/ of the build folder. Skips without a
// display.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/fengyinyaoshou/model/FengyinyaoshouModel.h"
#include "gamecore/systems/fengyinyaoshou/view/FengyinyaoshouWin.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "gamecore/systems/shoulingjingdi/view/diaoluoWin.h"
#include "gamecore/systems/shoulingjingdi/view/shoulingjingdiWin.h"
#include "native/net/NetPacket.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/WireBody.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// Both the model and the window manager are reached through instance(), so they outlive a test.
// The fixture therefore runs the model's fini() before and after each test, and a test starts
// without relying on which one ran before it.
class TimedScenesShots : public testsupport::ShotWorldTest {
protected:
    TimedScenesShots() : ShotWorldTest("sceneshots", "timed scene screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so the derived one has
        // to test for it and leave by itself.
        if (IsSkipped()) return;
        shoulingjingdimodel::instance().fini();
    }
    // Undoes SetUp in reverse: windows first, then the model they draw from, then the base.
    // GoogleTest calls it after a skipped SetUp too.
    void TearDown() override {
        // The list covers the windows of all the tests below, so hide_window is also called for
        // names the current test never opened.
        for (const char* name : {shoulingjingdimodel::kWindowName, winnames::diaoluoWin,
                                 FengyinyaoshouModel::kWindowName}) {
            UIManager::instance().hide_window(name);
        }
        shoulingjingdimodel::instance().fini();
        ShotWorldTest::TearDown();
    }
};

TEST_F(TimedScenesShots, TheFloorWindowShowsItsRingTimesAndEntry) {
    UIManager::instance().showWindow(shoulingjingdimodel::kWindowName, 2);
    auto win = shoulingjingdiWin::find();
    ASSERT_NE(win, nullptr);
    auto& model = shoulingjingdimodel::instance();
    // The second number of a row is the time left in seconds, and the rows feed the widgets
    // numbered from 1. Row 1 with 3600 gives "01:00:00" in Text_boss_time1; row 2 with 0 gives the
    // text for a boss that is back, not "00:00:00".
    model.windata = {{1, 3600, 0, 0}, {1, 0, 0, 0}, {1, 125, 0, 0}, {1, 0, 0, 0}, {1, 59, 0, 0}};
    // The window is already open when the rows are replaced, so it is told to take them over
    // before the screenshot.
    win->updateWindowData();
    const RgbaImage shot = window.shoot("shoulingjingdi_floor2", 10);
    auto centre = win->seekWidgetByName<Text>("Text_boss_name3");
    // None of the rows set above carries a name, so this one has to come from elsewhere than
    // windata.
    EXPECT_EQ(centre->getString(), "噬魂妖狐");
    expectText(shot, centre, "噬魂妖狐");
    auto time = win->seekWidgetByName<Text>("Text_boss_time1");
    EXPECT_EQ(time->getString(), "01:00:00");
    expectText(shot, time, "01:00:00");
    auto fresh = win->seekWidgetByName<Text>("Text_boss_time2");
    EXPECT_EQ(fresh->getString(), "已刷新");
    expectText(shot, fresh, "已刷新");
    // No value is asserted for the level, only that the string the widget holds is really drawn.
    expectDrawn(shot, win->seekWidgetByName<Text>("Text_boss_level3"), "level");
    expectText(shot, win->seekWidgetByName<Text>("title"), "首领禁地");
}

TEST_F(TimedScenesShots, TheDropLogShowsItsTitleAndLines) {
    UIManager::instance().showWindow(winnames::diaoluoWin);
    auto win = diaoluoWin::find();
    ASSERT_NE(win, nullptr);
    shoulingjingdimodel::DropEntry legend;
    legend.tipStr = "##1002,4,0,0,0,1,0,0,0,0,0,0,5,0@@";
    legend.item = shoulingjingdimodel::decodeTip(legend.tipStr);
    legend.roleName = "云游子";
    legend.monsName = "赤炎魔君";
    legend.itemId = 1002;
    legend.sceneId = 704;
    legend.time = 600000000;
    // A copy keeps the monster, item id and scene alike, so the two entries differ only in the
    // tip, the player and the time.
    shoulingjingdimodel::DropEntry plain = legend;
    // The tip string and the item decoded from it are dropped together, so that the entry does not
    // contradict itself.
    plain.tipStr.clear();
    plain.item.reset();
    plain.roleName = "青衫客";
    plain.time = 600000300;
    // The plain entry goes in first and is also 300 later than the other, yet the first drawn row
    // has to be a pinned one.
    shoulingjingdimodel::instance().setDropInfo({plain, legend});
    win->updateList();
    // Fatal on purpose: the next line indexes the first row.
    ASSERT_EQ(win->drawn().size(), 2u);
    EXPECT_TRUE(win->drawn()[0].pinned);
    const RgbaImage shot = window.shoot("diaoluo_log", 10);
    auto title = win->seekWidgetByName<Text>("title");
    EXPECT_EQ(title->getString(), "掉落记录");
    expectText(shot, title, "掉落记录");
}

TEST_F(TimedScenesShots, TheSealedBeastRankingShowsPlayersAndSects) {
    UIManager::instance().showWindow(FengyinyaoshouModel::kWindowName);
    auto win = FengyinyaoshouWin::find();
    ASSERT_NE(win, nullptr);
    testsupport::Body players;
    // The count 3 comes first, then a score and a name for each player, highest score first. The
    // line after it repeats the second of them: place 2, 4100 and the same name.
    players.i32(3).i32(5200).str("青衫客").i32(4100).str("踏雪").i32(3900).str("北冥");
    players.i32(2).i32(4100).str("踏雪").u8(0);
    auto packet = native::NetPacket::incoming(0, 10, 115, players.bytes());
    // The packet goes straight to the model's handler, without a connection. The window is already
    // open and the test does not refresh it, so the names must reach it from here.
    FengyinyaoshouModel::instance().repPlayerFYYSInfo(packet);
    const RgbaImage shot = window.shoot("fengyinyaoshou_rank", 10);
    auto title = win->seekWidgetByName<Text>("title");
    EXPECT_EQ(title->getString(), "封印妖兽");
    expectText(shot, title, "封印妖兽");
    expectDrawn(shot, win->seekWidgetByName<Text>("playerHead"), "player head");
    expectDrawn(shot, win->seekWidgetByName<Text>("guildHead"), "sect head");
    EXPECT_EQ(win->rowName(1), "青衫客");
    // Rows count from 1, so with three players row 4 is the first one past the end.
    EXPECT_EQ(win->rowName(4), "") << "rows beyond the ranking are empty";
}

}  // namespace
