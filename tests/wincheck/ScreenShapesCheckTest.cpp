// The HUD and the windows a player opens most keep the window rules on
// screens of other shapes than the design size: a 4:3 screen of 800 x 600
// (fitted 1136 wide, taller than 640) and a 21:9 one of 2520 x 1080 (fitted
// 640 high, wider than 1136), for a level-60 hero with the development
// world's data. The sign-in windows are judged before the hero enters.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "tests/wincheck/HeroWorld.h"
#include "tests/wincheck/WindowSweep.h"

namespace {

// The HUD first, then the windows a player opens most.
const std::vector<std::string> kMostOpened = {
    "mainWin",    "bagWin",          "roleWin",    "skillWin",    "mallWin",       "fuliWin",  "activityHallWin",
    "friendwin",  "chatWin",         "guildWin",   "settingWin",  "mapWin",        "rankWin",  "teamWin",
    "equipBaseWin", "fabaoWin",      "rechargeWin", "firstTopUpWin", "vipWin",     "taskDailyWin", "clothesWin"};

class ScreenShapes : public wincheck::HeroWorld {
protected:
    void expectTheLoginBackgroundCoversTheScreen();
    void checkAt(const std::string& account) {
        const std::string where =
            std::to_string(static_cast<int>(screen.width)) + "x" + std::to_string(static_cast<int>(screen.height));
        signInWhere = where + " sign-in";
        atLogin = [this] { expectTheLoginBackgroundCoversTheScreen(); };
        ASSERT_NO_FATAL_FAILURE(enterAsNewcomer(account));
        ASSERT_NO_FATAL_FAILURE(grow(60, {"@addmoney 2 20000", "@addmoney 3 5000", "@sect"}));
        const engine::Size win = engine::Director::instance().getWinSize();
        EXPECT_TRUE(win.width > 1136.5f || win.height > 640.5f) << "the screen is fitted to another shape";
        // The HUD stays open under the windows.
        const int opened = wincheck::sweepWindows(kMostOpened, [this] { settle(); }, where, {"mainWin"}, &drawn);
        EXPECT_EQ(opened, static_cast<int>(kMostOpened.size())) << "every window opens at " << where;
    }
};

// The login's background covers the whole fitted window: drawn over a
// clear colour no picture has, no corner or middle of an edge of the screen
// shows that colour.
void ScreenShapes::expectTheLoginBackgroundCoversTheScreen() {
    if (!drawn.isGles()) return;
    auto& director = engine::Director::instance();
    const engine::Color4F clear = director.getClearColor();
    director.setClearColor({1, 0, 1, 1});
    engine::RgbaImage picture;
    const bool captured = drawn.capture()(picture);
    director.setClearColor(clear);
    ASSERT_TRUE(captured);
    const int w = picture.width, h = picture.height;
    const std::pair<int, int> edges[] = {{1, 1},         {w / 2, 1},     {w - 2, 1},     {1, h / 2},
                                         {w - 2, h / 2}, {1, h - 2},     {w / 2, h - 2}, {w - 2, h - 2}};
    for (const auto& [x, row] : edges) {
        const bool bare = picture.channel(x, row, 0) == 255 && picture.channel(x, row, 1) == 0 &&
                          picture.channel(x, row, 2) == 255;
        EXPECT_FALSE(bare) << "the login background leaves the screen bare at pixel " << x << "," << row
                           << " of " << w << "x" << h;
    }
}

class At800x600 : public ScreenShapes {
protected:
    At800x600() { screen = {800, 600}; }
};
class At2520x1080 : public ScreenShapes {
protected:
    At2520x1080() { screen = {2520, 1080}; }
};

TEST_F(At800x600, TheHudAndTheWindowsMostOpenedKeepTheRules) { checkAt("shape43"); }

TEST_F(At2520x1080, TheHudAndTheWindowsMostOpenedKeepTheRules) { checkAt("shape219"); }

}  // namespace
