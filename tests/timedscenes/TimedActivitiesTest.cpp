// The bagua realm's quest area, the melee's statistics, ranking and final
// table, the sealed beast's HUD and ranking window with its countdown, and
// the all-server hunt's entry, data and exchange windows.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "common/ui/WindowNames.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/entity/player/HeroJumps.h"
#include "engine/ui/ListView.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/systems/fengyinyaoshou/view/FengyinyaoshouWin.h"
#include "gamecore/systems/luandou/view/LuandouWins.h"
#include "gamecore/systems/quanminliehun/config/QuanminConfig.h"
#include "gamecore/systems/quanminliehun/view/QuanminWins.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Tap.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/Walks.h"
#include "tests/timedscenes/TimedScenesFixture.h"

namespace {

using timedscenes::Body;

// Holds the message bodies and the HUD readers shared by the tests below. The tests enter a scene
// with serverEnters, deliver replies by system and message number, and then look at HUD widgets or
// at a window found by its class.
class Activities : public timedscenes::TimedScenes {
protected:
    static baguamijingmodel& bagua() { return baguamijingmodel::instance(); }
    // Builds a progress message from pairs of count and claimed flag. Tasks are numbered from 1 in
    // the order given, so {{20, 0}, {39, 0}} means task 1 at 20 and task 2 at 39, neither claimed.
    static Body tasks(const std::vector<std::pair<int, int>>& progress) {
        Body b;
        b.u8(static_cast<std::uint8_t>(progress.size()));
        int i = 1;
        for (auto [count, claimed] : progress) b.u8(static_cast<std::uint8_t>(i++)).i16(static_cast<std::int16_t>(count)).u8(static_cast<std::uint8_t>(claimed));
        return b;
    }
    // Where the hero stands now, in map pixels.
    static engine::Vec2 heroAt() {
        // The position may be missing. The fallback lies a million pixels off the map, so a hero
        // without a position fails the nearness checks instead of passing them by chance.
        const auto at = hero()->getPos();
        return at ? SceneManager::instance().GLPosToMapPos(at->x, at->y) : engine::Vec2{-1e6f, -1e6f};
    }
    static engine::Color4B colourOf(std::string_view name) { return hudWidget<engine::Text>(name)->getTextColor(); }
    // Each entry gets its place as rank and 100 times that place as the next number, followed by
    // two fixed values. The count goes out as one signed byte before the entries.
    static Body topFive(const std::vector<std::string>& names) {
        Body b;
        b.i8(static_cast<std::int8_t>(names.size()));
        int r = 1;
        for (const auto& n : names) {
            b.str(n).i16(static_cast<std::int16_t>(r)).i32(100 * r).i8(2).i16(3);
            ++r;
        }
        return b;
    }
};

// Expected for a count that has reached its goal, such as 20/20.
constexpr engine::Color4B kGreen{133, 244, 138, 255};
// Expected for a count still short of its goal, such as 39/40.
constexpr engine::Color4B kRed{196, 28, 28, 255};

TEST_F(Activities, BaguaTimesTakeTheQuestAreaAndOpenTheCountdown) {
    serverEnters(50, 1024);
    // The second number is the boss's remaining time in seconds: the countdown test below reads
    // 01:04 from this 65 one second later.
    deliver(26, 123, Body().i32(900).i32(65));
    EXPECT_TRUE(bagua().enterActivity);
    EXPECT_EQ(hudText("tag_task_1"), "通缉");
    EXPECT_TRUE(hudVisible("baguaPanel"));
    EXPECT_NE(UIManager::instance().find_window("countDownWin"), nullptr);
    EXPECT_EQ(hudText("Text_bagua_task_name1"), "采集仙草");
    EXPECT_EQ(hudText("Text_bagua_reward2"), "奖励:绑元、灵石、经验");
    // The single child is the award slot of the boss row. The repeated message below would leave
    // two if the set-up added a slot without looking for the old one.
    EXPECT_EQ(hudWidget("Image_task_5")->getChildrenCount(), 1u);
    // A second set-up keeps one slot per boss award.
    deliver(26, 123, Body().i32(890).i32(65));
    EXPECT_EQ(hudWidget("Image_task_5")->getChildrenCount(), 1u);
}

TEST_F(Activities, BaguaRowsShowProgressClaimsAndTheDoneMark) {
    serverEnters(50, 1024);
    // Progress is delivered before the times that set up the area, so the rows can be right only
    // if the model keeps it until then. The four tasks stand for a reached goal, one short of it,
    // nothing done and already claimed.
    deliver(26, 122, tasks({{20, 0}, {39, 0}, {0, 0}, {80, 1}}));
    deliver(26, 123, Body().i32(900).i32(65));
    // The rows are redrawn from the progress after the set-up.
    EXPECT_EQ(hudText("Text_bagua_task_state1"), "20/20");
    EXPECT_EQ(colourOf("Text_bagua_task_state1"), kGreen);
    auto claim = hudWidget<engine::Button>("Button_task1");
    EXPECT_TRUE(claim->isVisible());
    EXPECT_EQ(claim->getTitleText(), "领取");
    EXPECT_EQ(hudText("Text_bagua_task_state2"), "39/40");
    EXPECT_EQ(colourOf("Text_bagua_task_state2"), kRed);
    // A claimed task swaps its button for the done mark; both sides of the swap are checked, since
    // either could fail alone.
    EXPECT_FALSE(hudVisible("Button_task4"));
    EXPECT_TRUE(hudVisible("Image_task_state4"));

    capture->clearSent();
    testsupport::tap(*claim);
    ASSERT_EQ(sent(26, 124).size(), 1u);
    // The claim is sent as the task's number in a single byte.
    EXPECT_EQ(sent(26, 124)[0].body, (std::vector<std::uint8_t>{1}));
    // The same progress again, with task 1 now claimed. The row changes with this message from the
    // server.
    deliver(26, 122, tasks({{20, 1}, {39, 0}, {0, 0}, {80, 1}}));
    EXPECT_FALSE(hudVisible("Button_task1"));
    EXPECT_TRUE(hudVisible("Image_task_state1"));
    capture->clearSent();
    // The button is hidden by now, so the handler is called directly to show that it refuses a
    // claimed task by itself.
    bagua().clickTask(1);
    EXPECT_TRUE(sent(26, 124).empty()) << "a claimed task does nothing";
}

TEST_F(Activities, BaguaKillTaskWalksToTheCentreOfItsArea) {
    // The position is in tiles, not pixels, and may fall on half a tile. The walk test below uses
    // the same pair for row two and multiplies it by 32.
    EXPECT_EQ(bagua().getBossPositionByIndex(2), (std::pair<double, double>{194.0, 29.5}));
    serverEnters(50, 1024);
    deliver(26, 122, tasks({{0, 0}, {39, 0}}));
    // Empties the queue first, so that an action waiting there afterwards was put there by the
    // click.
    hero()->getActionManager().clean_waiting_queue();
    bagua().clickTask(2);
    // The walk may still be queued or may already have started, so either one counts.
    EXPECT_TRUE(hero()->getActionManager().waitingCount() > 0 || hero()->getActionManager().getCurrAction() != nullptr);
}

// The realm's rows walk the hero to their places on the realm's map, from
// among the earth giants with one of them beside the hero, riding, with its
// pet following under handle 0 (a handle like any other): the walk goes on
// past the beasts and the pet around the hero (no fight starts on the way,
// the mount stays) and the fight starts where the row points. The boss
// row's walk is followed to the altar. The herb row, with a herb some ten
// tiles off, walks to that herb and gathers it there.
TEST_F(Activities, BaguaRowsWalkPastTheBeastsAroundTheHeroToTheirPlaces) {
    // One row of the quest area: the HUD button to tap and the place it leads to, in tiles. The
    // herb flag also switches on the gathering checks.
    struct Row {
        const char* button;
        float tileX, tileY;  // where the row walks the hero
        bool herb = false;   // a herb stands there
    };
    // The handle given to the herb when it appears; the gathering request must send the same
    // number back.
    constexpr std::int64_t kHerb = 0x9101;
    // The expected places are written out here and not read from the model, so a wrong position in
    // the model shows up as a wrong walk target.
    const Row rows[] = {{"Button_task1", 35.5f, 116, true},
                        {"Button_task2", 194, 29.5f},
                        {"Button_task3", 208, 117},
                        {"Button_task4", 35.5f, 116},
                        {"Button_task5", 122, 71}};
    // A tile is 32 pixels wide and 16 more reaches its middle: tile 25 gives 816, and row 114
    // below gives 3664.
    constexpr float kStartX = 25 * 32 + 16;
    constexpr float kStartY = 114 * 32 + 16;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        // Every row enters the scene afresh at the same starting point. The frame goes through the
        // peer and the scene changes some time later, hence the wait on the current scene before
        // anything else.
        capture->peer.send(0, 13, Body().u16(50).u16(1024).i32(static_cast<std::int32_t>(kStartX))
                                      .i32(static_cast<std::int32_t>(kStartY)).i32(0).bytes());
        ASSERT_TRUE(testsupport::pumpUntil([] { return SceneManager::instance().get_cur_scene() == 1024; }));
        // The loading window must be gone before the HUD can be tapped. The loop gives up after 60
        // waits of half a second, so a window that stays cannot hang the test.
        for (int i = 0; i < 60 && UIManager::instance().find_window("loadingWin"); ++i) wait(0.5f);
        hero()->setMoveSpeed(400);  // the server's hero: 400 ms for two tiles
        // An earth giant two tiles from the hero.
        capture->peer.send(0, 2, Body().str("土灵巨人").i32(5803).i64(0x5803).u8(EntityConfig::TYPE_MONSTER)
                                     .i32(27 * 32 + 16).i32(114 * 32 + 16).i32(27 * 32 + 16).i32(114 * 32 + 16)
                                     .i32(1001).u8(OBJECT_DIR::DOWN).u16(20).u32(500).u32(500).u16(800).u16(900)
                                     .u32(0).u32(0).u8(0).i32(0).u8(0).u8(MoveType::mtOther).u32(0).u32(0).u64(0)
                                     .i32(0).u8(0).u8(0).bytes());
        // The hero's pet beside it, following it.
        capture->peer.send(0, 2, Body().str("灵狐").i32(3001).i64(0).u8(EntityConfig::TYPE_PET)
                                     .i32(24 * 32 + 16).i32(114 * 32 + 16).i32(24 * 32 + 16).i32(114 * 32 + 16)
                                     .i32(3001).u8(OBJECT_DIR::DOWN).u16(20).u32(500).u32(500).u16(800).u16(900)
                                     .u32(0).u32(0).u8(0).i32(0).u8(0).u8(MoveType::mtOther).u32(0).u32(0)
                                     .u64(static_cast<std::uint64_t>(hero()->getHandle())).i32(0).u8(0).u8(0).bytes());
        // On its mount.
        deliver(0, 7, Body().u8(1).u8(static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "status") - 1))
                          .i32(1 << ACTOR_STATE::esStateRide));
        if (row.herb) {
            // The herb is placed exactly on the row's target, tile 35.5 by 116, which is pixel
            // 1136 by 3712.
            capture->peer.send(0, 2, Body().str("仙草").i32(10011).i64(kHerb).u8(EntityConfig::TYPE_COLLECTABLE)
                                         .i32(static_cast<std::int32_t>(row.tileX * 32))
                                         .i32(static_cast<std::int32_t>(row.tileY * 32))
                                         .i32(static_cast<std::int32_t>(row.tileX * 32))
                                         .i32(static_cast<std::int32_t>(row.tileY * 32)).i32(1011).u8(0).bytes());
        }
        deliver(26, 122, tasks({{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
        // With 0 seconds left the boss counts as already there, which is what brings up the button
        // of row five.
        deliver(26, 123, Body().i32(900).i32(0));
        // Long enough for the area's one-second clock to tick and show that button.
        wait(1.3f);
        if (row.herb) {
            ASSERT_NE(EntityManager::instance().get_entity(kHerb), nullptr);
        }
        // These assertions confirm the obstacles are really in place: without the giant, the pet
        // and the mount, the checks on the walk would pass without proving anything.
        ASSERT_NE(EntityManager::instance().get_entity(0x5803), nullptr);
        ASSERT_NE(EntityManager::instance().get_entity(0), nullptr) << "the pet of handle 0 stands in the scene";
        ASSERT_EQ(EntityManager::instance().get_player_pet(), EntityManager::instance().get_entity(0));
        ASSERT_TRUE(hero()->isRiding());
        capture->clearSent();
        auto button = hudWidget(row.button);
        ASSERT_TRUE(button->isVisible());
        const engine::Vec2 target{row.tileX * 32, row.tileY * 32};
        const float before = heroAt().distance(target);
        // The tap goes through the screen at the button's own point, so a window lying over the
        // button would make this fail, which a direct call to the handler would not show.
        engine::tapAt(engine::tapPoint(*button));
        wait(1.0f);
        auto walk = testsupport::walkOf(*hero());
        ASSERT_NE(walk, nullptr) << "the hero walks";
        // The walk must aim at the row's place itself, not at the giant, the pet or some stop on
        // the way.
        EXPECT_EQ(walk->getMapTarget(), target);
        // One second of walking must bring the hero more than one tile, 32 pixels, closer. A walk
        // that is merely queued would not pass.
        EXPECT_LT(heroAt().distance(target), before - 32) << "the hero comes nearer its place";
        EXPECT_FALSE(hudVisible("autoFightBtn")) << "no fight on the way";
        // No message 1/20 may go out during the walk; getting off the mount would send it.
        EXPECT_TRUE(sent(1, 20).empty()) << "the hero stays on its mount";
        if (row.herb) {
            // Waits until the walk is over, at most 15 seconds, then half a second more for the
            // gathering to be sent.
            for (int i = 0; i < 30 && testsupport::walkOf(*hero()); ++i) wait(0.5f);
            wait(0.5f);
            ASSERT_EQ(sent(26, 24).size(), 1u) << "the herb is gathered";
            // The request names the herb by its handle, followed by three zeros.
            EXPECT_EQ(sent(26, 24)[0].body, Body().i64(kHerb).i32(0).i32(0).i32(0).bytes());
            const auto at = heroAt();
            // The range applies to each axis separately, so the allowed area is a square around
            // the herb and not a circle.
            EXPECT_LE(std::fabs(at.x - target.x), HeroJumps::kCollectRange) << "the hero stands by the herb";
            EXPECT_LE(std::fabs(at.y - target.y), HeroJumps::kCollectRange) << "the hero stands by the herb";
        }
        if (std::string_view(row.button) == "Button_task5") {
            // The altar is 97 tiles to the east. At two tiles per 400 ms that is about 20 seconds
            // in a straight line, so 60 leaves room for detours.
            for (int i = 0; i < 60 && testsupport::walkOf(*hero()); ++i) wait(1.0f);
            // Within a tile and a half of the target, since the hero need not stop on the exact
            // pixel.
            EXPECT_LT(heroAt().distance(target), 48.0f) << "the hero stands at the altar";
            EXPECT_TRUE(hudVisible("autoFightBtn")) << "the fight starts there";
        }
        // Ends the fight and the remaining actions, so that the next row starts from a hero who is
        // neither fighting nor walking.
        MainPanel::stopAutoFight();
        hero()->stopAllActions();
    }
}

TEST_F(Activities, BaguaBossCountdownShowsMinutesAndSecondsThenTheButton) {
    serverEnters(50, 1024);
    deliver(26, 123, Body().i32(900).i32(65));
    // Still before the first tick and with 65 seconds to go, the boss row has no button.
    wait(0.35f);
    EXPECT_FALSE(hudVisible("Button_task5"));
    // 1.4 seconds have now passed since the times arrived, which is one tick: 65 becomes 64, shown
    // as 01:04.
    wait(1.05f);
    EXPECT_EQ(hudText("Text_bagua_time"), "01:04");
    // This message replaces the remaining time alone. The change shows at the next tick, which
    // also ends the counting.
    deliver(26, 125, Body().i32(0));
    wait(1.05f);
    EXPECT_EQ(hudText("Text_bagua_time"), "已刷新");
    EXPECT_TRUE(hudVisible("Button_task5"));
    EXPECT_FALSE(bagua().counting());
}

TEST_F(Activities, AWorldSceneGivesTheQuestAreaBack) {
    serverEnters(50, 1024);
    deliver(26, 123, Body().i32(900).i32(65));
    // Entering an ordinary world scene is enough to give the area back; no message of the realm
    // itself is needed.
    serverEnters(0, 1001);
    EXPECT_FALSE(bagua().enterActivity);
    EXPECT_EQ(hudText("tag_task_1"), "任务");
    EXPECT_FALSE(hudVisible("baguaPanel"));
    // Hiding an area that is already hidden must leave the restored task title as it is.
    bagua().hidebaguaLayer();
    EXPECT_EQ(hudText("tag_task_1"), "任务");
}

TEST_F(Activities, MeleeTopFiveOfTwoFillsRowsOneAndTwo) {
    serverEnters(36, 315);
    // The longer list comes first on purpose: the shorter one after it must clear the third name
    // and not leave 丙 standing under the new two.
    deliver(138, 35, topFive({"甲", "乙", "丙"}));
    deliver(138, 35, topFive({"丁", "戊"}));
    auto win = LuandouDataWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(textIn(win, "Text_rank_1"), "丁");
    EXPECT_EQ(textIn(win, "Text_rank_2"), "戊");
    EXPECT_EQ(textIn(win, "Text_rank_3"), "") << "rows beyond a shorter list are emptied";
    EXPECT_FALSE(in(win, "Text_rank_3")->isVisible());
    EXPECT_TRUE(in(win, "FBStatisticsPanel")->isVisible());
    // The player's own line comes in a separate message: place 4, score 300 and 2 lives.
    deliver(138, 34, Body().i16(4).i32(300).i8(2));
    EXPECT_EQ(textIn(win, "Text_rank_self"), "4");
    EXPECT_EQ(textIn(win, "Text_rank_selflife"), "2");
    EXPECT_EQ(textIn(win, "text_needScore_1"), "50积分获得");
}

TEST_F(Activities, MeleeResultRowsAreNumberedByPositionWithMedalsOnTheFirstThree) {
    Body b;
    b.i16(4);
    // The entries arrive in the order 3, 1, 4, 2, and each carries that number as its own rank.
    // The table must number its rows 1 to 4 by arrival instead, and the first row still names 玩家3.
    for (int r : {3, 1, 4, 2}) b.str("玩家" + std::to_string(r)).i16(static_cast<std::int16_t>(r)).i32(10 * r).i32(r).i8(1).i16(2);
    deliver(138, 36, b);
    auto win = LuandouResultWin::find();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->rowCount(), 4u);
    // rowAt counts from 1, so p is both the row asked for and the number it must show.
    for (std::size_t p = 1; p <= 4; ++p) {
        auto row = win->rowAt(p);
        EXPECT_EQ(engine::seekWidgetByName<engine::Text>(row.get(), "text_rank")->getString(), std::to_string(p));
        EXPECT_EQ(engine::seekWidgetByName<engine::Widget>(row.get(), "Image_rank")->isVisible(), p <= 3) << p;
    }
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(win->rowAt(1).get(), "text_play_name")->getString(), "玩家3");
}

// The player closes the final table by touching it: a tap on a row of its
// list closes it as one beside the list does; a swipe that scrolls the list
// leaves it open.
TEST_F(Activities, MeleeResultClosesAtATapOnItsRowsButNotAtASwipe) {
    Body b;
    b.i16(12);
    for (int r = 1; r <= 12; ++r) b.str("玩家" + std::to_string(r)).i16(static_cast<std::int16_t>(r)).i32(10 * r).i32(r).i8(1).i16(2);
    // The scene's loading window ends first; the login road's windows, which
    // the fixture's jump into the scene leaves open above, go as they would.
    for (int i = 0; i < 60 && UIManager::instance().find_window("loadingWin"); ++i) wait(0.5f);
    for (const char* login : {"loginWin", "enterWin"}) UIManager::instance().closeWindow(login);
    // Delivers the table and lets a few frames run so that its rows are laid out before being
    // measured. It is used twice, because the first tap closes the window.
    const auto finalTable = [&] {
        deliver(138, 36, b);
        step(4);
        auto win = LuandouResultWin::find();
        EXPECT_NE(win, nullptr);
        return win;
    };
    auto win = finalTable();
    ASSERT_NE(win, nullptr);
    auto list = win->seekWidgetByName<engine::ListView>("listView");
    const engine::Rect box = testsupport::screenBox(*list);
    auto& dispatcher = engine::Director::instance().getEventDispatcher();
    // The swipe starts 40 above the lower edge of the list. One touch object serves for the press,
    // the moves and the release, so that they count as a single gesture.
    engine::Touch touch(1, engine::Touch::newSerial(), {box.getMidX(), box.getMinY() + 40});
    engine::EventTouch down(engine::EventTouch::EventCode::Began, {&touch});
    dispatcher.dispatchEvent(down);
    // Ten moves of 20 add up to 200. The finger travels in small steps, as a real swipe does, and
    // not in one jump.
    for (int i = 1; i <= 10; ++i) {
        touch.moveTo({box.getMidX(), box.getMinY() + 40 + 20.0f * i});
        engine::EventTouch moved(engine::EventTouch::EventCode::Moved, {&touch});
        dispatcher.dispatchEvent(moved);
    }
    engine::EventTouch up(engine::EventTouch::EventCode::Ended, {&touch});
    dispatcher.dispatchEvent(up);
    EXPECT_NE(LuandouResultWin::find(), nullptr) << "a swipe scrolls the list";

    // A row the list shows after the swipe.
    std::optional<engine::Vec2> onRow;
    for (std::size_t p = 1; p <= win->rowCount() && !onRow; ++p) {
        // Rows scrolled out of view still have a tap point, but it lies outside the list's box.
        // Such a row is skipped, since a tap there would land beside the list and prove the other
        // case.
        const engine::Vec2 at = engine::tapPoint(*win->rowAt(p));
        if (box.containsPoint(at)) onRow = at;
    }
    ASSERT_TRUE(onRow.has_value());
    engine::tapAt(*onRow);
    EXPECT_EQ(LuandouResultWin::find(), nullptr) << "a tap on a row";

    win = finalTable();
    ASSERT_NE(win, nullptr);
    // The title lies outside the list, so this covers closing by a touch that no row receives.
    engine::tapAt(engine::tapPoint(*win->seekWidgetByName("title")));
    EXPECT_EQ(LuandouResultWin::find(), nullptr) << "a tap beside the list";
}

TEST_F(Activities, MeleeTimeOutsideADungeonIsIgnored) {
    // The same message is delivered twice: here, before any dungeon is entered, it must not open
    // the statistics window, and after entering it must.
    deliver(138, 38, Body().i32(100).i32(0));
    EXPECT_EQ(LuandouDataWin::find(), nullptr);
    serverEnters(36, 315);
    deliver(138, 38, Body().i32(100).i32(0));
    EXPECT_NE(LuandouDataWin::find(), nullptr);
}

TEST_F(Activities, MeleeRankingAsksWhenCreatedAndIsDroppedWhenClosed) {
    Body b;
    b.i16(1).str("甲").i16(1).i32(10).i32(2).i8(1);
    // With the window closed the ranking is discarded and opens nothing. That is why opening the
    // window has to ask for it anew.
    deliver(138, 33, b);
    EXPECT_EQ(LuandouRankWin::find(), nullptr);
    UIManager::instance().showWindow(winnames::luandouRankWin);
    EXPECT_EQ(sent(138, 33).size(), 1u);
    // The very same body now fills one row, so the difference lies in the window being open and
    // not in the data.
    deliver(138, 33, b);
    EXPECT_EQ(LuandouRankWin::find()->rowCount(), 1u);
}

TEST_F(Activities, SealedBeastGradeIsTheFirstUnclaimedOrTheLast) {
    struct Case {
        std::vector<int> flags;
        int grade, flag;
    };
    // A flag of 2 means claimed. {2, 2, 1, 0} gives grade 3, the first flag that is not 2; {2, 2,
    // 2} has none, so the last grade is taken with its flag 2. Grades count from 1.
    for (const auto& c : std::vector<Case>{{{2, 2, 1, 0}, 3, 1}, {{2, 2, 2}, 3, 2}, {{0, 0}, 1, 0}, {{1}, 1, 1}}) {
        const auto got = FengyinyaoshouModel::chooseGrade(c.flags);
        EXPECT_EQ(got.grade, c.grade);
        EXPECT_EQ(got.flag, c.flag);
    }
}

TEST_F(Activities, SealedBeastSectRankingTakesTheStatisticsPanel) {
    Body b;
    // One sect in the list, as score and name, followed by the player's own sect with its place,
    // score and name.
    b.i32(1).i32(26800).str("凌霄阁").i32(1).i32(26800).str("凌霄阁");
    deliver(10, 117, b);
    EXPECT_TRUE(BossStatisticsPanel::getNeedShow());
    EXPECT_TRUE(hudVisible("Image_guild_fight"));
    EXPECT_EQ(hudText("Text_rank_1"), "凌霄阁");
    EXPECT_EQ(hudText("Text_rank_score1"), "26800") << "sect scores in full";
    // Only one sect was sent, so the second row must be empty and not keep an older name.
    EXPECT_EQ(hudText("Text_rank_2"), "");
}

TEST_F(Activities, SealedBeastFinalRankingOpensTheWindowWithTenRows) {
    Body b;
    b.i32(12);
    // Scores fall by one with each place, 999 for the first and 990 for the tenth, so a row's
    // score also tells which entry it came from.
    for (int i = 1; i <= 12; ++i) b.i32(1000 - i).str("玩家" + std::to_string(i));
    // The player's own line closes the message: place 4 with 996, which agrees with the fourth
    // entry, and a final flag byte.
    b.i32(4).i32(996).str("我").u8(1);
    deliver(10, 118, b);
    auto win = FengyinyaoshouWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->rowName(1), "玩家1");
    EXPECT_EQ(win->rowName(10), "玩家10");
    EXPECT_EQ(win->rowScore(10), "990");
    EXPECT_EQ(textIn(win, "Text_desc").find("1.击杀怪物"), 0u) << "the sealed beast's rules outside both dungeons";
    EXPECT_TRUE(sent(10, 119).empty()) << "outside both dungeons nothing is asked";
}

// Inside the sealed beast the HUD's statistics button opens the ranking;
// the medals of the first three places sit in the middle of their rows, as
// the names beside them do, clear of the rows above.
TEST_F(Activities, SealedBeastRankingMedalsSitInTheMiddleOfTheirRows) {
    serverEnters(20, 307);
    // This ranking message, sent inside the dungeon, brings up the statistics panel that carries
    // the button tapped below.
    deliver(10, 116, Body().i32(1).i32(26800).str("凌霄阁").i32(1).i32(26800).str("凌霄阁"));
    // The scene's loading window ends first.
    for (int i = 0; i < 60 && UIManager::instance().find_window("loadingWin"); ++i) wait(0.5f);
    auto button = hudWidget("Button_4");
    ASSERT_NE(button, nullptr);
    engine::tapAt(engine::tapPoint(*button));
    auto win = FengyinyaoshouWin::find();
    ASSERT_NE(win, nullptr) << "the statistics button opens the ranking";
    Body players;
    players.i32(4);
    // Four players give three rows with medals and one without; only the first three are measured.
    for (int i = 1; i <= 4; ++i) players.i32(1000 - i).str("玩家" + std::to_string(i));
    players.i32(2).i32(998).str("我").u8(0);
    deliver(10, 115, players);
    auto list = in<engine::ListView>(win, "ListView_1");
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->getItems().size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const auto& row = list->getItems()[i];
        auto medal = engine::seekWidgetByName(row.get(), "rankMedal");
        ASSERT_NE(medal, nullptr);
        // Both boxes are taken on the screen, so the row's place in the scrolled list is already
        // counted in and the two can be compared directly.
        const engine::Rect rowBox = testsupport::screenBox(*row);
        const engine::Rect medalBox = testsupport::screenBox(*medal);
        EXPECT_TRUE(testsupport::inside(medalBox, rowBox)) << "the medal stays inside its row";
        // The middles may differ by 1 pixel at most, which allows for rounding.
        EXPECT_NEAR(medalBox.getMidY(), rowBox.getMidY(), 1.0f) << "level with the name beside it";
    }
    EXPECT_EQ(win->rowName(1), "玩家1");
}

TEST_F(Activities, SealedBeastCountdownRunsWithinTheEndsHourOnly) {
    // From 20:10:30 to 20:20 is nine and a half minutes, 570 seconds. The second argument is the
    // time of day in seconds.
    EXPECT_EQ(FengyinyaoshouWin::secondsToEnd("20:20", 20 * 3600 + 10 * 60 + 30), 570);
    EXPECT_EQ(FengyinyaoshouWin::secondsToEnd("20:20", 20 * 3600 + 25 * 60), 0) << "past the end";
    EXPECT_EQ(FengyinyaoshouWin::secondsToEnd("20:20", 21 * 3600), 0);
    // The end is only 15 minutes away here, but it falls in hour 21 while the clock still reads
    // hour 20, so the result is 0 and not 900.
    EXPECT_EQ(FengyinyaoshouWin::secondsToEnd("21:05", 20 * 3600 + 50 * 60), 0) << "another hour: no countdown";
    // Text that is not a time gives 0 as well, the same answer as for no countdown.
    EXPECT_EQ(FengyinyaoshouWin::secondsToEnd("bad", 0), 0);
}

TEST_F(Activities, HuntEntrySendsTheEntryThenAsksTheExperience) {
    ASSERT_TRUE(QuanminModel::instance().reqEnter());
    const auto frames = capture->sent();
    ASSERT_GE(frames.size(), 2u);
    // The last two frames are compared by position, because their order matters: the entry must go
    // out before the request for the experience.
    EXPECT_EQ(frames[frames.size() - 2].sys, 174);
    EXPECT_EQ(frames[frames.size() - 2].sub, 213);
    // The body is the number 12 as four bytes, lowest byte first.
    EXPECT_EQ(frames[frames.size() - 2].body, (std::vector<std::uint8_t>{12, 0, 0, 0}));
    EXPECT_EQ(frames.back().sys, 138);
    EXPECT_EQ(frames.back().sub, 14);

    // Message 138/12 means different things in each direction: from the server it carries the
    // experience gained and opens the data window, while from the client it asks for the exchange
    // counts.
    deliver(138, 12, Body().u32(35600));
    auto win = QuanminDataWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(textIn(win, "hasExp"), "35600");
    EXPECT_EQ(textIn(win, "totalExp"), "100000");
    capture->clearSent();
    testsupport::tap(*in(win, "exchangeBtn"));
    EXPECT_EQ(sent(138, 12).size(), 1u) << "the exchange counts are asked with 12";
}

TEST_F(Activities, HuntExchangeRowsFollowTheirLimitAndMaterials) {
    using W = QuanminExchangeWin;
    // A row that has used up its limit is switched off even when the materials are there, so the
    // limit is judged before the materials.
    EXPECT_EQ(W::buttonState(10, 10, true).title, "已兑换");
    EXPECT_FALSE(W::buttonState(10, 10, true).enabled);
    EXPECT_EQ(W::buttonState(3, 10, true).title, "兑换");
    EXPECT_TRUE(W::buttonState(3, 10, true).touchable);
    EXPECT_EQ(W::buttonState(3, 10, false).title, "材料不足");
    // Lacking materials leaves the button enabled but not touchable. The two properties are
    // separate, and only a used-up limit turns off the first.
    EXPECT_TRUE(W::buttonState(3, 10, false).enabled);
    EXPECT_FALSE(W::buttonState(3, 10, false).touchable);

    // The first byte is the number of rows and the others are the exchanges already made. With a
    // limit of 10, the first row has 10 - 10 = 0 left and the second 10 - 3 = 7.
    deliver(138, 11, Body().u8(3).u8(10).u8(3).u8(0));
    auto win = QuanminExchangeWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->rowButton(1)->getTitleText(), "已兑换");
    EXPECT_EQ(win->rowCountText(1), "剩余0个\n可兑换");
    EXPECT_EQ(win->rowCountText(2), "剩余7个\n可兑换");
    EXPECT_EQ(win->rowButton(2)->getTitleText(), "材料不足") << "the bag holds no hunt material";
}

}  // namespace
