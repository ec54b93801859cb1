// The experience dungeon: its table, the mode a level plays, the counts of
// (20, 10) and (20, 15), the in-dungeon flag of (20, 12) and (20, 13) with the
// result screen and the reopening in the field, the paid extra-experience
// claim and the refresh token.
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/fuben/config/ExpFubenConfig.h"
#include "gamecore/systems/fuben/view/FubenResultWin.h"
#include "gamecore/systems/fuben/view/FubenWin.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "outside/VipcardModel.h"
#include "tests/arena/ArenaFixture.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/StandInWindows.h"
#include "tests/support/Tap.h"

namespace {

using namespace arenatest;

// Runs the experience dungeon from its table to its windows. The server's side is played by
// capture->peer: fixture helpers send (20, 10), (20, 12) and (20, 13), and the tests read what the
// client sends back, shows as notices or opens as windows. FubenModel holds the counts, the base
// experience and the in-dungeon flag between messages. It is a singleton, like the card model, the
// bag and the window manager, so state would carry over from test to test if the fixtures did not
// reset it. Wave, level and price lookups count from 1, and an index outside the row gives
// nullopt.
TEST(ExpDungeonTable, ReadsTheOneRow) {
    ExpFubenConfig::reload();
    EXPECT_EQ(ExpFubenConfig::getTotalWave(), 15);
    EXPECT_EQ(ExpFubenConfig::getMonsterWaveByIndex(1), 10);
    EXPECT_EQ(ExpFubenConfig::getMonsterWaveByIndex(5), 1) << "every fifth wave is a single boss";
    EXPECT_EQ(ExpFubenConfig::getMonsterWaveByIndex(15), 1);
    EXPECT_EQ(ExpFubenConfig::getMonsterWaveByIndex(16), std::nullopt);
    EXPECT_EQ(ExpFubenConfig::getMonsterWaveByIndex(0), std::nullopt);
    EXPECT_EQ(ExpFubenConfig::getPlayTimesPerDay(), 2);
    EXPECT_EQ(ExpFubenConfig::getMinLevels(1), 50);
    EXPECT_EQ(ExpFubenConfig::getMinLevels(9), 250);
    EXPECT_EQ(ExpFubenConfig::getMinLevels(10), std::nullopt);
    EXPECT_EQ(ExpFubenConfig::getExtraExpYuanbao(1), (std::pair{66, 288}));
    EXPECT_EQ(ExpFubenConfig::getExtraExpYuanbao(9), (std::pair{66, 288}));
    EXPECT_EQ(ExpFubenConfig::getExtraExpYuanbao(10), std::nullopt);
    EXPECT_EQ(ExpFubenConfig::getExtraExpYuanbao(0), std::nullopt);
    EXPECT_TRUE(ExpFubenConfig::getAwardByMode(3).empty());
    EXPECT_EQ(ExpFubenConfig::getFbTime(), 900);
    EXPECT_EQ(ExpFubenConfig::getBuyTimesConsume(), 50);
    EXPECT_EQ(ExpFubenConfig::getBuyTimesPerDay(), 0);
}

// The answer is the highest mode whose level is reached, held between 1 and 8. Level 49 is below
// the first threshold, 50, yet gives mode 1 with 50 as the next level; level 50 gives mode 1 and
// 70. Level 260 stays at 8 although the table's ninth level is 250, and mode 8 has no next level.
TEST(ExpDungeonTable, TheModeIsTheLastLevelReachedAmongTheFirstEight) {
    struct Case {
        int level;
        int mode;
        std::optional<int> next;
    };
    for (const Case& c : {Case{1, 1, 50}, Case{49, 1, 50}, Case{50, 1, 70}, Case{75, 2, 90}, Case{219, 7, 220},
                          Case{220, 8, std::nullopt}, Case{260, 8, std::nullopt}}) {
        EXPECT_EQ(FubenModel::modeForLevel(c.level), c.mode) << "level " << c.level;
        EXPECT_EQ(FubenModel::nextModeLevel(c.level), c.next) << "level " << c.level;
    }
}

class ExpDungeon : public ArenaTest {
protected:
    // The card state and the in-dungeon flag live in singletons, so they are set before a test and
    // again after it. A flag left up by an unfinished run would open the dungeon window at a later
    // test's arrival in the field.
    void SetUp() override {
        ArenaTest::SetUp();
        VipcardModel::instance().setCardState(FubenModel::kDiamondCard, 0);
        FubenModel::instance().setIsExpFuben(false);
    }
    void TearDown() override {
        VipcardModel::instance().setCardState(FubenModel::kDiamondCard, 0);
        FubenModel::instance().setIsExpFuben(false);
        CenterNotice::clearAll();
        ArenaTest::TearDown();
    }
    void data(int left, std::uint32_t base) {
        capture->peer.send(20, 10, Body().u8(static_cast<std::uint8_t>(left)).u32(base).bytes());
        settle();
    }
    void progress() {
        capture->peer.send(20, 12, Body().u8(1).i16(3).i32(500).i16(3).i32(800).bytes());
        settle();
    }
    // Only the reason and the experience vary. The 4 comes back as the summary's wave, and the 120
    // is taken from the dungeon's 900 s to give the pass time.
    void result(int reason, int exp) {
        capture->peer.send(20, 13, Body().u8(static_cast<std::uint8_t>(reason)).i32(exp).i32(9999).u8(4).i32(120).u8(0).bytes());
        settle();
    }
    // Gives the last of the open popups, or null when none is left, which is how the tests see
    // that a dialog closed.
    static std::shared_ptr<Popup> box() {
        const auto boxes = Popup::openPopups();
        return boxes.empty() ? nullptr : boxes.back();
    }
    static std::vector<std::string> notices() {
        std::vector<std::string> out;
        for (const auto& n : CenterNotice::items()) {
            if (auto text = std::dynamic_pointer_cast<engine::Text>(n->label())) out.push_back(text->getString());
        }
        return out;
    }
    // The notices are cleared after the purse changes, so any notice raised by the change itself
    // stays out of later comparisons.
    static void ingots(std::int64_t n) {
        EntityManager::instance().get_player_avatar()->purse().setNoBindYuanBao(n);
        CenterNotice::clearAll();
    }
};

TEST_F(ExpDungeon, TheCountsArriveAndALeftCountKeepsTheBase) {
    auto& m = FubenModel::instance();
    data(1, 5000);
    EXPECT_EQ(m.getLeftCount(), 1);
    // getLeftBuyCount() returns the base experience, the u32 of (20, 10), not a number of entries.
    EXPECT_EQ(m.getLeftBuyCount(), 5000);
    // (20, 15) brings no base experience, so the 5000 from the earlier message must stand.
    capture->peer.send(20, 15, Body().u8(2).u8(0).bytes());
    settle();
    EXPECT_EQ(m.getLeftCount(), 2);
    EXPECT_EQ(m.getLeftBuyCount(), 5000);
}

TEST_F(ExpDungeon, TheEntrySendsTheModeFromZero) {
    capture->clearSent();
    FubenModel::instance().requestEnterFuben(2);
    EXPECT_EQ(capture->bytesOf(20, 11), std::vector<int>{2});
}

TEST_F(ExpDungeon, ALeftRunFailsKeepsItsExperienceAndDoesNotReopen) {
    enter(FubenModel::kExpFuben, kVillage);
    progress();
    EXPECT_TRUE(FubenModel::instance().getIsExpFuben());
    capture->clearSent();
    // Reason 3 is a run that was left. The flag falls at once, which is what keeps the later
    // arrival in the field from reopening the window.
    result(3, 4321);
    EXPECT_FALSE(FubenModel::instance().getIsExpFuben());
    EXPECT_EQ(capture->sentOf(20, 10).size(), 1u) << "the counts are asked again";
    EXPECT_EQ(capture->bytesOf(172, 125), std::vector<int>{1});
    // The result screen comes about a second after the message, so it is looked for only after 1.1
    // s.
    seconds(1.1);
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->seekWidgetByName<engine::ImageView>("titleImg")->getRenderFile(), ResultWin::kFailTitle);
    ASSERT_EQ(win->slots().size(), 1u);
    const auto& award = win->slots()[0]->getAwardData();
    ASSERT_TRUE(award.has_value());
    EXPECT_EQ(award->type, 2);
    // The experience earned is shown even on a failed run, as a single award of type 2 with the
    // amount as its count.
    EXPECT_EQ(award->count, 4321);
    UIManager::instance().hide_window(ResultWin::kWindowName);
    enter(0, kVillage);
    EXPECT_FALSE(open(FubenModel::kWindowName));
}

TEST_F(ExpDungeon, AClearedRunReopensTheWindowAtTheNextFieldArrival) {
    enter(FubenModel::kExpFuben, kVillage);
    progress();
    result(2, 800);
    // Reason 2, a cleared run, leaves the flag up. The next arrival in the field opens the window
    // and clears the flag, so one run gives one reopening.
    EXPECT_TRUE(FubenModel::instance().getIsExpFuben());
    seconds(1.1);
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_NE(win->seekWidgetByName<engine::ImageView>("titleImg")->getRenderFile(), ResultWin::kFailTitle);
    UIManager::instance().hide_window(ResultWin::kWindowName);
    enter(0, kVillage);
    EXPECT_TRUE(open(FubenModel::kWindowName));
    EXPECT_FALSE(FubenModel::instance().getIsExpFuben());
}

TEST_F(ExpDungeon, TheHalfClaimOffersTheWholePartAndSendsWithEnoughIngots) {
    ingots(1000);
    capture->clearSent();
    // The arguments are the multiple, the price, the claim's number, the base experience and a
    // last value; the third and the fifth become the two bytes of (20, 44).
    FubenModel::instance().getExpByYuanbao(0.5, 66, 1, 1235, 0);
    ASSERT_NE(box(), nullptr);
    EXPECT_NE(box()->content().find("是否花费66元宝领取0.5倍经验"), std::string::npos) << box()->content();
    // 1235 * 0.5 is 617.5, and the dialog shows the whole part.
    EXPECT_NE(box()->content().find("可领经验：{c=2c863f}617"), std::string::npos) << box()->content();
    EXPECT_EQ(box()->title(), std::optional<std::string>("提示"));
    EXPECT_EQ(box()->buttonCount(), 1);
    box()->clickOk();
    ASSERT_EQ(capture->sentOf(20, 44).size(), 1u);
    EXPECT_EQ(capture->sentOf(20, 44)[0].body, (std::vector<std::uint8_t>{1, 0}));
    EXPECT_EQ(box(), nullptr);
}

TEST_F(ExpDungeon, TheClaimDialogsCloseButtonClosesItAndSendsNothing) {
    ingots(1000);
    capture->clearSent();
    FubenModel::instance().getExpByYuanbao(0.5, 66, 1, 1235, 0);
    ASSERT_NE(box(), nullptr);
    // buttonCount() is 1 for this same dialog, so the close button is kept apart from the answer
    // buttons.
    EXPECT_TRUE(box()->hasCloseButton());
    const auto close = box()->closeWinBtn();
    ASSERT_TRUE(close) << "the dialog has its close button";
    EXPECT_TRUE(close->isVisible());
    engine::tapAt(engine::tapPoint(*close));
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(capture->sentOf(20, 44).empty());
}

TEST_F(ExpDungeon, TooFewIngotsSendNothing) {
    ingots(10);
    capture->clearSent();
    // The purse is checked at the confirm, not when the dialog opens: 10 is less than 66, yet the
    // dialog is there to click.
    FubenModel::instance().getExpByYuanbao(0.5, 66, 1, 1235, 1);
    box()->clickOk();
    EXPECT_TRUE(capture->sentOf(20, 44).empty());
    EXPECT_EQ(notices(), std::vector<std::string>{"元宝不足"});
}

TEST_F(ExpDungeon, TheDoubleClaimNeedsTheDiamondCard) {
    ingots(1000);
    capture->clearSent();
    // 2 * 1235 is 2470. With card state 0 the confirm leads to the card window instead of
    // claiming, although the 1000 ingots would cover the price of 288.
    FubenModel::instance().getExpByYuanbao(2, 288, 2, 1235, 1);
    ASSERT_NE(box(), nullptr);
    EXPECT_NE(box()->content().find("可领经验：{c=2c863f}2470"), std::string::npos);
    EXPECT_NE(box()->content().find("激活钻石仙尊卡才可领取2倍经验"), std::string::npos);
    EXPECT_EQ(box()->captions(), std::vector<std::string>{"前往激活"});
    box()->clickOk();
    EXPECT_TRUE(open(winnames::vipcardWin));
    EXPECT_TRUE(capture->sentOf(20, 44).empty());

    // States 1 and 3 both count as an active card. Clearing the capture in each round keeps the
    // expected number of claims at one.
    for (int state : {1, 3}) {
        VipcardModel::instance().setCardState(FubenModel::kDiamondCard, state);
        capture->clearSent();
        FubenModel::instance().getExpByYuanbao(2, 288, 2, 1235, 1);
        EXPECT_TRUE(box()->captions().empty()) << "state " << state;
        box()->clickOk();
        ASSERT_EQ(capture->sentOf(20, 44).size(), 1u) << "state " << state;
        EXPECT_EQ(capture->sentOf(20, 44)[0].body, (std::vector<std::uint8_t>{2, 1}));
    }
}

TEST_F(ExpDungeon, TheClaimReplyClearsTheBaseClosesTheClaimWindowAndAsksAgain) {
    data(1, 5000);
    testsupport::showStandIn(winnames::expGetWin);
    ASSERT_TRUE(open(winnames::expGetWin));
    capture->clearSent();
    // The reply has no body: its arrival alone sets the base to 0. It brings no counts either, so
    // the client has to ask for them with (20, 10).
    capture->peer.send(20, 44, {});
    settle();
    EXPECT_FALSE(open(winnames::expGetWin));
    EXPECT_EQ(FubenModel::instance().getLeftBuyCount(), 0);
    EXPECT_EQ(capture->sentOf(20, 10).size(), 1u);
}

// Puts a stack of three tokens in the bag, so that a use is possible and shows up as a message (8,
// 7).
class RefreshToken : public ExpDungeon {
protected:
    static constexpr int kToken = 61001;
    void SetUp() override {
        ExpDungeon::SetUp();
        auto stack = std::make_shared<UserItem>();
        stack->series = 880001;
        stack->itemId = kToken;
        stack->count = 3;
        ItemModel::instance().add_BagItem(stack);
    }
    // The bag is a singleton, so it is emptied before the base fixture is torn down; otherwise the
    // stack would still be there for later tests.
    void TearDown() override {
        ItemModel::instance().clear();
        ExpDungeon::TearDown();
    }
};

TEST_F(RefreshToken, WithNoEntryLeftItIsUsedAtOnceAndTheWindowOpensATenthLater) {
    data(0, 0);
    capture->clearSent();
    EXPECT_TRUE(FubenModel::instance().openRefreshWin(kToken));
    EXPECT_EQ(capture->sentOf(8, 7).size(), 1u);
    EXPECT_EQ(box(), nullptr) << "no question";
    EXPECT_FALSE(open(FubenModel::kWindowName));
    // The window follows the use by a tenth of a second: still closed before this step, open after
    // 0.2 s.
    seconds(0.2);
    EXPECT_TRUE(open(FubenModel::kWindowName));
}

TEST_F(RefreshToken, WithAnEntryLeftItAsksAndGoingToChallengeUsesNothing) {
    data(1, 0);
    capture->clearSent();
    FubenModel::instance().openRefreshWin(kToken);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->content(), FubenModel::kRefreshQuestion);
    EXPECT_EQ(box()->buttonCount(), 2);
    // Cancel is the way to the challenge here: it opens the window at once and spends no token, so
    // it is more than a dismissal.
    box()->clickCancel();
    EXPECT_TRUE(open(FubenModel::kWindowName));
    EXPECT_TRUE(capture->sentOf(8, 7).empty());
    UIManager::instance().hide_window(FubenModel::kWindowName);

    FubenModel::instance().openRefreshWin(kToken);
    box()->clickOk();
    EXPECT_EQ(capture->sentOf(8, 7).size(), 1u) << "refreshing now uses one";
    EXPECT_EQ(box(), nullptr);
    seconds(0.2);
    EXPECT_TRUE(open(FubenModel::kWindowName));
}

TEST_F(RefreshToken, WithoutATokenNothingIsSentButTheWindowStillOpens) {
    data(0, 0);
    capture->clearSent();
    // No item with this id was put in the bag, so the use is skipped, but the delayed opening does
    // not depend on it.
    FubenModel::instance().openRefreshWin(kToken + 1);
    EXPECT_TRUE(capture->sentOf(8, 7).empty());
    seconds(0.2);
    EXPECT_TRUE(open(FubenModel::kWindowName));
}

class ExpWindows : public ExpDungeon {
protected:
    void SetUp() override {
        ExpDungeon::SetUp();
        level(100);
    }
    void TearDown() override {
        UIManager::instance().hide_window(ExpGetWin::kWindowName);
        UIManager::instance().hide_window(FubenWin::kWindowName);
        ExpDungeon::TearDown();
    }
    static void level(int n) { EntityManager::instance().get_player_avatar()->setLevel(n); }
    // The capture is cleared first so that the one (20, 10) counted is this opening's. EXPECT is
    // used because gtest's ASSERT macros need a function that returns void.
    std::shared_ptr<FubenWin> openWin() {
        capture->clearSent();
        EXPECT_TRUE(FubenModel::instance().openByLevel());
        auto win = FubenWin::find();
        EXPECT_NE(win, nullptr);
        EXPECT_EQ(capture->sentOf(20, 10).size(), 1u) << "the window asks for the counts";
        return win;
    }
    template <class T = engine::Widget>
    static std::shared_ptr<T> w(const std::shared_ptr<GUIWindow>& win, const char* name) {
        return win->seekWidgetByName<T>(name);
    }
    static std::string text(const std::shared_ptr<GUIWindow>& win, const char* name) {
        return w<engine::Text>(win, name)->getString();
    }
    // settle() after the tap lets the messages it caused reach the capture before the caller
    // looks.
    void press(const std::shared_ptr<GUIWindow>& win, const char* name) {
        testsupport::tap(*w(win, name));
        settle();
    }
};

TEST_F(ExpWindows, TheModeItsLevelAndTheNextDifficultyFollowTheHerosLevel) {
    struct Case {
        int level;
        const char* mode;
        const char* condition;
        const char* next;  // nullptr: hidden
    };
    // At 49 the next level is mode 1's own 50, so the condition and the next line name the same
    // level. At 260 there is no next level and the line is hidden.
    for (const Case& c : {Case{49, "普通模式", "50级", "50级开启下一难度"}, Case{75, "困难模式", "70级", "90级开启下一难度"},
                          Case{260, "幽界模式", "220级", nullptr}}) {
        level(c.level);
        auto win = openWin();
        EXPECT_EQ(text(win, "modeName"), c.mode) << c.level;
        EXPECT_EQ(text(win, "conditionText"), c.condition) << c.level;
        if (c.next) {
            EXPECT_TRUE(w(win, "nextText")->isVisible()) << c.level;
            EXPECT_EQ(text(win, "nextText"), c.next) << c.level;
        } else {
            EXPECT_FALSE(w(win, "nextText")->isVisible()) << c.level;
        }
        EXPECT_FALSE(w(win, "getExpPanel")->isVisible()) << "the claim panel waits for the counts";
        UIManager::instance().hide_window(FubenWin::kWindowName);
    }
}

TEST_F(ExpWindows, TheEnterButtonsRules) {
    auto win = openWin();
    data(0, 0);
    EXPECT_EQ(text(win, "leftCount"), "0/2");
    press(win, "enterBtn");
    EXPECT_EQ(notices(), std::vector<std::string>{"次数已用完！"});
    CenterNotice::clearAll();

    // With 5000 waiting, the press opens the claim window although no entry is left, so the
    // waiting experience is tested before the count.
    data(0, 5000);
    EXPECT_TRUE(w(win, "getExpPanel")->isVisible());
    EXPECT_FALSE(w(win, "rewardSlot")->isVisible());
    EXPECT_EQ(text(win, "expBase"), "5000");
    press(win, "enterBtn");
    auto get = ExpGetWin::find();
    ASSERT_NE(get, nullptr) << "base experience waits: the claim window";
    EXPECT_EQ(text(get, "halfExp"), "2500");
    EXPECT_EQ(text(get, "doubleExp"), "10000");
    capture->clearSent();
    // The claim window does check the count: with 0 left it gives the notice, closes and sends no
    // entry.
    press(get, "enterBtn");
    EXPECT_EQ(notices(), std::vector<std::string>{"次数已用完！"});
    EXPECT_EQ(ExpGetWin::find(), nullptr);
    EXPECT_TRUE(capture->sentOf(20, 11).empty());
    CenterNotice::clearAll();

    // 49 is one short of mode 1's level of 50, so the level stops the entry although one is left.
    level(49);
    UIManager::instance().hide_window(FubenWin::kWindowName);
    win = openWin();
    data(1, 0);
    press(win, "enterBtn");
    EXPECT_EQ(notices(), std::vector<std::string>{"等级不够，无法进入！"});
    EXPECT_TRUE(capture->sentOf(20, 11).empty());

    level(75);
    UIManager::instance().hide_window(FubenWin::kWindowName);
    win = openWin();
    data(1, 0);
    press(win, "enterBtn");
    EXPECT_EQ(capture->bytesOf(20, 11), std::vector<int>{1}) << "mode 2 goes as 1";
    EXPECT_EQ(FubenWin::find(), nullptr);
    EXPECT_EQ(FubenModel::instance().getSelMode(), 2);
}

// The entry closes the player's windows and keeps the HUD, which carries the
// fight in the dungeon; the HUD keeps what it showed.
TEST_F(ExpWindows, TheEnterClosesThePlayersWindowsAndKeepsTheHud) {
    auto& ui = UIManager::instance();
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    // Set before the entry, so that the text read at the end shows whether the HUD kept its
    // contents.
    EntityManager::instance().get_player_avatar()->purse().setNoBindYuanBao(777);
    ASSERT_NE(ui.showWindow("ruleWin"), nullptr);
    auto win = openWin();
    data(1, 0);
    press(win, "enterBtn");
    EXPECT_EQ(capture->bytesOf(20, 11), std::vector<int>{2}) << "level 100 plays mode 3";
    EXPECT_FALSE(open("ruleWin")) << "the player's windows close";
    EXPECT_FALSE(open(FubenWin::kWindowName));
    // The same pointer is asked for, not just some main panel: one closed and built anew would not
    // pass.
    EXPECT_EQ(MainPanel::find(), hud) << "the HUD stays, the same one";
    EXPECT_NE(ui.findVisibleView(MainPanel::kWindowName), nullptr);
    EXPECT_EQ(hud->seekWidgetByName<engine::Text>("YuanbaoNum")->getString(), "777");
}

TEST_F(ExpWindows, TheClaimWindowEntersWithoutTheLevelTest) {
    level(75);
    auto win = openWin();
    data(1, 5001);
    press(win, "enterBtn");
    auto get = ExpGetWin::find();
    ASSERT_NE(get, nullptr);
    // The window shows half of 5001 unrounded, while the dialog before a claim cuts the amount to
    // its whole part.
    EXPECT_EQ(text(get, "halfExp"), "2500.5") << "the half as computed";
    // The byte sent is still 1, for the mode 2 chosen at level 75. Level 10 is below that mode's
    // 70, and a mode worked out afresh would be 1 and go as 0.
    level(10);
    capture->clearSent();
    press(get, "enterBtn");
    EXPECT_EQ(capture->bytesOf(20, 11), std::vector<int>{1});
}

TEST_F(ExpWindows, ALeftCountKeepsTheClaimPanelAndTheClaimReplyHidesIt) {
    ingots(1000);
    auto win = openWin();
    data(1, 1235);
    // Sets the entries left to 0 but not the base, so the claim panel stays and the half below is
    // still counted from 1235.
    capture->peer.send(20, 15, Body().u8(0).u8(0).bytes());
    settle();
    EXPECT_EQ(text(win, "leftCount"), "0/2");
    EXPECT_TRUE(w(win, "getExpPanel")->isVisible());

    press(win, "halfBtn");
    ASSERT_NE(box(), nullptr);
    EXPECT_NE(box()->content().find("可领经验：{c=2c863f}617"), std::string::npos);
    capture->clearSent();
    box()->clickOk();
    ASSERT_EQ(capture->sentOf(20, 44).size(), 1u);
    EXPECT_EQ(capture->sentOf(20, 44)[0].body, (std::vector<std::uint8_t>{1, 0}));

    press(win, "enterBtn");
    ASSERT_NE(ExpGetWin::find(), nullptr);
    capture->peer.send(20, 44, {});
    settle();
    EXPECT_EQ(ExpGetWin::find(), nullptr);
    // The test has sent no new (20, 10) at this point, so the panel must hide on the reply itself.
    EXPECT_FALSE(w(win, "getExpPanel")->isVisible()) << "before the fresh counts";
    EXPECT_TRUE(w(win, "rewardSlot")->isVisible());
}

}  // namespace

namespace {

using namespace arenatest;

class ExpRecord : public ExpDungeon {};

TEST_F(ExpRecord, TheSideRecordShowsTheLastProgressCountsDownAndSlidesOut) {
    enter(FubenModel::kExpFuben, kVillage);
    progress();  // wave 1, 3 kills in all, 500 experience, 3 in the wave, 800 s left
    auto win = UIManager::instance().showWindowAs<FubenDataRecord>(FubenDataRecord::kWindowName);
    ASSERT_NE(win, nullptr);
    const auto text = [&](const char* name) { return win->seekWidgetByName<engine::Text>(name)->getString(); };
    EXPECT_EQ(text("waveText"), "第1/15波");
    // Wave 1 has 10 monsters in the table; less the 3 killed in the wave, 7 remain.
    EXPECT_EQ(text("monsterText"), "7/10");
    EXPECT_EQ(text("killText"), "3");
    EXPECT_EQ(text("expText"), "500");
    // 800 s is 13 min 20 s. The record counts it down by itself from here, with no further
    // message.
    EXPECT_EQ(text("timeText"), "13:20");
    seconds(2.05);
    EXPECT_EQ(text("timeText"), "13:18");
    auto panel = win->seekWidgetByName("recordPanel");
    const float x = panel->getPositionX();
    win->slide();
    seconds(0.3);
    EXPECT_TRUE(win->slidOut());
    // One slide moves the panel left by kSlide and the next brings it back to the stored x, so a
    // pair of slides leaves no drift.
    EXPECT_FLOAT_EQ(panel->getPositionX(), x - FubenDataRecord::kSlide);
    win->slide();
    seconds(0.3);
    EXPECT_FLOAT_EQ(panel->getPositionX(), x);

    capture->clearSent();
    win->askExit();
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->content(), FubenDataRecord::kExitQuestion);
    box()->clickOk();
    EXPECT_EQ(capture->sentOf(26, 33).size(), 1u);
    EXPECT_FALSE(open(FubenDataRecord::kWindowName));
}

TEST_F(ExpRecord, TheSummaryNodeShowsTheRunsEnd) {
    struct Case {
        int reason;
        const char* passTime;
    };
    // The runs end 120 s after their start; the dungeon lasts 900 s.
    for (const Case& c : {Case{2, "13:00"}, Case{3, "未通关"}, Case{1, "超时"}}) {
        enter(FubenModel::kExpFuben, kVillage);
        result(c.reason, 700);
        auto host = engine::Widget::create();
        auto node = FubenModel::instance().openResult(*host);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->seekWidgetByName<engine::Text>("passTime")->getString(), c.passTime) << c.reason;
        EXPECT_EQ(node->seekWidgetByName<engine::Text>("expValue")->getString(), "700");
        EXPECT_EQ(node->seekWidgetByName<engine::Text>("waveValue")->getString(), "4");
        EXPECT_TRUE(node->finished()) << "the mode's award list is empty, so nothing is left to show";
        node->destroy();
        UIManager::instance().hide_window(ResultWin::kWindowName);
        // The result screen comes about a second after the message, so this wait lets that moment
        // pass before the next round enters.
        seconds(1.2);
    }
}

}  // namespace

namespace {

// The fight-value banner, which floats over everything while the hero's
// fight value counts to its new value, leaves the dungeon window's 进入副本
// in sight: shown over the open window it stands clear of the button, and
// when the window opens during the show the banner moves out of its way
// (where no height leaves the window's lines and buttons clear it lies under
// the window, which covers it).
TEST_F(ExpWindows, TheFightValueBannerLeavesTheEnterButtonInSight) {
    // Joins the panel's box with those of its visible children, which may reach beyond it. Without
    // a banner the result is an empty box, and the width check below turns that into a failure
    // instead of letting the overlap test pass with nothing to compare.
    const auto bannerBox = [] {
        auto panel = UIManager::instance().get_ui_root()->getChildByName(EffectManage::kFightValuePanelName);
        auto fight = panel ? engine::seekWidgetByName(panel.get(), "Panel_fight") : nullptr;
        if (!fight) return engine::Rect();
        engine::Rect box = testsupport::screenBox(*fight);
        for (const auto& part : fight->getChildren()) {
            if (part->isVisible()) box = box.unionWith(testsupport::screenBox(*part));
        }
        return box;
    };
    const auto enterBox = [](const std::shared_ptr<FubenWin>& win) {
        return testsupport::screenBox(*win->seekWidgetByName<engine::Widget>("enterBtn"));
    };
    for (const bool windowFirst : {true, false}) {
        SCOPED_TRACE(windowFirst ? "the window open first" : "the window opening during the show");
        std::shared_ptr<FubenWin> win;
        if (windowFirst) win = openWin();
        EffectManage::createFightValueEffect(5000, 18000);
        if (!windowFirst) {
            step(3, EffectManage::kCountInterval);
            win = openWin();
        }
        // The figures come in after a second.
        step(70, EffectManage::kCountInterval);
        ASSERT_GT(bannerBox().size.width, 0);
        // Not null here: the width check just above could not have passed without this panel.
        auto panel = UIManager::instance().get_ui_root()->getChildByName(EffectManage::kFightValuePanelName);
        const bool overTheWindow = panel->getLocalZOrder() > win->windowView->getLocalZOrder();
        // This fails only when both hold: the banner is in front of the window and its box covers
        // the button's. Behind the window an overlap is allowed.
        EXPECT_FALSE(overTheWindow && testsupport::covers(bannerBox(), enterBox(win))) << "the banner lies over 进入副本";
        step(80, EffectManage::kCountInterval);
        UIManager::instance().hide_window(FubenWin::kWindowName);
    }
}

}  // namespace
