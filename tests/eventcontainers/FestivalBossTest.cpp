// The festival boss (reminder, damage panel, boss state, red bags, route and
// page), the moon-rabbit reminder and trip, and the feast and head-icon pages,
// against the loopback game-server peer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/ReadableColour.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activityex/view/RedBag.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalFeastmodel.h"
#include "gamecore/systems/festivalActivity/model/FestivalHeadIconExchangeModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalHuGuoChuMoModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalYueTuCaiBingModel.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/festivalActivity/view/FestivalBossPages.h"
#include "gamecore/systems/festivalActivity/view/FestivalTreasureWin.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "tests/eventcontainers/EventContainerTest.h"
#include "tests/support/DungeonEntry.h"
#include "tests/support/PictureColour.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/Tap.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;

// The boss, moon-rabbit and head-icon models are singletons that outlive a test, as do popups and
// a pending run, so the fixture clears what its tests leave behind. Tests feed frames in with
// deliver, move time with run and clockAt, and read the client's questions from capture.
class FestivalBoss : public eventtest::EventContainerTest {
protected:
    void SetUp() override {
        EventContainerTest::SetUp();
        for (const char* folder : {"res/ui/activityex", "res/ui/csd/activityex"}) useShippedLayouts(folder);
        Popup::destroyAll();
        boss().fini();
        // A pair of zeros is needed here: an empty list would keep the state a former test left.
        boss().onBossState({{0, 0}});
        heroLevel(210);
        // Last, so that the counts of sent frames in the tests start after everything the setup
        // itself caused.
        forget();
    }
    void TearDown() override {
        testsupport::leaveToNoScene();
        boss().fini();
        FestivalYueTuCaiBingModel::instance().fini();
        Popup::destroyAll();
        // Several tests leave a run to the boss pending in this singleton; it must not carry into
        // the next test.
        TaskModel::instance().stopAutoRun();
        EventContainerTest::TearDown();
    }
    static FestivalHuGuoChuMoModel& boss() { return FestivalHuGuoChuMoModel::instance(); }
    static std::size_t popups(const std::string& title) {
        std::size_t n = 0;
        for (const auto& p : Popup::openPopups()) n += p->title() == title;
        return n;
    }
    // The message is a list: a count byte, then for each boss a 64-bit handle and a state byte.
    // This helper sends a list of one.
    void bossState(std::uint64_t handle, int state) {
        deliver(152, 106, Body().u8(1).u64(handle).u8(static_cast<std::uint8_t>(state)).bytes());
    }
};

TEST_F(FestivalBoss, TheReminderComesOnceOneToFiveMinutesBeforeTheStart) {
    record(FestivalHuGuoChuMoModel::kSetting, 5);
    // The cases fix a start at 20:00. 19:55 and 19:59 are five and one minutes ahead and bring the
    // popup; 19:54 is six minutes ahead, so the checks go on; at 20:00 and later they stop without
    // one.
    struct Case {
        int hour, minute;
        bool popup, stillRunning;
    } cases[] = {{19, 55, true, false}, {19, 59, true, false}, {19, 54, false, true}, {20, 0, false, false},
                 {23, 59, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        Popup::destroyAll();
        // The clock is set before Init, which starts the reminder anew for each case.
        clockAt(c.hour, c.minute, 0);
        boss().Init();
        // Just over ten seconds, enough for a check to fall due. Even after both runs the 19:54
        // case stands only at about 19:54:20, still too early.
        run(10.1f);
        EXPECT_EQ(popups("圣诞除妖"), c.popup ? 1u : 0u);
        EXPECT_EQ(boss().reminderRunning(), c.stillRunning);
        run(10.1f);
        EXPECT_LE(popups("圣诞除妖"), 1u) << "at most once";
    }
}

TEST_F(FestivalBoss, TheReminderOkLeadsTheHeroToTheBoss) {
    record(FestivalHuGuoChuMoModel::kSetting, 5);
    clockAt(19, 57, 0);
    // A scene other than the boss's, so that the way there leaves a pending run to look at.
    testsupport::enterWorldScene(1002);
    boss().Init();
    run(10.1f);
    ASSERT_EQ(popups("圣诞除妖"), 1u);
    Popup::openPopups().front()->clickOk();
    ASSERT_TRUE(TaskModel::instance().getPendingRun().has_value());
    EXPECT_EQ(TaskModel::instance().getPendingRun()->goalSceneId, boss().getBossMassage()->scene);
}

TEST_F(FestivalBoss, NoReminderWithoutTheRecordOrBelowTheFeature) {
    clockAt(19, 57, 0);
    boss().Init();
    run(10.1f);
    EXPECT_EQ(popups("圣诞除妖"), 0u);
    EXPECT_TRUE(boss().reminderRunning()) << "the checks go on";
    record(FestivalHuGuoChuMoModel::kSetting, 5);
    // One level below the one that opens the feature, with the record now in place, so only the
    // level can hold the popup back.
    heroLevel(*GameSysModel::instance().getSysOpenLevel(SystemIDS::siFestivalActivity) - 1);
    run(10.1f);
    EXPECT_EQ(popups("圣诞除妖"), 0u);
    heroLevel(210);
    // The reminder was started once, before the record and the level were right. By this third
    // check it is about 19:57:30, still inside the window, so it catches up without another Init.
    run(10.1f);
    EXPECT_EQ(popups("圣诞除妖"), 1u);
}

TEST_F(FestivalBoss, TheBossStateInItsSceneOpensThePanelAndAsksOnce) {
    // The panel opens on the state alone only while the hero is in the boss's scene, so the scene
    // comes first.
    testsupport::enterWorldScene(boss().getBossMassage()->scene);
    bossState(77, 1);
    EXPECT_NE(FestivalTreasureWin::find(), nullptr);
    EXPECT_EQ(capture->sentOf(152, 102).size(), 1u);
    // Two award states: the 1 lights box 1, the 2 shows box 2 as emptied, and box 3 has no entry
    // and keeps its blank image.
    deliver(152, 102, Body().u8(2).u8(1).u8(2).bytes());
    EXPECT_EQ(capture->sentOf(152, 106).size(), 1u) << "the award states bring one boss state request";
    bossState(77, 1);
    // The count covers the whole test, so 1 means that the second state message added no request.
    EXPECT_EQ(capture->sentOf(152, 102).size(), 1u) << "the open panel asks no more";
    auto win = FestivalTreasureWin::find();
    EXPECT_TRUE(win->boxLit(1));
    EXPECT_EQ(win->boxImage(2), DamageBoxWin::kEmptyBox);
    EXPECT_EQ(win->boxImage(3), "") << "a list of two leaves box 3";
    deliver(152, 103, Body().i32(3000000).bytes());
    EXPECT_EQ(win->barText(), "300万/300万");
    // The bar counts in units of 万, ten thousand: 352000 is 35.2 of them and reads 35.
    deliver(152, 103, Body().i32(352000).bytes());
    EXPECT_EQ(win->barText(), "35万/300万");
    // Choosing a box and claiming are separate calls, yet together they send a single frame, whose
    // second byte is the chosen box.
    win->onBoxClick(3);
    win->onGetAward();
    EXPECT_EQ(capture->sentOf(152, 105), (std::vector<SentFrame>{{152, 105, {1, 3}}}));
    bossState(77, 2);
    EXPECT_EQ(FestivalTreasureWin::find(), nullptr);
    EXPECT_FALSE(boss().isShowBossPanel());
}

TEST_F(FestivalBoss, ThePanelThatOpensWhileTheBossPageShowsLiesBeneathTheWindow) {
    testsupport::enterWorldScene(boss().getBossMassage()->scene);
    record(FestivalHuGuoChuMoModel::kSetting, 5);
    FestivalActivityModel::instance().openWinById(6);
    auto festivalWin = UIManager::instance().find_window(FestivalActivityModel::kWindowName);
    ASSERT_NE(festivalWin, nullptr);
    // Delivered while the festival window is already open: the panel is created later and must
    // still lie beneath it.
    bossState(77, 1);  // the page's own state request answered
    auto panel = FestivalTreasureWin::find();
    ASSERT_NE(panel, nullptr);
    auto question = panel->seekWidgetByName<engine::Button>("Button_qustion");
    auto tips = panel->seekWidgetByName<engine::Widget>("Panel_tips");
    ASSERT_TRUE(question && tips);
    // A tap may be taken by a node deep inside the panel, so each taker's parents are climbed
    // until the panel's view or the root is reached.
    const auto inPanel = [&](const engine::TapTakers& takers) {
        for (const auto& node : takers) {
            for (const engine::Node* n = node.get(); n; n = n->getParent()) {
                if (n == panel->windowView.get()) return true;
            }
        }
        return false;
    };
    // Where the panel's help button lies, the festival window takes the finger.
    EXPECT_FALSE(inPanel(engine::tapAt(engine::tapPoint(*question))));
    EXPECT_FALSE(tips->isVisible()) << "the covered panel opens no help";
    // The window is closed by tapping its own button, and the assertion after it makes sure it is
    // gone; otherwise the second tap would prove nothing about the panel.
    testsupport::tap(*festivalWin->seekWidgetByName<engine::Widget>("Button_break"));
    ASSERT_EQ(UIManager::instance().find_window(FestivalActivityModel::kWindowName), nullptr);
    EXPECT_TRUE(inPanel(engine::tapAt(engine::tapPoint(*question)))) << "with the window gone the panel answers";
    EXPECT_TRUE(tips->isVisible());
}

TEST_F(FestivalBoss, ElsewhereTheStateLeavesThePanelClosedButDamageOpensIt) {
    testsupport::enterWorldScene(1002);
    // Two pairs, handle 5 in state 2 and then handle 9 in state 1; each overwrites the one before,
    // so 9 and 1 remain.
    deliver(152, 106, Body().u8(2).u64(5).u8(2).u64(9).u8(1).bytes());
    EXPECT_EQ(boss().bossHandle(), 9u) << "the last pair decides";
    EXPECT_EQ(boss().GetBossState(), 1);
    EXPECT_EQ(FestivalTreasureWin::find(), nullptr);
    // Damage opens the panel whatever the scene, unlike the boss state just before it.
    deliver(152, 103, Body().i32(10000).bytes());
    EXPECT_NE(FestivalTreasureWin::find(), nullptr);
    deliver(152, 106, Body().u8(0).bytes());
    EXPECT_EQ(boss().GetBossState(), 1) << "an empty list keeps the state";
}

TEST_F(FestivalBoss, RedBagsUnderOneIndexStayAndATouchClaimsAndRemoves) {
    // Both messages carry index 3. The bags are kept as a list of pairs, so the second does not
    // replace the first.
    deliver(152, 101, Body().i8(3).bytes());
    deliver(152, 101, Body().i8(3).bytes());
    ASSERT_EQ(boss().bags().size(), 2u);
    // The bag sends its claim and leaves the list without waiting for an answer, so front() is
    // another bag afterwards.
    boss().bags().front().second->onClick();
    EXPECT_EQ(capture->sentOf(152, 104), (std::vector<SentFrame>{{152, 104, {1, 3}}}));
    ASSERT_EQ(boss().bags().size(), 1u) << "the touched bag went at once, the other stays";
    EXPECT_EQ(boss().bags().front().second->label(), "60秒");
    // The remaining bag starts at 60 seconds; the extra 0.2 lets the last tick pass.
    run(60.2f);
    EXPECT_TRUE(boss().bags().empty()) << "the untouched bag went after showing 0";
}

TEST_F(FestivalBoss, TheRouteFromAnotherScenePendsATileOnTheBoss) {
    // Copied, so the comparison below uses the target as it stood before the route was started.
    const auto target = *boss().getBossMassage();
    testsupport::enterWorldScene(1002);
    // The hero is in another scene, so the run stays pending with the boss's scene as its goal and
    // can be read here.
    boss().gotoKillHuGuoChuMoBoss();
    const auto& pending = TaskModel::instance().getPendingRun();
    ASSERT_TRUE(pending.has_value());
    EXPECT_EQ(pending->goalSceneId, target.scene);
    EXPECT_FALSE(pending->isTalk) << "a tile target, not a talk position";
    EXPECT_EQ(pending->first, static_cast<float>(target.pos_x));
    EXPECT_EQ(pending->param2, target.bossId);
}

TEST_F(FestivalBoss, TheMoonRabbitNoticeAndTrip) {
    // The message has no body, and no record exists at this point, so the popup can depend on
    // neither.
    deliver(151, 92);
    EXPECT_EQ(popups("七夕活动"), 1u) << "whatever the time and the records";
    Popup::openPopups().front()->clickOk();
    EXPECT_FALSE(TaskModel::instance().getPendingRun().has_value()) << "no trip without record 56";
    record(FestivalYueTuCaiBingModel::kSetting, 5);
    testsupport::enterWorldScene(1002);
    // Called directly, as the popup was used up by the OK above. The record was made with the
    // default configuration 1, hence entry(1) in the checks.
    FestivalYueTuCaiBingModel::instance().GoToTarget();
    const auto& pending = TaskModel::instance().getPendingRun();
    ASSERT_TRUE(pending.has_value());
    EXPECT_EQ(pending->goalSceneId, FestivalYueTuCaiBingModel::entry(1)->sceneId);
    EXPECT_FALSE(pending->isTalk);
    EXPECT_EQ(pending->param2, FestivalYueTuCaiBingModel::entry(1)->monId);
}

// The moon-rabbit reminder started before the schedule named record 56: at
// each check it reads the day's start from the row of the record's
// configuration, here row 2 (21:00), not row 1 (20:00).
TEST_F(FestivalBoss, TheMoonRabbitReminderFollowsTheRowOfItsRecord) {
    // The times below only make sense with these table rows, so a changed table stops the test
    // here instead of failing it further on.
    ASSERT_NE(FestivalYueTuCaiBingModel::entry(2), nullptr);
    ASSERT_EQ(FestivalYueTuCaiBingModel::entry(2)->startTime, "21:00");
    ASSERT_EQ(FestivalYueTuCaiBingModel::entry(1)->startTime, "20:00");
    auto& rabbit = FestivalYueTuCaiBingModel::instance();
    // Three minutes before row 1's start: a reminder that read row 1 would show its popup at the
    // next check after the record arrives.
    clockAt(19, 57, 0);
    rabbit.Init();
    run(10.1f);
    EXPECT_EQ(popups("七夕活动"), 0u) << "no record yet";
    record(FestivalYueTuCaiBingModel::kSetting, 5, -60, 3 * eventtest::kDay, 2);
    run(10.1f);
    EXPECT_EQ(popups("七夕活动"), 0u) << "row 2 starts at 21:00: an hour to go";
    EXPECT_TRUE(rabbit.reminderRunning());
    // The record runs for three days, so it is still valid after the clock jumps an hour ahead.
    // 20:57 is three minutes before 21:00.
    clockAt(20, 57, 0);
    run(10.1f);
    EXPECT_EQ(popups("七夕活动"), 1u) << "three minutes before row 2's start";
    EXPECT_FALSE(rabbit.reminderRunning());
}

TEST_F(FestivalBoss, AFeastReplyGoesToTheFirstOpenContainerOnly) {
    record(FestivalFeastmodel::kSetting, 5);
    // Both containers show the same page class for one setting, the festival window opened under
    // id 3 and the daily one under id 8.
    FestivalActivityModel::instance().openWinById(3);
    DailyActivityModel::instance().openWinById(8);
    // Null when the window is missing, is no page host or shows another page; the assertions below
    // catch all three.
    auto feastOf = [](const char* name) {
        auto* host = dynamic_cast<EventPageHost*>(UIManager::instance().find_window(name).get());
        return host ? dynamic_cast<FestivalFbFeastLayer*>(host->getCurrentLayer()) : nullptr;
    };
    auto* festivalPage = feastOf(FestivalActivityModel::kWindowName);
    auto* dailyPage = feastOf(DailyActivityModel::kWindowName);
    ASSERT_NE(festivalPage, nullptr);
    ASSERT_NE(dailyPage, nullptr);
    EXPECT_EQ(capture->sentOf(151, 116).size(), 2u) << "each shown feast page asks";
    deliver(151, 116, Body().u8(1).bytes());
    EXPECT_EQ(festivalPage->rowCount(), FestivalFeastmodel::dungeons(1).size());
    // Without this, an empty dungeon table would make the comparison above hold with no rows at
    // all.
    EXPECT_GT(festivalPage->rowCount(), 0u);
    EXPECT_EQ(dailyPage->rowCount(), 0u) << "the later container is not looked at";
}

TEST_F(FestivalBoss, TheFeastRowsStandFiveApartInsideTheirList) {
    record(FestivalFeastmodel::kSetting, 5);
    FestivalActivityModel::instance().openWinById(3);
    auto* host = dynamic_cast<EventPageHost*>(UIManager::instance().find_window(FestivalActivityModel::kWindowName).get());
    ASSERT_NE(host, nullptr);
    auto* page = dynamic_cast<FestivalFbFeastLayer*>(host->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    deliver(151, 116, Body().u8(1).bytes());
    auto list = engine::seekWidgetByName<engine::ListView>(page->getView().get(), "ListView_node");
    ASSERT_NE(list, nullptr);
    // Lays the rows out now, since the boxes are read without a frame running in between.
    list->refreshView();
    const auto& rows = list->getItems();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 5);
    const engine::Rect listBox = testsupport::screenBox(*list);
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const engine::Rect upper = testsupport::screenBox(*rows[i]);
        const engine::Rect lower = testsupport::screenBox(*rows[i + 1]);
        // The y axis points up, so the gap is the upper row's bottom edge minus the lower row's
        // top edge.
        EXPECT_FLOAT_EQ(upper.getMinY() - lower.getMaxY(), 5) << "rows " << i + 1 << " and " << i + 2;
        EXPECT_GE(upper.getMinX(), listBox.getMinX()) << "row " << i + 1;
        EXPECT_LE(upper.getMaxX(), listBox.getMaxX()) << "row " << i + 1;
    }
}

TEST_F(FestivalBoss, HeadIconProgressColoursPercentAndClaim) {
    auto& model = FestivalHeadIconExchangeModel::instance();
    // The fixture does not reset this model, so what an earlier test left is replaced by an empty
    // result.
    model.onResult({});
    EventPageArgs args{FestivalActivityModel::kWindowName, 1, FestivalHeadIconExchangeModel::kSetting};
    FestivalHeadIconExchangeLayer page(args);
    EXPECT_EQ(capture->sentOf(151, 240).size(), 1u);
    // Three tasks, each an id, the count done and the count needed: 1 of 1, 0 of 1 and 2 of 2. The
    // percent is taken over the sums, 3 of 4, which gives 75. Averaging the tasks would give about
    // 67.
    deliver(151, 240, Body().u8(3).i32(1).u8(1).u8(1).i32(2).u8(0).u8(1).i32(3).u8(2).u8(2).u8(0).u8(0).bytes());
    // The page was built without a container, so the test itself refreshes it after a reply and
    // destroys it at the end.
    page.refresh();
    auto list = engine::seekWidgetByName<engine::ListView>(page.view.get(), "progressList");
    ASSERT_EQ(list->getItems().size(), 3u);
    const char* expected[] = {"( 1/1 )", "( 0/1 )", "( 2/2 )"};
    const bool green[] = {true, false, true};
    for (std::size_t i = 0; i < 3; ++i) {
        auto t = engine::seekWidgetByName<engine::Text>(list->getItems()[i].get(), "progressText");
        EXPECT_EQ(t->getString(), expected[i]);
        EXPECT_EQ(t->getTextColor().g == 0xf4, green[i]) << i;
    }
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(page.view.get(), "currentNumText")->getString(), "75%");
    EXPECT_FALSE(engine::seekWidgetByName<engine::Button>(page.view.get(), "getBtn")->isTouchEnabled());
    // Nothing done of nothing needed: the total to divide by is zero, and the label has to show 0%
    // all the same.
    deliver(151, 240, Body().u8(1).i32(1).u8(0).u8(0).u8(0).u8(0).bytes());
    page.refresh();
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(page.view.get(), "currentNumText")->getString(), "0%")
        << "nothing needed reads 0 %";
    // The one task is complete, but the first closing byte is now 1 and marks the award as taken,
    // so the button stays off and changes its title.
    deliver(151, 240, Body().u8(1).i32(1).u8(1).u8(1).u8(1).u8(0).bytes());
    page.refresh();
    auto button = engine::seekWidgetByName<engine::Button>(page.view.get(), "getBtn");
    EXPECT_FALSE(button->isTouchEnabled());
    EXPECT_EQ(button->getTitleText(), "已领取");
    page.destroy();
}

TEST_F(FestivalBoss, TheHeadIconPageNamesItselfOnItsPlateAndItsPercentReadsOnTheBar) {
    auto& model = FestivalHeadIconExchangeModel::instance();
    model.onResult({});
    EventPageArgs args{FestivalActivityModel::kWindowName, 1, FestivalHeadIconExchangeModel::kSetting};
    FestivalHeadIconExchangeLayer page(args);
    auto plate = engine::seekWidgetByName<engine::ImageView>(page.view.get(), "tipsImage");
    ASSERT_NE(plate, nullptr);
    auto title = engine::seekWidgetByName<engine::Text>(page.view.get(), "Text_title");
    ASSERT_NE(title, nullptr) << "the plate's picture has no words of its own";
    EXPECT_EQ(title->getString(), "福像换新");
    EXPECT_TRUE(title->isVisible());
    // Compared in screen coordinates, as the label and the plate need not share a parent.
    EXPECT_TRUE(testsupport::inside(testsupport::screenBox(*title), testsupport::screenBox(*plate)));
    const auto plateColour = testsupport::middleColour("async_ui/festivalActivity/headIconExchangeText.png");
    // The colour comes from the picture file and is empty when that cannot be read, so it is
    // checked before use.
    ASSERT_TRUE(plateColour.has_value());
    EXPECT_GE(readable::contrast(testsupport::rgb(title->getTextColor()), *plateColour), 4.5);

    // Three quarters done: the percent sits over the bar's gold fill; with none done, over its dark track.
    deliver(151, 240, Body().u8(3).i32(1).u8(1).u8(1).i32(2).u8(0).u8(1).i32(3).u8(2).u8(2).u8(0).u8(0).bytes());
    page.refresh();
    auto percent = engine::seekWidgetByName<engine::Text>(page.view.get(), "currentNumText");
    ASSERT_EQ(percent->getString(), "75%");
    const auto fill = testsupport::middleColour("ui/activityex/bar.png");
    const auto track = testsupport::middleColour("ui/activityex/bar_bg.png");
    ASSERT_TRUE(fill && track);
    // The same label has to read on both backgrounds, because how far the fill reaches beneath it
    // changes with the progress.
    for (const auto& [behind, what] : {std::pair{*fill, "the fill"}, std::pair{*track, "the track"}}) {
        const double face = readable::contrast(testsupport::rgb(percent->getTextColor()), behind);
        const double rim = percent->isOutlineEnabled()
                               ? readable::contrast(testsupport::rgb(percent->getOutlineColor()), behind)
                               : 0.0;
        // Either the letters or their outline may supply the contrast, so the better of the two
        // counts. Without an outline the rim is 0 and the letters must do it alone.
        EXPECT_GE(std::max(face, rim), 4.5) << "the percent on " << what;
    }
    page.destroy();
}

}  // namespace
