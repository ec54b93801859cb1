// The climb tower: its table, the player data (48, 5) and the tower window's
// pages and looks, the win flow of (48, 9) on the game clock (the automatic
// exit, the automatic next floor, the guide's exit, the wheel pop-up), the
// sweep's merged rewards, the rank panel, the reopening in the field and the
// tower's own result nodes.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/climbtower/config/ClimbTowerConfig.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/climbtower/view/ClimbResultNodes.h"
#include "gamecore/systems/climbtower/view/ClimbSideWins.h"
#include "gamecore/systems/climbtower/view/ClimbTowerWin.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/jingyanlun/view/JingyanlunWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "tests/arena/ArenaFixture.h"
#include "tests/support/GuideWaiting.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/Tap.h"

namespace {

using namespace arenatest;
using testsupport::tap;

// The map type the tests enter to stand in the tower; it is the same number the table gives back
// from getFbId().
constexpr int kTower = 4;

TEST(ClimbTowerTable, TheFirstTwoFloorsAndTheAccessors) {
    ClimbTowerConfig::reload();
    EXPECT_EQ(ClimbTowerConfig::getTotalLevel(), 12);
    EXPECT_EQ(ClimbTowerConfig::getOpenLevel(), 15);
    EXPECT_EQ(ClimbTowerConfig::getTipTime(), 600);
    EXPECT_EQ(ClimbTowerConfig::getFbId(), 4);
    EXPECT_EQ(ClimbTowerConfig::getCommandFightValue(1), 12000);
    EXPECT_EQ(ClimbTowerConfig::getCommandFightValue(2), 14000);
    EXPECT_EQ(ClimbTowerConfig::getMonsterId(1), 5300);
    EXPECT_EQ(ClimbTowerConfig::getMonsterId(2), 5301);
    const auto daily = ClimbTowerConfig::getDailyAward(1);
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0].type, 2);
    EXPECT_EQ(daily[0].count, 206900);
    EXPECT_EQ(daily[0].bind, 1);
    // Floors 1 and 2 share their three award slots and differ only in experience, so the loop
    // carries that one figure for each floor.
    for (const auto& [floor, exp] : {std::pair{1, 340000}, std::pair{2, 200000}}) {
        const auto first = ClimbTowerConfig::getFirstAward(floor);
        ASSERT_EQ(first.size(), 3u) << "floor " << floor;
        EXPECT_EQ(first[0].type, 2);
        EXPECT_EQ(first[0].count, exp);
        EXPECT_EQ(first[1].id, 31000);
        EXPECT_EQ(first[1].count, 2);
        EXPECT_EQ(first[2].id, 39203);
        EXPECT_EQ(first[2].bind, 1);
    }
    // The bound is inclusive: floor 12 equals getTotalLevel() and is still in range, while 13 is
    // the first one outside.
    EXPECT_FALSE(ClimbTowerConfig::ifOutOfRange(12));
    EXPECT_TRUE(ClimbTowerConfig::ifOutOfRange(13));
}

// Covers both sides of the table: zero and a negative floor below it, the first floor past the end
// and one far beyond. Lists come back empty and single values as nullopt, so a caller can tell a
// missing floor from a real value of 0.
TEST(ClimbTowerTable, AFloorTheTableLacksGivesNothing) {
    for (int floor : {0, -1, 13, 400}) {
        EXPECT_EQ(ClimbTowerConfig::floor(floor), nullptr) << floor;
        EXPECT_TRUE(ClimbTowerConfig::getFirstAward(floor).empty());
        EXPECT_TRUE(ClimbTowerConfig::getDailyAward(floor).empty());
        EXPECT_EQ(ClimbTowerConfig::getCommandFightValue(floor), std::nullopt);
        EXPECT_EQ(ClimbTowerConfig::getMonsterId(floor), std::nullopt);
    }
}

// The lookup matches the floor exactly and does not take the best row reached so far: 4 gives
// level 2 and 8 gives level 3, but 5 gives nothing although it lies above 4.
TEST(ClimbWheel, FloorFourUnlocksWheelLevelTwo) {
    auto& wheel = jingyanlunmodel::instance();
    EXPECT_EQ(wheel.getWendingData(3), std::nullopt) << "below the second row's floor";
    EXPECT_EQ(wheel.getWendingData(0), std::nullopt) << "the first row is never a floor's";
    const auto four = wheel.getWendingData(4);
    ASSERT_TRUE(four.has_value());
    EXPECT_EQ(four->level, 2);
    EXPECT_EQ(four->expAddRate, 400);
    EXPECT_EQ(four->icon, 1);
    EXPECT_EQ(wheel.getWendingData(8)->level, 3);
    EXPECT_EQ(wheel.getWendingData(5), std::nullopt);
}

// The fixture plays the server's part. Its helpers send the tower's messages through the captured
// peer and let them be handled before returning, so a test can check models and windows on the
// next line.
class ClimbTower : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        ClimbTowerConfig::reload();
        ClimbTowerModel::instance().initFubenProtocol();
        jingyanlunmodel::instance().initJingyanlunProtocol();
        // The models are shared instances that outlive a single test, so their state is cleared
        // here as well as in TearDown. The floor is then set to -1 explicitly, the value that
        // stands for no data received yet.
        ClimbTowerModel::instance().fini();
        ClimbTowerModel::instance().setCurLevel(-1);
        Instruction::instance().fini();
        EventSystem::instance().reset();
        // Level 60 is well above the tower's opening level of 15, so a challenge is not refused
        // for the level unless a test lowers it.
        hero()->setLevel(60);
        // The rank test lists this same name in second place and expects the panel to find the
        // hero by it.
        hero()->setName("林月如");
    }
    void TearDown() override {
        // The wheel pop-up hangs directly on the UI root and a failed test can leave it there, so
        // it is removed before the models and the base fixture go down.
        if (auto pop = ClimbWheelWin::current()) pop->remove();
        ClimbTowerModel::instance().fini();
        jingyanlunmodel::instance().fini();
        Instruction::instance().fini();
        CenterNotice::clearAll();
        ArenaTest::TearDown();
    }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    // Sends the (48, 5) reply. The order of the fields is the wire format: floor reached, floor
    // swept to, one byte, floor that can be swept to, sweeps left, then the best climber's floor
    // as 32 bits and the name. Swapping two of the 16-bit fields would still parse, but with the
    // wrong meaning.
    void playerData(int reached, int swept, int sweepable, int left, int topFloor = 6,
                    const std::string& topName = "问天") {
        capture->peer.send(48, 5,
                           Body().i16(static_cast<std::int16_t>(reached)).i16(static_cast<std::int16_t>(swept)).u8(0)
                               .i16(static_cast<std::int16_t>(sweepable)).i16(static_cast<std::int16_t>(left))
                               .i32(topFloor).str(topName).bytes());
        settle();
    }
    // Sends the (48, 9) outcome. The tests use four flags: 0 only updates the floor, 1 is a win, 2
    // a failure and 4 a finished sweep, where the floor is the last one swept.
    void result(int flag, int floor) {
        capture->peer.send(48, 9, Body().i8(static_cast<std::int8_t>(flag)).i32(floor).bytes());
        settle();
    }
    // Moves the hero to the tower map first and then sends (48, 6) with the floor. After both, the
    // model reports a climb scene, which the win flow and the reopening tests start from.
    void enterFloor(int floor) {
        enter(kTower, kVillage);
        capture->peer.send(48, 6, Body().i16(static_cast<std::int16_t>(floor)).u32(60).bytes());
        settle();
    }
    // The window is shown before the data arrives, because the first reply after opening decides
    // its current floor and pages; later replies leave those alone. If the window could not be
    // shown, nothing is sent and the null result is left for the caller to assert on.
    std::shared_ptr<ClimbTowerWin> openTower(int reached, int swept = 0, int sweepable = 0, int left = 0) {
        auto win = UIManager::instance().showWindowAs<ClimbTowerWin>(ClimbTowerWin::kWindowName);
        if (win) playerData(reached, swept, sweepable, left);
        return win;
    }
    // Collects the centre notices in order. A label that is not a plain Text is skipped, so it
    // would not appear in a comparison.
    static std::vector<std::string> notices() {
        std::vector<std::string> out;
        for (const auto& n : CenterNotice::items()) {
            if (auto text = std::dynamic_pointer_cast<engine::Text>(n->label())) out.push_back(text->getString());
        }
        return out;
    }
    // Without a result screen this returns a readable placeholder instead of dereferencing null,
    // so the comparison fails with a message that says why.
    static std::string continueText() {
        auto win = ResultWin::find();
        if (!win) return "(no result screen)";
        return win->seekWidgetByName<engine::Text>("continueText")->getString();
    }
    // Reads the text in the cell's fight value field. That one field carries the recommended value
    // on an open floor, and the defeated or swept wording on a floor already passed.
    static std::string cellValue(ClimbTowerWin& win, int level) {
        auto cell = win.cellOf(level);
        if (!cell) return "(no cell)";
        return engine::seekWidgetByName<engine::Text>(cell.get(), "fightValueCommand")->getString();
    }
};

TEST_F(ClimbTower, BeforeAnyDataTheFloorIsMinusOneAndTheAwardsAreFloorOnes) {
    auto& m = ClimbTowerModel::instance();
    EXPECT_EQ(m.getCurLevel(), -1);
    // The first-clear awards of floors 1 and 3: experience, then two of 31000 and of 39203.
    EXPECT_EQ(ClimbTowerModel::getAwards(),
              (std::vector<AwardRecord>{{2, 0, 340000, 1}, {0, 31000, 2, 1}, {0, 39203, 2, 1}}));
    EXPECT_FALSE(ClimbTowerModel::GetIsCanClean());
    // Reached 3, swept 0, sweepable to 3 and one sweep left: this is the case in which sweeping is
    // allowed. The awards now follow the floor reached, so the experience changes from floor 1's
    // 340000 to floor 3's 250000.
    playerData(3, 0, 3, 1);
    EXPECT_EQ(m.getCurLevel(), 3);
    EXPECT_EQ(m.getCleanLevel(), 0);
    EXPECT_TRUE(ClimbTowerModel::GetIsCanClean());
    EXPECT_EQ(ClimbTowerModel::getAwards(),
              (std::vector<AwardRecord>{{2, 0, 250000, 1}, {0, 31000, 2, 1}, {0, 39203, 2, 1}}));
    // The needed value belongs to the floor above the one reached. Floors 1 and 2 ask for 12000
    // and 14000 and floor 5 for 20000, so in steps of 2000 floor 4 asks for 18000.
    EXPECT_EQ(m.getCurNeedFightValue(), 18000);
    playerData(3, 3, 0, 0);
    EXPECT_FALSE(ClimbTowerModel::GetIsCanClean());
    EXPECT_EQ(m.getCleanLevel(), 3);
}

TEST_F(ClimbTower, AWinOnFloorThreeCountsDownAndLeavesTheTower) {
    enterFloor(3);
    EXPECT_TRUE(ClimbTowerModel::instance().getIsClimbScene());
    // Forgets what was sent while entering, so the counts of (26, 33) below cover the exit alone.
    capture->clearSent();
    result(1, 3);
    EXPECT_EQ(ClimbTowerModel::instance().getCurLevel(), 3);
    // The result screen does not open at once. By 1.6 s it is up; the later waits add to this, so
    // the count is read at 2.6 s and 8.6 s after the win and has run out by 9.6 s.
    seconds(1.6);
    ASSERT_NE(ResultWin::find(), nullptr);
    auto first = ResultWin::find()->seekWidgetByName<engine::Button>("btn_1");
    auto second = ResultWin::find()->seekWidgetByName<engine::Button>("btn_2");
    EXPECT_EQ(first->getTitleText(), ClimbTowerModel::kExitTitle);
    EXPECT_EQ(second->getTitleText(), ClimbTowerModel::kNextTitle);
    ASSERT_EQ(ResultWin::find()->slots().size(), 3u) << "the floor's first-clear awards";
    EXPECT_EQ(ResultWin::find()->slots()[0]->getAwardData()->count, 250000) << "floor 3's experience";
    seconds(1.0);
    EXPECT_EQ(continueText(), "7秒后自动退出");
    seconds(6.0);
    EXPECT_EQ(continueText(), "1秒后自动退出");
    // The exit request must not leave early: at 8.6 s the text still shows one second and nothing
    // has been sent.
    EXPECT_TRUE(capture->sentOf(26, 33).empty());
    seconds(1.0);
    EXPECT_FALSE(open(ResultWin::kWindowName));
    // Exactly one exit request, so the end of the count and the closing of the screen do not both
    // send one.
    EXPECT_EQ(capture->sentOf(26, 33).size(), 1u);
    EXPECT_TRUE(open(ClimbTowerWin::kWindowName));
    EXPECT_FALSE(ClimbTowerModel::instance().countRunning());
}

TEST_F(ClimbTower, TheCountReadsBetweenTheAwardsAndTheButtons) {
    // One floor for each wording of the count: floor 3 shows the automatic exit and floor 5 the
    // automatic next floor, whose text has a different length.
    for (int floor : {3, 5}) {
        enterFloor(floor);
        result(1, floor);
        seconds(2.6);
        auto win = ResultWin::find();
        ASSERT_NE(win, nullptr) << floor;
        auto text = win->seekWidgetByName<engine::Text>("continueText");
        // A hidden or empty text could pass the overlap checks without proving anything, so both
        // are ruled out first.
        ASSERT_TRUE(text->isVisible());
        ASSERT_FALSE(text->getString().empty());
        const auto box = testsupport::screenBox(*text);
        for (const char* name : {"btn_1", "btn_2"}) {
            auto button = win->seekWidgetByName<engine::Button>(name);
            ASSERT_TRUE(button->isVisible()) << name;
            EXPECT_FALSE(testsupport::covers(box, testsupport::screenBox(*button)))
                << "floor " << floor << ": \"" << text->getString() << "\" runs under " << name;
        }
        for (const auto& slot : win->slots()) {
            EXPECT_FALSE(testsupport::covers(box, testsupport::screenBox(*slot->view))) << "floor " << floor << ": an award";
        }
        EXPECT_TRUE(testsupport::inside(box, testsupport::screenBox(*win->seekWidgetByName("scroll"))));
        // The second floor needs a fresh start: the old screen is closed and the model cleared, so
        // no count from floor 3 runs into floor 5.
        UIManager::instance().hide_window(ResultWin::kWindowName);
        ClimbTowerModel::instance().fini();
    }
}

// Uses the same eight-second count as floor 3 but ends in (48, 7), the request for the next floor,
// instead of the exit (26, 33). Nothing is sent at 8.6 s and one request is out by 9.6 s.
TEST_F(ClimbTower, AWinFromFloorFiveGoesOnAfterEightSeconds) {
    enterFloor(5);
    capture->clearSent();
    result(1, 5);
    seconds(2.6);
    EXPECT_EQ(continueText(), "7秒后进入下一层");
    seconds(6.0);
    EXPECT_TRUE(capture->sentOf(48, 7).empty());
    seconds(1.0);
    EXPECT_EQ(capture->sentOf(48, 7).size(), 1u);
    EXPECT_TRUE(capture->sentOf(26, 33).empty()) << "the hero stays in the tower";
    EXPECT_FALSE(open(ResultWin::kWindowName));
}

// Floor 12 is the table's last, so there is no next floor to ask for and the count ends in the
// exit. Ten seconds go past the 9.6 s by which the other counts have ended.
TEST_F(ClimbTower, TheTopFloorLeavesInsteadOfGoingOn) {
    enterFloor(12);
    capture->clearSent();
    result(1, 12);
    seconds(10.0);
    EXPECT_TRUE(capture->sentOf(48, 7).empty());
    EXPECT_EQ(capture->sentOf(26, 33).size(), 1u);
}

TEST_F(ClimbTower, ClosingTheResultScreenStopsTheCount) {
    enterFloor(3);
    result(1, 3);
    seconds(3.0);
    ASSERT_TRUE(ClimbTowerModel::instance().countRunning());
    capture->clearSent();
    // Closing the window by hand must also stop the model's count. The nine seconds that follow
    // reach 12 s after the win, past the moment at which the exit would have been sent.
    UIManager::instance().hide_window(ResultWin::kWindowName);
    EXPECT_FALSE(ClimbTowerModel::instance().countRunning());
    seconds(9.0);
    EXPECT_TRUE(capture->sentOf(26, 33).empty());
}

TEST_F(ClimbTower, TheGuideOnFloorOneDisablesTheNextFloorAndLeavesAfterSixSeconds) {
    // The guide has to be waiting on this step before the win arrives, since that is what turns
    // the win on floor 1 into the guided exit.
    testsupport::GuideWaiting guide({instruct_index::WDXM});
    ASSERT_TRUE(guide.start());
    enterFloor(1);
    capture->clearSent();
    result(1, 1);
    seconds(1.6);
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->seekWidgetByName<engine::Button>("btn_2")->isEnabled());
    // The guided exit has its own pending state and replaces the normal count, so only one of the
    // two can send the player out.
    EXPECT_FALSE(ClimbTowerModel::instance().countRunning());
    EXPECT_TRUE(ClimbTowerModel::instance().guideExitPending());
    seconds(1.4);
    const auto& posted = EventSystem::instance().posted();
    EXPECT_NE(std::find(posted.begin(), posted.end(), EventSystem::Posted{"wdxm", 1}), posted.end())
        << "the guide event 2.8 s after the win";
    // The waits add up to 1.6 + 1.4 + 4.4 = 7.4 s with no exit yet, and the next 0.4 s brings it.
    // That is sooner than the normal count, which still reads one second at 8.6 s.
    seconds(4.4);
    EXPECT_TRUE(capture->sentOf(26, 33).empty());
    seconds(0.4);
    EXPECT_EQ(capture->sentOf(26, 33).size(), 1u);
    EXPECT_TRUE(open(ClimbTowerWin::kWindowName));
}

TEST_F(ClimbTower, FloorFourShowsTheWheelPopUpWhoseButtonLeavesForTheWheel) {
    enterFloor(4);
    capture->clearSent();
    result(1, 4);
    // The guide event and the pop-up are checked with no wait after the result, because on floor 4
    // they do not sit behind the result screen's delay.
    const auto& posted = EventSystem::instance().posted();
    EXPECT_NE(std::find(posted.begin(), posted.end(), EventSystem::Posted{"wdxm", 2}), posted.end());
    auto pop = ClimbWheelWin::current();
    ASSERT_NE(pop, nullptr);
    // Level 2 is what the wheel table gives for floor 4.
    EXPECT_EQ(pop->level(), 2);
    EXPECT_EQ(pop->view->getLocalZOrder(), ClimbWheelWin::kZOrder);
    EXPECT_EQ(pop->view->getParent(), UIManager::instance().get_ui_root());
    EXPECT_EQ(pop->getInstructionChild()->getTitleText(), "激活");
    // Past the 1.6 s by which an ordinary win has its result screen open.
    seconds(2.0);
    EXPECT_FALSE(open(ResultWin::kWindowName)) << "the pop-up replaces the result screen";
    // The button leaves the tower and asks for the wheel in one press. The order of the three
    // messages matters: first the exit (26, 33), then (35, 1) and (35, 2). The climb scene flag
    // drops at once, before the field is entered.
    tap(*pop->getInstructionChild());
    EXPECT_EQ(ClimbWheelWin::current(), nullptr);
    EXPECT_FALSE(ClimbTowerModel::instance().getIsClimbScene());
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{26, 33}, {35, 1}, {35, 2}}));
    // The field: the tower window waits for the wheel window to close.
    enter(0, kVillage);
    EXPECT_FALSE(open(ClimbTowerWin::kWindowName));
    // The answer to (35, 1) is what opens the wheel window. It comes after the field has loaded
    // here; the next test covers the other order.
    capture->peer.send(35, 1, Body().u16(1).i32(0).u16(4).u8(0).bytes());
    settle();
    step(2, 0.05f);
    EXPECT_TRUE(open(jingyanlunmodel::kWindowName));
    EXPECT_FALSE(open(ClimbTowerWin::kWindowName));
    ASSERT_NE(JingyanlunWin::find(), nullptr);
    // Closing the wheel window opens the tower window, and the pending wheel request is cleared so
    // that a later close does not repeat this.
    JingyanlunWin::find()->onClose();
    step(2, 0.05f);
    EXPECT_TRUE(open(ClimbTowerWin::kWindowName));
    EXPECT_FALSE(jingyanlunmodel::instance().getisWDrequest());
}

TEST_F(ClimbTower, TheWheelWindowThatOpensWhileTheFieldLoadsLeadsBackToTheTower) {
    enterFloor(4);
    result(1, 4);
    ASSERT_NE(ClimbWheelWin::current(), nullptr);
    tap(*ClimbWheelWin::current()->getInstructionChild());
    // The server moves the hero first; the wheel's data comes while the field loads.
    serverEnters(0, kVillage);
    capture->peer.send(35, 1, Body().u16(1).i32(0).u16(4).u8(0).bytes());
    settle();
    CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish);
    // The finished load must not open the tower window over the wheel; it still waits for the
    // wheel window to close.
    step(2, 0.05f);
    EXPECT_TRUE(open(jingyanlunmodel::kWindowName));
    EXPECT_FALSE(open(ClimbTowerWin::kWindowName));
    ASSERT_NE(JingyanlunWin::find(), nullptr);
    JingyanlunWin::find()->onClose();
    step(2, 0.05f);
    EXPECT_TRUE(open(ClimbTowerWin::kWindowName));
}

TEST_F(ClimbTower, AFailedFloorDoesNotReopenTheTowerWhileALeftOneDoes) {
    enterFloor(2);
    result(2, 2);
    // A failure clears the climb scene flag as soon as the result arrives. Entering the field
    // later therefore finds no flag and leaves the tower window closed.
    EXPECT_FALSE(ClimbTowerModel::instance().getIsClimbScene());
    seconds(1.1);
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->seekWidgetByName<engine::ImageView>("titleImg")->getRenderFile(), ResultWin::kFailTitle);
    UIManager::instance().hide_window(ResultWin::kWindowName);
    enter(0, kVillage);
    EXPECT_FALSE(open(ClimbTowerWin::kWindowName));

    // This time no result arrives, so the flag set by entering is still up when the field is
    // reached, and the tower window opens. Reaching the field then clears the flag.
    enterFloor(3);
    enter(0, kVillage);
    EXPECT_TRUE(open(ClimbTowerWin::kWindowName)) << "left by the HUD's exit";
    EXPECT_FALSE(ClimbTowerModel::instance().getIsClimbScene());
}

TEST_F(ClimbTower, FlagZeroChangesOnlyTheFloor) {
    enterFloor(3);
    // Floor 7 differs from the floor entered, which shows that the number is taken from the
    // message. Two seconds is long enough for a win's screen to have appeared.
    result(0, 7);
    seconds(2.0);
    EXPECT_EQ(ClimbTowerModel::instance().getCurLevel(), 7);
    EXPECT_FALSE(open(ResultWin::kWindowName));
    EXPECT_FALSE(open(CleanReward::kWindowName));
}

// A floor outside the table has an empty award list, and the screen must still open with no slots.
TEST_F(ClimbTower, AWinOnAFloorTheTableLacksShowsNoAwards) {
    enterFloor(3);
    result(1, 99);
    seconds(1.6);
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->slots().empty());
}

TEST_F(ClimbTower, ASweepToFloorTwoShowsOneMergedSlot) {
    auto tower = openTower(2, 0, 2, 1);
    ASSERT_NE(tower, nullptr);
    result(4, 2);
    auto win = CleanReward::find();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->slots().size(), 1u);
    EXPECT_EQ(win->slots()[0]->getAwardData()->type, 2);
    // Floors 1 and 2 each give 206900 experience a day. Both share one reward key, so they merge
    // into a single slot of 413800, shown in units of ten thousand as 41.
    EXPECT_EQ(win->slots()[0]->getCountStringNode()->getString(), "41万");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("msg")->getString(), "已完成1到2层的奖励获取");
    // No new player data is sent here: the open tower window changes its cells and disables the
    // sweep button on the sweep result itself.
    EXPECT_EQ(cellValue(*tower, 1), ClimbTowerWin::kSwept) << "the defeated floors switch to the swept look";
    EXPECT_EQ(cellValue(*tower, 2), ClimbTowerWin::kSwept);
    EXPECT_FALSE(tower->seekWidgetByName<engine::Button>("cleanBtn")->isEnabled());
    tap(*win->seekWidgetByName<engine::Button>("okBtn"));
    EXPECT_FALSE(open(CleanReward::kWindowName));
}

TEST_F(ClimbTower, ASweepOfMoreKindsThanARowFillsASecondRow) {
    const auto merged = CleanReward::mergedAwards(9);
    ASSERT_EQ(merged.size(), 5u);
    std::vector<int> keys;
    for (const auto& a : merged) keys.push_back(CleanReward::rewardKey(a));
    // The key is what awards are merged by. Experience is keyed by its type, 2, while 39203 and
    // 31000 are item ids, so different items stay apart.
    EXPECT_EQ(keys, (std::vector<int>{2, 5, 39203, 31000, 10})) << "keys in order of first appearance";
    // The daily experience of floors 1 to 9: 206900 on floors 1 and 2, then 30000 more a floor.
    EXPECT_EQ(merged[0].count, 2702100);
    // The tower window is not open in this test; the reward window has to open from the result
    // alone.
    result(4, 9);
    auto win = CleanReward::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->rowCount(), 2u);
    EXPECT_EQ(win->slots().size(), 5u);
}

TEST_F(ClimbTower, FloorFourReachedBuildsThreePagesAndShowsTheSecond) {
    // Keeps the hero far below the 20000 that floor 5 recommends.
    hero()->setFightValue(1);
    auto win = openTower(4, 0, 4, 1);
    ASSERT_NE(win, nullptr);
    // The window works with the floor to challenge, one above the floor reached. Floor 5 lies on
    // page 2 and one page beyond it is built, which makes three.
    EXPECT_EQ(win->curLevel(), 5);
    EXPECT_EQ(win->pageCount(), 3);
    EXPECT_EQ(win->curPage(), 2);
    // curPage() counts from one, the page view from zero.
    EXPECT_EQ(win->seekWidgetByName<engine::PageView>("pageView")->getCurrentPageIndex(), 1);
    EXPECT_TRUE(win->pageFilled(1));
    EXPECT_TRUE(win->pageFilled(2));
    EXPECT_TRUE(win->pageFilled(3));
    for (int lv = 1; lv <= 4; ++lv) EXPECT_EQ(cellValue(*win, lv), ClimbTowerWin::kDefeated) << lv;
    EXPECT_EQ(cellValue(*win, 5), "推荐战力：20000");
    EXPECT_EQ(win->selected(), 5);
    EXPECT_EQ(win->firstSlots().size(), 3u);
    EXPECT_EQ(win->dailySlots().size(), 3u) << "floor 5: experience, copper and one stone";
    // The cell of floor 8 advertises the wheel level it unlocks, level 3, in line with the wheel
    // table.
    auto wheel = win->cellOf(8);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(wheel.get(), "wheelName")->getString(), "仙轮3级");
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(wheel.get(), "expValue")->getString(), "经验+15%");

    capture->clearSent();
    tap(*win->seekWidgetByName<engine::Button>("enterFuben"));
    ASSERT_EQ(capture->sentOf(48, 6).size(), 1u);
    // The floor travels as a 32-bit little-endian number, so floor 5 is 5, 0, 0, 0.
    EXPECT_EQ(capture->sentOf(48, 6)[0].body, (std::vector<std::uint8_t>{5, 0, 0, 0}));

    // A later reply changes only the best climber and the sweep button.
    playerData(6, 0, 0, 0, 9, "碧落");
    EXPECT_EQ(win->curLevel(), 5);
    EXPECT_EQ(win->pageCount(), 3);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_top_name")->getString(), "碧落");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_top_ceng")->getString(), "9层");
    EXPECT_FALSE(win->seekWidgetByName<engine::Button>("cleanBtn")->isEnabled());
}

TEST_F(ClimbTower, NothingReachedShowsPageOneAndTheSweepRefuses) {
    auto win = openTower(0, 0, 0, 0);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->curLevel(), 1);
    // The same rule at the bottom: floor 1 is on page 1, and the page after it is built too.
    EXPECT_EQ(win->pageCount(), 2);
    EXPECT_EQ(win->curPage(), 1);
    // Called directly because with nothing sweepable and no sweeps left the button is disabled.
    // The refusal comes only after the confirmation is accepted, as a notice.
    win->pressSweep();
    auto tips = std::dynamic_pointer_cast<SkillResetTips>(UIManager::instance().find_window(SkillResetTips::kWindowName));
    ASSERT_NE(tips, nullptr);
    tap(*tips->button());
    EXPECT_EQ(notices(), (std::vector<std::string>{ClimbTowerWin::kNotPassed}));
}

TEST_F(ClimbTower, TheTopFloorAndTheLevelRefuseTheChallenge) {
    auto win = openTower(12);
    ASSERT_NE(win, nullptr);
    // The floor to challenge is capped at the last one: 12 reached does not become 13.
    EXPECT_EQ(win->curLevel(), 12);
    capture->clearSent();
    tap(*win->seekWidgetByName<engine::Button>("enterFuben"));
    EXPECT_EQ(notices(), (std::vector<std::string>{"已达到最高层"}));
    CenterNotice::clearAll();
    hero()->setLevel(14);
    // The hero is still at the top floor, yet the notice is about the level, so the level is
    // checked before the top floor.
    tap(*win->seekWidgetByName<engine::Button>("enterFuben"));
    EXPECT_EQ(notices(), (std::vector<std::string>{"15等级才能进副本！"}));
    EXPECT_TRUE(capture->sentOf(48, 6).empty());
}

TEST_F(ClimbTower, TheRankPanelMarksTheTopThreeAndFindsTheHeroByName) {
    // Sends the (48, 12) list: a 32-bit count, then for each entry the name, an id and the floor.
    // The place in the list is the rank, so the order of the pairs matters.
    const auto send = [&](const std::vector<std::pair<std::string, int>>& list) {
        Body b;
        b.i32(static_cast<std::int32_t>(list.size()));
        int id = 1;
        for (const auto& [name, floors] : list) b.str(name).i32(id++).i32(floors);
        capture->peer.send(48, 12, b.bytes());
        settle();
    };
    send({{"问天", 9}, {"林月如", 7}, {"玄霄", 5}, {"紫萱", 3}, {"景天", 1}});
    auto win = RankPanel::find();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->rowCount(), 5u);
    // Rows count from one. Places one to three show a medal picture and hide the number; from the
    // fourth on it is the other way round.
    auto second = win->row(2);
    auto medal = engine::seekWidgetByName<engine::ImageView>(second.get(), "rankImage");
    EXPECT_TRUE(medal->isVisible());
    EXPECT_EQ(medal->getRenderFile(), RankPanel::medalImage(2));
    EXPECT_FALSE(engine::seekWidgetByName<engine::Text>(second.get(), "rankNum")->isVisible());
    auto fourth = win->row(4);
    EXPECT_FALSE(engine::seekWidgetByName<engine::ImageView>(fourth.get(), "rankImage")->isVisible());
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(fourth.get(), "rankNum")->getString(), "4");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_my_rank")->getString(), "2");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_my_cengshu")->getString(), "7");
    EXPECT_FALSE(win->seekWidgetByName<engine::Text>("myRank")->isVisible());

    // The own line names the hero as he is called when the list arrives.
    const auto heroName = hero()->getName().value_or("");
    send({});
    // Fetched again after the second list instead of relying on the earlier pointer.
    win = RankPanel::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->rowCount(), 0u);
    EXPECT_TRUE(win->seekWidgetByName<engine::Text>("myRank")->isVisible());
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("myRank")->getString(), "未上榜");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_my_name")->getString(), heroName);
}

TEST_F(ClimbTower, TheVictoryNodeShowsTheAwardsOfTheFloorReached) {
    // The node takes its floor from the model, so the floor must be set before the node is built.
    ClimbTowerModel::instance().setCurLevel(3);
    auto host = engine::Layout::create();
    auto node = ClimbTowerModel::openVicResult(*host);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->floor(), 3);
    ASSERT_EQ(node->slots().size(), 3u);
    EXPECT_EQ(node->slots()[0]->getAwardData()->count, 250000) << "floor 3's experience";
    // The slots exist from the start but are hidden, and the clock reveals them in turn. Seven
    // steps of 0.1 s give 0.7 s, enough for the third at 0.2 s apart.
    EXPECT_FALSE(node->slots()[0]->view->isVisible());
    EXPECT_EQ(node->seekWidgetByName<engine::Text>("continueText")->getString(), "7秒后自动退出");
    step(7, 0.1f);
    EXPECT_TRUE(node->slots()[2]->view->isVisible()) << "one by one, 0.2 s apart";
    node->destroy();
    auto fail = ClimbTowerModel::openFailResult(*host);
    EXPECT_NE(fail, nullptr);
}

}  // namespace
