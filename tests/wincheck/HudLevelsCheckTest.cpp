// The HUD keeps the window rules as a hero grows: one hero signs in and is
// taken through levels 1, 60, 100 and 150 (each level opens features whose
// buttons join the corner's rows and the activity panel), the HUD judged at
// each, on the design screen and on screens of the other two shapes (800 x
// 600, fitted 1136 wide and taller than 640; 2520 x 1080, fitted 640 high
// and wider than 1136), with the development world's schedule of
// operational activities running.
#include <gtest/gtest.h>

#include <string>

#include "native/config/CCAppConfig.h"
#include "tests/wincheck/HeroWorld.h"
#include "tests/wincheck/WindowSweep.h"

namespace {

class HudAsTheHeroGrows : public wincheck::HeroWorld {
protected:
    void growAndJudge(const std::string& account) {
        const std::string where =
            std::to_string(static_cast<int>(screen.width)) + "x" + std::to_string(static_cast<int>(screen.height));
        // The development world's schedule of operational activities, as a
        // developer plays it: their buttons fill the corner's rows.
        ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().applyOverride("dev_schedule=events.json"));
        ASSERT_NO_FATAL_FAILURE(enterAsNewcomer(account));
        judgeHud(where + " level 1");
        for (int level : {60, 100, 150}) {
            ASSERT_NO_FATAL_FAILURE(grow(level, {}));
            judgeHud(where + " level " + std::to_string(level));
        }
    }
    void judgeHud(const std::string& where) {
        const int opened = wincheck::sweepWindows({"mainWin"}, [this] { settle(); }, where, {"mainWin"}, &drawn);
        EXPECT_EQ(opened, 1) << "the HUD shows at " << where;
    }
};

class HudAt1136x640 : public HudAsTheHeroGrows {};
class HudAt800x600 : public HudAsTheHeroGrows {
protected:
    HudAt800x600() { screen = {800, 600}; }
};
class HudAt2520x1080 : public HudAsTheHeroGrows {
protected:
    HudAt2520x1080() { screen = {2520, 1080}; }
};

TEST_F(HudAt1136x640, KeepsTheRulesAtEveryLevel) { growAndJudge("hudgrow1136"); }
TEST_F(HudAt800x600, KeepsTheRulesAtEveryLevel) { growAndJudge("hudgrow43"); }
TEST_F(HudAt2520x1080, KeepsTheRulesAtEveryLevel) { growAndJudge("hudgrow219"); }

}  // namespace
