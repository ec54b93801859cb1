// The festival container: its HUD button by the records of index 5 and the
// hero's level, the tabs of the open rows in row order, tab selection by
// position and by id, one page per tab for the window's life, the red dots
// by menu place, the countdown to the server's midnight and the roll-over,
// the resets, and the idle double-experience page.
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/festivalActivity/model/FestivalHuGuoChuMoModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalLuckyModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalYueTuCaiBingModel.h"
#include "tests/eventcontainers/EventContainerTest.h"
#include "common/helpers/EngineUIHelper.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/Tap.h"

namespace eventtest {
namespace {

// A page-specific refresh, as a page model would look it up.
struct AwardRefresh {
    virtual ~AwardRefresh() = default;
    virtual void updatAward(int award) = 0;
};

// Joins the recording page that the container handles with an interface RecordingPage knows
// nothing of, so a lookup by AwardRefresh can find this page and pass over a plain recording one.
class AwardPage : public RecordingPage, public AwardRefresh {
public:
    using RecordingPage::RecordingPage;
    void updatAward(int award) override { last = award; }
    // Stays 0 until a refresh arrives, so another value shows that the call reached this very
    // object.
    int last = 0;
};

class Festival : public EventContainerTest {
protected:
    static FestivalActivityModel& festival() { return FestivalActivityModel::instance(); }
    // Looks the window up by name at each call and gives null while it is not open. A test that
    // closes the window, or lets it close, must call this again instead of using an earlier
    // pointer.
    static FestivalActivityWin* window() { return win<FestivalActivityWin>(FestivalActivityModel::kWindowName); }
};

TEST_F(Festival, ALevelMessageAddsTheButtonAndATapOpensTheOpenTabsInRowOrder) {
    recordPages();
    RoleInfoModel::instance().init();  // its level hook asks for the button
    // Row 9's record comes before row 1's, so the menu {1, 9} below can come from row order but
    // not from order of arrival.
    record(93, 5);
    record(55, 5);
    record(59, 9);  // the double experience belongs to another container here
    // 39 is one short of the limit and 40 meets it. The records are the same in both steps, so the
    // level alone decides whether the button appears.
    heroLevel(39);
    EXPECT_FALSE(onThirdRow(OperationalActivitiesConfig::FESTIVAL)) << "feature 200 opens at level 40";
    heroLevel(40);
    ASSERT_TRUE(onThirdRow(OperationalActivitiesConfig::FESTIVAL));
    auto button = festival().hudButton().widget();
    ASSERT_TRUE(button);
    testsupport::tap(*button);
    auto* w = window();
    ASSERT_NE(w, nullptr) << "the tap opens the container";
    EXPECT_EQ(menuIds(*w), (std::vector<int>{1, 9})) << "row order; the record of index 9 opens nothing";
    EXPECT_EQ(w->getCurrentId(), std::optional<int>(1)) << "the first open tab";
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->args.winName, "FestivalActivityWin");
    EXPECT_EQ(pages[0]->args.settingId, 55);
    heroLevel(41);
    EXPECT_EQ(hud().thirdRowMenus().size(), 1u) << "one button while one is held";
}

TEST_F(Festival, TabsAreSelectedByPositionAndByIdAndKeepOnePageEach) {
    recordPages();
    // Settings 51 and 93 open rows 4 and 9. The places 1 and 2 cannot be mistaken for these row
    // ids, so openTab(2) must lead to id 9 and openTabById(4) to place 1.
    record(51, 5);
    record(93, 5);
    festival().openYunYingWin();
    auto* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(menuIds(*w), (std::vector<int>{4, 9}));
    w->openTab(2);
    EXPECT_EQ(w->getCurrentId(), std::optional<int>(9));
    EXPECT_EQ(w->tabs().selectedPlace(), 2);
    w->openTabById(4);
    EXPECT_EQ(w->getCurrentId(), std::optional<int>(4));
    EXPECT_EQ(w->tabs().selectedPlace(), 1);
    w->openTabById(7);
    EXPECT_EQ(w->getCurrentId(), std::optional<int>(4)) << "an id that is not open changes nothing";

    calls.clear();
    w->onMenuClick(4);
    EXPECT_EQ(RecordingPage::made, 2) << "one page per tab for the window's life";
    EXPECT_EQ(calls, (std::vector<std::string>{"onHide", "update 4"})) << "the same tab: onHide, then update";
    EXPECT_EQ(w->getCurrentLayer(), pages[0]) << "row 4's page, made first";

    // A record that arrives while the window is open does not change its menu.
    record(55, 5);
    EXPECT_EQ(menuIds(*window()), (std::vector<int>{4, 9}));
    UIManager::instance().hide_window(FestivalActivityModel::kWindowName);
    EXPECT_EQ(calls.back(), "destroy");
    EXPECT_FALSE(festival().countdownRuns());
}

TEST_F(Festival, PageModelsReachARefreshOnlyOnTheShownPageThatOffersIt) {
    recordPages();
    AwardPage* award = nullptr;
    // Registered after recordPages, so that row 4 is built with this page instead of the plain
    // recorder. The returned page belongs to the caller; award merely observes it and is null
    // until row 4 is opened.
    EventPageRegistry::add("FestivalLuckyLayer", [&](const EventPageArgs& args) {
        auto made = std::make_unique<AwardPage>(args, calls);
        award = made.get();
        return made;
    });
    const std::initializer_list<std::string_view> containers = {"hefuActivity", "FestivalActivityWin",
                                                                "dailyActivityWin"};
    EXPECT_EQ(currentPageOf<AwardRefresh>(containers), nullptr) << "no container is open";
    record(51, 5);
    record(93, 5);
    festival().openWinById(9);
    EXPECT_EQ(currentPageOf<AwardRefresh>(containers), nullptr) << "the shown page offers no such refresh";
    window()->openTabById(4);
    auto* shown = currentPageOf<AwardRefresh>(containers);
    ASSERT_NE(shown, nullptr);
    shown->updatAward(7);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->last, 7);
}

TEST_F(Festival, OpenedOnARowThatIsNotOpenTheWindowShowsItsMenuAndNoPage) {
    recordPages();
    record(51, 5);
    record(93, 5);
    // Row 7 has no record here. The highlight and the current id are separate state: place 1 is
    // highlighted while no id is current and no page exists.
    festival().openWinById(7);
    run(0.1f);
    auto* w = window();
    ASSERT_NE(w, nullptr) << "the window opens with its menu";
    EXPECT_EQ(menuIds(*w), (std::vector<int>{4, 9}));
    EXPECT_EQ(w->getCurrentId(), std::nullopt);
    EXPECT_EQ(w->getCurrentLayer(), nullptr);
    EXPECT_TRUE(pages.empty()) << "no page is made";
    EXPECT_EQ(w->tabs().selectedPlace(), 1) << "the first tab stays highlighted";
    // A tap on a tab shows its page.
    testsupport::tap(*w->tabs().items()[1]);
    EXPECT_EQ(w->getCurrentId(), std::optional<int>(9));
    ASSERT_EQ(pages.size(), 1u);
}

TEST_F(Festival, RedDotsGoByMenuPlaceAndReachTheButton) {
    heroLevel(45);
    record(51, 5);
    record(93, 5);
    festival().showBtn();
    ASSERT_TRUE(festival().hudButton().held());
    festival().openWinById(9);
    auto* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getCurrentId(), std::optional<int>(9));
    w->showRedPoint({false, true});
    EXPECT_FALSE(w->tabs().items()[0]->getNoticeVisibleState());
    EXPECT_TRUE(w->tabs().items()[1]->getNoticeVisibleState()) << "flag 2 is row 9's";
    festival().checkShowRedPoint();
    EXPECT_FALSE(w->tabs().items()[1]->getNoticeVisibleState()) << "nothing of the festival can be claimed here";
    EXPECT_FALSE(festival().hudButton().widget()->getNoticeVisibleState());
}

TEST_F(Festival, TheCountdownRunsToMidnightAndRollsTheDayOver) {
    recordPages();
    clockAt(23, 59, 58);
    FuliModel::instance().setServerOpenDay(3);
    // Started a minute ago and ends a day and a half ahead, so one whole day is left both before
    // midnight and two seconds later, after the roll-over; the prefix stays 1天 throughout.
    record(55, 5, -60, 1.5 * kDay);
    festival().openYunYingWin();
    ASSERT_NE(window(), nullptr);
    auto label = engine::Text::create("");
    festival().showLeftTime(label, 1);
    EXPECT_EQ(label->getString(), "1天 00:00:02") << "one whole day ahead: 1天 and a blank";
    run(1.0f);
    EXPECT_EQ(label->getString(), "1天 00:00:01");
    // The next second takes the countdown from 1 to 0. Clearing here leaves just the calls made by
    // the roll-over to compare.
    calls.clear();
    run(1.0f);
    EXPECT_EQ(FuliModel::instance().getServerOpenDay(), std::optional<int>(4)) << "the roll-over";
    EXPECT_NE(label->getString(), "1天 00:00:00") << "00:00:00 is never shown";
    EXPECT_EQ(calls, (std::vector<std::string>{"onNewDay 4"})) << "every page made gets the new day";
    EXPECT_TRUE(festival().countdownRuns()) << "the countdown starts again";
    EXPECT_EQ(label->getString(), "1天 24:00:00") << "a start at midnight shows 24:00:00";
}

TEST_F(Festival, AClosedShownTabClosesTheWindowAtMidnight) {
    recordPages();
    clockAt(23, 59, 59);
    // The end lies half a day ahead, well past the coming midnight. The window's closing therefore
    // comes from the changed index below and not from the end time.
    record(55, 5, -60, 0.5 * kDay);
    festival().openYunYingWin();
    auto label = engine::Text::create("");
    festival().showLeftTime(label, 1);
    EXPECT_EQ(label->getString(), "00:00:01");
    record(55, 9, -60, 0.5 * kDay);  // the setting moves to another container: the festival's tab has ended
    EXPECT_NE(window(), nullptr) << "the open window keeps its menu";
    // One second reaches midnight and the other leaves room for the close to take effect. The
    // shown tab is tested again at the roll-over, not when the record changes.
    run(2.0f);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(toasts("活动已经结束！"), 1u);
}

TEST_F(Festival, TheRollOverWithTheWindowClosedOnlyRaisesTheDay) {
    clockAt(23, 59, 59);
    FuliModel::instance().setServerOpenDay(1);
    auto label = engine::Text::create("");
    // Row 2 has no record here. The countdown runs from this call alone, without a window, and
    // with none open at midnight it raises the day and does not start again.
    festival().showLeftTime(label, 2);
    EXPECT_EQ(label->getString(), "00:00:01") << "a row without times shows no day count";
    run(2.0f);
    EXPECT_EQ(FuliModel::instance().getServerOpenDay(), std::optional<int>(2));
    EXPECT_FALSE(festival().countdownRuns());
}

TEST_F(Festival, NothingOpenResetsTheContainerAndBothEntriesToast) {
    heroLevel(45);
    record(55, 5);
    festival().showBtn();
    ASSERT_TRUE(onThirdRow(OperationalActivitiesConfig::FESTIVAL));
    ASSERT_TRUE(festival().row(1)->startTime);
    festival().init();
    // With the record gone no row is open, and the next showBtn does the reset: it lets go of the
    // button and clears row 1's times, but does not stop the reminders.
    yunyingtimemodel::instance().removeRecord(55);
    festival().showBtn();
    EXPECT_FALSE(onThirdRow(OperationalActivitiesConfig::FESTIVAL));
    EXPECT_FALSE(festival().hudButton().held());
    EXPECT_FALSE(festival().row(1)->startTime) << "the times are forgotten";
    EXPECT_TRUE(FestivalHuGuoChuMoModel::instance().reminderRunning()) << "the reminders test their record themselves";
    EXPECT_TRUE(FestivalYueTuCaiBingModel::instance().reminderRunning());
    festival().fini();
    EXPECT_FALSE(FestivalHuGuoChuMoModel::instance().reminderRunning()) << "leaving the scene stops them";
    EXPECT_FALSE(FestivalYueTuCaiBingModel::instance().reminderRunning());
    // Both ways in refuse with the same toast, hence a count of 2, and neither creates the window.
    festival().openYunYingWin();
    festival().openWinById(9);
    EXPECT_EQ(toasts("活动已结束"), 2u);
    EXPECT_EQ(window(), nullptr);
}

TEST_F(Festival, StartUpStartsTheRemindersAndAsksForTheLuckyNumber) {
    // Stops the reminders first, so that finding them running is the work of the init that follows
    // and not left from the set-up.
    festival().fini();
    festival().init();
    EXPECT_TRUE(FestivalHuGuoChuMoModel::instance().reminderRunning());
    EXPECT_TRUE(FestivalYueTuCaiBingModel::instance().reminderRunning());
    EXPECT_EQ(capture->sentOf(151, 111).size(), 1u) << "the lucky-number data, whether or not a tab is open";
}

TEST_F(Festival, TheDoubleExperiencePageShowsItsRulesAndDates) {
    clockAt(12, 0, 0);
    // With index 5, setting 59 belongs to this container. Six days from the start on 27 January
    // give 2 February: 27 + 6 = 33, less the 31 days of January. recordPages is not called, so the
    // real page is built.
    record(59, 5, 0, 6 * kDay);
    festival().openYunYingWin();
    auto* w = window();
    ASSERT_NE(w, nullptr);
    auto* page = dynamic_cast<FestivalDoubleExpLayer*>(w->getCurrentLayer());
    ASSERT_NE(page, nullptr) << "the double-experience page is built";
    EXPECT_EQ(page->curIndex(), 2);
    auto find = [&](const char* name) {
        return std::dynamic_pointer_cast<engine::Text>(engineUIHelper::seekWidgetByName(page->view.get(), name));
    };
    ASSERT_TRUE(find("text_act_desc"));
    EXPECT_EQ(find("text_act_desc")->getString(), FestivalDoubleExpLayer::kRules);
    EXPECT_EQ(find("text_act_time")->getString(), "1月27日~2月2日");
}

}  // namespace
}  // namespace eventtest
