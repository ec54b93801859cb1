// The arena's windows drawn by the desktop backend: the common result screen
// of a won challenge with its rank line, the arena window with its three
// opponents, rank and counters, and the duel HUD with the opponent and the
// fight's time. Each text is checked by its string and by its pixels (hiding
// it changes the screenshot inside its box). The screenshots go to
// sceneshots/ under RPG_BUILD_DIR. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/jingjichang/config/ArenaConfig.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"
#include "gamecore/systems/jingjichang/model/pkModel.h"
#include "gamecore/systems/jingjichang/view/JingjichangWin.h"
#include "gamecore/systems/jingjichang/view/PkWin.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

class ArenaShots : public testsupport::ShotWorldTest {
protected:
    ArenaShots() : ShotWorldTest("sceneshots", "arena screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        ArenaConfig::reload();
        GameModel::instance().setServerTime(517108020.0);
    }
    void TearDown() override {
        if (window.isOpen()) {
            UIManager::instance().reset();
            JingjichangModel::instance().fini();
            pkModel::instance().fini();
            GameModel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }
    static ArenaPlayerEntry entry(int id, const std::string& name, int rank) {
        ArenaPlayerEntry e;
        e.Id = id;
        e.Name = name;
        e.rank = rank;
        e.fightvalue = 9000 - rank * 100;
        e.ModelId = 1000;
        return e;
    }
};

TEST_F(ArenaShots, TheResultScreenShowsTheRankLineOfAWonChallenge) {
    AwardRecord renown;
    renown.type = 10;
    renown.count = 50;
    ResultWin::openJJCResult({renown}, 1, 85, 120, [] {});
    for (int i = 0; i < 600 && !(ResultWin::find() && ResultWin::find()->leavable()); ++i) window.runFrames(1);
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->leavable());
    window.runFrames(2);
    auto caption = win->seekWidgetByName<Text>("title3Text");
    auto rank = win->seekWidgetByName<Text>("rankValue");
    EXPECT_EQ(caption->getString(), "挑战胜利，排名上升为");
    EXPECT_EQ(rank->getString(), "  85");
    const RgbaImage shot = window.shoot("arena_result_win", 2);
    expectDrawn(shot, caption, "the rank line");
    expectDrawn(shot, rank, "the new rank");
    expectDrawn(shot, win->seekWidgetByName("exitBtn"), "the exit button", 200);
}

TEST_F(ArenaShots, TheArenaWindowShowsItsOpponentsRankAndCounters) {
    auto& m = JingjichangModel::instance();
    m.setRank(21);
    m.setTiaozhanCishu(7);
    m.set_recovetime(-1);
    m.setJingjichangData({entry(1, "云中鹤", 30), entry(2, "柳如烟", 25), entry(3, "萧长风", 28)});
    JingjichangWin::registerIfAbsent();
    auto win = UIManager::instance().showWindowAs<JingjichangWin>(JingjichangWin::kWindowName);
    ASSERT_NE(win, nullptr);
    window.runFrames(3);
    auto myRank = win->seekWidgetByName<Text>("myRankText");
    auto counts = win->seekWidgetByName<Text>("cishuText");
    auto reward = win->seekWidgetByName<Text>("dailyReward");
    auto featured = seekWidgetByName<Text>(win->seekWidgetByName("slot_2").get(), "name");
    EXPECT_EQ(myRank->getString(), "第21名");
    EXPECT_EQ(counts->getString(), "7/10");
    EXPECT_EQ(reward->getString(), "600");
    EXPECT_EQ(featured->getString(), "柳如烟");
    const RgbaImage shot = window.shoot("arena_window", 2);
    expectDrawn(shot, myRank, "the rank");
    expectDrawn(shot, counts, "the challenges left");
    expectDrawn(shot, reward, "the daily reward");
    expectDrawn(shot, featured, "the featured opponent");
}

TEST_F(ArenaShots, TheDuelHudShowsTheOpponentAndTheFightTime) {
    auto& o = pkModel::instance().opponent;
    o.name = "叶知秋";
    o.level = 48;
    o.fightValue = 6200;
    o.maxHp = 8000;
    o.curHp = 6000;
    o.iconId = 1;
    PkWin::registerIfAbsent();
    auto win = UIManager::instance().showWindowAs<PkWin>(PkWin::kWindowName);
    ASSERT_NE(win, nullptr);
    win->initView();
    win->ShowUpdateTimeValue(60);
    window.runFrames(3);
    auto name = win->seekWidgetByName<Text>("rightName");
    auto time = win->seekWidgetByName<Text>("timeLabel");
    EXPECT_EQ(name->getString(), "叶知秋");
    EXPECT_EQ(time->getString(), "01:00");
    const RgbaImage shot = window.shoot("arena_pk_win", 2);
    expectDrawn(shot, name, "the opponent's name");
    expectDrawn(shot, time, "the fight's time");
    expectDrawn(shot, win->seekWidgetByName("rightHp"), "the opponent's bar", 100);
}

}  // namespace
