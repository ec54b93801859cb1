// The quest book in the scene state: the quest data's pages and tables, the
// quest messages as the loopback server sends them (list order, progress,
// finish test, states, rings, waiting quests, lying counts), the collect
// link with the HUD's collect panel and the story dungeons' messages and
// steps. The HUD is the real window the scene state opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Layout.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/systems/fuben/view/FbNameLayer.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/HudTaskPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/task/config/TaskConfig.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "gamecore/systems/task/model/taskcc.h"
#include "gamecore/systems/task/view/TaskDailyWin.h"
#include "gamecore/systems/task/view/TaskWeeklyAward.h"
#include "gamecore/systems/task/view/TaskBranchWin.h"
#include "native/storage/Preferences.h"
#include "native/system/SystemHelpers.h"
#include "engine/ui/Layout.h"
#include "gamecore/systems/task/view/TaskCollectWin.h"
#include "gamecore/systems/task/view/TaskMiniWin.h"
#include "outside/XianZongModel.h"
#include "tests/quest/QuestTest.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/Tap.h"

namespace {

using questtest::Quest;
using testsupport::Body;

// Quests of the shipped pages.
constexpr int kKillWolves = 1;  // main, one kill target
constexpr int kCollect = 2;     // main, collect target
constexpr int kLevel60 = 4;     // main, needs level 60
constexpr int kGreet = 5;       // branch, talk target
constexpr int kDaily = 6;       // daily
constexpr int kSect = 7;        // sect
constexpr int kWeekly = 8;      // weekly
constexpr int kNoTargets = 9;   // branch without targets
// Main quest with three targets, so its progress holds three counts.
constexpr int kThreeThings = 12;
constexpr int kNoConds = 14;    // main, waiting without conditions
// The weekly quest that a later ring record names after kWeekly.
constexpr int kWeekly2 = 16;

// ---- data ----

TEST_F(Quest, PagesOf500IdsAreReadOnceAndTagsFollowTheKind) {
    // The cache may already hold pages when this test starts, so the check further down allows at
    // most three more instead of exactly three.
    const auto before = TaskConfig::cachedPages();
    ASSERT_NE(TaskConfig::getConfigById(499), nullptr);
    ASSERT_NE(TaskConfig::getConfigById(500), nullptr);
    ASSERT_NE(TaskConfig::getConfigById(1000), nullptr);
    // The page is the id divided by 500: 499 gives 0, 500 gives 1 and 1000 gives 2, so the ids sit
    // on both sides of the first border and at the start of the third page.
    EXPECT_EQ(TaskConfig::getConfigById(499)->name, "页尾的支线") << "page 0";
    EXPECT_EQ(TaskConfig::getConfigById(500)->name, "第二页的任务") << "page 1";
    EXPECT_EQ(TaskConfig::getConfigById(1000)->name, "第三页的任务") << "page 2";
    EXPECT_LE(TaskConfig::cachedPages(), before + 3);
    const auto* again = TaskConfig::getConfigById(500);
    // The pointers are compared, not the contents: the same record object must come back, so
    // callers see one address per quest while its page stays cached.
    EXPECT_EQ(again, TaskConfig::getConfigById(500)) << "the cached page answers";
    {
        // A missing page is read and logged once, however many ids name it.
        native::ScopedLogCapture log;
        EXPECT_EQ(TaskConfig::getConfigById(1500), nullptr) << "no page 3";
        // 1777 / 500 is 3 as well, so this id asks for the page that 1500 has just failed to find.
        EXPECT_EQ(TaskConfig::getConfigById(1777), nullptr);
        EXPECT_EQ(TaskConfig::getConfigById(1500), nullptr);
        const std::string& text = log.text();
        std::size_t lines = 0;
        // Counts how often the missing page's file name stands in the captured log, moving one
        // character past each hit.
        for (auto at = text.find("Quest3.json"); at != std::string::npos; at = text.find("Quest3.json", at + 1)) ++lines;
        // At most one rather than exactly one: if the page was already found missing before the
        // capture began, nothing is logged here.
        EXPECT_LE(lines, 1u) << text;
    }
    EXPECT_EQ(TaskConfig::getConfigById(std::nullopt), nullptr);
    // A quest without a record counts as no main quest instead of failing.
    EXPECT_FALSE(TaskConfig::isMainTask(1500));

    EXPECT_EQ(TaskConfig::typeText(TaskConfig::getConfigById(10)->type), "【升】");
    EXPECT_EQ(TaskConfig::typeText(TaskConfig::TYPE_RELIC), "【神】");
    EXPECT_EQ(TaskConfig::typeText(TaskConfig::TYPE_MAIN), "【主】");
    EXPECT_EQ(TaskConfig::typeText(TaskConfig::TYPE_CHALLENGE), "");
    EXPECT_EQ(TaskConfig::stateText(TaskState::Accepted), "(进行中)");
    EXPECT_EQ(TaskConfig::stateTextColor(TaskState::Accepted), 0xf6d600u);
}

TEST_F(Quest, TablesGiveRingAwardsNpcRowsAndStoryDungeons) {
    EXPECT_EQ(TaskConfig::getLoopTaskFinishMoney(3), 60);
    ASSERT_TRUE(TaskConfig::getLoopTaskAward(20));
    EXPECT_EQ(TaskConfig::getLoopTaskAward(21), std::nullopt) << "past the last ring: nothing, not an empty list";
    EXPECT_EQ(TaskConfig::getMaxLoop(), 10);

    EXPECT_TRUE(TaskConfig::isCollectTask(0, 10011));
    // The entity's own kind decides between the two tests: 10011 is a collectable and 10001 a
    // monster, though both are asked with target type 0.
    EXPECT_FALSE(TaskConfig::isKillMonsterTask(0, 10011)) << "a collectable is no kill target";
    EXPECT_TRUE(TaskConfig::isKillMonsterTask(0, 10001));
    // The target type counts too: the same monster 10001 is no kill target under type 6.
    EXPECT_FALSE(TaskConfig::isKillMonsterTask(6, 10001));
    EXPECT_FALSE(TaskConfig::isCollectTask(0, 99999)) << "unknown entity";
    EXPECT_FALSE(TaskConfig::isKillMonsterTask(0, std::nullopt));

    EXPECT_EQ(TaskConfig::getNpcName(1), "村长");
    EXPECT_FALSE(TaskConfig::getNpcWords(1)->empty());
    EXPECT_EQ(TaskConfig::getNpcBtnConfig(std::nullopt), std::nullopt);

    struct Row {
        int fbid;
        int monster;
        int delay;
    };
    // The delays matter beyond this table: the story dungeon test below reads 1000 back for
    // dungeon 27 and 2000 for 48 through getFbWaveDelayTimes.
    for (const Row r : {Row{26, 6051, 1000}, Row{27, 6052, 1000}, Row{48, 6064, 2000}, Row{59, 6052, 1000}}) {
        const auto* row = TaskConfig::getQuestFuben(r.fbid);
        ASSERT_NE(row, nullptr) << r.fbid;
        EXPECT_EQ(row->MonIds.front(), r.monster) << r.fbid;
        EXPECT_EQ(row->delayTimes, r.delay) << r.fbid;
    }
    // A dungeon without a row gives null, so callers must check before reading MonIds or
    // delayTimes.
    EXPECT_EQ(TaskConfig::getQuestFuben(33), nullptr);
}

// ---- lists, progress, states ----

TEST_F(Quest, AcceptedListPutsTheMainQuestFirstAndProgressCounts) {
    // The main quest is sent second and must come out first, while the two branch quests keep the
    // order in which they were sent.
    send(6, 1, acceptedList({{kGreet, {0}}, {kKillWolves, {1}}, {kNoTargets, {}}}));
    EXPECT_EQ(ids(model().getAcceptedTasks()), (std::vector<int>{kKillWolves, kGreet, kNoTargets}));
    ASSERT_TRUE(model().getMainTask());
    EXPECT_EQ(model().getMainTask()->taskId, kKillWolves);
    EXPECT_TRUE(model().isFinish(kNoTargets)) << "no targets: finished from the start";
    EXPECT_FALSE(model().isFinish(kKillWolves));
    EXPECT_EQ(model().getTaskState(kKillWolves), TaskState::Accepted);
    EXPECT_TRUE(model().isTaskMission(kGreet));
    EXPECT_FALSE(TaskConfig::isIgnoreTargetText(kKillWolves));
    EXPECT_FALSE(TaskConfig::isIgnoreTargetText(17)) << "not accepted";
    // The same question has a different answer once the quest is accepted: the accept message
    // carries just the id, and the answer for 17 turns from false to true.
    send(6, 2, Body().u16(17));
    EXPECT_TRUE(TaskConfig::isIgnoreTargetText(17)) << "the arena rank's count is not shown";

    send(6, 2, Body().u16(kThreeThings));
    const auto* three = model().getTaskItem(kThreeThings);
    ASSERT_NE(three, nullptr);
    // The accept message brings no counts, so the model makes one zero for each target of the
    // quest's record, here three.
    EXPECT_EQ(three->progress, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(model().getAcceptedTasks().front().taskId, kThreeThings) << "an accepted main quest goes first";
    EXPECT_EQ(goesOnWith(), kThreeThings) << "it goes on by itself";

    // The byte after the quest id is the zero-based target index: index 1 with value 7 changes the
    // middle count and leaves its neighbours at 0.
    send(6, 8, Body().u16(kThreeThings).u8(1).i32(7));
    EXPECT_EQ(model().getTaskItem(kThreeThings)->progress, (std::vector<std::int32_t>{0, 7, 0}));
    // Quest 999 was never accepted, and progress for it must not create an entry.
    send(6, 8, Body().u16(999).u8(0).i32(1));
    EXPECT_EQ(model().getTaskItem(999), nullptr) << "progress of a quest not accepted changes nothing";

    const auto& events = EventSystem::instance().posted();
    // Accepting also posts an event with the quest id, which other systems can listen for; the
    // search ignores whatever else was posted around it.
    EXPECT_NE(std::find(events.begin(), events.end(), EventSystem::Posted{"acceptQuest", kThreeThings}),
              events.end());
}

// A sect quest on offer is held in a slot of its own, filled and emptied by message (6,10) and
// emptied too when the quest is accepted. The state follows: on offer it can be accepted, with the
// offer dropped it has no state at all, and once taken it stays accepted whatever its count.
TEST_F(Quest, SectQuestsAreNeverFinishedAndTheOfferGoesOnAccepting) {
    send(6, 10, Body().u16(kSect));
    ASSERT_TRUE(model().getGuildTask());
    EXPECT_EQ(model().getTaskState(kSect), TaskState::CanAccpet);
    send(6, 10, Body().u16(0));
    EXPECT_FALSE(model().getGuildTask()) << "0 drops the offer";
    EXPECT_EQ(model().getTaskState(kSect), std::nullopt);

    send(6, 10, Body().u16(kSect));
    send(6, 2, Body().u16(kSect));
    EXPECT_FALSE(model().getGuildTask()) << "accepting a sect quest drops the offer";
    // A count of 100 is sent to show that progress does not move a sect quest to finished.
    send(6, 8, Body().u16(kSect).u8(0).i32(100));
    EXPECT_FALSE(model().isFinish(kSect));
    EXPECT_EQ(model().getTaskState(kSect), TaskState::Accepted);
}

TEST_F(Quest, CanTakeListsWaitingQuestsAndTheLevelUp) {
    // The main quest kCollect is sent in the middle and must lead the list; the branch quests keep
    // their order behind it.
    send(6, 5, idList({kGreet, kCollect, kNoTargets}));
    EXPECT_EQ(ids(model().getCanTakeTasks()), (std::vector<int>{kCollect, kGreet, kNoTargets}));
    EXPECT_EQ(goesOnWith(), std::nullopt) << "replacing the list starts nothing";
    // Message (6,11) takes a single id out of the can-take list and leaves the rest as it was.
    send(6, 11, Body().u16(kGreet));
    EXPECT_EQ(ids(model().getCanTakeTasks()), (std::vector<int>{kCollect, kNoTargets}));

    // One byte of count, then the ids. The three quests part ways: kLevel60 takes the slot for
    // waiting main quests, quest 10 the slot for fly-up quests, and kGreet neither.
    send(6, 13, Body().u8(3).u16(kLevel60).u16(kGreet).u16(10));
    ASSERT_TRUE(model().getDisableTask());
    EXPECT_EQ(model().getDisableTask()->taskId, kLevel60);
    ASSERT_TRUE(model().getZhuanShengDisableTask());
    EXPECT_EQ(model().getTaskState(kLevel60), TaskState::CanNotAccpet);

    model().updateTaskState(59);
    EXPECT_TRUE(model().getDisableTask()) << "one level short";
    // Level 60 meets the condition exactly, so the bound is inclusive: 59 leaves the quest
    // waiting, 60 moves it to the can-take list and starts it.
    model().updateTaskState(60);
    EXPECT_FALSE(model().getDisableTask());
    EXPECT_EQ(model().getCanTakeTasks().front().taskId, kLevel60) << "at the front of the can-take list";
    EXPECT_EQ(goesOnWith(), kLevel60);
    EXPECT_TRUE(model().getZhuanShengDisableTask()) << "the fly-up quest also needs a fly-up";

    auto hero = EntityManager::instance().get_player_avatar();
    model().updateTaskState(80);
    EXPECT_TRUE(model().getZhuanShengDisableTask()) << "level 80 without a fly-up";
    hero->setZhuanshengLevel(1);
    // The waiting quests are tested again inside updateTaskState, so it is called once more with
    // the same level after the fly-up level has changed.
    model().updateTaskState(80);
    EXPECT_FALSE(model().getZhuanShengDisableTask());
    EXPECT_EQ(model().getCanTakeTasks().back().taskId, 10) << "a fly-up quest goes to the end";

    // This quest fills the slot that kLevel60 left, and even level 200 does not free it.
    send(6, 13, Body().u8(1).u16(kNoConds));
    model().updateTaskState(200);
    EXPECT_TRUE(model().getDisableTask()) << "a record without conditions stays waiting";

    // fini must empty the waiting slots as well as the lists; kNoConds is still waiting here and
    // would otherwise survive into the next session.
    model().fini();
    EXPECT_FALSE(model().getDisableTask());
    EXPECT_FALSE(model().getZhuanShengDisableTask());
    EXPECT_TRUE(model().getCanTakeTasks().empty());
}

// Each message claims more than it carries or stops too early. The lists must be read to their end
// before anything is replaced: kGreet, accepted beforehand, has to survive every case, and neither
// a can-take quest nor a waiting one may appear.
TEST_F(Quest, CountsLargerThanTheMessageDropItWhole) {
    send(6, 1, acceptedList({{kGreet, {0}}}));
    struct Case {
        int sub;
        Body body;
        const char* what;
    };
    // The (6,1) layout is a count, then for each quest its id, a value count and the values. The
    // cases break it at each level: 60000 quests with one present, 50000 values with one present,
    // a second quest that never comes, and no count at all.
    const std::vector<Case> cases = {
        {1, Body().u16(60000).u16(kKillWolves).u16(0), "(6,1) count"},
        {1, Body().u16(1).u16(kKillWolves).u16(50000).i32(1), "(6,1) value count"},
        {1, Body().u16(2).u16(kKillWolves).u16(0), "(6,1) ends inside the second quest"},
        {1, Body(), "(6,1) without count"},
        {5, Body().u16(3).u16(kCollect), "(6,5) count"},
        {9, Body().u16(40000), "(6,9) count"},
        {13, Body().u8(9).u16(kLevel60), "(6,13) count"},
    };
    // The cases run one after another on the same model, so a quest let in by one message would
    // also show in the checks after it.
    for (const auto& c : cases) {
        send(6, c.sub, c.body);
        EXPECT_EQ(ids(model().getAcceptedTasks()), (std::vector<int>{kGreet})) << c.what;
        EXPECT_TRUE(model().getCanTakeTasks().empty()) << c.what;
        EXPECT_FALSE(model().getDisableTask()) << c.what;
    }
    // A full daily record goes on with the quest id and two bytes, as in the ring tests below;
    // this one ends after the two ring numbers and must leave no record behind.
    send(146, 1, Body().i32(20).i32(5));
    EXPECT_FALSE(model().getDailyTask()) << "a short ring record";
}

TEST_F(Quest, FinishingQuestOneRaisesTheDotCountAndTellsTheGuide) {
    send(6, 1, acceptedList({{kKillWolves, {3}}, {kGreet, {0}}}));
    // Marks the quest as the current one, so that the check after the finish message shows that
    // finishing clears it.
    model().setRunTodoTaskId(kKillWolves);
    send(6, 3, Body().u16(kKillWolves).i8(0));
    EXPECT_EQ(ids(model().getAcceptedTasks()), (std::vector<int>{kGreet}));
    EXPECT_EQ(model().getCurTaskId(), std::nullopt);
    // The count is read from the stored preferences with 0 as the fallback, so a value that was
    // never written would show as 0 instead of 2.
    EXPECT_EQ(sharedUserDefault().getIntegerForKey(TaskModel::kDotCountKey, 0), 2);
    const auto& events = EventSystem::instance().posted();
    EXPECT_NE(std::find(events.begin(), events.end(), EventSystem::Posted{"finishQuest", kKillWolves}), events.end());

    // The last byte is the result: 1 keeps the quest in the list, 0 removes it.
    send(6, 4, Body().u16(kGreet).i8(1));
    EXPECT_EQ(ids(model().getAcceptedTasks()), (std::vector<int>{kGreet})) << "a refused give-up";
    send(6, 4, Body().u16(kGreet).i8(0));
    EXPECT_TRUE(model().getAcceptedTasks().empty());
}

TEST_F(Quest, AFinishedQuestWithAnNpcHandInQueuesTheRun) {
    // The quest starts one wolf short, at 2 of 3, so that the progress message below is what
    // finishes it.
    send(6, 1, acceptedList({{kKillWolves, {2}}}));
    model().setLastDoneTask(kKillWolves);
    auto hero = EntityManager::instance().get_player_avatar();
    // Empties the queue first, so that the single command counted below is the one queued by the
    // finish.
    hero->clearCommand();
    send(6, 8, Body().u16(kKillWolves).u8(0).i32(3));
    EXPECT_TRUE(model().isFinish(kKillWolves));
    EXPECT_EQ(model().getTaskState(kKillWolves), TaskState::Finished);
    // The run is queued and not done inside the message handler; it waits for the hero's idle
    // moment, which the test brings about by calling onIdle.
    ASSERT_EQ(hero->commands().count(), 1u);
    hero->onIdle();
    EXPECT_EQ(model().getLastDoneTask(), kKillWolves) << "the queued hand-in runs when the hero is idle";
}

TEST_F(Quest, ATappedHudRowRunsItsQuestOnceTheHeroIsIdle) {
    send(6, 1, acceptedList({{kGreet, {0}}, {kKillWolves, {1}}}));
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    const auto& rows = hud->taskPanel().questList()->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].taskId, kKillWolves) << "the list's order";
    auto hero = EntityManager::instance().get_player_avatar();
    // An empty step is queued beforehand to tell replacing from appending: if the tap only added
    // its step, the count would be 2.
    hero->addCommandQueue([] {});
    // The second row is kGreet although it was sent first, because the main quest is put in front.
    testsupport::tap(*rows[1].view);
    ASSERT_EQ(hero->commands().count(), 1u) << "older queued steps go";
    hero->onIdle();
    EXPECT_EQ(model().getLastDoneTask(), kGreet);
}

TEST_F(Quest, ATakeAtAnNpcGoesOnAndTheQuestWindowsShowTheQuest) {
    // The first byte tells success and the byte after the handle what was done: 1 for a take, 2
    // for a hand-in. The three messages differ in just these bytes, and the quest starts in none
    // of them.
    send(0, 11, Body().u8(1).i64(77).u8(2).u32(kGreet));
    EXPECT_EQ(model().getLastDoneTask(), std::nullopt) << "a hand-in result starts nothing";
    send(0, 11, Body().u8(0).i64(77).u8(1).u32(kGreet));
    EXPECT_EQ(model().getLastDoneTask(), std::nullopt) << "a refusal starts nothing";
    send(0, 11, Body().u8(1).i64(77).u8(1).u32(kGreet));
    EXPECT_EQ(model().getLastDoneTask(), std::nullopt)
        << "a take whose accept is still to come waits for it (doing it now would offer the quest again)";

    // The successful take above is remembered until its quest shows up in the accepted list; the
    // refusal and the hand-in result before it left nothing to wait for.
    send(6, 1, acceptedList({{kGreet, {0}}, {kDaily, {2}}}));
    EXPECT_EQ(model().getLastDoneTask(), kGreet) << "the accept brings the taken quest on";
    // Cleared because the value is already kGreet: without this the next check would pass even if
    // the take did nothing.
    model().setLastDoneTask(std::nullopt);
    send(0, 11, Body().u8(1).i64(77).u8(1).u32(kGreet));
    EXPECT_EQ(model().getLastDoneTask(), kGreet) << "a take of a quest already accepted goes on at once";
    send(146, 1, Body().i32(20).i32(3).i32(kDaily).u8(0).u8(0));
    ASSERT_TRUE(model().openDailyWinEx());
    auto daily = std::dynamic_pointer_cast<TaskDailyWin>(ui().find_window(TaskDailyWin::kWindowName));
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->nameText(), "日常：除狼");
    // The record names the ring being played, not the rings done: ring 3 of 20 reads as 2
    // finished.
    EXPECT_EQ(daily->ringText(), "已完成2/20环");
    // The expected state is worked out from the system switch, so the test holds whether daily
    // quests are enabled or not.
    EXPECT_EQ(model().getDailyState(), GameSysModel::instance().isSysEnabled(SystemIDS::siRouine) ? 1 : -1);

    auto branch = ui().showWindowAs<TaskBranchWin>(TaskBranchWin::kWindowName);
    ASSERT_TRUE(branch);
    branch->setData(model().getTaskItem(kGreet));
    EXPECT_EQ(branch->nameText(), "问候村长");
    EXPECT_EQ(branch->descText(), "去和村长打个招呼。");
    // Forgets the earlier requests, so that the one found below comes from the button.
    capture->clearSent();
    testsupport::tap(*branch->seekWidgetByName<engine::Widget>("Button_go"));
    const auto handIn = sentOf(6, 2);
    ASSERT_EQ(handIn.size(), 1u);
    EXPECT_EQ(handIn[0].body, Body().u16(kGreet).bytes());
}

// A daily ring quest that is not in the accepted list still names itself in
// the daily window, and its go button runs it.
TEST_F(Quest, TheDailyWindowNamesARingQuestThatIsNotAcceptedYet) {
    send(6, 1, acceptedList({{kGreet, {0}}}));
    send(146, 1, Body().i32(20).i32(3).i32(kDaily).u8(0).u8(0));
    // The case depends on this: with no accepted entry to read, the window has to take name and
    // text from the quest data, by the id in the ring record.
    ASSERT_EQ(model().getTaskItem(kDaily), nullptr);
    ASSERT_TRUE(model().openDailyWinEx());
    auto daily = std::dynamic_pointer_cast<TaskDailyWin>(ui().find_window(TaskDailyWin::kWindowName));
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->nameText(), "日常：除狼");
    EXPECT_FALSE(daily->descText().empty());
    EXPECT_EQ(daily->ringText(), "已完成2/20环");
    // One tap does two things: it closes the window and runs the quest.
    testsupport::tap(*daily->seekWidgetByName<engine::Widget>("Button_go"));
    EXPECT_EQ(ui().find_window(TaskDailyWin::kWindowName), nullptr);
    EXPECT_EQ(model().getLastDoneTask(), kDaily) << "the go button runs the ring quest";
}

// ---- rings ----

TEST_F(Quest, DailyRingsCountAndGoOnAfterAHandIn) {
    send(6, 1, acceptedList({{kDaily, {0}}}));
    send(146, 1, Body().i32(20).i32(5).i32(kDaily).u8(0).u8(0));
    ASSERT_TRUE(model().getDailyTask());
    EXPECT_EQ(model().getDailyTask()->finishCount, 4);
    // Ring 5 of 20 means 4 finished, which leaves 20 - 4 = 16, the current ring included.
    EXPECT_EQ(model().getDailyCount(), 16);

    // The fifth count finishes the quest and the model hands it in without a tap. The pending flag
    // then stays up until the next ring record arrives.
    send(6, 8, Body().u16(kDaily).u8(0).i32(5));
    EXPECT_EQ(sentOf(146, 6).size(), 1u) << "the daily hand-in goes out";
    EXPECT_TRUE(model().isDailyHandInPending());
    // The record names another quest, 15, which takes the window's place and sets off the notice;
    // the ring in the notice is the record's second number.
    send(146, 1, Body().i32(20).i32(5).i32(15).u8(0).u8(0));
    EXPECT_FALSE(model().isDailyHandInPending());
    EXPECT_EQ(model().getWinTaskId(), 15);
    const auto shown = notices();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "执行第5环日常任务：日常：采药"), shown.end());

    ASSERT_TRUE(model().openDailyWinEx());
    ASSERT_TRUE(ui().find_window(TaskDailyWin::kWindowName));
    // Ring 21 of 20 lies past the end, so the record is dropped although it still names a quest,
    // and an open window is closed with it.
    send(146, 1, Body().i32(20).i32(21).i32(15).u8(0).u8(0));
    EXPECT_FALSE(model().getDailyTask()) << "all rings done";
    EXPECT_EQ(model().getDailyCount(), 0);
    EXPECT_EQ(ui().findVisibleView(TaskDailyWin::kWindowName), nullptr) << "the daily window goes";
    // Removes the notice of the ring started above, so that the list below holds just the two
    // refusals, in the order of the calls.
    CenterNotice::clearAll();
    EXPECT_FALSE(model().openDailyWinEx());
    EXPECT_FALSE(model().openWeeklyEx()) << "no weekly record either";
    EXPECT_EQ(notices(), (std::vector<std::string>{"日常任务已经完成", "周环任务已经完成"})) << "in the middle of the screen";
}

// Taps the only row of the HUD's quest tracker, as a player does.
void tapTheTrackersOnlyRow() {
    auto hud = MainPanel::find();
    // A failed ASSERT leaves this helper alone and not the test that called it, so callers wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(hud, nullptr);
    const auto& rows = hud->taskPanel().questList()->rows();
    // Each caller accepts a single quest first; with more rows the tap could reach the wrong one.
    ASSERT_EQ(rows.size(), 1u);
    testsupport::tap(*rows[0].view);
}

// A ring quest finished but not yet handed in (the quest lists say so) is
// handed in by a tap on its row in the HUD, and the next ring record then
// starts the next ring by itself, for the daily and the weekly rings alike.
TEST_F(Quest, ATappedFinishedRingIsHandedInAndTheNextRingStartsByItself) {
    // One row for each kind of ring: the count that finishes its quest, the (146) sub-id the
    // client hands in with, the one the server's record comes with, and what the next ring must
    // show.
    struct Case {
        const char* what;
        int quest;
        std::int32_t done;
        int handInSub;
        int recordSub;
        Body nextRecord;
        int nextQuest;
        const char* notice;
    };
    const Case cases[] = {
        {"daily", kDaily, 5, 6, 1, Body().i32(20).i32(5).i32(15).u8(0).u8(0), 15, "执行第5环日常任务：日常：采药"},
        {"weekly", kWeekly, 2, 9, 7, Body().i32(10).i32(6).i32(kWeekly2).u8(0), kWeekly2, "执行第6环周环任务：周环：除妖"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model().setWinTaskId(std::nullopt);  // no ring of the other kind to go back to
        // The quest arrives already complete, so no progress message can trigger the hand-in; it
        // has to come from the tap.
        send(6, 1, acceptedList({{c.quest, {c.done}}}));
        ASSERT_EQ(model().getTaskState(c.quest), TaskState::Finished);
        capture->clearSent();
        ASSERT_NO_FATAL_FAILURE(tapTheTrackersOnlyRow());
        auto hero = EntityManager::instance().get_player_avatar();
        ASSERT_EQ(hero->commands().count(), 1u);
        // The tap only queues the hand-in. The request goes out here, when the queue is run.
        hero->onIdle();
        ASSERT_EQ(sentOf(146, c.handInSub).size(), 1u) << "the hand-in goes out";
        // The old quest goes first, then the new one is accepted, and the ring record comes last;
        // by then the quest it names is already in the accepted list and can be started.
        send(6, 3, Body().u16(static_cast<std::uint16_t>(c.quest)).u8(0));
        send(6, 2, Body().u16(static_cast<std::uint16_t>(c.nextQuest)));
        send(146, c.recordSub, c.nextRecord);
        EXPECT_EQ(model().getWinTaskId(), c.nextQuest);
        const auto shown = notices();
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.notice), shown.end());
        EXPECT_EQ(goesOnWith(), c.nextQuest) << "the next ring runs at the hero's next idle moment";
        // Notices outlive the loop step, so they are removed before the other kind of ring is
        // tried.
        CenterNotice::clearAll();
    }
}

TEST_F(Quest, WeeklyRingsCountFromTheCurrentRing) {
    EXPECT_EQ(model().getWeeklyCount(), 10) << "no record: every ring";
    send(6, 1, acceptedList({{kWeekly, {0}}}));
    send(146, 7, Body().i32(10).i32(5).i32(kWeekly).u8(0));
    // Unlike the daily record, finishCount here is the ring number itself: ring 5 stays 5, and the
    // rings left are 10 - 5 + 1 = 6.
    EXPECT_EQ(model().getWeeklyTask()->finishCount, 5);
    EXPECT_EQ(model().getWeeklyCount(), 6);
    send(6, 8, Body().u16(kWeekly).u8(0).i32(2));
    // As with the daily rings, the finishing count sends the hand-in by itself, under sub-id 9 in
    // place of 6.
    EXPECT_EQ(sentOf(146, 9).size(), 1u);
    send(146, 7, Body().i32(10).i32(6).i32(kWeekly2).u8(0));
    const auto shown = notices();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "执行第6环周环任务：周环：除妖"), shown.end());

    send(146, 8, Body().i32(3));
    EXPECT_EQ(model().getWeeklyAwardIndex(), 3);
    // The test never opens this window; the award message alone must bring it up, with the index
    // already set.
    auto award = std::dynamic_pointer_cast<TaskWeeklyAward>(ui().find_window(TaskWeeklyAward::kWindowName));
    ASSERT_TRUE(award);
    EXPECT_EQ(award->awardIndex(), 3);
}

// The last ring handed in, the server's record moves past the last ring and
// names no quest: no ring is left, nothing goes on and nothing is taken for a
// missing quest; the weekly link then says the rings are done.
TEST_F(Quest, TheRecordAfterTheLastWeeklyRingLeavesNoRingAndStartsNothing) {
    // The limit is asked from the model, so the case stays on the last ring if the number of rings
    // changes.
    const int rings = TaskModel::getMaxWeeklyCount();
    send(6, 1, acceptedList({{kWeekly, {2}}}));
    send(146, 7, Body().i32(rings).i32(rings).i32(kWeekly).u8(0));
    // With the current ring counted in, the last one still leaves rings - rings + 1 = 1; the
    // record after it gives 0.
    ASSERT_EQ(model().getWeeklyCount(), 1) << "on the last ring";
    ASSERT_NO_FATAL_FAILURE(tapTheTrackersOnlyRow());
    auto hero = EntityManager::instance().get_player_avatar();
    hero->onIdle();
    ASSERT_EQ(sentOf(146, 9).size(), 1u) << "the last ring is handed in";
    // Clears what was shown so far, so that the empty list further down speaks for the final
    // record alone.
    CenterNotice::clearAll();
    send(6, 3, Body().u16(kWeekly).u8(0));
    // Quest id 0 stands for no quest. The model must notice that the rings are over before it
    // looks the id up, or the log would report a missing record.
    send(146, 7, Body().i32(rings).i32(rings + 1).i32(0).u8(0));

    EXPECT_EQ(model().getWeeklyCount(), 0);
    EXPECT_EQ(goesOnWith(), std::nullopt) << "no ring to go on with";
    EXPECT_TRUE(notices().empty()) << "no next ring is announced";
    EXPECT_FALSE(log->contains("no quest record")) << "the record is not taken for a missing quest";
    EXPECT_FALSE(model().openWeeklyEx());
    EXPECT_EQ(notices(), std::vector<std::string>{"周环任务已经完成"});
}

// ---- collecting ----

TEST_F(Quest, ACollectSeriesRunsUntilItsCountIsUsed) {
    model().showCollectMonsterPanel(0x501);
    TaskCollectWin* panel = model().getCollectPanel();
    ASSERT_NE(panel, nullptr);
    // The notes count calls by name, which lets the test see how often a collect was finished
    // without looking into the panel.
    testsupport::StandInNotes notes;
    capture->clearSent();
    // Sends the first request and allows three collects; the loop then plays the server's part for
    // each of them.
    model().autoCollect(3);
    for (int i = 0; i < 3; ++i) {
        // The first number after the two words is the state: 1 begins a collect, 2 ends it. The id
        // at the end is what was gathered, which the sect's model is told about.
        send(26, 24, Body().u64(0).u16(0).u16(0).i32(1).i32(3).u16(10011));
        EXPECT_TRUE(panel->isCollecting());
        send(26, 24, Body().u64(0).u16(0).u16(0).i32(2).i32(3).u16(10011));
    }
    EXPECT_EQ(notes.calls("TaskCollectWin::finishCollect"), 3u);
    EXPECT_EQ(model().getCollectCount(), 0);
    EXPECT_EQ(notes.count("XianZongModel::onCollectFinish 10011"), 3u) << "the sect's gathering counts each";
    EXPECT_EQ(XianZongModel::instance().lastCollected(), 10011);
    // One request comes from autoCollect and one after each of the first two finishes; the third
    // finish uses up the count and asks for nothing more.
    EXPECT_EQ(sentOf(26, 24).size(), 3u) << "one request per collect, none after the last";

    send(26, 24, Body().u64(0).u16(0).u16(0).i32(3).i32(3).u16(10011));
    EXPECT_EQ(notes.calls("TaskCollectWin::finishCollect"), 3u) << "an unknown state changes nothing";
}

TEST_F(Quest, HidingWhileCollectingStopsWithHandleZero) {
    model().showCollectMonsterPanel(0x501);
    model().autoCollect();
    TaskCollectWin* panel = model().getCollectPanel();
    ASSERT_TRUE(panel && panel->isCollecting());
    // Drops the request that started the collect, so that what remains is the stop alone.
    capture->clearSent();
    model().hideCollectMonsterPanel();
    const auto sent = sentOf(26, 24);
    ASSERT_EQ(sent.size(), 1u);
    // Stopping uses the same message as starting; handle 0 in place of the target's is what makes
    // it a stop.
    EXPECT_EQ(sent[0].body, Body().i64(0).i32(0).i32(0).i32(0).bytes());
    EXPECT_FALSE(panel->isCollecting());
    EXPECT_EQ(model().getCollectPanel(), nullptr);

    // A second showing without autoCollect: the panel is open but idle, so there is nothing to
    // stop on the server.
    model().showCollectMonsterPanel(0x502);
    capture->clearSent();
    model().hideCollectMonsterPanel();
    EXPECT_TRUE(sentOf(26, 24).empty()) << "hiding an idle panel sends nothing";
    send(26, 24, Body().u64(0).u16(0).u16(0).i32(1).i32(3).u16(10011));
    EXPECT_FALSE(panel->isCollecting()) << "a state after hiding is ignored";
}

TEST_F(Quest, AnotherPlayersCollectStateIsNotTheHeros) {
    model().showCollectMonsterPanel(0x501);
    TaskCollectWin* panel = model().getCollectPanel();
    ASSERT_NE(panel, nullptr);
    testsupport::StandInNotes notes;
    model().autoCollect();
    const std::int64_t other = 0x7000000000000999LL;
    // The entity has to exist as an avatar for its state to be dropped; a handle that belongs to
    // no entity is let through, as the loop below shows.
    ASSERT_TRUE(EntityManager::instance().create_entity(other, EntityConfig::TYPE_AVATAR));
    // State 2 would finish the hero's running collect if the handle were not looked at.
    send(26, 24, Body().u64(static_cast<std::uint64_t>(other)).u16(0).u16(0).i32(2).i32(3).u16(10011));
    EXPECT_EQ(notes.calls("TaskCollectWin::finishCollect"), 0u) << "dropped";
    EXPECT_NE(log->text().find("collect state of another player"), std::string::npos);
    const auto hero = static_cast<std::uint64_t>(EntityManager::instance().get_player_avatar()->getHandle());
    // Two messages, one with the hero's handle and one with a handle no entity was created for;
    // each counts, which makes the 2 below.
    for (std::uint64_t handle : {hero, std::uint64_t{0x123456}}) {
        send(26, 24, Body().u64(handle).u16(5).u16(6).i32(2).i32(3).u16(10011));
    }
    EXPECT_EQ(notes.calls("TaskCollectWin::finishCollect"), 2u) << "the hero's own and an unknown handle count";
}

// ---- story dungeons ----

// The texts of the dungeon-name banners on the UI root, oldest first.
std::vector<std::string> bannersOnScreen() {
    std::vector<std::string> out;
    // The root's children come in the order they were added, so the newest banner is the last
    // entry, which the tests read with back().
    for (const auto& child : UIManager::instance().get_ui_root()->getChildren()) {
        if (child->getName() != FbNameLayer::kNodeName) continue;
        auto text = engineUIHelper::findWidgetByName<engine::Text>(child.get(), "Text_fb_name");
        // A banner without its text widget still adds an entry, an empty one, so the number of
        // banners stays right.
        out.push_back(text ? text->getString() : "");
    }
    return out;
}

TEST_F(Quest, StoryDungeonsEnterTalkRunAndGoOn) {
    capture->clearSent();
    model().setLastDoneTask(3);
    // Asks the server to enter and remembers which quest wanted the dungeon; EnterFuben, called
    // once the dungeon is reached, relies on that.
    model().doNewerFubenTask(3, 27);
    auto enter = sentOf(179, 28);
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_EQ(enter[0].body, Body().u16(27).bytes()) << "a uint16";

    // Counts are compared with this starting value, so banners already on the root do not disturb
    // the checks.
    const auto before = bannersOnScreen().size();
    model().EnterFuben(27);
    EXPECT_FALSE(model().isBossEnterPlaying()) << "27 talks at once";
    ASSERT_EQ(bannersOnScreen().size(), before + 1);
    EXPECT_EQ(bannersOnScreen().back(), "剧情·古井");
    EXPECT_EQ(model().getFbWaveDelayTimes(), 1000);
    // Dungeon 0 means being outside, so this call is the leaving of 27; it ends the dungeon's part
    // and takes the quest up again.
    model().EnterFuben(0);
    EXPECT_EQ(model().getLastDoneTask(), 3) << "leaving 27 goes on with the quest";
    EXPECT_EQ(model().getCurFbid(), std::nullopt);
    EXPECT_EQ(bannersOnScreen().size(), before + 1) << "no banner outside dungeons";
    // No doNewerFubenTask came before this one: the banner appears all the same, but the quest's
    // dungeon id stays unset.
    model().EnterFuben(7);
    EXPECT_EQ(bannersOnScreen().back(), "神兵进阶") << "any dungeon shows its name";
    EXPECT_EQ(model().getCurFbid(), std::nullopt) << "untouched when no quest asked";

    model().doNewerFubenTask(3, 28);
    model().EnterFuben(28);
    EXPECT_TRUE(model().isBossEnterPlaying()) << "28 shows its boss first";

    model().doTask(std::nullopt);
    model().doNewerFubenTask(3, 55);
    // Makes 7 the last quest done after 3 has asked for dungeon 55; if leaving 55 went on with its
    // quest, the check below would read 3.
    model().doTask(7);
    model().EnterFuben(55);
    model().EnterFuben(0);
    EXPECT_EQ(model().getLastDoneTask(), 7) << "leaving 55 does not go on";

    model().doNewerFubenTask(3, 48);
    model().EnterFuben(48);
    EXPECT_EQ(model().getFbWaveDelayTimes(), 2000);
    capture->clearSent();
    // Quitting drops the wave delay at once, without waiting for an answer, and sends a request
    // with an empty body.
    model().requestQuit();
    EXPECT_EQ(model().getFbWaveDelayTimes(), std::nullopt);
    auto quit = sentOf(179, 29);
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_TRUE(quit[0].body.empty());
}

}  // namespace
