// The advancement dungeons: the stage table and its difficulty rows, the
// counts of (172, 125) and (172, 126) with the totals over enabled features,
// the list window's items and buttons, the reset windows, the result (172,
// 128) with its six-second continue, and the refresh token.
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/fuben/view/FubenResultWin.h"
#include "gamecore/systems/jinjiefuben/config/StageFbConfig.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/jinjiefuben/view/JinjieFubenWin.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "native/system/SystemHelpers.h"
#include "tests/arena/ArenaFixture.h"
#include "tests/support/GuideWaiting.h"
#include "tests/support/Tap.h"

namespace {

using namespace arenatest;

// Checks the advancement dungeons from table to window by playing the server: helpers send replies
// of family 172, and the tests compare the model's state, the widgets and the messages sent back.
// Two numbers name a dungeon: the table index, 1 to 7, used in messages and model calls, and the
// fbid, used to enter a scene; index 1 has fbid 2. A run has to go scene, entry reply, result
// reply, then time for the screen. The models are shared singletons, so the fixtures clear them
// before and after a test.
constexpr int kMountFuben = 2;

TEST(StageTable, RowOneIsAsGivenAndSevenRowsFollowTheirIndex) {
    StageFbConfig::reload();
    ASSERT_EQ(StageFbConfig::getFbCount(), 7);
    const auto* row = StageFbConfig::getDataByFbIndex(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->fbName, "坐骑");
    EXPECT_EQ(row->fbid, 2);
    EXPECT_EQ(row->challengeCount, 2);
    EXPECT_EQ(row->maxBuyCnt, 1);
    EXPECT_EQ(row->buyCntMoneyType, 3);
    EXPECT_EQ(row->buyCntMoneyValue, 20);
    ASSERT_EQ(row->difficulty.size(), 1u);
    const auto& d = row->difficulty[0];
    EXPECT_EQ(d.fbid, 2);
    EXPECT_EQ(d.sceneid, 200);
    EXPECT_EQ(d.gameTime, 900);
    EXPECT_EQ(d.reserveTime, 900);
    EXPECT_EQ(d.delayTime, 10);
    const std::vector<std::pair<int, std::string>> goals{{10, "小混混"}, {1, "恶霸"},     {12, "长枪士兵"},
                                                          {1, "士兵统领"}, {16, "视钱如命"}, {1, "大将军"}};
    ASSERT_EQ(d.goals.size(), goals.size());
    for (std::size_t i = 0; i < goals.size(); ++i) {
        // The mids run on from 4100 in goal order, so the sixth goal has 4105.
        EXPECT_EQ(d.goals[i].mid, 4100 + static_cast<int>(i));
        EXPECT_EQ(d.goals[i].count, goals[i].first);
        EXPECT_EQ(d.goals[i].desc, goals[i].second);
    }
    EXPECT_EQ(d.passRewards, (std::vector<AwardRecord>{{2, 1, 200000, 1}, {0, 31000, 1, 1}, {10, 1, 50, 1}}));
    EXPECT_EQ(d.resetRewards, (std::vector<AwardRecord>{{2, 1, 3000000, 1}, {0, 31000, 2, 1}, {7, 1, 20, 1}}));
    EXPECT_TRUE(d.firstRewards.empty());
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(StageFbConfig::getDataByFbIndex(i)->fbIndex, i);
    // The fbids come in index order, not sorted: index 2 has fbid 7.
    EXPECT_EQ(StageFbConfig::getSceneFbId(), (std::vector<int>{2, 7, 8, 6, 9, 5, 10}));
    // Two challenges and three pass awards a row, as in row 1, come to 14 and 21 over seven rows.
    EXPECT_EQ(JinjieFubenModel::getTotalCount(), 14);
    EXPECT_EQ(JinjieFubenModel::getTotalAward().size(), 21u);
    EXPECT_EQ(JinjieFubenModel::getTotalAward().front(), (AwardRecord{2, 1, 200000, 1}));
}

TEST(StageTable, SortedByTheFirstOpenLevel) {
    StageFbConfig::reload();
    std::vector<int> order;
    for (const auto& row : StageFbConfig::sortFb()) order.push_back(row.fbIndex);
    // The opening levels are 20, 23, 26, 29, 32 and 35 for dungeons 1, 3, 5, 2, 4 and 6, which is
    // why index order and level order differ.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 5, 2, 4, 6, 7}));
}

TEST(StageTable, TheFittingRowWithTheHighestLevelApplies) {
    StageFbConfig::reload();
    // Dungeon 2 has rows from levels 29 and 60.
    struct Case {
        std::optional<int> level;
        std::size_t goals;
    };
    // No level, or one below the lowest row, falls back to the first row with its 3 goals. Level
    // 59 stays on the row from 29 and 60 already takes the next, so the bound is inclusive.
    for (const Case& c : {Case{std::nullopt, 3}, Case{10, 3}, Case{29, 3}, Case{59, 3}, Case{60, 2}, Case{300, 2}}) {
        EXPECT_EQ(StageFbConfig::getGoalByConds(2, c.level).size(), c.goals) << c.level.value_or(-1);
    }
    EXPECT_EQ(StageFbConfig::getAwardsByConds(2, 80)[0].count, 400000);
    EXPECT_EQ(StageFbConfig::getAwardsByConds(2, 40)[0].count, 170000);
    // Reset rewards are asked without a level, so a high hero gets the same ones as a low hero.
    EXPECT_EQ(StageFbConfig::getResetRewards(2)[0].id, 31001) << "the first row's";
}

TEST(StageTable, AnIndexWithoutARowGivesNothingAndIsLoggedOnce) {
    StageFbConfig::reload();
    native::ScopedLogCapture log;
    // Index 8 is looked up through three getters in two rounds; those six misses must leave one
    // log line.
    for (int index : {0, 8, 8, -1}) {
        EXPECT_TRUE(StageFbConfig::getGoalByConds(index, 50).empty());
        EXPECT_TRUE(StageFbConfig::getAwardsByConds(index, 50).empty());
        // An empty optional keeps a missing row apart from a price of 0.
        EXPECT_EQ(StageFbConfig::getBuyCntMoneyValue(index), std::nullopt);
    }
    const std::string& text = log.text();
    const auto first = text.find("no row for dungeon 8");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("no row for dungeon 8", first + 1), std::string::npos) << "logged once";
}

class StageDungeon : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        StageFbConfig::reload();
        JinjieFubenModel::instance().initJinjieFubenProtocol();
        // Drops what an earlier test left in the model. Replies are still handled after this, so
        // fini() does not undo the protocol setup of the step before.
        JinjieFubenModel::instance().fini();
        Instruction::instance().fini();
        // Level 30 opens dungeons 1, 3, 5 and 2 and keeps 4 (level 32) and 6 (level 35) closed;
        // expectations below build on that.
        level(30);
    }
    void TearDown() override {
        JinjieFubenModel::instance().fini();
        Instruction::instance().fini();
        CenterNotice::clearAll();
        // The bag is emptied here for StageRefresh, which fills it in its own SetUp() and has no
        // TearDown().
        ItemModel::instance().clear();
        ArenaTest::TearDown();
    }
    static void level(int lv) { EntityManager::instance().get_player_avatar()->setLevel(lv); }
    // Clears the notices as well, so a later notices() holds just what appeared after the purse
    // changed.
    static void ingots(std::int64_t n) {
        EntityManager::instance().get_player_avatar()->purse().setNoBindYuanBao(n);
        CenterNotice::clearAll();
    }
    // The body is five signed bytes, so a negative count can be sent as it is. The left count
    // includes the extra ones, and sweep is 0 for a dungeon that can be swept and 1 for one that
    // must be fought. Sub 126, the reply to a reset, has the same layout.
    void counts(int index, int left, int resets, int extra, int sweep, int sub = 125) {
        capture->peer.send(172, sub,
                           Body()
                               .i8(static_cast<std::int8_t>(index))
                               .i8(static_cast<std::int8_t>(left))
                               .i8(static_cast<std::int8_t>(resets))
                               .i8(static_cast<std::int8_t>(extra))
                               .i8(static_cast<std::int8_t>(sweep))
                               .bytes());
        settle();
    }
    void entered(int index) {
        capture->peer.send(172, 127, Body().i8(static_cast<std::int8_t>(index)).i16(900).bytes());
        settle();
    }
    // A passTime of 0 means the run failed; above 0 it is the seconds a pass took. The index is 16
    // bits wide here, against 8 in the entry and count replies.
    void result(int index, int passTime) {
        capture->peer.send(172, 128, Body().i16(static_cast<std::int16_t>(index)).i16(1).i32(41).i32(passTime).bytes());
        settle();
    }
    static std::vector<std::string> notices() {
        std::vector<std::string> out;
        for (const auto& n : CenterNotice::items()) {
            if (auto text = std::dynamic_pointer_cast<engine::Text>(n->label())) out.push_back(text->getString());
        }
        return out;
    }
    // Relies on the table index being the first byte of the body; at() throws on an empty one.
    // Indexes come in sending order and pile up until clearSent().
    std::vector<int> sentIndexes(int sub) {
        std::vector<int> out;
        for (const auto& f : capture->sentOf(172, sub)) out.push_back(static_cast<std::int8_t>(f.body.at(0)));
        return out;
    }
    // Needs the list window to be open. The search starts at one card, because the cards share the
    // same part names.
    static std::shared_ptr<engine::Widget> itemPart(int index, std::string_view name) {
        auto win = JinjieFubenWin::find();
        return engine::seekWidgetByName(win->itemOf(index).get(), name);
    }
    static std::string itemText(int index, std::string_view name) {
        return std::dynamic_pointer_cast<engine::Text>(itemPart(index, name))->getString();
    }
    static std::shared_ptr<engine::Button> enterBtn(int index) {
        return std::dynamic_pointer_cast<engine::Button>(itemPart(index, "enterBtn"));
    }
    // A pass or a failure of dungeon 1 played from its entry to the result screen's landing.
    void playRun(int passTime) {
        // The scene takes the fbid while the two replies take index 1. After the two seconds the
        // result screen is up and, on a pass, its continue count has just begun.
        enter(kMountFuben, kVillage);
        entered(1);
        result(1, passTime);
        seconds(2.0);
    }
};

TEST_F(StageDungeon, TotalsCountOnlyEnabledFeaturesAndNegativeCountsAreZero) {
    level(25);  // dungeons 1 (level 20) and 3 (23) are open
    counts(1, 2, 1, 0, 1);
    counts(3, 1, 0, 0, 1);
    counts(2, 2, 1, 0, 1);  // opens at 29
    counts(9, 5, 5, 0, 1);  // no such dungeon
    counts(0, 5, 5, 0, 1);
    // Dungeons 1 and 3 give 2 + 1 = 3 challenges and 1 + 0 = 1 reset. Dungeon 2 is too high for
    // level 25, and indexes 9 and 0 have no row.
    EXPECT_EQ(JinjieFubenModel::getLeftTotalCount(), 3);
    EXPECT_EQ(JinjieFubenModel::getLeftTotalBuyCount(), 1);
    EXPECT_EQ(JinjieFubenModel::instance().getTotalLeftCount().at(2), 2) << "stored all the same";
    // Arrives as a reset reply and overwrites the stored 1 with 0, not -4, so the total falls to 2
    // and not below.
    counts(3, -4, 0, 0, 1, 126);
    EXPECT_EQ(JinjieFubenModel::instance().getTotalLeftCount().at(3), 0);
    EXPECT_EQ(JinjieFubenModel::getLeftTotalCount(), 2);
}

TEST_F(StageDungeon, AllCountsAreAskedInLevelOrderForEnabledDungeons) {
    // Gives the model something to forget: the request empties the stored counts before new
    // replies come in.
    counts(4, 2, 1, 0, 1);
    capture->clearSent();
    JinjieFubenModel::instance().requestTotalJinjieData();
    EXPECT_EQ(sentIndexes(125), (std::vector<int>{1, 3, 5, 2}));
    EXPECT_TRUE(JinjieFubenModel::instance().getTotalLeftCount().empty());
}

TEST_F(StageDungeon, TheEntryReplySetsTheDungeonAndAsksItsCounts) {
    enter(kMountFuben, kVillage);
    capture->clearSent();
    // The scene is that of dungeon 1 but the reply says 3, and the model goes by the reply.
    entered(3);
    EXPECT_EQ(JinjieFubenModel::instance().getFbId(), 3);
    EXPECT_TRUE(JinjieFubenModel::instance().getIsJinjieFubenScene());
    EXPECT_EQ(sentIndexes(125), std::vector<int>{3});
}

TEST_F(StageDungeon, AFailedRunShowsNoCountAndDoesNotReopen) {
    counts(1, 1, 1, 0, 1);
    playRun(0);
    EXPECT_FALSE(JinjieFubenModel::instance().getIsJinjieFubenScene());
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->seekWidgetByName<engine::ImageView>("titleImg")->getRenderFile(), ResultWin::kFailTitle);
    EXPECT_FALSE(JinjieFubenModel::instance().continueRunning());
    capture->clearSent();
    // Longer than the six-second count, so a continue that had started by mistake would have sent
    // its entry request.
    seconds(7.0);
    EXPECT_TRUE(capture->sentOf(172, 127).empty());
    UIManager::instance().hide_window(ResultWin::kWindowName);
    // Scene 0 is the field. After a pass this arrival opens the list window; after a failure it
    // must not.
    enter(0, kVillage);
    EXPECT_FALSE(open(JinjieFubenModel::kWindowName));
}

TEST_F(StageDungeon, APassContinuesSixSecondsLaterIntoTheFirstDungeonToFightByLevel) {
    // Dungeon 3 (level 23) can be swept, 5 (26) and 2 (29) must be fought, 4 is not open.
    counts(3, 1, 1, 0, 0);
    counts(2, 1, 1, 0, 1);
    counts(5, 2, 1, 0, 1);
    counts(4, 2, 1, 0, 1);
    counts(1, 0, 1, 0, 1);
    // The choice goes by level order, 1, 3, 5, 2, and not by the order of the replies: 1 has
    // nothing left, 3 is passed over as a sweep, so 5 comes before 2.
    EXPECT_EQ(JinjieFubenModel::instance().continueTarget(), 5);
    playRun(120);
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    auto continueBtn = win->seekWidgetByName<engine::Button>("btn_2");
    auto exitBtn = win->seekWidgetByName<engine::Button>("btn_1");
    ASSERT_TRUE(JinjieFubenModel::instance().continueRunning());
    EXPECT_EQ(exitBtn->getTitleText(), "退出");
    std::vector<std::string> captions;
    capture->clearSent();
    // The count starts at six and is read after each second, giving 5 down to 1; the sixth second,
    // below, does the leaving.
    for (int i = 0; i < 5; ++i) {
        seconds(1.0);
        captions.push_back(continueBtn->getTitleText());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"继续(5s)", "继续(4s)", "继续(3s)", "继续(2s)", "继续(1s)"}));
    EXPECT_TRUE(capture->sentOf(172, 127).empty());
    seconds(1.0);
    // The order matters: the exit from the finished dungeon goes out first, then the request to
    // enter dungeon 5.
    EXPECT_EQ(sentPairs().front(), (std::pair{26, 33}));
    EXPECT_EQ(sentIndexes(127), std::vector<int>{5});
    EXPECT_FALSE(open(ResultWin::kWindowName));
    EXPECT_FALSE(JinjieFubenModel::instance().continueRunning());
    EXPECT_TRUE(JinjieFubenModel::instance().getIsJinjieFubenScene()) << "a pass reopens the window in the field";
}

TEST_F(StageDungeon, WithOnlySweepableDungeonsLeftContinueOnlyLeaves) {
    // Dungeon 3 has a challenge left but can be swept, so there is no target. The count still runs
    // out and sends the exit, with no entry request after it.
    counts(3, 1, 1, 0, 0);
    playRun(120);
    capture->clearSent();
    seconds(6.5);
    EXPECT_EQ(capture->sentOf(26, 33).size(), 1u);
    EXPECT_TRUE(capture->sentOf(172, 127).empty());
}

TEST_F(StageDungeon, TheRideGuideStopsTheCount) {
    counts(5, 2, 1, 0, 1);
    // The guide has to be waiting before the run ends, since the screen comes up with its continue
    // button already disabled.
    testsupport::GuideWaiting guide({instruct_index::Ride_Fuben});
    ASSERT_TRUE(guide.start());
    playRun(120);
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->seekWidgetByName<engine::Button>("btn_2")->isEnabled());
    capture->clearSent();
    seconds(8.0);
    EXPECT_TRUE(capture->sentOf(26, 33).empty());
    EXPECT_TRUE(open(ResultWin::kWindowName));
}

TEST_F(StageDungeon, LeavingTheResultStopsTheCountAndSendsOneExit) {
    counts(5, 2, 1, 0, 1);
    playRun(120);
    seconds(1.0);  // the buttons come once the flourish is done
    capture->clearSent();
    testsupport::tap(*ResultWin::find()->seekWidgetByName<engine::Button>("btn_1"));
    EXPECT_FALSE(JinjieFubenModel::instance().continueRunning());
    // Outlasts the count: if the tap had not stopped it, a second exit and an entry request for
    // dungeon 5 would show up here.
    seconds(7.0);
    EXPECT_EQ(capture->sentOf(26, 33).size(), 1u);
    EXPECT_TRUE(capture->sentOf(172, 127).empty());
}

TEST_F(StageDungeon, ThePassAwardsFollowTheHerosRow) {
    level(70);
    counts(2, 1, 1, 0, 1);
    // Dungeon 2 has fbid 7. At level 70 its row from level 60 applies, with 400000 as first award
    // instead of the lower row's 170000.
    enter(7, kVillage);
    entered(2);
    result(2, 80);
    seconds(2.0);
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    ASSERT_FALSE(win->slots().empty());
    EXPECT_EQ(win->slots()[0]->getAwardData()->count, 400000);
}

TEST_F(StageDungeon, ARunsResultHidesTheDungeonHud) {
    enter(kMountFuben, kVillage);
    // Opened by hand so that there is a window to hide. The result reply closes it at once, before
    // the result screen's delay has passed.
    UIManager::instance().showWindow(BattleInfoNode::kWindowName);
    entered(1);
    result(1, 100);
    EXPECT_FALSE(open(BattleInfoNode::kWindowName));
}

// ---- the list window ----

class StageWindows : public StageDungeon {
protected:
    // Goes through the model, as the requests for the counts are part of opening the list.
    std::shared_ptr<JinjieFubenWin> openWin() {
        JinjieFubenModel::instance().createByFbId();
        return JinjieFubenWin::find();
    }
};

TEST_F(StageWindows, ItemsFollowTheTableOrderAndOpeningAsksEveryEnabledDungeon) {
    capture->clearSent();
    auto win = openWin();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->order(), (std::vector<int>{1, 3, 5, 2, 4, 6, 7}));
    // Dungeon 1 is asked twice and the rest follow in index order, unlike
    // requestTotalJinjieData(), which goes by level.
    EXPECT_EQ(sentIndexes(125), (std::vector<int>{1, 1, 2, 3, 5})) << "1 always, then the enabled ones";
    EXPECT_EQ(win->chosenPage(), 1);
    // A page is the place in the level order counted from 1, so dungeon 3 is page 2. An index
    // without a card, such as 42 below, falls back to page 1.
    win->setSelSys(3);
    EXPECT_EQ(win->chosenPage(), 2);
    // The caption is set upright by a line break after each character but the last.
    EXPECT_EQ(itemText(1, "sysName"), "坐\n骑\n进\n阶");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ImageView>(itemPart(3, "sysImage"))->getRenderFile(),
              "ui/jinjiefuben/flag_3.png");
    EXPECT_EQ(itemText(4, "cond"), "32级开启");
    EXPECT_FALSE(enterBtn(4)->isEnabled()) << "level 30 is below 32";
    EXPECT_TRUE(enterBtn(1)->isEnabled());
    win->setSelSys(42);
    EXPECT_EQ(win->chosenPage(), 1);
    EXPECT_EQ(JinjieFubenModel::instance().getCurSelectIndex(), std::nullopt) << "cleared when the window opens";
    testsupport::tap(*win->itemOf(3));
    // The model keeps the page here, not the dungeon index: tapping the card of dungeon 3 stores
    // 2.
    EXPECT_EQ(JinjieFubenModel::instance().getCurSelectIndex(), 2);
    EXPECT_EQ(win->chosenPage(), 2);
}

// Each card's award slots lie inside the card, clear of the next card.
TEST_F(StageWindows, TheAwardSlotsStayInsideTheirCard) {
    auto win = openWin();
    ASSERT_NE(win, nullptr);
    // Gives a node's left and right edge in world space from its width, own scale and anchor. A
    // slot 80 wide at scale 0.5, anchored in the middle at x 100, spans 80 to 120.
    const auto span = [](const engine::Node& n) {
        const float w = n.getContentSize().width * n.getScaleX();
        const engine::Vec2 at = n.getParent()->convertToWorldSpace(n.getPosition());
        return std::pair<float, float>{at.x - w * n.getAnchorPoint().x, at.x + w * (1.0f - n.getAnchorPoint().x)};
    };
    int checked = 0;
    for (int index : win->order()) {
        auto card = win->itemOf(index);
        ASSERT_NE(card, nullptr);
        const float left = card->convertToWorldSpace({0, 0}).x;
        const float right = card->convertToWorldSpace({card->getContentSize().width, 0}).x;
        auto panel = engine::seekWidgetByName<engine::Widget>(card.get(), "itemPanel");
        ASSERT_NE(panel, nullptr);
        for (const auto& slot : panel->getChildren()) {
            const auto [x0, x1] = span(*slot);
            // Half a unit of slack absorbs rounding in the float transforms.
            EXPECT_GE(x0, left - 0.5f) << "card " << index;
            EXPECT_LE(x1, right + 0.5f) << "card " << index;
            ++checked;
        }
    }
    // Without this the test would pass on cards that hold no slots at all.
    EXPECT_GT(checked, 0) << "the cards show their awards";
}

TEST_F(StageWindows, TheCountTextsAndButtonStates) {
    auto win = openWin();
    struct Case {
        int left, extra;
        const char* text;
    };
    // The extra ones are taken out of the left count: 3 left with 1 extra reads 2+1. With 1 and 1
    // the text is a plain 0, and 0 left with 2 extra reads 0+2 instead of going negative.
    for (const Case& c : {Case{3, 1, "2+1"}, Case{1, 1, "0"}, Case{2, 0, "2"}, Case{1, 0, "1"}, Case{0, 2, "0+2"}}) {
        EXPECT_EQ(JinjieFubenWin::leftCountText(c.left, c.extra), c.text) << c.left << " " << c.extra;
    }
    counts(1, 3, 1, 1, 1);
    EXPECT_EQ(itemText(1, "leftNumValue"), "2+1");
    EXPECT_TRUE(itemPart(1, "leftNumValue")->isVisible());
    EXPECT_FALSE(itemPart(1, "cond")->isVisible());
    EXPECT_EQ(enterBtn(1)->getTitleText(), "挑战");
    EXPECT_EQ(itemText(1, "awardTxt"), "获得奖励");

    // Sweep 0 turns the same button from a challenge into finishing at one press.
    counts(1, 1, 1, 1, 0);
    EXPECT_EQ(itemText(1, "leftNumValue"), "0");
    EXPECT_EQ(enterBtn(1)->getTitleText(), "一键完成");

    // With nothing left but a reset remaining, the button offers the reset at 20, the
    // buyCntMoneyValue of row 1, and the card lists the reset rewards instead.
    counts(1, 0, 1, 2, 1);
    EXPECT_EQ(enterBtn(1)->getTitleText(), "重置") << "left 0 shows the reset, not a count";
    EXPECT_FALSE(itemPart(1, "leftNumValue")->isVisible());
    EXPECT_TRUE(itemPart(1, "priceBg")->isVisible());
    EXPECT_EQ(itemText(1, "priceTxt"), "消耗20");
    EXPECT_EQ(itemText(1, "awardTxt"), "重置奖励");

    counts(1, 0, 0, 0, 1);
    EXPECT_EQ(enterBtn(1)->getTitleText(), "已完成");
    EXPECT_FALSE(enterBtn(1)->isBright());
    capture->clearSent();
    // The button is dimmed but still takes taps: it answers with a notice and sends neither a
    // reset nor an entry request.
    testsupport::tap(*enterBtn(1));
    EXPECT_EQ(notices(), std::vector<std::string>{"次数已用完，提升至尊等级可增加重置次数"});
    EXPECT_TRUE(capture->sentOf(172, 126).empty());
    EXPECT_TRUE(capture->sentOf(172, 127).empty());
}

TEST_F(StageWindows, ADisabledDungeonKeepsItsOpeningLevel) {
    openWin();
    // A count reply for a closed dungeon must not replace the opening level on its card, nor add
    // to the total: 35 is above the hero's 30.
    counts(6, 2, 1, 0, 1);
    EXPECT_EQ(itemText(6, "cond"), "35级开启");
    EXPECT_TRUE(itemPart(6, "cond")->isVisible());
    EXPECT_FALSE(itemPart(6, "leftNumValue")->isVisible());
    EXPECT_FALSE(enterBtn(6)->isEnabled());
    EXPECT_EQ(JinjieFubenModel::getLeftTotalCount(), 0);
}

TEST_F(StageWindows, AChallengeToFightClosesTheWindowASweepKeepsIt) {
    openWin();
    counts(1, 1, 1, 0, 0);
    counts(3, 1, 1, 0, 1);
    capture->clearSent();
    testsupport::tap(*enterBtn(1));
    EXPECT_EQ(sentIndexes(127), std::vector<int>{1});
    EXPECT_TRUE(open(JinjieFubenModel::kWindowName)) << "a sweep stays";
    testsupport::tap(*enterBtn(3));
    // The sent messages were not cleared between the taps, so the sweep's 1 is still in front.
    EXPECT_EQ(sentIndexes(127), (std::vector<int>{1, 3}));
    EXPECT_FALSE(open(JinjieFubenModel::kWindowName));
}

TEST_F(StageWindows, AResetNeedsTheIngots) {
    openWin();
    counts(1, 0, 1, 0, 1);
    // The reset costs 20, so 5 is refused with a notice and nothing is sent, while 500 below lets
    // the same tap through.
    ingots(5);
    capture->clearSent();
    testsupport::tap(*enterBtn(1));
    EXPECT_EQ(notices(), std::vector<std::string>{"元宝不足"});
    EXPECT_TRUE(capture->sentOf(172, 126).empty());
    ingots(500);
    testsupport::tap(*enterBtn(1));
    ASSERT_EQ(capture->sentOf(172, 126).size(), 1u);
    // The first byte is the table index, and the request goes out on the tap itself.
    EXPECT_EQ(capture->sentOf(172, 126)[0].body, (std::vector<std::uint8_t>{1, 1}));
    counts(1, 2, 0, 0, 1, 126);
    EXPECT_EQ(enterBtn(1)->getTitleText(), "挑战") << "the reset reply redraws the item";
}

TEST_F(StageWindows, TheResetQuestionPaysAndShowsTheRewardsBoundIngotsFirst) {
    ingots(500);
    // Opens the question directly by table index; the list window is not needed for it.
    auto reset = JinjieResetWin::openById(1);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->seekWidgetByName<engine::Text>("content")->getString(), "是否花费20元宝重置副本，并立即获得奖励");
    EXPECT_FALSE(reset->ticked());
    testsupport::tap(*reset->seekWidgetByName("selectBg_1"));
    EXPECT_TRUE(reset->ticked());
    capture->clearSent();
    testsupport::tap(*reset->seekWidgetByName<engine::Button>("okBtn"));
    EXPECT_EQ(capture->sentOf(172, 126).size(), 1u);
    EXPECT_FALSE(open(JinjieResetWin::kWindowName));
    // The tick is handed to the model on confirming, which is how the next question can open
    // already ticked.
    EXPECT_TRUE(JinjieFubenModel::instance().getTipSetting());
    // No reply has been sent to the model by now: the reward window comes from the table as soon
    // as the payment request is out.
    auto reward = JinjieRewardWin::find();
    ASSERT_NE(reward, nullptr);
    std::vector<int> types;
    for (const auto& slot : reward->slots()) types.push_back(slot->getAwardData()->type);
    // The table lists these rewards as types 2, 0, 7; the window moves 7 to the front and keeps
    // the order of the others.
    EXPECT_EQ(types, (std::vector<int>{7, 2, 0}));
    EXPECT_EQ(JinjieResetWin::openById(1)->ticked(), true) << "the tick lasts";
    // Below the price of 20, so confirming must send nothing even though the question is open and
    // ticked.
    ingots(1);
    capture->clearSent();
    JinjieResetWin::find()->confirm();
    EXPECT_TRUE(capture->sentOf(172, 126).empty());
}

TEST_F(StageWindows, TheFieldArrivalAfterAPassReopensTheList) {
    counts(1, 1, 1, 0, 1);
    playRun(60);
    UIManager::instance().hide_window(ResultWin::kWindowName);
    // Arriving in the field uses up the mark that a pass left in the model: the list opens and the
    // mark is cleared.
    enter(0, kVillage);
    EXPECT_TRUE(open(JinjieFubenModel::kWindowName));
    EXPECT_FALSE(JinjieFubenModel::instance().getIsJinjieFubenScene());
}

// ---- the refresh token ----

class StageRefresh : public StageDungeon {
protected:
    static constexpr int kToken = 61002;
    // The stack goes in after the base setup and is what openRefreshWin() has to find by its item
    // id.
    void SetUp() override {
        StageDungeon::SetUp();
        auto stack = std::make_shared<UserItem>();
        stack->series = 880002;
        stack->itemId = kToken;
        stack->count = 2;
        ItemModel::instance().add_BagItem(stack);
    }
    // Gives the last popup in the list, or null when none is open, which is how the tests see that
    // no question was asked.
    static std::shared_ptr<Popup> box() {
        const auto boxes = Popup::openPopups();
        return boxes.empty() ? nullptr : boxes.back();
    }
};

TEST_F(StageRefresh, WithNoResetsLeftTheTokenIsUsedAtOnce) {
    // One challenge is left but no reset: the question depends on the resets, so here the token
    // goes without asking.
    counts(1, 1, 0, 0, 1);
    capture->clearSent();
    JinjieFubenModel::instance().openRefreshWin(kToken);
    EXPECT_EQ(capture->sentOf(8, 7).size(), 1u);
    EXPECT_EQ(box(), nullptr);
    EXPECT_FALSE(open(JinjieFubenModel::kWindowName));
    // The list does not open within the call but a moment later, so the check needs this short
    // wait.
    seconds(0.2);
    EXPECT_TRUE(open(JinjieFubenModel::kWindowName));
}

TEST_F(StageRefresh, WithResetsLeftItAsksAndGoingToChallengeUsesNothing) {
    counts(1, 0, 1, 0, 1);
    capture->clearSent();
    JinjieFubenModel::instance().openRefreshWin(kToken);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->content(), JinjieFubenModel::kRefreshQuestion);
    EXPECT_TRUE(box()->hasCloseButton());
    // Cancel is the choice to go and challenge: it opens the list and keeps the token. The close
    // button further down just shuts the question.
    box()->clickCancel();
    EXPECT_TRUE(open(JinjieFubenModel::kWindowName));
    EXPECT_TRUE(capture->sentOf(8, 7).empty());
    JinjieFubenModel::instance().openRefreshWin(kToken);
    box()->clickClose();
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(capture->sentOf(8, 7).empty());
    JinjieFubenModel::instance().openRefreshWin(kToken);
    box()->clickOk();
    // Nothing was cleared since the start, so a single message over all three questions means that
    // OK alone used a token.
    EXPECT_EQ(capture->sentOf(8, 7).size(), 1u);
}

// ---- the summary node ----

TEST_F(StageDungeon, TheSummaryNodeOfAFailedRunHidesItsButtonsAndFinishesAtOnce) {
    auto host = engine::Widget::create();
    enter(kMountFuben, kVillage);
    entered(1);
    result(1, 0);
    // The node takes no result as an argument and shows what the model kept from the last reply,
    // so the result has to be sent first.
    auto node = JinjieFubenModel::instance().openResult(*host);
    ASSERT_NE(node, nullptr);
    // With no awards to bring in, there is nothing to wait for and the node is finished as soon as
    // it is made.
    EXPECT_TRUE(node->finished());
    EXPECT_FALSE(node->seekWidgetByName("exitBtn")->isVisible());
    EXPECT_EQ(node->seekWidgetByName<engine::Text>("jjPassTime")->getString(), "未通关");
    node->destroy();
}

TEST_F(StageDungeon, TheSummaryNodeOfAPassShowsItsAwardsOneByOneAndContinues) {
    counts(3, 1, 1, 0, 0);
    counts(1, 1, 1, 0, 1);
    auto host = engine::Widget::create();
    enter(kMountFuben, kVillage);
    entered(1);
    result(1, 65);
    UIManager::instance().hide_window(ResultWin::kWindowName);
    auto node = JinjieFubenModel::instance().openResult(*host);
    ASSERT_NE(node, nullptr);
    // The pass time is split into minutes and seconds: 65 is 1 and 5.
    EXPECT_EQ(node->seekWidgetByName<engine::Text>("jjPassTime")->getString(), "1分5秒");
    EXPECT_FALSE(node->finished());
    ASSERT_EQ(node->slots().size(), 3u);
    // The slots appear in turn: at 0.35 s the first is visible and the third is not, and at 1.15 s
    // the node is finished.
    seconds(0.35);
    EXPECT_TRUE(node->slots()[0]->view->isVisible());
    EXPECT_FALSE(node->slots()[2]->view->isVisible());
    seconds(0.8);
    EXPECT_TRUE(node->finished());
    EXPECT_EQ(FubenResultWin::nextDungeon(), 1) << "index order, sweep or not";
    capture->clearSent();
    // Once finished, the node goes on by itself and asks to enter the dungeon that nextDungeon()
    // named.
    seconds(5.0);
    EXPECT_EQ(sentIndexes(127), std::vector<int>{1});
    node->destroy();
}

}  // namespace
