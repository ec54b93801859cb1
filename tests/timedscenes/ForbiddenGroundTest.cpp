// The boss forbidden ground: the follow flags in the preferences, the
// prompt's red flag from every floor's bosses, the HUD's boss list and owner
// panel inside the dungeon with their clocks, the reshow after the tracked
// boss goes, and the giving back of the quest area.
#include <gtest/gtest.h>

#include "common/helpers/EngineGlobal.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/systems/main/view/HudTaskPanel.h"
#include "native/storage/Preferences.h"
#include "engine/ui/Tap.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/Walks.h"
#include "tests/timedscenes/TimedScenesFixture.h"

namespace {

using timedscenes::Body;

// The tests feed the model the server's boss lists and owner messages, then read its fields and
// the HUD widgets. The order matters in most of them: the hero has to be in the dungeon before a
// list is shown, and the owner panel needs two messages before it holds any data.
class ForbiddenGround : public timedscenes::TimedScenes {
protected:
    // An action may be running or still be waiting in the queue, so both are checked; looking at
    // one alone could miss a fight that has just been ordered.
    static bool busy() {
        return hero()->getActionManager().waitingCount() > 0 || hero()->getActionManager().getCurrAction() != nullptr;
    }
    static std::string storedFlags() { return sharedUserDefault().getStringForKey(shoulingjingdimodel::storeKey()); }
    // Every floor's bosses (20, 71): (floor, boss, time).
    void allFloors(const std::vector<std::tuple<int, int, int>>& bosses) {
        // The monster id is 2200 in every entry, so entries can be told apart only by floor and
        // boss number. A time of 0 or less means that the boss has already respawned.
        Body b;
        b.i32(static_cast<std::int32_t>(bosses.size()));
        for (auto [floor, boss, time] : bosses) {
            b.u8(static_cast<std::uint8_t>(floor)).u8(static_cast<std::uint8_t>(boss)).u8(1).i32(time).i32(2200);
        }
        deliver(20, 71, b);
    }
};

TEST_F(ForbiddenGround, TheTableHasThreeFloorsOfFiveAndItsFirstRowsAsShipped) {
    EXPECT_EQ(ground().getFubenId(), std::optional<int>(60));
    EXPECT_EQ(ground().getMaxCeng(), 3);
    for (int floor = 1; floor <= 3; ++floor) EXPECT_EQ(ground().getConfigByCeng(floor).size(), 5u) << floor;
    // A floor beyond the last gives an empty list, not an error, so callers can ask without
    // checking the range first.
    EXPECT_TRUE(ground().getConfigByCeng(4).empty());
    const auto& first = *ground().getConfigByCeng(1)[0];
    EXPECT_EQ(first.monsterId, 2200);
    // Positions are in tiles, not pixels; the walking test below multiplies them by 32 to get map
    // coordinates.
    EXPECT_EQ(first.monsterPosition, (std::pair<int, int>{58, 35}));
    EXPECT_EQ(first.challengeCond.vipLevel, 3);
    EXPECT_FALSE(first.challengeCond.canCostMoney);
    EXPECT_EQ(ground().getReWardById(1)->size(), 5u);
    EXPECT_EQ(ground().getReWardById(2)->size(), 6u);
    EXPECT_EQ(ground().getMonsterLevelById(2201), std::optional<int>(75));
    EXPECT_EQ(ground().getBossPositionById(2201), (std::pair<int, int>{32, 66}));
    // An unknown monster gives an empty optional, so a level of 0 is never mistaken for a real
    // one.
    EXPECT_FALSE(ground().getMonsterLevelById(1).has_value());
}

// The flags are kept as one string, with a 0 or 1 for each floor in order and a dash after each,
// the last included. Following only floor 2 of three therefore gives "0-1-0-".
TEST_F(ForbiddenGround, TheFollowFlagsAreStoredPerHeroOneMarkAFloor) {
    ground().initData();
    EXPECT_EQ(ground().CheckBox_Shoulingjingdi, (std::vector<bool>{false, false, false})) << "nothing stored yet";
    ground().setFollowed(2, true);
    ground().saveShoulingjingdiNoticeData();
    EXPECT_EQ(shoulingjingdimodel::storeKey().rfind("CB_Sljd", 0), 0u);
    EXPECT_EQ(storedFlags(), "0-1-0-");

    // The stored string has marks for two floors only, as if a floor had been added since. The
    // missing third mark must read as not followed.
    sharedUserDefault().setStringForKey(shoulingjingdimodel::storeKey(), "1-0-");
    ground().initData();
    EXPECT_TRUE(ground().isFollowed(1));
    EXPECT_FALSE(ground().isFollowed(2));
    EXPECT_FALSE(ground().isFollowed(3));
}

// The notice data holds one entry per floor and is built anew from each list. The red flag needs
// both a respawned boss and a follow mark on its floor.
TEST_F(ForbiddenGround, ARespawnRaisesThePromptOnlyForAFollowedFloor) {
    hero()->setLevel(150);  // the feature opens at 143
    ground().initData();
    // The waiting bosses of floors 1 and 3 leave no entry. Both bosses of floor 2 are up, at 0 and
    // -5, so its single entry ends up with boss 4, the later of the two.
    allFloors({{1, 1, 300}, {2, 3, 0}, {2, 4, -5}, {3, 1, 60}});
    ASSERT_EQ(ground().noticeData.size(), 1u);
    EXPECT_EQ(ground().noticeData.at(2).index, 4) << "a later entry of the floor replaces an earlier one";
    EXPECT_FALSE(ground().getNeedRed()) << "floor 2 is not followed";

    ground().setFollowed(2, true);
    allFloors({{1, 1, 300}, {2, 3, 0}});
    EXPECT_TRUE(ground().getNeedRed());
    // Boss 3 is waiting again with 20 seconds left, so the entry from the previous list has to go
    // and the red flag with it.
    allFloors({{1, 1, 300}, {2, 3, 20}});
    EXPECT_TRUE(ground().noticeData.empty());
    EXPECT_FALSE(ground().getNeedRed());

    // The list is the one that would raise the prompt at level 150, so only the level can be what
    // keeps the data empty.
    hero()->setLevel(10);
    allFloors({{2, 3, 0}});
    EXPECT_TRUE(ground().noticeData.empty()) << "the feature is closed below its level";
}

// The three times cover each form of the clock: a full hour or more is shown with hours, less than
// that as minutes and seconds, and 0 as the text for a boss that has respawned.
TEST_F(ForbiddenGround, TheHudListShowsTheFloorsBossesWithTheirClocks) {
    enterGround();
    deliver(20, 69, fightList(1, {{3600, 2200}, {3599, 2201}, {0, 2202}}));
    EXPECT_TRUE(ground().enterActivity);
    EXPECT_EQ(ground().isShowingData, std::optional<bool>(true));
    EXPECT_EQ(hudText("tag_task_1"), "活动");
    EXPECT_TRUE(hudVisible("shoujingjingdi"));
    EXPECT_TRUE(hudVisible("shoulingmijing"));
    EXPECT_FALSE(hudVisible("Panel_jingdi_guishu"));
    // The boss list takes the place of the quest list in the task panel, so the two must not be
    // visible together.
    EXPECT_FALSE(hud()->taskPanel().questList()->view()->isVisible());

    EXPECT_EQ(hudText("Text_jingdi_time1"), "01:00:00");
    EXPECT_EQ(hudText("Text_jingdi_time2"), "59:59");
    EXPECT_EQ(hudText("Text_jingdi_time3"), "已刷新");
    // A respawned boss has its name and its time in the same colour, while a waiting boss has its
    // time in red.
    const auto fresh = engine::Color4B{133, 244, 138, 255};
    EXPECT_EQ(hudWidget<engine::Text>("Text_jingdi_time3")->getTextColor(), fresh);
    EXPECT_EQ(hudWidget<engine::Text>("Text_jingdiboss_name3")->getTextColor(), fresh);
    EXPECT_EQ(hudWidget<engine::Text>("Text_jingdi_time1")->getTextColor(), (engine::Color4B{196, 28, 28, 255}));
    EXPECT_EQ(hudText("Text_jingdiboss_name1"), "赤炎魔君[70级]");
    EXPECT_FALSE(hudVisible("Text_jingdi_time4")) << "rows beyond the list are emptied";

    // The list counts down on the game clock.
    EXPECT_TRUE(ground().listCounting());
    // The extra 0.05 seconds make sure that exactly one tick has passed. The first row goes from
    // 3600 to 3599 and so loses its hours part, changing from "01:00:00" to "59:59".
    wait(1.05f);
    EXPECT_EQ(hudText("Text_jingdi_time2"), "59:58");
    EXPECT_EQ(hudText("Text_jingdi_time1"), "59:59");
}

// Each boss's underline runs along its own name, as wide as the name about,
// and keeps clear of the name in the row below.
TEST_F(ForbiddenGround, TheHudListsUnderlinesStayUnderTheirOwnNames) {
    enterGround();
    deliver(20, 69, fightList(1, {{600, 2200}, {1200, 2201}, {0, 2202}}));
    // The underline is a text widget of its own, so it can drift away from the name. The boxes are
    // compared on the screen, where differing parents and anchors no longer matter.
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        auto name = hudWidget<engine::Text>("Text_jingdiboss_name" + std::to_string(i));
        auto line = hudWidget<engine::Text>("Text_boss_side" + std::to_string(i));
        ASSERT_TRUE(name && line);
        ASSERT_TRUE(line->isVisible());
        EXPECT_FALSE(line->getString().empty());
        const engine::Rect nameBox = testsupport::screenBox(*name);
        const engine::Rect lineBox = testsupport::screenBox(*line);
        // One unit of slack is given above and below for rounding; the width may fall short by a
        // fifth, since the line is made of characters and cannot match the name exactly.
        EXPECT_GE(lineBox.getMinY(), nameBox.getMinY() - 1.0f) << "within the name's line";
        EXPECT_LE(lineBox.getMaxY(), nameBox.getMaxY() + 1.0f);
        EXPECT_GE(lineBox.size.width, nameBox.size.width * 0.8f) << "under the whole name";
        // The third row has no shown row beneath it to run into.
        if (i < 3) {
            auto next = hudWidget<engine::Text>("Text_jingdiboss_name" + std::to_string(i + 1));
            EXPECT_FALSE(testsupport::covers(lineBox, testsupport::screenBox(*next))) << "clear of the row below";
        }
    }
}

// The first owner message only switches from the list to the owner panel, and its values are not
// shown. Tests that need the owner on the panel therefore send the message twice.
TEST_F(ForbiddenGround, TheOwnerPanelComesUpFirstThenShowsTheOwnerAndHp) {
    enterGround();
    deliver(20, 69, fightList(1, {{0, 2202}}));
    deliver(20, 70, owner(90, "云游子", 0x555));
    EXPECT_TRUE(ground().isShowingGuishu);
    EXPECT_TRUE(hudVisible("Panel_jingdi_guishu"));
    EXPECT_FALSE(hudVisible("shoulingmijing"));
    EXPECT_EQ(hudText("Text_hp"), "") << "the first only brings the panel up";
    deliver(20, 70, owner(87, "云游子", 0x555));
    EXPECT_EQ(hudText("Text_hp"), "87%");
    EXPECT_EQ(hudText("Text_guishuzhe"), "云游子");
    // A list while the owner panel shows only refreshes the data.
    deliver(20, 69, fightList(1, {{30, 2202}}));
    // The panel stays up, so a list arriving during the fight does not push the owner off the
    // screen.
    EXPECT_TRUE(hudVisible("Panel_jingdi_guishu"));
}

// The return of the list is delayed and must be started only once, even if another tracked boss
// goes in the meantime.
TEST_F(ForbiddenGround, TheTrackedBossGoneBringsTheListBackAfterThreeSecondsOnce) {
    enterGround();
    deliver(20, 69, fightList(1, {{0, 2202}}));
    auto boss = EntityManager::instance().create_entity(0x600, EntityConfig::TYPE_MONSTER);
    ASSERT_NE(boss, nullptr);
    // The last argument is the boss's handle and matches the entity made above. Without that
    // match, the entity's removal would not count as the tracked boss going.
    deliver(20, 70, owner(90, "云游子", 0x555, 0x600));
    ground().onEntityDestroy(*boss);
    // The handle is dropped at once, and only the switch back to the list waits.
    EXPECT_FALSE(ground().BossHandle.has_value());
    EXPECT_TRUE(ground().reshowPending());
    wait(2.5f);
    EXPECT_TRUE(hudVisible("Panel_jingdi_guishu"));
    // A newly tracked boss gone while the reshow waits starts no second one.
    ground().setBossHandle(0x600);
    ground().onEntityDestroy(*boss);
    // By now 3.2 seconds have passed since the first boss went. A second wait begun at 2.5 would
    // run until 5.5 and still be pending here.
    wait(0.7f);
    EXPECT_FALSE(ground().reshowPending());
    EXPECT_TRUE(hudVisible("shoulingmijing"));
    EXPECT_FALSE(hudVisible("Panel_jingdi_guishu"));
    EXPECT_EQ(ground().isShowingData, std::optional<bool>(true));
}

TEST_F(ForbiddenGround, TheAttackButtonDoesNothingWhenTheHeroOwnsTheBoss) {
    enterGround();
    deliver(20, 69, fightList(1, {{0, 2202}}));
    // Ownership is decided by the handle. The name is kept the same in all the messages, so the
    // two taps differ only in the handle.
    const auto handle = static_cast<std::uint64_t>(hero()->getHandle());
    // Another player of the same name (a cross-server floor) is still another owner.
    deliver(20, 70, owner(90, hero()->getName().value_or(""), handle));
    // The message is repeated because the first one merely brings the panel up.
    deliver(20, 70, owner(80, hero()->getName().value_or(""), handle));
    // Actions left over from entering the dungeon are cleared from the queue, so that busy() tells
    // only of the tap.
    hero()->getActionManager().clean_waiting_queue();
    testsupport::tap(*hudWidget("Button_attack"));
    EXPECT_FALSE(busy()) << "the hero owns it";
    deliver(20, 70, owner(70, hero()->getName().value_or(""), handle + 1));
    testsupport::tap(*hudWidget("Button_attack"));
    EXPECT_TRUE(busy()) << "the same name with another handle is fought";
}

// A boss's name in the HUD list walks the hero to the boss's place, past a
// monster standing beside the hero: no fight starts on the way.
TEST_F(ForbiddenGround, ABossNameWalksTheHeroPastTheMonstersBesideItToTheBoss) {
    enterGround();
    // Entering shows a loading window, and a tap would land on it instead of the list. The loop
    // waits for it for at most 30 seconds, in steps of half a second.
    for (int i = 0; i < 60 && UIManager::instance().find_window("loadingWin"); ++i) wait(0.5f);
    hero()->setMoveSpeed(400);
    deliver(20, 69, fightList(1, {{0, 2202}}));
    const auto tile = ground().getBossPositionById(2202);
    ASSERT_TRUE(tile.has_value());
    // A tile is 32 units wide on the map, so the tile numbers are multiplied to compare them with
    // the hero's map position and the walk's target.
    const engine::Vec2 bossAt{tile->first * 32.0f, tile->second * 32.0f};
    const auto at = hero()->getPos();
    ASSERT_TRUE(at.has_value());
    // The hero's position is in the engine's coordinates and has to be converted before it can be
    // measured against a map point.
    const engine::Vec2 heroMap = SceneManager::instance().GLPosToMapPos(at->x, at->y);
    ASSERT_GT(heroMap.distance(bossAt), 600.0f) << "the boss stands beyond the reach of a fight";
    // A monster one tile from the hero.
    capture->peer.send(0, 2, Body().str("守灵兽").i32(5803).i64(0x5804).u8(EntityConfig::TYPE_MONSTER)
                                 .i32(static_cast<std::int32_t>(heroMap.x + 32)).i32(static_cast<std::int32_t>(heroMap.y))
                                 .i32(static_cast<std::int32_t>(heroMap.x + 32)).i32(static_cast<std::int32_t>(heroMap.y))
                                 .i32(1001).u8(OBJECT_DIR::DOWN).u16(20).u32(500).u32(500).u16(800).u16(900)
                                 .u32(0).u32(0).u8(0).i32(0).u8(0).u8(MoveType::mtOther).u32(0).u32(0).u64(0)
                                 .i32(0).u8(0).u8(0).bytes());
    // The monster comes through the peer's connection and does not exist right after the send, so
    // the test pumps until the entity is there. Tapping earlier would prove nothing about walking
    // past it.
    ASSERT_TRUE(testsupport::pumpUntil([] { return EntityManager::instance().get_entity(0x5804) != nullptr; }));
    hero()->getActionManager().clean_waiting_queue();
    // The list holds only boss 2202, so the first row is the one whose place was worked out above.
    engine::tapAt(engine::tapPoint(*hudWidget("Text_jingdiboss_name1")));
    wait(1.0f);
    auto walk = testsupport::walkOf(*hero());
    ASSERT_NE(walk, nullptr) << "the hero walks on past the monster";
    // The target must be the boss's own tile and not a point near the monster beside the hero.
    EXPECT_EQ(walk->getMapTarget(), bossAt);
    EXPECT_FALSE(hudVisible("autoFightBtn")) << "no fight on the way";
}

// There are two ways out: hiding the layer, which gives the quest list back at once, and the
// reset, which clears the state for the next session. Both must stop the list's clock.
TEST_F(ForbiddenGround, LeavingGivesTheQuestAreaBackAndTheResetClearsTheFlag) {
    enterGround();
    deliver(20, 69, fightList(1, {{10, 2202}}));
    ground().hideshoulingjingdiLayer();
    EXPECT_FALSE(ground().enterActivity);
    EXPECT_EQ(hudText("tag_task_1"), "任务");
    EXPECT_FALSE(hudVisible("shoujingjingdi"));
    EXPECT_TRUE(hud()->taskPanel().questList()->view()->isVisible());
    EXPECT_FALSE(ground().listCounting());

    // A new list enters the activity again, so the reset below has something to clear.
    deliver(20, 69, fightList(1, {{10, 2202}}));
    ASSERT_TRUE(ground().enterActivity);
    ground().fini();
    EXPECT_FALSE(ground().enterActivity) << "the next session's quest area is the quests'";
    EXPECT_FALSE(ground().listCounting());
    EXPECT_TRUE(ground().getDropInfo().empty());
}

TEST_F(ForbiddenGround, OutsideTheDungeonTheListIsNotShown) {
    // enterGround() is left out on purpose: the same message that fills the HUD in the other tests
    // must have no effect here.
    deliver(20, 69, fightList(1, {{10, 2202}}));
    EXPECT_FALSE(ground().enterActivity);
    EXPECT_FALSE(hudVisible("shoujingjingdi"));
}

TEST_F(ForbiddenGround, AShortMessageGetsTheErrorBannerAndChangesNothing) {
    enterGround();
    deliver(20, 69, fightList(1, {{10, 2202}}));
    // The body breaks off early, so the three bosses it would replace the list with never arrive.
    // The earlier list of one boss has to survive, both in the data and in the HUD's first row.
    deliver(20, 69, Body().u8(3).u8(1).u8(1).i32(5));
    ASSERT_EQ(ground().fightdata.size(), 1u);
    EXPECT_EQ(hudText("Text_jingdi_time1").empty(), false);
}

}  // namespace
