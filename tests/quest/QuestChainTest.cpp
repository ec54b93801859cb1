// The development world's quest chain played through the client's quest
// model: the server side is the development server's quest book, its frames
// carried by the loopback peer. The lists come on the first request, the
// first quest is taken and its wolves counted, the hand-in offers the next
// quest, which is collected and handed in, and the story dungeon's quest
// asks for its dungeon; the sect's treasure gathering is offered apart and
// its row leads to the sect's treasure window. The HUD's quest list shows
// each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/HudTaskPanel.h"
#include "gamecore/systems/task/view/TaskBranchWin.h"
#include "gamecore/systems/task/view/TaskCollectWin.h"
#include "gamecore/systems/task/view/TaskMiniWin.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "outside/RichTextHelper.h"
#include "tests/quest/QuestTest.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/Tap.h"
#include "tools/devserver/DevQuests.h"

namespace {

using questtest::Quest;
using testsupport::Body;

class QuestChain : public Quest {
protected:
    // Hands the client's latest request of the pair to the development
    // server's quest book and sends its answer back.
    void serve(int sys, int sub) {
        auto sent = capture->sentOf(sys, sub);
        ASSERT_FALSE(sent.empty()) << sys << "," << sub;
        const auto& last = sent.back();
        auto answer = dev.onRequest(native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub),
                                                  last.body});
        ASSERT_TRUE(answer) << sys << "," << sub;
        play(*answer);
    }
    void play(const devserver::DevQuests::Answer& answer) {
        for (const auto& f : answer.frames) capture->peer.send(f.systemId, f.subId, f.body);
        settle();
    }
    // The plain text of the HUD's quest row of the quest.
    std::string hudLine(int taskId) {
        auto hud = MainPanel::find();
        if (!hud) return {};
        for (const auto& row : hud->taskPanel().questList()->rows()) {
            if (row.taskId == taskId) return RichTextHelper::plainText(row.markup);
        }
        return {};
    }

    // The HUD's quest row of the quest.
    std::shared_ptr<engine::Layout> hudRow(int taskId) {
        auto hud = MainPanel::find();
        if (!hud) return nullptr;
        for (const auto& row : hud->taskPanel().questList()->rows()) {
            if (row.taskId == taskId) return row.view;
        }
        return nullptr;
    }
    // A collectable of the id that the server shows standing on the tile.
    void collectableAppears(std::int64_t handle, std::int32_t id, int tileX, int tileY) {
        const std::int32_t x = tileX * 32 + 16;
        const std::int32_t y = tileY * 32 + 16;
        send(0, 2, Body().str("灵芝").i32(id).i64(handle).u8(EntityConfig::TYPE_COLLECTABLE).i32(x).i32(y).i32(x)
                       .i32(y).i32(1011).u8(0));
        ASSERT_NE(EntityManager::instance().get_entity(handle), nullptr);
    }
    // Frames of a thirtieth of a second until the condition holds.
    bool framesUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            if (done()) return true;
            step(1, 1.0f / 30);
        }
        return done();
    }

    devserver::DevQuests dev;
};

TEST_F(QuestChain, TakeCountHandInCollectAndEnterTheStoryDungeon) {
    model().init();
    serve(6, 1);
    serve(146, 1);
    EXPECT_EQ(ids(model().getCanTakeTasks()), (std::vector<int>{devserver::kQuestKillWolves}));
    EXPECT_EQ(model().getDailyCount(), 20);
    EXPECT_EQ(hudLine(devserver::kQuestKillWolves), "【主】 初入江湖(可接)\n   与村长交谈");

    // Taken at the village head.
    play(*dev.accept(devserver::kQuestKillWolves));
    EXPECT_EQ(ids(model().getAcceptedTasks()), (std::vector<int>{devserver::kQuestKillWolves}));
    EXPECT_TRUE(model().getCanTakeTasks().empty());
    EXPECT_EQ(hudLine(devserver::kQuestKillWolves), "【主】 初入江湖(进行中)\n   初入江湖(0/3)");

    for (int i = 0; i < 3; ++i) play(*dev.kill(10001));
    EXPECT_EQ(model().getTaskState(devserver::kQuestKillWolves), TaskState::Finished);
    EXPECT_EQ(hudLine(devserver::kQuestKillWolves), "【主】 初入江湖(已完成)\n   回复村长");
    EXPECT_FALSE(dev.kill(10001)) << "a finished quest counts no more";

    play(dev.handIn(devserver::kQuestKillWolves, 1)->answer);
    EXPECT_TRUE(model().getAcceptedTasks().empty());
    EXPECT_EQ(ids(model().getCanTakeTasks()), (std::vector<int>{devserver::kQuestCollect}));
    EXPECT_EQ(goesOnWith(), devserver::kQuestCollect) << "the next main quest goes on";

    // The collect quest: the panel of the nearest collectable, two collects.
    play(*dev.accept(devserver::kQuestCollect));
    testsupport::StandInNotes notes;
    model().showCollectMonsterPanel(0x901);
    model().autoCollect(2);
    serve(26, 24);
    serve(26, 24);
    EXPECT_EQ(notes.calls("TaskCollectWin::finishCollect"), 2u);
    EXPECT_TRUE(model().isFinish(devserver::kQuestCollect));
    play(dev.handIn(devserver::kQuestCollect, 2)->answer);
    EXPECT_EQ(ids(model().getCanTakeTasks()), (std::vector<int>{devserver::kQuestStoryDungeon}));

    // The story dungeon's quest: the client asks to enter its dungeon; the
    // boss's fall there counts it.
    play(*dev.accept(devserver::kQuestStoryDungeon));
    model().setLastDoneTask(devserver::kQuestStoryDungeon);
    model().doNewerFubenTask(devserver::kQuestStoryDungeon, devserver::kStoryDungeonId);
    ASSERT_FALSE(capture->sentOf(179, 28).empty());
    EXPECT_FALSE(model().isFinish(devserver::kQuestStoryDungeon));
    play(*dev.kill(6051));
    EXPECT_TRUE(model().isFinish(devserver::kQuestStoryDungeon));
    play(dev.handIn(devserver::kQuestStoryDungeon, 3)->answer);
    EXPECT_TRUE(model().getAcceptedTasks().empty());
    EXPECT_EQ(ids(model().getCanTakeTasks()), (std::vector<int>{19})) << "the line goes on into the wolf wood";
    EXPECT_EQ(hudLine(19), "【主】 林中来信(可接)\n   与村长交谈");
}

// The village's gathering quest by its HUD row. The row walks the hero to the
// scene table's spot for the herb (the middle of the herbs' area); the only
// herb of the quest's id stands in the area's corner, out of reach from
// there (shown from the start or only once the hero set out), and in the
// last case a herb of another kind stands by the spot. The hero goes on to
// the quest's herb and gathers it; the last time twice, which does the quest.
TEST_F(QuestChain, AGatherRowBringsTheHeroToTheQuestsHerbAwayFromTheTablesSpotAndGathersIt) {
    constexpr int kGatherQuest = 31;
    constexpr std::int64_t kHerb = 0x9001;
    constexpr std::int64_t kOtherHerb = 0x9002;
    ASSERT_NO_FATAL_FAILURE(serverEnters(0, 1001));
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    // The hero as its data makes it: walking, its steps running.
    hero->setMoveSpeed(500);
    hero->onCreateFinish();
    model().init();
    serve(6, 1);
    play(*dev.levelReached(10));
    play(*dev.accept(kGatherQuest));
    ASSERT_EQ(hudLine(kGatherQuest), "【支】 采药(进行中)\n   采药(0/2)");
    // Where the hero stands, in map pixels.
    const auto heroAt = [&] {
        const engine::Vec2 at = hero->getPos().value_or(engine::Vec2{});
        return SceneManager::instance().GLPosToMapPos(at.x, at.y);
    };
    const engine::Vec2 start = hero->getPos().value_or(engine::Vec2{});
    struct Case {
        const char* name;
        bool otherHerbBySpot;
        bool herbShowsOnTheWay;  // the server shows the herb only once the hero set out
    };
    const Case cases[] = {{"no herb by the spot", false, false},
                          {"the herb shows on the way", false, true},
                          {"another herb by the spot", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->stopMove();
        hero->setPos(start.x, start.y);
        if (!c.herbShowsOnTheWay) {
            ASSERT_NO_FATAL_FAILURE(collectableAppears(kHerb, devserver::kCollectableId, 58, 24));
        }
        if (c.otherHerbBySpot) {
            ASSERT_NO_FATAL_FAILURE(collectableAppears(kOtherHerb, 10012, 56, 22));
        }
        capture->clearSent();
        auto row = hudRow(kGatherQuest);
        ASSERT_NE(row, nullptr);
        testsupport::tap(*row);
        if (c.herbShowsOnTheWay) {
            framesUntil([] { return false; }, 0.5f);
            ASSERT_NO_FATAL_FAILURE(collectableAppears(kHerb, devserver::kCollectableId, 58, 24));
        }
        ASSERT_TRUE(framesUntil([&] { return !capture->sentOf(26, 24).empty(); }, 30.0f))
            << "no gathering began; the hero stands at map point " << heroAt().x << "," << heroAt().y;
        EXPECT_EQ(capture->sentOf(26, 24).front().body, Body().i64(kHerb).i32(0).i32(0).i32(0).bytes())
            << "the quest's herb is gathered";
        const float dx = heroAt().x - (58 * 32 + 16);
        const float dy = heroAt().y - (24 * 32 + 16);
        EXPECT_LE(std::hypot(dx, dy), 90.0f) << "the hero stands by the herb";
        if (&c == &cases[std::size(cases) - 1]) break;
        // Broken off (the herb goes): the series waits for the next tap.
        send(0, 5, Body().i64(kHerb));
    }
    serve(26, 24);
    ASSERT_TRUE(framesUntil([&] { return capture->sentOf(26, 24).size() >= 2; }, 2.0f)) << "the second gathering";
    serve(26, 24);
    EXPECT_TRUE(model().isFinish(kGatherQuest));
    EXPECT_EQ(hudLine(kGatherQuest), "【支】 采药(已完成)\n   回复村长");
}

// The branch quest of the treasure waves: a tap on its row opens the treasure
// dungeon's window, the entry counts, the branch window hands it in.
TEST_F(QuestChain, TheTreasureQuestOpensTheTreasureDungeonsWindow) {
    model().init();
    serve(6, 1);
    // The village head's branch quests come at level 10, the first weekly
    // ring's quest at 34; the treasure's at 40.
    play(*dev.levelReached(devserver::kTreasureQuestLevel - 1));
    EXPECT_EQ(ids(model().getCanTakeTasks()),
              (std::vector<int>{devserver::kQuestKillWolves, 30, 31, 32, devserver::kQuestWeeklyGolems}));
    play(*dev.levelReached(devserver::kTreasureQuestLevel));
    EXPECT_EQ(ids(model().getCanTakeTasks()), (std::vector<int>{devserver::kQuestKillWolves, 30, 31, 32,
                                                                devserver::kQuestWeeklyGolems,
                                                                devserver::kQuestTreasureDungeon}));
    EXPECT_FALSE(dev.levelReached(devserver::kTreasureQuestLevel + 1)) << "offered once";
    play(*dev.accept(devserver::kQuestTreasureDungeon));
    EXPECT_EQ(hudLine(devserver::kQuestTreasureDungeon), "【支】 法宝秘境(进行中)\n   法宝秘境(0/1)");

    model().doTask(devserver::kQuestTreasureDungeon);
    EXPECT_TRUE(UIManager::instance().find_window("fabaoFbWin")) << "the quest's dungeon window";

    EXPECT_FALSE(dev.enteredDungeon(devserver::kStoryDungeonId)) << "another dungeon counts nothing";
    play(*dev.enteredDungeon(devserver::kTreasureDungeonId));
    EXPECT_TRUE(model().isFinish(devserver::kQuestTreasureDungeon));

    // Done, a branch quest goes back through its own window.
    model().doTask(devserver::kQuestTreasureDungeon);
    auto branch = std::dynamic_pointer_cast<TaskBranchWin>(UIManager::instance().find_window("taskBranchWin"));
    ASSERT_TRUE(branch);
    EXPECT_EQ(branch->nameText(), "法宝秘境");
    auto handIn = branch->seekWidgetByName<engine::Button>("Button_go");
    ASSERT_NE(handIn, nullptr);
    EXPECT_EQ(handIn->getTitleText(), "完成任务") << "its button says that it hands the quest in";
    testsupport::tap(*handIn);
    EXPECT_EQ(UIManager::instance().find_window("taskBranchWin"), nullptr);
    serve(6, 2);
    EXPECT_TRUE(model().getAcceptedTasks().empty());
}

// The sect's treasure gathering: offered apart from the can-take list with a
// row of its own in the HUD's quest list, taken at the village head; a tap on
// the accepted quest's row opens the sect's treasure window, which lies outside the client and says
// so. The bowl's draw reaches its target, yet the client never finishes a
// sect quest by itself; the hand-in takes it off the list.
TEST_F(QuestChain, TheSectQuestsRowOpensTheSectsTreasureWindow) {
    ASSERT_NO_FATAL_FAILURE(serverEnters(0, 1001));
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    hero->onCreateFinish();  // its steps running: the row's tap runs when the hero is idle
    model().init();
    serve(6, 1);
    // (The book's own level stays 1, so that the village head's branch
    // quests do not crowd the HUD's list.)
    EXPECT_FALSE(dev.sectStanding(45, false)) << "in no sect: nothing offered";
    play(*dev.sectStanding(45, true));
    ASSERT_TRUE(model().getGuildTask());
    EXPECT_EQ(model().getGuildTask()->taskId, devserver::kQuestSect);
    const auto canTake = ids(model().getCanTakeTasks());
    EXPECT_EQ(std::count(canTake.begin(), canTake.end(), devserver::kQuestSect), 0);
    EXPECT_EQ(hudLine(devserver::kQuestSect), "【宗】 宗门：聚宝(可接)\n   与村长交谈")
        << "the offer has its row, after the quests on offer, leading to the village head";

    play(*dev.accept(devserver::kQuestSect));
    EXPECT_FALSE(model().getGuildTask()) << "taken: no longer on offer";
    const std::string line = hudLine(devserver::kQuestSect);
    EXPECT_EQ(line.rfind("【宗】 宗门：聚宝", 0), 0u) << line;
    auto row = hudRow(devserver::kQuestSect);
    ASSERT_NE(row, nullptr);
    testsupport::tap(*row);
    ASSERT_TRUE(framesUntil([] { return UIManager::instance().find_window(winnames::treasureWin) != nullptr; }, 1.0f))
        << "the row leads to the sect's treasure window";
    auto win = UIManager::instance().find_window(winnames::treasureWin);
    auto text = win->seekWidgetByName<engine::Text>("Text_content");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "系统未开启");

    play(*dev.treasureBowlDrawn());
    EXPECT_FALSE(model().isFinish(devserver::kQuestSect)) << "handed in by the sect's window, not by the client";
    auto done = dev.handIn(devserver::kQuestSect, 45);
    ASSERT_TRUE(done);
    play(done->answer);
    EXPECT_TRUE(model().getAcceptedTasks().empty());
    EXPECT_EQ(hudRow(devserver::kQuestSect), nullptr);
}

}  // namespace
