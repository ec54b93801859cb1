// The arena: its replies and requests on system 39, the arena window's slots
// and rules, the fight's road through the result screen, the result nodes
// and the contest tables.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/ReadableColour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/crossServerJJC/config/CrossContestConfig.h"
#include "gamecore/systems/jingjichang/config/ArenaConfig.h"
#include "gamecore/systems/jingjichang/view/JingjichangResult.h"
#include "gamecore/systems/jingjichang/view/JingjichangWin.h"
#include "gamecore/systems/result/view/ResultNodes.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "tests/arena/ArenaFixture.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/Tap.h"

namespace {

using namespace arenatest;

// Adds one step to the shared fixture: opening the window the way the game does, on a packet from
// the server. The tests below first feed the model with counters() and arenaData(), then open the
// window, so it is built from data already in place.
class Arena : public ArenaTest {
protected:
    // The server's (39, 23) with an empty body opens the window, and settle() lets the packet
    // arrive before the lookup. The result can be null, so callers assert on it before they use
    // it.
    std::shared_ptr<JingjichangWin> openWindow() {
        capture->peer.send(39, 23, Body().bytes());
        settle();
        return JingjichangWin::find();
    }
};

// Ranks sit on the edges of the reward brackets: 4 and 10 share 700, 11 drops to 600. Rank 0 and
// rank 2501 lie outside the table and earn 0 instead of failing.
TEST(ArenaTables, DailyRewardsByRankAndTheContestPlaces) {
    ArenaConfig::reload();
    struct Case {
        int rank;
        std::int64_t reward;
    };
    for (const auto& c : std::vector<Case>{{1, 1000}, {4, 700}, {10, 700}, {11, 600}, {0, 0}, {2501, 0}}) {
        EXPECT_EQ(ArenaConfig::dailyReward(c.rank), c.reward) << "rank " << c.rank;
    }
    const auto& conf = ArenaConfig::get();
    EXPECT_EQ(conf.fbId, 18);
    EXPECT_EQ(conf.sceneId, 1003);
    EXPECT_EQ(conf.startTime, 3) << "the values in effect are ArenaConf's, not FightConf's";
    ASSERT_EQ(conf.winBindCoin.size(), 1u);
    EXPECT_EQ(conf.winBindCoin[0].count, 50);
    EXPECT_EQ(conf.loseBindCoin[0].count, 30);

    CrossContestConfig::reload();
    const auto& place10 = CrossContestConfig::bossPlaceAwards(false, 10);
    ASSERT_EQ(place10.size(), 1u);
    EXPECT_EQ(place10[0].id, 8618);
    // Place 51 is past the last rewarded place and gives an empty list, so a caller has to check
    // before taking the first element.
    EXPECT_TRUE(CrossContestConfig::bossPlaceAwards(false, 51).empty());
    // 300 and 301 are two sides of one tier boundary: 300 still belongs to the lower tier. A
    // comparison off by one would move one of them.
    EXPECT_EQ(CrossContestConfig::tierOf(300)->desc, "青铜五阶");
    EXPECT_EQ(CrossContestConfig::tierOf(301)->desc, "白银一阶");
    EXPECT_EQ(CrossContestConfig::crossArena().pkAwardsNum, 100);
}

// The two lists are sorted apart, each from the highest rank number down, and then joined: 30, 25,
// 28 becomes 30, 28, 25, and 1, 2 follows as 2, 1. The checks after it need no window, as these
// functions are static.
TEST(ArenaOrder, OpponentsByRankThenTheTopTenFromTheTenth) {
    auto e = [](int rank) {
        ArenaPlayerEntry p;
        p.rank = rank;
        return p;
    };
    const auto list = JingjichangWin::resort({e(30), e(25), e(28)}, {e(1), e(2)});
    std::vector<int> ranks;
    for (const auto& p : list) ranks.push_back(p.rank);
    EXPECT_EQ(ranks, (std::vector<int>{30, 28, 25, 2, 1}));
    // The limit on the top ten needs both numbers: 21 against 10 is refused, while 21 against 11
    // and 20 against 10 pass. Own rank 0, which rankText words as not on the list, passes even
    // against rank 1.
    EXPECT_FALSE(JingjichangWin::mayChallenge(21, 10));
    EXPECT_TRUE(JingjichangWin::mayChallenge(21, 11));
    EXPECT_TRUE(JingjichangWin::mayChallenge(20, 10));
    EXPECT_TRUE(JingjichangWin::mayChallenge(0, 1));
    EXPECT_EQ(JingjichangWin::rankText(0), "未上榜");
    EXPECT_EQ(JingjichangWin::rankText(7), "第7名");
}

TEST_F(Arena, TheWindowShowsTheSlotsInItsOrderAndChallengesThroughTheGuard) {
    counters(5, 10, 0, -1);
    arenaData(21, {30, 25, 28});
    auto win = openWindow();
    ASSERT_NE(win, nullptr);
    // The entries came as 30, 25, 28 and the slots keep that order; resort() would have given 30,
    // 28, 25.
    EXPECT_EQ(win->slotEntry(0)->rank, 30);
    EXPECT_EQ(win->slotEntry(1)->rank, 25) << "the featured slot";
    EXPECT_EQ(win->slotEntry(2)->rank, 28);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("myRankText")->getString(), "第21名");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("cishuText")->getString(), "5/10");
    // A recovery of -1 reads as a full count in place of a clock. The reward of 600 below follows
    // from rank 21.
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("recoverText")->getString(), "次数已满");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("rewardTime")->getString(), "22:00:00");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("dailyReward")->getString(), "600");
    EXPECT_FALSE(win->seekWidgetByName("buyBtn")->isVisible());

    capture->clearSent();
    // Widget names count from 1 and slotEntry() from 0, so slot_1 holds the entry of rank 30.
    auto slot = win->seekWidgetByName("slot_1");
    testsupport::tap(*engine::seekWidgetByName<engine::Button>(slot.get(), "challengeBtn"));
    step(1);
    const auto sent = capture->sentOf(39, 2);
    ASSERT_EQ(sent.size(), 1u);
    // arenaData() numbers its opponents 7000 plus the rank, which makes 7030 here. The rank goes
    // out counted from zero, 30 as 29.
    EXPECT_EQ(sent[0].body, Body().i32(7030).i32(29).bytes()) << "the id and the rank minus one";
    EXPECT_EQ(JingjichangWin::find(), nullptr) << "the challenge hides the window";
}

// Two separate guards are tried, each with the other one open: first the rank rule while 3
// challenges are left, then the empty count on an opponent whose rank is allowed.
TEST_F(Arena, TheTopTenAreClosedBelowTwentyAndAnEmptyCountStopsTheSlots) {
    counters(3, 10, 0, -1);
    topTen({10, 9});
    arenaData(21, {25});
    auto win = openWindow();
    ASSERT_NE(win, nullptr);
    // One opponent leaves slots free, and the top ten follow it: 25, 10, 9. Slot 1 therefore holds
    // rank 10, which own rank 21 may not challenge.
    ASSERT_EQ(win->slotEntry(1)->rank, 10) << "the appended top ten fill the slots";
    capture->clearSent();
    win->challengeSlot(1);
    EXPECT_EQ(Toast::shown().back(), "你不能挑战前十的对手");
    EXPECT_TRUE(capture->sentOf(39, 2).empty());

    counters(0, 10, 1, 3600);
    EXPECT_TRUE(win->seekWidgetByName("buyBtn")->isVisible());
    // Slot 0 is rank 25, open to rank 21, so only the count of 0 can refuse it.
    win->challengeSlot(0);
    EXPECT_EQ(Toast::shown().back(), "你的挑战次数已用完");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("recoverText")->getString(), "01:00:00");
}

TEST_F(Arena, ABoughtChallengeIsAskedInWordsThatReadOnTheDialog) {
    counters(0, 10, 1, 3600);
    arenaData(21, {30, 25, 28});
    auto win = openWindow();
    ASSERT_NE(win, nullptr);
    // More than the price of 10 that counters() set, so the purse can pay for the purchase.
    EntityManager::instance().get_player_avatar()->purse().setNoBindYuanBao(888);
    // The login screens this fixture went through stay open under the game; a player has left them.
    for (const char* login : {"loginWin", "enterWin"}) UIManager::instance().hide_window(login);
    auto buy = win->seekWidgetByName("buyBtn");
    ASSERT_TRUE(buy->isVisible()) << "no challenge left today";
    // This tap goes to a point on the screen, not to the button itself, so a window lying above
    // would take it. An empty result means nothing was hit.
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*buy)).empty());
    auto tips = std::dynamic_pointer_cast<SkillResetTips>(UIManager::instance().find_window(SkillResetTips::kWindowName));
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->textBlock(), nullptr);
    auto body = std::dynamic_pointer_cast<engine::Layout>(tips->seekWidgetByName("Image_bg2"));
    ASSERT_NE(body, nullptr);
    std::string words;
    for (const auto& element : tips->textBlock()->getElements()) {
        auto run = std::dynamic_pointer_cast<engine::RichElementText>(element);
        if (!run) continue;
        words += run->getText();
        // Runs of only spaces or line breaks have no visible ink. They still count towards the
        // collected words but are left out of the contrast check.
        if (run->getText().find_first_not_of("\n ") == std::string::npos) continue;
        EXPECT_GE(readable::contrast(run->getColor(), body->getBackGroundColor()), 4.5)
            << "\"" << run->getText() << "\" on the dialog's body";
    }
    EXPECT_EQ(words, "当天挑战次数不足，是否使用10元宝购买");

    capture->clearSent();
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*tips->seekWidgetByName("Button_confirm"))).empty());
    // The purchase goes out on (39, 4), the same pair the counts come back on. The counters() call
    // below plays that reply: one challenge left, two bought.
    EXPECT_EQ(capture->sentOf(39, 4).size(), 1u);
    EXPECT_EQ(UIManager::instance().find_window(SkillResetTips::kWindowName), nullptr);
    counters(1, 10, 2, 3600);
    EXPECT_FALSE(win->seekWidgetByName("buyBtn")->isVisible());
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("cishuText")->getString(), "1/10");
}

// The presses fall at 0 s, 1.5 s and 4.5 s. The second is swallowed and the third goes out, so the
// cooldown ends between the last two, and its label is visible only while it runs.
TEST_F(Arena, TwoRefreshesWithinTheCooldownSendOne) {
    arenaData(100, {120, 110, 105});
    auto win = openWindow();
    ASSERT_NE(win, nullptr);
    capture->clearSent();
    win->pressRefresh();
    EXPECT_TRUE(win->seekWidgetByName("timeText")->isVisible());
    seconds(1.5);
    win->pressRefresh();
    EXPECT_EQ(capture->sentOf(39, 21).size(), 1u);
    seconds(3.0);
    EXPECT_FALSE(win->seekWidgetByName("timeText")->isVisible());
    win->pressRefresh();
    EXPECT_EQ(capture->sentOf(39, 21).size(), 2u);
}

// A recovery of 0 makes the model ask (39, 3) by itself, yet the other counts of the same reply
// are stored all the same.
TEST_F(Arena, ACountsReplyWithoutRecoveryAsksForTheCountFirst) {
    capture->clearSent();
    counters(2, 20, 1, 0);
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{39, 3}}));
    EXPECT_EQ(JingjichangModel::instance().getTiaozhanCishu(), 2);
    EXPECT_EQ(JingjichangModel::instance().get_recovetime(), 0);
}

TEST_F(Arena, TheRecoveryCountAsksOnceWhenAPositiveCountRunsOut) {
    auto label = engine::Text::create();
    auto& m = JingjichangModel::instance();
    capture->clearSent();
    // Starting at 0 must not count as running out: otherwise the (39, 3) sent at the end of a
    // count could bring another 0 and start an endless exchange.
    m.updateTimeValue(label, 0);
    seconds(2.0);
    EXPECT_FALSE(m.recoveryCounting()) << "a count from 0 ends at the first tick";
    EXPECT_TRUE(capture->sentOf(39, 3).empty());
    m.updateTimeValue(label, 2);
    EXPECT_EQ(label->getString(), "00:00:02");
    // seconds() rounds 2.05 to 21 frames of a tenth, 2.1 s, so the count of 2 has surely passed
    // its end. The two further seconds below show that the request isn't repeated.
    seconds(2.05);
    EXPECT_FALSE(m.recoveryCounting());
    EXPECT_EQ(capture->sentOf(39, 3).size(), 1u);
    seconds(2.0);
    EXPECT_EQ(capture->sentOf(39, 3).size(), 1u);
}

TEST_F(Arena, TheResultShowsItsRewardsAndLeavingAsksForTheArenaHalfASecondLater) {
    // Dungeon 18 and scene 1003 are the arena's own, as ArenaConfig gives them, so the result
    // arrives where a real fight would end.
    enter(18, 1003);
    capture->peer.send(39, 10, Body().i32(3).i32(40).i32(50).bytes());
    settle();
    seconds(1.1);
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->slots().size(), 1u);
    // Result 3 pays the 50 of the winner's table and result 2 the 30 of the loser's.
    EXPECT_EQ(JingjichangModel::rewardsFor(3)[0].count, 50);
    EXPECT_EQ(JingjichangModel::rewardsFor(2)[0].count, 30);
    seconds(2.0);
    ASSERT_TRUE(win->leavable());
    capture->clearSent();
    win->leave();
    step(1);
    // Only the exit request goes out at once. The arena's data is asked for after the delay, so
    // the order of the two pairs is part of the check.
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{26, 33}}));
    seconds(0.6);
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{26, 33}, {39, 1}}));
    // Back in the field the HUD gets its panels back and the duel HUD goes.
    enter(0, kVillage);
    EXPECT_FALSE(open("pkWin"));
}

TEST_F(Arena, TheArenaResultNodeEndsTheDuelWhenItsHostGoes) {
    // A lost duel with 40 as both ranks: nothing moved, so the caption says the rank is unchanged
    // and the rank itself stays hidden.
    jingjichangResultMode::instance().createPkNode(0, 40, 40);
    seconds(1.1);
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    auto node = std::dynamic_pointer_cast<pkResultWin>(win->contentNode());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->caption(), "挑战失败，排名不变");
    EXPECT_FALSE(node->rankShown());
    ASSERT_EQ(node->slots().size(), 1u);
    capture->clearSent();
    // Nobody taps the node here; hiding the window that hosts it is enough to send the closing
    // requests, in this order and with (39, 1) twice.
    UIManager::instance().hide_window(ResultWin::kWindowName);
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{39, 22}, {39, 1}, {39, 1}}));
}

TEST_F(Arena, TheArenaResultWindowClosesOnlyOnceItsBannerOpened) {
    auto win = Jingjichangresult::build();
    ASSERT_NE(win, nullptr);
    win->init(1, 85, 120);
    capture->clearSent();
    // The tap comes straight after init(), with no frame played, so the banner can't have opened
    // yet. The window must survive it, and the exact list at the end shows that this tap sent
    // nothing.
    win->tapClose();
    EXPECT_NE(Jingjichangresult::find(), nullptr) << "a tap before the banner opened does nothing";
    seconds(3.0);
    ASSERT_TRUE(win->opened());
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("caption")->getString(), "挑战胜利，排名上升为");
    win->tapClose();
    EXPECT_EQ(Jingjichangresult::find(), nullptr);
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{39, 22}, {39, 1}, {39, 1}}));
}

// The outcome's words stand on the banner: laid out before its show, with
// the banner still narrow, none of them shows; once the banner has opened,
// every word shown lies inside it, for the arena's and the cross-server
// duel's outcomes alike.
TEST_F(Arena, TheArenaResultsWordsLieInsideTheirBanner) {
    // Returns how many texts are showing and which of them leave the banner. The banner's box is
    // measured anew on each call because its width changes as it opens.
    const auto wordsOutside = [](Jingjichangresult& win) {
        const engine::Rect banner = testsupport::screenBox(*win.seekWidgetByName<engine::Widget>("bannerBg"));
        std::vector<std::string> out;
        int shown = 0;
        // A std::function, since the lambda calls itself by name.
        const std::function<void(engine::Node&, bool)> walk = [&](engine::Node& node, bool visible) {
            for (const auto& child : node.getChildren()) {
                // Visibility is handed down the tree: a text whose own flag is on doesn't count
                // when a parent is hidden.
                const bool on = visible && child->isVisible();
                if (auto* text = dynamic_cast<engine::Text*>(child.get()); text && on && !text->getString().empty()) {
                    ++shown;
                    if (!testsupport::inside(testsupport::screenBox(*text), banner)) out.push_back(text->getString());
                }
                walk(*child, on);
            }
        };
        walk(*win.view, win.view->isVisible());
        return std::make_pair(shown, out);
    };
    // Shown without init(), the window has only its layout. Just the list of strays is checked, as
    // no word showing at all is the expected state here.
    UIManager::instance().showWindow(Jingjichangresult::kWindowName);
    auto laidOut = Jingjichangresult::find();
    ASSERT_NE(laidOut, nullptr);
    EXPECT_EQ(wordsOutside(*laidOut).second, std::vector<std::string>{}) << "as laid out";
    UIManager::instance().hide_window(Jingjichangresult::kWindowName);
    settle();

    for (const bool cross : {false, true}) {
        SCOPED_TRACE(cross ? "cross-server duel" : "arena");
        auto win = Jingjichangresult::build();
        ASSERT_NE(win, nullptr);
        if (cross) {
            win->initCCJView(1, 320, 45, "问天", false);
        } else {
            win->init(1, 85, 120);
        }
        seconds(3.0);
        ASSERT_TRUE(win->opened());
        const auto [shown, outside] = wordsOutside(*win);
        // Without a minimum, a banner with no words on it would pass the check below.
        EXPECT_GE(shown, cross ? 7 : 2) << "the outcome's words show";
        EXPECT_EQ(outside, std::vector<std::string>{}) << "words outside the banner";
        UIManager::instance().hide_window(Jingjichangresult::kWindowName);
        settle();
    }
}

TEST_F(Arena, AnOpponentCountBeyondThePacketIsAnErrorThatKeepsTheLastData) {
    arenaData(30, {31, 32});
    // The body claims two billion entries and carries none. The rank of 5 before the count can be
    // read, but it must not be kept either: rank 30 and both old opponents stay, so a reply is
    // taken whole or not at all.
    capture->peer.send(39, 1, Body().i32(5).i32(2000000000).bytes());
    settle();
    EXPECT_EQ(JingjichangModel::instance().getRank(), 30);
    EXPECT_EQ(JingjichangModel::instance().getJingjichangData().size(), 2u);
}

}  // namespace
