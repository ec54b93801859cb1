// The arena's windows drawn by the desktop backend: the common result screen
// of a won challenge with its rank line, the arena window with its three
// opponents, rank and counters, and the duel HUD with the opponent and the
// fight's time. Each text is checked by its string and by its pixels (hiding
// it changes the screenshot inside its box). The screenshots go to
// sceneshots/ under RPG_BUILD_DIR. Skips without a display.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "common/ui/UIManager.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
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
    expectText(shot, caption, "挑战胜利，排名上升为");
    expectText(shot, rank, "  85");
    expectText(shot, win->seekWidgetByName("exitBtn"), "离开");
}

// The screen's backdrop darkens the scene by its layout's opacity (black at
// 150 of 255) and nothing lightens it again; the HUD's auto-fight banner stays
// under it like under every window.
TEST_F(ArenaShots, TheResultScreenDarkensTheSceneByItsBackdropAndCoversTheHudBanner) {
    auto scene = LayerColor::create(Color4B(200, 200, 200, 255));
    root->getSceneLayer()->addChild(scene, 100);
    auto* banner = EffectManage::createAutoFightEffect();
    ASSERT_NE(banner, nullptr);
    ResultWin::openJJCResult({}, 1, 85, 120, [] {});
    for (int i = 0; i < 600 && !(ResultWin::find() && ResultWin::find()->leavable()); ++i) window.runFrames(1);
    ASSERT_NE(ResultWin::find(), nullptr);
    const RgbaImage shot = window.shoot("arena_result_backdrop", 2);
    // 200 under black at 150/255 leaves 200 * 105 / 255 = 82.
    for (const auto& [x, y] : {std::pair{20, 20}, std::pair{1110, 620}, std::pair{20, 600}}) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(shot.channel(x, y, c), 82, 3) << "at " << x << "," << y << " channel " << c;
        }
    }
    // Where the banner's place differs from a shot without it, the banner
    // shows only through the backdrop (darkened to at most 105 of 255), never
    // over the screen in its own colours.
    const Vec2 place = banner->convertToWorldSpace(Vec2(0.0f, 0.0f));
    const int bx = static_cast<int>(place.x);
    const int by = shot.height - 1 - static_cast<int>(place.y);
    EffectManage::removeAutoFightEffect();
    const RgbaImage bare = window.shoot("arena_result_backdrop_bare", 2);
    int changed = 0;
    for (int dy = -20; dy <= 20; ++dy) {
        for (int dx = -130; dx <= 130; ++dx) {
            if (shot.at(bx + dx, by + dy) == bare.at(bx + dx, by + dy)) continue;
            for (int c = 0; c < 3; ++c) {
                if (shot.channel(bx + dx, by + dy, c) > 108) {
                    ++changed;
                    break;
                }
            }
        }
    }
    // (A pixel or two where a glyph's edge meets the scroll's rim may blend
    // above that; over the screen the banner would light thousands.)
    EXPECT_LE(changed, 4) << "the banner shows over the result screen at " << bx << "," << by;
}

TEST_F(ArenaShots, TheArenaWindowShowsItsOpponentsRankAndCounters) {
    auto& m = JingjichangModel::instance();
    m.setRank(21);
    m.setTiaozhanCishu(7);
    m.set_recovetime(-1);
    m.setJingjichangData({entry(1, "云中鹤", 30), entry(2, "柳如烟", 25), entry(3, "萧长风", 28)});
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
    // Each figure stands over the middle of its shadow.
    for (int i = 1; i <= 3; ++i) {
        auto shadow = seekWidgetByName(win->seekWidgetByName(fmt::format("slot_{}", i)).get(), "shadow");
        ASSERT_NE(shadow, nullptr);
        NodePtr figure;
        for (const auto& child : shadow->getChildren()) {
            if (child) figure = child;
        }
        ASSERT_NE(figure, nullptr) << "slot " << i;
        const Size s = shadow->getContentSize();
        EXPECT_FLOAT_EQ(figure->getPositionX(), s.width / 2) << "slot " << i;
        EXPECT_GT(figure->getPositionY(), s.height / 2) << "slot " << i << ": the feet on the shadow, the body above";
    }
    const RgbaImage shot = window.shoot("arena_window", 2);
    expectText(shot, myRank, "第21名");
    expectText(shot, counts, "7/10");
    expectText(shot, reward, "600");
    expectText(shot, featured, "柳如烟");
    expectText(shot, win->seekWidgetByName("closeBtn"), "X");
}

TEST_F(ArenaShots, TheDuelHudShowsTheOpponentAndTheFightTime) {
    auto& o = pkModel::instance().opponent;
    o.name = "叶知秋";
    o.level = 48;
    o.fightValue = 6200;
    o.maxHp = 8000;
    o.curHp = 6000;
    o.iconId = 1;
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
    expectText(shot, name, "叶知秋");
    expectText(shot, time, "01:00");
    expectDrawn(shot, win->seekWidgetByName("rightHp"), "the opponent's bar");
}

}  // namespace
