// The quest actions: doTask's rows by state, the conversations and their
// windows, the take and hand-in dialog with (0, 5), the NPC's idle words,
// the continuation of the main quest and the guide links.
#include <gtest/gtest.h>

#include "gamecore/instruction/Instruction.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/task/view/TaskBranchWin.h"
#include "tests/questrun/QuestRunTest.h"
#include "tests/support/Walks.h"

namespace questruntest {
namespace {

using Line = TaskModel::TalkLine;

// Quests of the cases: 2 a main quest taken at NPC 7 (scene 2004), 3 a sect
// quest, 4 the battlefield quest, 5 a main quest waiting for level 60, 6 a
// branch quest waiting for level 40, 8 a quest waiting for fly-up level 2,
// 9 a finished branch quest (no targets), 69 the tower quest, 10 a main
// quest with a talk target at NPC 7.
constexpr const char* kQuests = R"({
 "2": {"id":2,"type":0,"name":"初入江湖","desc":"去见村口的老者","target":[{"type":0,"id":10001,"count":3,"sceneid":2004}],
       "prom":{"npcId":7,"sceneId":2004},"comp":{"npcId":7,"sceneId":2004},
       "awards":[{"type":2,"id":0,"count":100},{"type":5,"id":0,"count":50}],
       "PromMsTalks":["少侠请留步","此去凶险","1,3"],"PromMsSelfTalks":["老人家有何吩咐","2"]},
 "3": {"id":3,"type":4,"name":"宗门采集","target":[{"type":0,"id":10001,"count":1,"sceneid":2004}]},
 "4": {"id":4,"type":0,"name":"战场","fbid":34,"target":[{"type":0,"id":10001,"count":1,"sceneid":2004}]},
 "5": {"id":5,"type":0,"name":"等级","conds":[{"type":0,"count":60}]},
 "6": {"id":6,"type":1,"name":"支线","conds":[{"type":0,"count":40}]},
 "8": {"id":8,"type":0,"name":"飞升","conds":[{"type":0,"count":30},{"type":4,"count":2}]},
 "9": {"id":9,"type":1,"name":"支线完成"},
 "69": {"id":69,"type":0,"name":"爬塔","target":[{"type":7,"id":40,"count":1,"sceneid":2004}]},
 "13": {"id":13,"type":0,"name":"复命","comp":{"npcId":7,"sceneId":2004},
        "CompMsTalks":["辛苦了","1"],"CompMsSelfTalks":[]},
 "10": {"id":10,"type":0,"name":"传话","target":[{"type":6,"id":7,"count":1,"sceneid":2004}],
        "PassMsTalks":["你来了","1"],"PassMsSelfTalks":[]}
})";

// NPC 7 stands nine columns from the hero's start, on the tile where the cases put its figure with
// npcAt. A case without that figure has the NPC in the table but not in the scene.
constexpr const char* kScene2004 =
    R"({"scenceid":2004,"npc":[{"id":7,"posx":12,"posy":6}],"teleport":[],)"
    R"("refresh":[{"entityid":10001,"mapx1":20,"mapy1":10,"mapx2":29,"mapy2":15}]})";

// Gives each case the quest table above, scene 2004 and a named hero. The windows are driven as a
// player would, with tapLine() for one line and playThrough() for a whole conversation. The cases
// then look at the messages sent, the events posted and the state left in TaskModel.
class QuestActions : public QuestRunTest {
protected:
    void SetUp() override {
        QuestRunTest::SetUp();
        useShippedLayouts("res/ui/csd/activity");
        // Cases that need other quests call questPage again with their own table.
        questPage(kQuests);
        sceneTable(2004, kScene2004);
        enter(0, 2004);
        hero = heroAt(centre(3), centre(6));
        // The hero's own talk lines show this name.
        hero->setName("云中客");
        forget();
    }
    void TearDown() override {
        hero.reset();
        QuestRunTest::TearDown();
    }
    // Gives the posted events of one name as "name:subId", in posting order, so a case can compare
    // both the count and the quest ids. An empty result means none was posted.
    static std::vector<std::string> posted(const std::string& event) {
        std::vector<std::string> out;
        for (const auto& p : EventSystem::instance().posted()) {
            if (p.event == event) out.push_back(p.event + ":" + std::to_string(p.subId));
        }
        return out;
    }
    // Taps the line window that is open; false when none is.
    bool tapLine() {
        if (auto w = window<TalkDialogSelf>()) {
            w->onTap();
            return true;
        }
        if (auto w = window<TalkDialogNpc>()) {
            w->onTap();
            return true;
        }
        // No line window is open, so nothing was tapped.
        return false;
    }
    // The conversation as shown: kind letter and text per line, tapping through.
    std::vector<std::string> playThrough() {
        std::vector<std::string> shown;
        // At most twenty lines are played, so a window that failed to close ends in a wrong list
        // and not in an endless loop.
        for (int guard = 0; guard < 20; ++guard) {
            if (auto w = window<TalkDialogSelf>()) {
                shown.push_back("hero:" + w->contentText()->getString());
            } else if (auto n = window<TalkDialogNpc>()) {
                // The text is read before the tap, because the tap moves the conversation on.
                shown.push_back((n->isPetLine() ? "pet:" : "npc:") + n->contentText()->getString());
            } else {
                break;
            }
            // The tap on the last line also ends the conversation and so runs its callback. That
            // is why the cases check the callback right after playThrough().
            tapLine();
        }
        return shown;
    }
    std::shared_ptr<PlayerAvatar> hero;
};

TEST(TalkMerge, OrderStringsPlaceEachLineAndTheHeroWinsASharedPlace) {
    using M = std::map<int, Line>;
    struct Case {
        std::vector<std::string> npc, self;
        M merged;
    };
    // The last string of a list is its order and the ones before it are the lines. "1,3" with "2"
    // puts the hero's line between two of the NPC's. In "31,2" the 31 stands for the pet at place
    // 1 and the 2 for the NPC at place 2. A list holding only "1,2" has an order but no lines, so
    // nothing comes out.
    const std::vector<Case> cases = {
        {{"A", "B", "1,2"}, {"C", "3"}, M{{1, {1, "A"}}, {2, {1, "B"}}, {3, {2, "C"}}}},
        {{"A", "C", "1,3"}, {"B", "2"}, M{{1, {1, "A"}}, {2, {2, "B"}}, {3, {1, "C"}}}},
        {{"P", "N", "31,2"}, {}, M{{1, {3, "P"}}, {2, {1, "N"}}}},
        {{"A", "1"}, {"B", "1"}, M{{1, {2, "B"}}}},
        // A line without a number is skipped; a number that is not one is none.
        {{"A", "B", "1"}, {}, M{{1, {1, "A"}}}},
        {{"A", "B", "1,x2"}, {}, M{{1, {1, "A"}}}},
        {{}, {}, M{}},
        {{"1,2"}, {}, M{}},
    };
    for (const auto& c : cases) {
        // An empty list has no last element to name the case by, so a dash is used.
        SCOPED_TRACE(c.npc.empty() ? std::string("-") : c.npc.back());
        EXPECT_EQ(TaskModel::mergeTalks(c.npc, c.self), c.merged);
    }
}

TEST_F(QuestActions, ConversationsPlayInOrderAndEndAtTheFirstGap) {
    // The figure has to be in the scene: outside a dungeon talk the conversation does not start
    // without it.
    auto npc = npcAt(900, 7, "老者", centre(12), centre(6));
    auto& tasks = TaskModel::instance();
    struct Case {
        std::vector<std::string> npc, self;
        std::vector<std::string> shown;
    };
    // In the second case places 1 and 3 are filled and 2 is not. Playing stops at the gap, so the
    // line at 3 is never shown, yet the callback still runs.
    const std::vector<Case> cases = {
        {{"一", "二", "1,2"}, {"三", "3"}, {"npc:一", "npc:二", "hero:三"}},
        {{"一", "三", "1,3"}, {}, {"npc:一"}},
        {{"宠", "31"}, {}, {"pet:宠"}},
    };
    for (const auto& c : cases) {
        int ended = 0;
        tasks.npcTalking(c.npc, c.self, [&] { ++ended; }, 7);
        // Starting the conversation must not run the callback; only the end does.
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(playThrough(), c.shown);
        EXPECT_EQ(ended, 1) << "the callback runs once at the end";
    }
    // The names: the NPC's in the scene (or the one given), the hero's.
    tasks.npcTalking({"一", "1"}, {"二", "2"}, {}, 7);
    ASSERT_TRUE(window<TalkDialogNpc>());
    EXPECT_EQ(window<TalkDialogNpc>()->nameText()->getString(), "老者");
    EXPECT_EQ(window<TalkDialogNpc>()->npcId(), 7);
    // The tap moves from the NPC's window to the hero's, so only after it can the other name be
    // read.
    tapLine();
    ASSERT_TRUE(window<TalkDialogSelf>());
    EXPECT_EQ(window<TalkDialogSelf>()->nameText()->getString(), "云中客");
    // This ends a conversation that was given an empty callback, so a caller may leave it out.
    tapLine();
    tasks.npcTalking({"一", "1"}, {}, {}, 7, std::string("神秘人"));
    // A name passed in goes before the one of the figure in the scene.
    EXPECT_EQ(window<TalkDialogNpc>()->nameText()->getString(), "神秘人");
    tapLine();
}

TEST_F(QuestActions, WithoutTheNpcNothingPlaysUnlessInADungeonTalk) {
    auto& tasks = TaskModel::instance();
    int ended = 0;
    tasks.npcTalking({"一", "1"}, {}, [&] { ++ended; }, 7);
    // The callback is dropped and not run, so a caller cannot count on it when the NPC is absent.
    EXPECT_EQ(ended, 0) << "the NPC is not in the scene";
    EXPECT_FALSE(window<TalkDialogNpc>());
    // The final flag marks a dungeon talk, which plays without the NPC's figure and takes the name
    // from the call.
    tasks.npcTalking({"一", "1"}, {}, [&] { ++ended; }, 7, std::string("剧情"), true);
    EXPECT_EQ(playThrough(), (std::vector<std::string>{"npc:一"}));
    EXPECT_EQ(ended, 1);
    // Empty lists end at once when the NPC is there.
    auto npc = npcAt(900, 7, "老者", centre(12), centre(6));
    tasks.npcTalking({}, {}, [&] { ++ended; }, 7);
    // With nothing to say the callback runs inside the call itself, with no tap: the count goes
    // from 1 to 2.
    EXPECT_EQ(ended, 2);
}

TEST_F(QuestActions, TheTakeDialogShowsTheQuestAndItsButtonSendsTheNpcOperation) {
    // 900 is the figure's entity id and 7 the NPC's id in the tables. The messages to the server
    // carry the first, the quest table the second.
    auto npc = npcAt(900, 7, "老者", centre(12), centre(6));
    auto& tasks = TaskModel::instance();
    tasks.setCanTakeTasks({task(2)});
    tasks.doTask(2);
    // The NPC, the state and the current quest are set as soon as the quest is started, before the
    // hero has walked anywhere.
    EXPECT_EQ(tasks.getCurNpcId(), 7);
    EXPECT_EQ(tasks.getCurNpcState(), TaskModel::TaskNPCState::GetTask);
    EXPECT_EQ(tasks.getCurTaskId(), 2) << "the run is pending";
    // The conversation opens only on arrival, so the case has to let time pass first.
    ASSERT_TRUE(runUntil([&] { return window<TalkDialogNpc>() != nullptr; }));
    // The NPC's order "1,3" and the hero's "2" interleave the two lists.
    EXPECT_EQ(playThrough(), (std::vector<std::string>{"npc:少侠请留步", "hero:老人家有何吩咐", "npc:此去凶险"}));

    // The last tap of the conversation opened this dialog.
    auto dialog = window<NpcDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->taskNameText()->getString(), "初入江湖");
    EXPECT_EQ(dialog->taskDescText()->getString(), "去见村口的老者");
    EXPECT_EQ(dialog->npcNameText()->getString(), "老者");
    // Award type 2 is shown as experience and type 5 as copper coins, with two spaces between the
    // entries.
    EXPECT_EQ(dialog->awardsText()->getString(), "经验 x100  铜钱 x50");
    EXPECT_EQ(dialog->button()->getTitleText(), NpcDialog::kTakeTitle);
    // Earlier traffic is forgotten, so the single message counted below is the button's.
    forget();
    dialog->onButton();
    const auto sent = sentOfSystem(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].sub, 5);
    // The body is the NPC's entity id in 64 bits, the operation in 8 bits and the quest id in 32.
    // Operation 1 takes the quest, 2 hands it in and 3 reports a talk done.
    EXPECT_EQ(sent[0].body, testsupport::Body().i64(900).u8(1).u32(2).bytes());
    EXPECT_FALSE(window<NpcDialog>());
}

TEST_F(QuestActions, AFinishedQuestIsHandedInAtItsNpcAfterTheGuideIsAsked) {
    auto npc = npcAt(902, 7, "老者", centre(12), centre(6));
    auto& tasks = TaskModel::instance();
    // Quest 13 has no targets, so it counts as finished as soon as it is accepted and goes
    // straight to the hand-in.
    tasks.setAcceptedTasks({task(13)});
    tasks.doTask(13);
    EXPECT_EQ(tasks.getCurNpcState(), TaskModel::TaskNPCState::SubmitTask);
    ASSERT_TRUE(runUntil([&] { return window<TalkDialogNpc>() != nullptr; }));
    EXPECT_EQ(playThrough(), (std::vector<std::string>{"npc:辛苦了"}));
    // The guide is asked first through this event. The continuation is held in Instruction
    // meanwhile, and when no guide step takes the event it is withdrawn and the dialog opens
    // directly.
    EXPECT_EQ(posted("completedTaskNpcTalk"), (std::vector<std::string>{"completedTaskNpcTalk:13"}));
    EXPECT_FALSE(Instruction::instance().getCallBack()) << "the continuation is withdrawn";
    auto dialog = window<NpcDialog>();
    ASSERT_TRUE(dialog) << "no guide step took the event";
    EXPECT_EQ(dialog->button()->getTitleText(), NpcDialog::kHandInTitle);
    forget();
    dialog->onButton();
    const auto sent = sentOfSystem(0);
    ASSERT_EQ(sent.size(), 1u);
    // The same message as for taking a quest, with operation 2.
    EXPECT_EQ(sent[0].body, testsupport::Body().i64(902).u8(2).u32(13).bytes());
}

TEST_F(QuestActions, NoDialogInsideADungeonOrWithoutTheNpc) {
    auto& tasks = TaskModel::instance();
    tasks.setCanTakeTasks({task(2)});
    tasks.doTask(2);
    // The walk is ended, so the dialog can only come from the direct calls below. The NPC and
    // state chosen by doTask outlast the stop, as the last check needs them.
    tasks.stopAutoRun();
    tasks.showTaskDetailPanel();
    EXPECT_FALSE(window<NpcDialog>()) << "the NPC is not in the scene";
    // Each place entered has the NPC.
    enter(27);
    auto npc = npcAt(900, 7, "老者", centre(12), centre(6));
    tasks.showTaskDetailPanel();
    // The figure is there this time, so the dungeon alone keeps the dialog shut.
    EXPECT_FALSE(window<NpcDialog>());
    enter(0);
    npc = npcAt(900, 7, "老者", centre(12), centre(6));
    tasks.showTaskDetailPanel();
    EXPECT_TRUE(window<NpcDialog>());
}

TEST_F(QuestActions, ATalkTargetTalksThenReportsTheTalkDone) {
    auto npc = npcAt(901, 7, "老者", centre(12), centre(6));
    auto& tasks = TaskModel::instance();
    tasks.setAcceptedTasks({task(10)});
    tasks.doTask(10);
    // A target of type 6 names an NPC by its id and leads to a talk, not to a dialog with a
    // button.
    EXPECT_EQ(tasks.getCurNpcState(), TaskModel::TaskNPCState::Talk);
    ASSERT_TRUE(runUntil([&] { return window<TalkDialogNpc>() != nullptr; }));
    // The talk is reported when its last line is tapped, so the older traffic has to be cleared
    // before playing it.
    forget();
    EXPECT_EQ(playThrough(), (std::vector<std::string>{"npc:你来了"}));
    const auto sent = sentOfSystem(0);
    ASSERT_EQ(sent.size(), 1u);
    // The end of the talk sends operation 3 by itself, with no button to press.
    EXPECT_EQ(sent[0].body, testsupport::Body().i64(901).u8(3).u32(10).bytes());
    EXPECT_EQ(posted("doTask"), (std::vector<std::string>{"doTask:10"}));
}

TEST_F(QuestActions, AcceptedRowsSectBattlefieldAndTower) {
    auto& tasks = TaskModel::instance();
    tasks.setAcceptedTasks({task(3), task(4), task(69)});
    tasks.doTask(3);
    // Quest 3 has type 4. It has a monster target like the others, but its type is what decides
    // here.
    EXPECT_TRUE(posted("doTask").empty()) << "a sect quest posts no guide event";
    EXPECT_FALSE(tasks.isDoingTask());

    forget();
    tasks.doTask(4);
    // Quest 4 also names monsters in scene 2004, but its dungeon 34 makes it a battlefield quest:
    // it asks the server with an empty message and does not walk there.
    const auto sent = sentOfSystem(172);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].sub, 140);
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_FALSE(tasks.isDoingTask()) << "no run";
    EXPECT_FALSE(tasks.getCurTaskId().has_value());

    // Clears the event left by quest 4, so that the next check sees the tower quest alone.
    EventSystem::instance().reset();
    ClimbTowerModel::instance().setCurLevel(3);
    tasks.doTask(69);
    EXPECT_TRUE(posted("doTask").empty()) << "the tower is begun";
    // 40 is the id in the quest's type 7 target, handed on as the dungeon to enter.
    EXPECT_EQ(FubenModel::instance().getEntryFuben(), 40) << "the dungeon entry window";
    ClimbTowerModel::instance().setCurLevel(0);
    // At tower level 0 the tower is not begun, and the same quest now posts the guide event.
    tasks.doTask(69);
    EXPECT_EQ(posted("doTask"), (std::vector<std::string>{"doTask:69"}));
}

TEST_F(QuestActions, AWaitingQuestNamesItsLimit) {
    auto& tasks = TaskModel::instance();
    auto& ui = UIManager::instance();
    struct Case {
        int taskId;
        std::string toast;
        bool hall;
    };
    // One below the fly-up level 2 that quest 8 asks for. That quest also lists a level limit of
    // 30, but the message names the fly-up limit.
    hero->setZhuanshengLevel(1);
    for (const Case& c : {Case{5, "等级条件未到60级，参与支线或活动获取经验", true},
                          Case{6, "等级条件未到40级，参与支线或活动获取经验", false},
                          Case{8, "飞升等级条件未到2级", false}}) {
        SCOPED_TRACE(c.taskId);
        // The window and the notices are cleared for each case, or the hall opened by quest 5
        // would seem to belong to quest 6.
        ui.closeWindow("activityHallWin");
        CenterNotice::clearAll();
        TaskModel::Task waiting = task(c.taskId);
        // The quest is made the waiting one; it is in neither the accepted nor the available list.
        tasks.setDisableTask(waiting);
        tasks.doTask(c.taskId);
        EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{c.toast}));
        // The level message is worded alike for a main and a branch quest, but only the main quest
        // opens the activity hall.
        EXPECT_EQ(ui.find_window("activityHallWin") != nullptr, c.hall);
    }
}

TEST_F(QuestActions, AFinishedBranchQuestOpensItsWindowAndAnUnknownQuestOnlyBecomesCurrent) {
    auto& tasks = TaskModel::instance();
    tasks.setAcceptedTasks({task(9)});
    tasks.doTask(9);
    auto branch = std::dynamic_pointer_cast<TaskBranchWin>(UIManager::instance().find_window("taskBranchWin"));
    ASSERT_TRUE(branch) << "the branch quest window, not an empty one";
    EXPECT_EQ(branch->titleText(), "支线任务");
    EXPECT_EQ(branch->nameText(), "支线完成");
    EXPECT_FALSE(tasks.isDoingTask());

    // Raised by hand so that doTask has a banner to take down, even for a quest it does not know.
    tasks.createAutoEffect();
    tasks.doTask(777);
    EXPECT_EQ(tasks.getLastDoneTask(), 777);
    EXPECT_FALSE(tasks.isDoingTask()) << "the banner goes at every start";
    // Without an id the call leaves the last quest as it was.
    tasks.doTask(std::nullopt);
    EXPECT_EQ(tasks.getLastDoneTask(), 777);
}

TEST_F(QuestActions, UpgradeTipsShowOncePastMainQuestForty) {
    questPage(R"({"40": {"id":40,"type":0,"name":"四十"}, "41": {"id":41,"type":0,"name":"四十一"},
                  "50": {"id":50,"type":1,"name":"支线"}})");
    auto& tasks = TaskModel::instance();
    EXPECT_FALSE(tasks.isShowUpstepTips()) << "no main quest seen";
    // Quest 50 has an id above 40 but is a branch quest, so it does not count, and main quest 40
    // is not yet past the limit.
    tasks.setAcceptedTasks({task(50), task(40)});
    EXPECT_FALSE(tasks.isShowUpstepTips());
    tasks.setAcceptedTasks({task(50), task(41)});
    EXPECT_TRUE(tasks.isShowUpstepTips());
    // No main quest is in the list now, so the answer rests on 41, remembered from the call
    // before.
    tasks.setAcceptedTasks({task(50)});
    EXPECT_TRUE(tasks.isShowUpstepTips()) << "the last main quest seen counts";
}

TEST_F(QuestActions, TheMainQuestGoesOnByItselfOnlyAtLowLevels) {
    // Sets the highest level for going on by itself to 30. The table is cached, so the reload on
    // the next line is needed for it to take effect.
    useTestTables(TaskConfig::kRunFile, R"({"TaskAutoRunLevel": 30, "TaskLink": {"5": 12}})");
    TaskConfig::reloadTables();
    auto& tasks = TaskModel::instance();
    hero->setLevel(20);
    tasks.doNextTask(task(1));
    tasks.doNextTask(task(6));
    EXPECT_EQ(hero->commands().count(), 0u) << "quest 1 and branch quests never";
    tasks.doNextTask(task(2));
    // The quest is queued as a step for the hero's idle turn and not started inside the call.
    EXPECT_EQ(hero->commands().count(), 1u);
    hero->clearCommand();
    hero->setLevel(31);
    tasks.doNextTask(task(2));
    EXPECT_EQ(hero->commands().count(), 0u) << "above the level";

    // The quest book is empty in this case, so the call must leave the hero and the current quest
    // alone.
    tasks.continueTask();
    EXPECT_FALSE(tasks.getLastDoneTask().has_value()) << "nothing to go on with";
    EXPECT_FALSE(tasks.getCurTaskId().has_value());
    EXPECT_EQ(hero->commands().count(), 0u);
}

TEST_F(QuestActions, TheWatchdogRedoesTheQuestWhenTheHeroStopsShort) {
    auto& tasks = TaskModel::instance();
    tasks.setAcceptedTasks({task(2)});
    tasks.doTask(2);
    ASSERT_EQ(tasks.getCurTaskId(), 2);
    ASSERT_TRUE(tasks.isWatchdogRunning());
    // Lets the walk get under way first, so that the hero really stops between start and goal.
    run(0.3f);
    ActionCommond::stopAllAction(hero);
    hero->clearCommand();
    // These three calls end the walk, the queue and the banner, but leave the current quest and
    // the watchdog. The banner can therefore come back only through the watchdog.
    tasks.cancelTaskEffect();
    ASSERT_FALSE(tasks.isDoingTask());
    ASSERT_TRUE(runUntil([&] { return tasks.isDoingTask(); }, 1.0f)) << "the watchdog redoes the quest";
    // This is the full stop: unlike the calls above it also ends the watchdog and forgets the
    // current quest, so nothing is redone.
    tasks.stopAI();
    EXPECT_FALSE(tasks.isWatchdogRunning());
    EXPECT_FALSE(tasks.getCurTaskId().has_value());
}

TEST_F(QuestActions, IdleWordsCarryTheButtonSetting) {
    // The table and the figure give the NPC different names on purpose of the check below: the
    // window takes its words and button from the table but its name from the figure in the scene.
    useTestTables("res/data/config/npc/NpcConfig.json",
                  R"({"7": {"modelID": 2001, "npcName": "老者", "sayWords": "天色已晚", "needBtn": 1,
                      "btnConf": ["回城", "离开"]}})");
    // The NPC table is cached, so the test table counts only after a reload.
    NpcConfig::reload();
    auto npc = npcAt(900, 7, "村口老者", centre(12), centre(6));
    TaskModel::instance().showNpcWords(7);
    auto w = window<TalkDialogNpc>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->contentText()->getString(), "天色已晚");
    EXPECT_EQ(w->nameText()->getString(), "村口老者");
    EXPECT_TRUE(w->funcButton()->isVisible());
    // Of the two entries in btnConf the first is the button's title.
    EXPECT_EQ(w->funcButton()->getTitleText(), "回城");
    NpcConfig::reload();
}

TEST_F(QuestActions, TheBossEntranceHoldsTheHeroThenRunsItsContinuation) {
    auto& tasks = TaskModel::instance();
    int continued = 0;
    tasks.doBossEnter(std::nullopt, [&] { ++continued; }, 55);
    // Dungeon 55 has no show, so the continuation runs inside the call and the hero is not held.
    EXPECT_EQ(continued, 1) << "no show for that dungeon";

    // Counted before the show, so the later checks see only the figures it adds.
    const auto figures = EntityManager::instance().entityCount();
    tasks.doBossEnter(std::string("九尾妖狐"), [&] { ++continued; }, 28);
    EXPECT_FALSE(hero->getCanControl());
    EXPECT_TRUE(tasks.isBossEnterPlaying());
    run(0.6f);
    // At 0.6 s three figures have been added to the scene.
    EXPECT_EQ(EntityManager::instance().entityCount(), figures + 3) << "the boss and its two shadows";
    run(2.6f);
    // At 3.2 s the two shadows are gone and the boss is left.
    EXPECT_EQ(EntityManager::instance().entityCount(), figures + 1) << "the shadows merged into the boss";
    run(6.0f);
    // At 9.2 s the count still stands at 1 from the first call, and the hero is still held.
    EXPECT_EQ(continued, 1) << "the show lasts about 9.5 s";
    EXPECT_FALSE(hero->getCanControl());
    run(1.0f);
    // At 10.2 s the show is over: the continuation has run, control is back and the boss's figure
    // is removed too.
    EXPECT_EQ(continued, 2);
    EXPECT_TRUE(hero->getCanControl());
    EXPECT_FALSE(tasks.isBossEnterPlaying());
    EXPECT_EQ(EntityManager::instance().entityCount(), figures);
}

TEST_F(QuestActions, AGuideTargetFollowsItsLinkAndOneWithoutALinkOnlyLogs) {
    // Guide target 77 leads to link 13. Target 78 is left out of the table to give the case
    // without a link.
    useTestTables(TaskConfig::kRunFile, R"({"TaskAutoRunLevel": 30, "TaskLink": {"77": 13}})");
    TaskConfig::reloadTables();
    questPage(R"({"11": {"id":11,"type":1,"target":[{"type":8,"id":77,"count":1}]},
                  "12": {"id":12,"type":1,"target":[{"type":8,"id":78,"count":1}]}})");
    auto& tasks = TaskModel::instance();
    tasks.setAcceptedTasks({task(11), task(12)});
    CenterNotice::clearAll();
    tasks.doTask(11);
    // Link 13, the daily quests, goes through the router's gate: closed here.
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"系统未开启"}));
    // Quest 12's target is 78. The notice counted below is still the one from quest 11.
    tasks.doTask(12);
    EXPECT_EQ(CenterNotice::shown().size(), 1u) << "no link: nothing but the log line";
    // The guide event is posted for both quests, so it does not depend on a link being found.
    EXPECT_EQ(posted("doTask"), (std::vector<std::string>{"doTask:11", "doTask:12"}));
}

TEST_F(QuestActions, TheActivityBossIsRunToInItsSceneOrReachedOverTheChain) {
    auto& tasks = TaskModel::instance();
    EXPECT_TRUE(tasks.gotoKillBossActivityHall()) << "the activity hall's action";
    ASSERT_TRUE(tasks.getPendingRun().has_value()) << "the treasure boss stands in another scene";
    EXPECT_EQ(tasks.getPendingRun()->goalSceneId, ActivityExModel::instance().getBossMassage()->scene);
    // Clears the pending run, so the next check is about the new target and not about what this
    // one left.
    tasks.stopAutoRun();
    // The scene, the tile (24, 12) and the boss's entity id. The hero is in scene 2004 already, so
    // this first run needs no teleport.
    const TaskModel::KillTarget target{2004, 24, 12, 10001};
    tasks.gotoKillTarget(target);
    EXPECT_FALSE(tasks.getPendingRun().has_value()) << "in the boss's scene: a run, no plan";

    // A second scene with a single teleport to 2004 at tile (20, 5) gives the same target a chain
    // of one hop.
    sceneTable(2005, R"({"scenceid":2005,"teleport":[{"toSceneid":2004,"posx":20,"posy":5}]})");
    enter(0, 2005);
    tasks.gotoKillTarget(target);
    ASSERT_TRUE(tasks.getPendingRun().has_value());
    EXPECT_EQ(tasks.getPendingRun()->goalSceneId, 2004);
    // The boss's id is kept in the pending run, since the hero has yet to reach its scene.
    EXPECT_EQ(tasks.getPendingRun()->param2, 10001) << "resumed as a tile target on the boss";
    const auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    const auto walk = testsupport::walkOf(*hero);
    ASSERT_NE(walk, nullptr);
    // The walk goes to column 20 of scene 2005, 20 * 32 = 640, and not to the boss's own column
    // 24.
    EXPECT_EQ(walk->getMapTarget().x, 20 * 32.0f) << "to the teleport";
    tasks.stopAutoRun();
}

}  // namespace
}  // namespace questruntest
