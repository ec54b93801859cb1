// The relic side panel "FbSidePanelWin" in the scene state: the boss list
// and its respawn state, the current boss view with its owner and camp, the
// attack title, the award window, the relic quest row (its markup, the limit
// notice and the one run per tap), the tab strip it shares with the HUD and
// the slide.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ui/StandInWin.h"
#include "common/ui/WindowNames.h"
#include "engine/input/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/common/ui/FbSidePanelWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/XianMoRelicConf.h"
#include "outside/XianMoRelicModel.h"
#include "tests/state/StateTest.h"
#include "tests/support/ResourceOverlay.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/Tap.h"

namespace {

// Monster ids of the shipped monster table, and one it does not have.
constexpr int kNoSuchMonster = 987654;

// Runs each case on a two-boss relic table written for it. The first boss has a name and awards,
// the second has neither. The models and the relic configuration are shared singletons, so they
// are cleared before and after each case.
class SidePanel : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        NetManager::instance().setReconnectState(false);
        XianMoRelicModel::instance().fini();
        TaskModel::instance().setAcceptedTasks({});
        // The relic table of the case, as the client finds it in its resources.
        resources.write(XianMoRelicConf::kTableFile,
                        "{\"bosses\": [{\"bossId\": " + std::to_string(monsterId()) +
                            ", \"posX\": 10, \"posY\": 20}, {\"bossId\": " + std::to_string(kNoSuchMonster) +
                            ", \"posX\": 3, \"posY\": 4}], \"killerAwards\": {\"" + std::to_string(monsterId()) +
                            "\": [[1, 1001, 2], [2, 0, 500]]}, \"maxTask\": 5}");
        // The written table must be in use before the configuration is reset and the window shown,
        // or the window could work with the bosses of an earlier table.
        resources.use();
        XianMoRelicConf::reset();
        win = UIManager::instance().showWindowAs<FbSidePanelWin>(FbSidePanelWin::kWindowName);
        ASSERT_NE(win, nullptr);
        // Camp 1 is the one shown as 神. The button titles and the quest tag below depend on it.
        hero()->setGuildCamp(1);
    }
    void TearDown() override {
        // The window is let go first, so the fixture no longer holds it while the models it draws
        // from are cleared.
        win.reset();
        XianMoRelicModel::instance().fini();
        XianMoRelicConf::reset();
        TaskModel::instance().setAcceptedTasks({});
        GameModel::instance().fini();
        StateTest::TearDown();
    }

    // 山野狼 of the shipped monster table.
    static int monsterId() { return 10001; }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    std::string text(std::string_view name) const { return win->seekWidgetByName<engine::Text>(name)->getString(); }
    // The items are fetched anew at each call, because building the view again replaces them.
    std::vector<engine::WidgetPtr> rows() const {
        return win->seekWidgetByName<engine::ListView>("list_boss")->getItems();
    }
    // The search starts at the row and not at the window, since each row carries labels of the
    // same names.
    static std::shared_ptr<engine::Text> rowText(const engine::WidgetPtr& row, std::string_view name) {
        return engine::seekWidgetByName<engine::Text>(row.get(), name);
    }

    testsupport::ResourceOverlay resources;
    std::shared_ptr<FbSidePanelWin> win;
};

TEST_F(SidePanel, TheRelicViewsListTheBossesAndAskForTheQuest) {
    // The notes have to exist before the view is built, so that the request made during the build
    // is counted.
    testsupport::StandInNotes notes;
    win->initXianMoRelicView();
    EXPECT_TRUE(win->seekWidgetByName("panel_xm_relic")->isVisible());
    EXPECT_TRUE(win->seekWidgetByName("panel_boss_list")->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("panel_boss_data")->isVisible());
    // 0 means that no boss has been chosen yet; flushXmCurBossData sets the id.
    EXPECT_EQ(win->curBossId, 0);
    EXPECT_EQ(notes.count("XianMoRelicModel::requestTaskData"), 1u);
    const auto list = rows();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0]->isVisible());
    EXPECT_EQ(rowText(list[0], "text_boss_name")->getString(), "山野狼");
    EXPECT_EQ(rowText(list[1], "text_boss_name")->getString(), "怪物") << "a monster without a name";

    win->showXmBossDataPanel(true);
    EXPECT_TRUE(win->seekWidgetByName("panel_boss_data")->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("panel_boss_list")->isVisible());

    // A second build replaces the rows.
    win->initXianMoRelicView();
    // Rows added to the old ones would give 4 here.
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(SidePanel, RespawnTimesShowInRedAndRespawnedBossesInGreen) {
    win->initXianMoRelicView();
    struct Case {
        std::optional<std::int64_t> left;
        const char* text;
        bool red;
    };
    // 3661 s is 1 h, 1 min and 1 s. 90061 s is one day more, and the day is dropped, so both read
    // 01:01:01. Zero seconds left and no record at all both count as respawned.
    for (const Case& c : {Case{3661, "01:01:01", true}, Case{90061, "01:01:01", true}, Case{0, "已刷新", false},
                          Case{std::nullopt, "已刷新", false}}) {
        XianMoRelicModel::instance().setBossFlush(
            monsterId(), c.left ? std::optional(XianMoRelicModel::BossFlush{*c.left}) : std::nullopt);
        win->updateFlushXmBossTime();
        // The first row belongs to monsterId(), the boss whose time was just set.
        const auto row = rows().at(0);
        EXPECT_EQ(rowText(row, "text_flush_time")->getString(), c.text);
        const engine::Color4B expected = c.red ? engine::Color4B{196, 28, 28, 255} : engine::Color4B{133, 244, 138, 255};
        for (const char* label : {"text_flush_time", "text_boss_name"}) {
            const auto colour = rowText(row, label)->getTextColor();
            // Red and green are enough to tell the two colours apart: 196 and 28 against 133 and
            // 244.
            EXPECT_EQ(colour.r, expected.r) << label;
            EXPECT_EQ(colour.g, expected.g) << label;
        }
    }
}

TEST_F(SidePanel, TheCurrentBossShowsItsHealthOwnerAndCamp) {
    struct Case {
        std::int64_t hp, maxHp;
        int camp;
        const char* percent;
        const char* campText;
        const char* button;
    };
    // 5 of 1000 is half a percent and shows as 0%, so it is not rounded up. A maximum of 0 gives
    // 0% as well, whatever the health. Camp 7 is none of the known ones and reads 无. Only the
    // second case has the hero's own camp 1 as occupier, which changes the button's title.
    const Case cases[] = {
        {5, 1000, 0, "0%", "暂无占领", "夺取归属权"},
        {1000, 1000, 1, "100%", "神", "您所在的阵营拥有归属权"},
        {500, 1000, 2, "50%", "魔", "夺取归属权"},
        {500, 0, 7, "0%", "无", "夺取归属权"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent + std::string(" ") + c.campText);
        // Handle 0 names no owner, so each case expects 暂无归属者 whatever the camp is.
        XianMoRelicModel::instance().setOccupy(0, c.camp);
        win->flushXmCurBossData(kNoSuchMonster, c.hp, c.maxHp);
        EXPECT_EQ(win->curBossId, kNoSuchMonster);
        EXPECT_EQ(text("text_boss"), "怪物的血量");
        EXPECT_EQ(text("text_boss_hp_Percent"), c.percent);
        EXPECT_EQ(text("text_occupy_guild"), c.campText);
        EXPECT_EQ(text("text_occupy_name"), "暂无归属者");
        EXPECT_EQ(win->seekWidgetByName<engine::Button>("btn_attck")->getTitleText(), c.button);
    }
    // The bar still stands at the last case, 500 of 0.
    EXPECT_FLOAT_EQ(win->seekWidgetByName<engine::LoadingBar>("loading_boss_hp")->getPercent(), 0.0f);

    // The owner in view is named.
    hero()->setName("青云子");
    // The owner's name is looked up by handle, so the hero must be found under his own handle
    // before the check below means anything.
    ASSERT_EQ(EntityManager::instance().get_entity(hero()->getHandle()), hero());
    XianMoRelicModel::instance().setOccupy(hero()->getHandle(), 1);
    win->flushXmCurBossData(kNoSuchMonster, 1, 2);
    EXPECT_EQ(text("text_occupy_name"), hero()->getName().value_or(""));
}

TEST_F(SidePanel, TheAwardButtonShowsTheOwnersAwardsOfTheCurrentBoss) {
    win->initXianMoRelicView();
    win->showXmBossDataPanel(true);
    // This makes monsterId() the current boss, whose awards the button shows, so it must come
    // before the tap.
    win->flushXmCurBossData(monsterId(), 1, 1);
    testsupport::tap(*win->seekWidgetByName("btn_show_award"));
    auto awards = UIManager::instance().find_window(winnames::guishuzhe_reward);
    ASSERT_NE(awards, nullptr);
    // The pointer form of any_cast gives null for another type, so the next line fails the test
    // instead of an exception ending it.
    const auto* list = std::any_cast<std::vector<XianMoRelicConf::Award>>(&awards->param);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list, (std::vector<XianMoRelicConf::Award>{{1, 1001, 2}, {2, 0, 500}}));

    // Closing the window first makes sure that the one found next was opened by the second tap,
    // with that tap's own list.
    UIManager::instance().hide_window(winnames::guishuzhe_reward);
    win->flushXmCurBossData(kNoSuchMonster, 1, 1);
    testsupport::tap(*win->seekWidgetByName("btn_show_award"));
    awards = UIManager::instance().find_window(winnames::guishuzhe_reward);
    ASSERT_NE(awards, nullptr);
    // The second boss is listed under bosses but has no entry in killerAwards. The window still
    // opens, with an empty list.
    EXPECT_TRUE(std::any_cast<std::vector<XianMoRelicConf::Award>>(awards->param).empty()) << "no configuration";
}

TEST_F(SidePanel, TheQuestMarkupFollowsTypeStateAndProgress) {
    using Item = FbSidePanelWin::TaskItem;
    // Progress 1 of target 5 gives the (1/5) at the end of the markup. The camp tag in front comes
    // from the hero and not from the item.
    Item relic{7, FbSidePanelWin::kTypeRelic, "夺宝", {{2, "击败守卫"}}, {1}, {5}, false, false};
    EXPECT_EQ(FbSidePanelWin::createTaskString(relic, 2),
              "{t=label,fs=18,c=F6D600,txt=【神】 }{t=label,fs=18,c=2B82DB,txt=夺宝}"
              "{t=label,fs=18,c=F6D600,txt=(进行中)}\n{t=label,fs=16,c=FFFFFF,txt=   击败守卫}"
              "{t=label,fs=16,c=FFFFFF,txt=(1/5)}");
    // The tag is read from the hero at each call, so the same item gives another text once his
    // camp changes: 0 reads 无 and 2 reads 魔.
    hero()->setGuildCamp(0);
    EXPECT_NE(FbSidePanelWin::createTaskString(relic, 2).find("【无】"), std::string::npos);
    hero()->setGuildCamp(2);
    EXPECT_NE(FbSidePanelWin::createTaskString(relic, 2).find("【魔】"), std::string::npos);

    struct Case {
        Item item;
        int state;
        bool progress;
    };
    // The count appears for a quest under way, unless either trailing flag is set or the progress
    // list is empty. Once finished (state 3), the daily quest keeps its count and the main quest
    // loses it.
    const Case cases[] = {
        {Item{1, FbSidePanelWin::kTypeMain, "主线", {}, {1}, {2}, false, false}, 2, true},
        {Item{1, FbSidePanelWin::kTypeMain, "主线", {}, {1}, {2}, true, false}, 2, false},
        {Item{1, FbSidePanelWin::kTypeMain, "主线", {}, {1}, {2}, false, true}, 2, false},
        {Item{1, FbSidePanelWin::kTypeMain, "主线", {}, {}, {2}, false, false}, 2, false},
        {Item{1, FbSidePanelWin::kTypeDaily, "日常", {}, {2}, {2}, false, false}, 3, true},
        {Item{1, FbSidePanelWin::kTypeMain, "主线", {}, {2}, {2}, false, false}, 3, false},
    };
    for (const Case& c : cases) {
        const std::string markup = FbSidePanelWin::createTaskString(c.item, c.state);
        // The target is 2 in each case, so "/2)" can come only from the progress count.
        EXPECT_EQ(markup.find("/2)") != std::string::npos, c.progress) << markup;
    }
    const std::string main = FbSidePanelWin::createTaskString(cases[0].item, 3);
    EXPECT_NE(main.find("c=F6D600,txt=【主】 "), std::string::npos);
    EXPECT_NE(main.find("c=F6D600,txt=主线"), std::string::npos) << "a main quest's name is gold";
    EXPECT_NE(main.find("c=85F48A,txt=(已完成)"), std::string::npos);
    // A player's text stays text.
    Item marked{1, FbSidePanelWin::kTypeMain, "{c=ff0000}x", {}, {}, {}, false, false};
    // Braces in a name must not reach the markup as they are, or the name could start a tag of its
    // own.
    EXPECT_EQ(FbSidePanelWin::createTaskString(marked, 2).find("txt={c=ff0000}"), std::string::npos);
}

TEST_F(SidePanel, TheQuestRowRunsItsQuestOncePerTapAndGivesWayToTheLimitNotice) {
    win->initXianMoRelicView();
    win->flushXmTaskData(std::nullopt, 42);
    EXPECT_EQ(win->taskRow(), nullptr) << "a quest not accepted leaves the row";

    // A relic quest of three kills, none yet: not finished, so a tap runs it.
    TaskModel::Task relic = TaskModel::makeItem(42, {0});
    relic.config.type = TaskConfig::TYPE_RELIC;
    relic.config.name = "斩妖";
    // The target asks for three of monster 10001. With the progress of 0 above, the quest counts
    // as unfinished.
    relic.config.target = {TaskTarget{0, 10001, 3, 0}};
    // The configuration is filled in by hand here, so the flag that tells of it has to be set by
    // hand too.
    relic.hasConfig = true;
    TaskModel::instance().setAcceptedTasks({relic});
    // The table allows 5 quests (maxTask), so 3 keeps the row and the 6 further down brings the
    // limit notice.
    win->flushXmTaskData(3, 42);
    EXPECT_FALSE(win->seekWidgetByName("text_task_tip")->isVisible());
    ASSERT_NE(win->taskRow(), nullptr);
    auto row = win->seekWidgetByName("panel_task");
    EXPECT_TRUE(row->isTouchEnabled());
    EXPECT_FLOAT_EQ(win->taskRow()->getPositionX(), 3.0f);
    EXPECT_FLOAT_EQ(win->taskRow()->getPositionY(), 14.0f);

    // Every phase of one touch: the quest is queued once, at its end.
    hero()->clearCommand();
    // Touches carry world coordinates, so the middle of the row is converted before use.
    const engine::Size size = row->getContentSize();
    engine::Touch touch(1, 900001, row->convertToWorldSpace({size.width / 2, size.height / 2}));
    engine::EventTouch began(engine::EventTouch::EventCode::Began, {&touch});
    ASSERT_TRUE(row->onTouchBegan(&touch, &began));
    engine::EventTouch moved(engine::EventTouch::EventCode::Moved, {&touch});
    row->onTouchMoved(&touch, &moved);
    // Neither the start nor the move of the touch may queue the quest. A run at each phase would
    // leave three commands instead of one.
    EXPECT_EQ(hero()->commands().count(), 0u);
    engine::EventTouch ended(engine::EventTouch::EventCode::Ended, {&touch});
    row->onTouchEnded(&touch, &ended);
    EXPECT_EQ(hero()->commands().count(), 1u);

    // Progress in the quest book redraws the open panel's row; the quest,
    // now finished, runs nothing when tapped.
    const auto before = win->taskRow();
    TaskModel::instance().setTaskProgress(42, 0, 3);
    // flushXmTaskData is not called in between: the change in the model alone must replace the
    // row.
    EXPECT_NE(win->taskRow(), before);
    // The tap above left its command in the queue, which would hide whether this click adds one.
    hero()->clearCommand();
    win->onTaskItemClick(42);
    EXPECT_EQ(hero()->commands().count(), 0u);

    win->flushXmTaskData(6, 42);
    EXPECT_TRUE(win->seekWidgetByName("text_task_tip")->isVisible());
    EXPECT_FALSE(row->isTouchEnabled());
    EXPECT_TRUE(row->getChildren().empty());
}

TEST_F(SidePanel, TheTeamTabSwitchesPagesOnlyWhenTheFeatureIsOpen) {
    CenterNotice::clearAll();
    // The result is true when the switch is refused and false when it is made. A refusal leaves
    // page 1 showing and lastTabSelect at 1.
    EXPECT_TRUE(win->chageTab(2)) << "the team feature is closed";
    EXPECT_TRUE(win->seekWidgetByName("panel_main")->isVisible());
    EXPECT_EQ(win->lastTabSelect, 1);

    // The high word holds the features from number 32 on, so the bit is the feature's number less
    // 32.
    hero()->openWords().setSystemOpenH(1 << (SystemIDS::siTeamFuben - 32));
    EXPECT_FALSE(win->chageTab(2));
    EXPECT_FALSE(win->seekWidgetByName("panel_main")->isVisible());
    ASSERT_NE(win->teamList, nullptr);
    EXPECT_TRUE(win->teamList->isVisible());
    EXPECT_EQ(win->teamList->getItems().size(), 3u) << "the no-team buttons";
    win->chageTab(1);
    EXPECT_TRUE(win->seekWidgetByName("panel_main")->isVisible());
    // Going back only hides the list; teamList stays set.
    EXPECT_FALSE(win->teamList->isVisible());

    win->updateNotifyPoint(true);
    // tab_ counts from 0, so index 1 is the tab that chageTab calls 2.
    EXPECT_TRUE(win->tab_[1]->getNoticeVisibleState());
}

TEST_F(SidePanel, TheArrowSlidesThePanelOutAndBack) {
    auto panel = win->seekWidgetByName("UserPanel");
    auto arrow = win->seekWidgetByName("showArrowBtn");
    // Both places are taken before the first tap, because the checks after each slide measure from
    // them.
    const float x = panel->getPositionX();
    const float arrowX = arrow->getPositionX();
    testsupport::tap(*arrow);
    // The flag turns at the tap itself, before a single step of the slide has run.
    EXPECT_TRUE(win->isHideRightTask);
    // The slide out must be over within these 0.4 s, since the checks below compare end positions.
    step(4, 0.1f);
    EXPECT_FLOAT_EQ(panel->getPositionX(), x - FbSidePanelWin::kSlideDistance);
    EXPECT_FLOAT_EQ(arrow->getRotation(), -180.0f);
    // The arrow moves as far as the panel, but the other way.
    EXPECT_FLOAT_EQ(arrow->getPositionX(), arrowX + FbSidePanelWin::kSlideDistance);
    EXPECT_FALSE(win->seekWidgetByName("contentPanel")->isVisible());

    testsupport::tap(*arrow);
    EXPECT_FALSE(win->isHideRightTask);
    // On the way back the content shows at once, before the slide has moved; on the way out it is
    // checked only after the slide.
    EXPECT_TRUE(win->seekWidgetByName("contentPanel")->isVisible());
    step(5, 0.1f);
    EXPECT_FLOAT_EQ(panel->getPositionX(), x);
    EXPECT_FLOAT_EQ(arrow->getPositionX(), arrowX);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 0.0f);
}

}  // namespace
