// The server-merge container's overlord, territory and fight-rank pages
// against the loopback game-server peer: what each page asks for, how it
// draws the server's replies, the weekly battle countdown, the claims, and
// malformed replies that change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/EngineUIHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/activity/config/ActivityConfig.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/hefuAcivity/model/LingdiZhengbaModel.h"
#include "gamecore/systems/hefuAcivity/model/WuShuangBaZhuModel.h"
#include "gamecore/systems/hefuAcivity/view/HefuPages.h"
#include "gamecore/systems/openserver/view/OpenServerWin.h"
#include "tests/eventcontainers/EventContainerTest.h"
#include "tests/support/ServerTime.h"
#include "tests/support/Tap.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;

// An award as the tests write it down, id first. The message carries the count before the id, and
// awards() does the swap.
struct Award {
    int id;
    int count;
};

// Appends a one-byte count and then ten bytes for each award. {101, 2} becomes a byte 1, the count
// 2, the id 101 and a byte 0. The overlord, territory and tier messages share this layout.
void awards(Body& b, const std::vector<Award>& list) {
    b.u8(static_cast<std::uint8_t>(list.size()));
    for (const auto& a : list) b.u8(1).i32(a.count).i32(a.id).u8(0);
}

// Opens a page of the merge window, checks the request it sends, delivers a reply built by one of
// the static helpers and reads the widgets back. The overlord page uses 149/3, the territory page
// 149/7 with claims in 149/8, and the fight rank 26/101 and 151/52. The overlord and activity
// models are singletons, so they are emptied around each test.
class HefuPages : public eventtest::EventContainerTest {
protected:
    void SetUp() override {
        EventContainerTest::SetUp();
        for (const char* folder : {"res/ui/csd/hefuActivity", "res/async_ui/hefuActivity", "res/ui/csd/openserver",
                                   "res/ui/openserver", "res/ui/csd/yunying", "res/ui/frame_res/csb/uishow",
                                   "res/ui/frame_res/csd/uichenghao"}) {
            useShippedLayouts(folder);
        }
        WuShuangBaZhuLayer::registerPage();
        LingdiZhengBa::registerPage();
        FightRankLayer::registerPage();
        // The overlord record and the activity list outlive a single test, so both are cleared
        // here as well as in TearDown. Otherwise an earlier test could supply a record or a
        // running battle.
        WuShuangBaZhuModel::instance().fini();
        activitymodel::instance().setActivityData({});
        heroLevel(210);
        // Drops what the setup has sent, so the tests can count requests from zero.
        forget();
    }
    void TearDown() override {
        WuShuangBaZhuModel::instance().fini();
        activitymodel::instance().setActivityData({});
        EventContainerTest::TearDown();
    }

    // Opens the merge window on row `row` (its setting's record put on the schedule) and gives its page.
    template <typename P>
    P* openRow(int row, int setting) {
        // The record must be on the schedule before the row is opened. The result is null if the
        // window has no host or the row shows another type of page.
        record(setting, 4);
        HeFuActivityModel::instance().openWinById(row);
        auto* host = eventPageHost(HeFuActivityModel::kWindowName);
        return host ? dynamic_cast<P*>(host->getCurrentLayer()) : nullptr;
    }
    // The overlord page is row 1 with setting 46. The other tests use row 2 with 48 for the
    // territory page and row 5 with 12 for the fight rank.
    WuShuangBaZhuLayer* overlord() { return openRow<WuShuangBaZhuLayer>(1, 46); }

    // The server clock at a day of January 2026 (or February past 31) and a time of day.
    static double stampOn(int day, int hour, int min, int sec) {
        // The month is fixed, so later dates simply run on: day 32 is 1 February and day 33 is 2
        // February.
        return testsupport::serverTimeOf(2026, 1, day, hour, min, sec);
    }

    // An overlord record: the seat held or empty, reward groups by type.
    static Body overlordRecord(bool held, const std::vector<std::pair<int, std::vector<Award>>>& groups,
                               const std::string& leader = "剑无双", const std::string& sect = "青云宗") {
        Body b;
        // The sect's name goes before the leader's. An empty seat sends both names empty and
        // zeroes the three numbers that follow, whatever names the caller passed.
        b.u8(held ? 1 : 0).u32(7001).str(held ? sect : "").str(held ? leader : "").u8(1);
        // The last number, 53, ends up as the record's chenghaoId. It is sent for an empty seat
        // too, which is why the title effect appears there as well.
        b.u32(held ? 1001 : 0).u32(held ? 1000 : 0).u32(held ? 1001 : 0).u32(53);
        b.u8(static_cast<std::uint8_t>(groups.size()));
        for (const auto& [type, list] : groups) {
            b.u8(static_cast<std::uint8_t>(type));
            awards(b, list);
        }
        return b;
    }
    struct Row {
        // 0 means not claimable, 1 claimable and 2 already claimed, as the captions in the
        // territory test show.
        int getFlag;
        std::vector<Award> items;
    };
    static Body territoryRows(const std::vector<Row>& rows) {
        Body b;
        // The row count takes four bytes here, unlike the one-byte counts of the other lists.
        b.i32(static_cast<std::int32_t>(rows.size()));
        for (const auto& r : rows) {
            b.u8(0).u8(static_cast<std::uint8_t>(r.getFlag));
            awards(b, r.items);
        }
        return b;
    }
    struct Entry {
        std::string name;
        // A weapon of -1 means that none is given, and the show model then uses its default.
        int fight, body, weapon;
    };
    static Body display(const std::vector<Entry>& entries) {
        Body b;
        b.u8(1).u8(static_cast<std::uint8_t>(entries.size()));
        // Ids are numbered from 1 in the order of the entries, and that order also decides the
        // places on the page.
        int id = 1;
        for (const auto& e : entries) {
            b.i32(id++).str(e.name).str("青云宗").i32(e.fight).i32(e.body).i32(-1).i32(e.weapon).i32(90);
        }
        return b;
    }
    struct Tier {
        // `min` is exclusive: {10, 3} covers ranks 4 to 10, and {1, 0} covers rank 1 alone.
        int max, min;
        std::vector<Award> awards;
    };
    static Body tiers(const std::vector<Tier>& list) {
        Body b;
        b.u8(static_cast<std::uint8_t>(list.size()));
        for (const auto& t : list) {
            b.i16(static_cast<std::int16_t>(t.max)).i16(static_cast<std::int16_t>(t.min));
            awards(b, t.awards);
        }
        return b;
    }
    static std::string text(const EventPage& page, const char* name) {
        auto t = engineUIHelper::findWidgetByName<engine::Text>(page.view.get(), name);
        // A missing widget gives a marker text instead of a null access, so the failed comparison
        // shows what happened.
        return t ? t->getString() : "<none>";
    }
    static bool visible(const EventPage& page, const char* name) {
        auto w = engineUIHelper::seekWidgetByName(page.view.get(), name);
        // A widget that cannot be found counts as hidden.
        return w && w->isVisible();
    }
    static std::size_t children(const EventPage& page, const char* name) {
        auto w = engineUIHelper::seekWidgetByName(page.view.get(), name);
        return w ? w->getChildren().size() : 0;
    }
};

// ---- the overlord ----

TEST_F(HefuPages, OpenedByNameAloneTheWindowShowsItsFirstTabOnTheNextFrame) {
    // As the debug console opens it: the window alone, no tab chosen by its opener.
    record(46, 4);
    // With a second row scheduled there are two tabs to choose from, so showing the overlord page
    // proves that the first one is taken.
    record(48, 4);
    ASSERT_TRUE(UIManager::instance().showWindow(HeFuActivityModel::kWindowName));
    auto* host = eventPageHost(HeFuActivityModel::kWindowName);
    ASSERT_NE(host, nullptr);
    // The window is open but has no page yet. The default tab is chosen only when a frame runs,
    // which leaves an opener time to choose its own.
    EXPECT_EQ(host->getCurrentLayer(), nullptr);
    run(kFrame * 2);
    EXPECT_NE(dynamic_cast<WuShuangBaZhuLayer*>(host->getCurrentLayer()), nullptr) << "the first open row";
    EXPECT_EQ(capture->sentOf(149, 3).size(), 1u) << "and asks for its data";

    // An opener's own choice stands.
    UIManager::instance().hide_window(HeFuActivityModel::kWindowName);
    // Clears the first opening's request, so the empty 149/3 list at the end proves that the
    // overlord page was not selected in passing.
    forget();
    HeFuActivityModel::instance().openWinById(2);
    run(kFrame * 2);
    // The window was hidden and opened again, so its host is looked up anew and the earlier
    // pointer is not reused.
    host = eventPageHost(HeFuActivityModel::kWindowName);
    ASSERT_NE(host, nullptr);
    EXPECT_NE(dynamic_cast<LingdiZhengBa*>(host->getCurrentLayer()), nullptr);
    EXPECT_TRUE(capture->sentOf(149, 3).empty());
}

TEST_F(HefuPages, AnEmptySeatShowsItsPictureTheWaitingTextTheStripsAndTheTitleButNoLook) {
    auto* page = overlord();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(capture->sentOf(149, 3).size(), 1u) << "selecting the row asks for the record";
    EXPECT_FALSE(visible(*page, "Image_hero")) << "hidden until a record says the seat is empty";
    // The group of type 5 has two awards and the group of type 1 has one, which gives the strip
    // sizes 2 and 1 checked below.
    deliver(149, 3, overlordRecord(false, {{5, {{101, 2}, {102, 1}}}, {1, {{103, 5}}}}).bytes());
    EXPECT_TRUE(visible(*page, "Image_hero"));
    EXPECT_EQ(text(*page, "Text_name"), "虚位以待");
    EXPECT_EQ(text(*page, "Text_guid_name"), "虚位以待");
    EXPECT_EQ(page->leaderSlots().size(), 2u);
    EXPECT_EQ(page->memberSlots().size(), 1u);
    EXPECT_NE(page->titleEffect(), nullptr);
    // An empty seat has no leader to display, so the picture stands in for the look.
    EXPECT_EQ(page->look(), nullptr);
    ASSERT_TRUE(WuShuangBaZhuModel::instance().data());
    EXPECT_EQ(WuShuangBaZhuModel::instance().data()->chenghaoId, 53u);
}

TEST_F(HefuPages, RewardGroupsOfTypeFiveGoOnTheLeadersStripAndTheOthersOnTheMembers) {
    auto* page = overlord();
    ASSERT_NE(page, nullptr);
    // The leader's group is placed between two member groups, so the sorting must go by type and
    // not by position.
    deliver(149, 3,
            overlordRecord(true, {{1, {{201, 1}}}, {5, {{101, 2}, {102, 1}, {104, 3}}}, {1, {{202, 1}, {203, 9}}}})
                .bytes());
    ASSERT_EQ(page->leaderSlots().size(), 3u);
    ASSERT_EQ(page->memberSlots().size(), 3u) << "both member groups, one strip";
    EXPECT_EQ(children(*page, "Image_reward1"), 3u);
    EXPECT_EQ(children(*page, "Image_reward2"), 3u);
    // Left to right, 60 apart from x 85.
    EXPECT_FLOAT_EQ(page->leaderSlots()[0]->view->getPosition().x, 85.0f);
    // The third slot sits at 85 + 2 * 60 = 205.
    EXPECT_FLOAT_EQ(page->leaderSlots()[2]->view->getPosition().x, 205.0f);
    EXPECT_FLOAT_EQ(page->leaderSlots()[0]->view->getScale(), 0.7f);
}

TEST_F(HefuPages, ASecondRecordReplacesTheSlotsTheTitleAndTheLook) {
    auto* page = overlord();
    ASSERT_NE(page, nullptr);
    const auto record = overlordRecord(true, {{5, {{101, 2}}}, {1, {{103, 5}, {104, 1}}}}).bytes();
    deliver(149, 3, record);
    // The first title and look are kept so that they can still be examined after the second record
    // has replaced them.
    const auto firstTitle = page->titleEffect();
    const auto firstLook = page->look();
    ASSERT_NE(firstLook, nullptr);
    deliver(149, 3, record);
    // Gives the page some frames before the children are counted, so the counts describe the
    // settled state.
    run(0.5f);
    EXPECT_EQ(page->leaderSlots().size(), 1u);
    EXPECT_EQ(page->memberSlots().size(), 2u);
    EXPECT_EQ(children(*page, "Image_reward1"), 1u);
    EXPECT_EQ(children(*page, "Image_reward2"), 2u);
    EXPECT_EQ(firstLook->getParent(), nullptr) << "the earlier look is taken away";
    EXPECT_EQ(firstTitle->getNode(), nullptr) << "the earlier title effect is removed";
    auto anchor = engineUIHelper::seekWidgetByName(page->view.get(), "Text_50_0");
    ASSERT_NE(anchor, nullptr);
    // The title effect and the look hang on the same anchor, so anything left over from the first
    // record would push the count above two.
    EXPECT_LE(anchor->getChildren().size(), 2u) << "one title effect and one look";
    EXPECT_EQ(page->look()->getParent(), anchor.get());
    EXPECT_FALSE(visible(*page, "Image_hero"));
    EXPECT_EQ(text(*page, "Text_name"), "剑无双");
    EXPECT_EQ(text(*page, "Text_guid_name"), "青云宗");
}

TEST_F(HefuPages, NamesAreShownAsTheyComeInPlainLabels) {
    auto* page = overlord();
    ASSERT_NE(page, nullptr);
    // The names contain markup on purpose. They must appear character for character, because a
    // player's name must not be able to style the label.
    const std::string leader = "<font color='#ff0000'>假</font>";
    const std::string sect = "[color=red]宗[/color]";
    deliver(149, 3, overlordRecord(true, {}, leader, sect).bytes());
    EXPECT_EQ(text(*page, "Text_name"), leader);
    EXPECT_EQ(text(*page, "Text_guid_name"), sect);
}

TEST_F(HefuPages, ARecordForAHiddenPageOnlyStaysInTheModelUntilTheReset) {
    auto* page = overlord();
    ASSERT_NE(page, nullptr);
    UIManager::instance().hide_window(HeFuActivityModel::kWindowName);
    // The page is hidden, so only the model can take the record. It keeps it until fini() is
    // called.
    deliver(149, 3, overlordRecord(true, {{5, {{101, 2}}}}).bytes());
    ASSERT_TRUE(WuShuangBaZhuModel::instance().data());
    EXPECT_EQ(WuShuangBaZhuModel::instance().data()->bangZhuName, "剑无双");
    WuShuangBaZhuModel::instance().fini();
    EXPECT_FALSE(WuShuangBaZhuModel::instance().data());
}

TEST_F(HefuPages, AMalformedRecordGetsTheErrorBannerAndChangesNothing) {
    auto* page = overlord();
    ASSERT_NE(page, nullptr);
    deliver(149, 3, overlordRecord(true, {{5, {{101, 2}}}}).bytes());
    // This is a copy of the whole record, not a reference, so the comparison in the loop would
    // notice a change to a single field.
    const auto before = *WuShuangBaZhuModel::instance().data();
    const std::size_t banners = errorBanners(149);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> body;
    } cases[] = {
        {"more groups than bytes", Body().u8(1).u32(1).str("魔宗").str("魔头").u8(1).u32(1).u32(1).u32(1).u32(1)
                                       .u8(200).u8(5).u8(0).bytes()},
        {"more awards than bytes", Body().u8(1).u32(1).str("魔宗").str("魔头").u8(1).u32(1).u32(1).u32(1).u32(1)
                                       .u8(1).u8(5).u8(9).u8(1).i32(1).bytes()},
        {"cut inside the names", Body().u8(1).u32(1).u16(50).bytes()},
    };
    // The bodies announce 200 groups with bytes for only one, nine awards with only part of the
    // first, and a name of 50 bytes with none following. Each must add exactly one banner, hence
    // the expected count of banners + i + 1.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        deliver(149, 3, cases[i].body);
        EXPECT_EQ(errorBanners(149), banners + i + 1);
        EXPECT_EQ(*WuShuangBaZhuModel::instance().data(), before);
        EXPECT_EQ(text(*page, "Text_name"), "剑无双");
        EXPECT_EQ(page->leaderSlots().size(), 1u);
    }
}

// ---- the battle countdown ----

TEST_F(HefuPages, TheBattleIsOnSundayAtTheFirstStartTime) {
    // 28 January 2026 is a Wednesday; 1 February a Sunday.
    struct Case {
        const char* what;
        int day, hour, min, sec;
        // The expected seconds until Sunday 20:30. Wednesday noon to Sunday noon is 4 days, and
        // 8.5 hours more reach the start. At the start itself the result is 0, and only after it
        // does the next Sunday count: at 21:00 that is 7 days less 1800 seconds.
        double left;
    } cases[] = {
        {"Wednesday noon: the coming Sunday", 28, 12, 0, 0, 4 * eventtest::kDay + 8.5 * 3600},
        {"Saturday night", 31, 23, 0, 0, 21.5 * 3600},
        {"Sunday before the start: today", 32, 12, 0, 0, 8.5 * 3600},
        {"Sunday at the start", 32, 20, 30, 0, 0},
        {"Sunday after the start: the next Sunday", 32, 21, 0, 0, 7 * eventtest::kDay - 1800},
        {"Monday at the start time", 33, 20, 30, 0, 6 * eventtest::kDay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(WuShuangBaZhuLayer::battleRemaining(stampOn(c.day, c.hour, c.min, c.sec), 20, 30), c.left);
    }
    // The cases above pass 20 and 30 by hand. This part ties them to the configuration, so a
    // changed start time or weekday there fails the test.
    const auto* row = ActivityConfig::getRow(WuShuangBaZhuLayer::kBattleActivity);
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->starttimes.empty());
    EXPECT_EQ(row->starttimes.front(), "20:30");
    EXPECT_EQ(row->weekdays, std::vector<int>{0}) << "the calendar shows the battle on Sunday too";
}

TEST_F(HefuPages, TheCountdownCountsFromTheAdvancingServerClockAndIsNotRestarted) {
    // Schedules the second row as well, so that the test can switch to it at the end and hide the
    // overlord page.
    record(48, 4);
    auto* page = overlord();
    ASSERT_NE(page, nullptr);
    // Tuesday 12:00 at the sync; five seconds later the record comes.
    run(5.0f);
    deliver(149, 3, overlordRecord(true, {}).bytes());
    EXPECT_TRUE(page->counting());
    // From Tuesday 12:00:05 to Sunday 20:30:00 is 5 days, 8 hours, 29 minutes and 55 seconds.
    EXPECT_EQ(text(*page, "Text_time"), "5天8小时29分55秒") << "not the sync's 12:00:00";
    run(3.0f);
    // Three more seconds have passed, so the text must read 52 seconds. A countdown begun afresh
    // from the sync's time would jump back up.
    deliver(149, 3, overlordRecord(true, {}).bytes());
    EXPECT_EQ(text(*page, "Text_time"), "5天8小时29分52秒") << "a later record does not restart it";
    HeFuActivityModel::instance().openWinById(2);
    EXPECT_FALSE(page->counting()) << "hiding the page stops it";
}

TEST_F(HefuPages, TheCountdownTurnsToStartedAtZeroOrWhenTheBattleRuns) {
    // The clock is set two seconds before the start, and the 3.2 seconds run below carry the
    // countdown past zero.
    GameModel::instance().setServerTime(stampOn(32, 20, 29, 58));
    auto* page = overlord();
    ASSERT_NE(page, nullptr);
    deliver(149, 3, overlordRecord(false, {}).bytes());
    EXPECT_EQ(text(*page, "Text_time"), "2秒");
    run(3.2f);
    EXPECT_EQ(text(*page, "Text_time"), "已开启");
    EXPECT_FALSE(page->counting());

    GameModel::instance().setServerTime(stampOn(28, 12, 0, 0));
    // At Wednesday noon the clock alone would leave 4 days and 8.5 hours. The activity list must
    // take precedence and show the battle as started.
    activitymodel::instance().setActivityData({{5, 2, 0}});
    deliver(149, 3, overlordRecord(false, {}).bytes());
    EXPECT_EQ(text(*page, "Text_time"), "已开启");
    EXPECT_FALSE(page->counting()) << "no timer while the battle runs";
}

// ---- the territory contest ----

TEST_F(HefuPages, TerritoryRowsShowTheirStateAndOnlyAClaimableOneSendsItsRowNumber) {
    auto* page = openRow<LingdiZhengBa>(2, 48);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(capture->sentOf(149, 7).size(), 1u) << "the page asks once, at its creation";
    // Row 1 has five awards to test the limit of four slots, and the rows cover all three states.
    deliver(149, 7,
            territoryRows({{0, {{101, 1}, {102, 2}, {103, 3}, {104, 4}, {105, 5}}}, {1, {{101, 1}}}, {2, {}},
                           {1, {{106, 1}}}})
                .bytes());
    struct Case {
        int row;
        const char* caption;
        bool usable;
        std::size_t slots;
    } cases[] = {{1, "不可领取", false, 4}, {2, "可领取", true, 1}, {3, "已领取", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto& r = page->row(c.row);
        EXPECT_EQ(r.button->getTitleText(), c.caption);
        EXPECT_EQ(r.button->isTouchEnabled(), c.usable);
        EXPECT_EQ(r.button->isBright(), c.usable);
        EXPECT_EQ(r.slots.size(), c.slots) << "at most four awards";
        EXPECT_EQ(r.items->getChildren().size(), c.slots);
    }
    EXPECT_FLOAT_EQ(page->row(1).slots[3]->view->getPosition().x, 101.37f);
    EXPECT_FLOAT_EQ(page->row(1).slots[3]->view->getPosition().y, 31.24f);
    forget();
    // All three buttons are tapped, but only row 2 is claimable, so a single message with that
    // row's number may go out. Rows are numbered from 1.
    for (int n = 1; n <= 3; ++n) testsupport::tap(*page->row(n).button);
    EXPECT_EQ(capture->sentOf(149, 8), (std::vector<SentFrame>{{149, 8, {2, 0}}}));
    EXPECT_TRUE(capture->sentOf(149, 7).empty()) << "a claim changes nothing until the server sends the rows";
    // The caption does not run ahead of the server: it stays claimable until new rows arrive.
    EXPECT_EQ(page->row(2).button->getTitleText(), "可领取");
}

TEST_F(HefuPages, MalformedTerritoryRowsGetTheErrorBannerAndChangeNothing) {
    auto* page = openRow<LingdiZhengBa>(2, 48);
    ASSERT_NE(page, nullptr);
    deliver(149, 7, territoryRows({{1, {{101, 1}}}, {2, {}}, {0, {}}}).bytes());
    const std::size_t banners = errorBanners(149);
    // Both bad bodies begin with a row in state 2. If the page applied rows while still reading,
    // row 1 would change to the claimed caption. The first body announces 100000 rows and holds
    // one, and the second announces three awards and breaks off in the first.
    deliver(149, 7, Body().i32(100000).u8(0).u8(2).u8(0).bytes());
    deliver(149, 7, Body().i32(1).u8(0).u8(2).u8(3).u8(1).bytes());
    EXPECT_EQ(errorBanners(149), banners + 2);
    EXPECT_EQ(page->row(1).button->getTitleText(), "可领取");
    EXPECT_EQ(page->row(1).slots.size(), 1u);
}

// ---- the fight rank ----

TEST_F(HefuPages, TheFightRankPageAsksForTheTopThreeAndTheTiersAndDrawsThem) {
    auto* page = openRow<FightRankLayer>(5, 12);
    ASSERT_NE(page, nullptr);
    // Opening the page sends two separate requests, one for the leading players and one for the
    // reward tiers.
    EXPECT_EQ(capture->sentOf(26, 101), (std::vector<SentFrame>{{26, 101, {1}}}));
    EXPECT_EQ(capture->sentOf(151, 52).size(), 1u);
    EXPECT_FALSE(visible(*page, "Panel_cur_stage"));

    // Only two players are sent for three places, and the second has no weapon, so one message
    // covers both the hidden place and the default weapon.
    deliver(26, 101, display({{"剑舞青霜", 420000, 1001, 1001}, {"月下听琴", 360000, 1002, -1}}).bytes());
    EXPECT_TRUE(page->places().place(1).panel->isVisible());
    EXPECT_EQ(page->places().place(1).name->getString(), "剑舞青霜");
    EXPECT_EQ(page->places().place(2).value->getString(), "战力:360000");
    EXPECT_FALSE(page->places().place(3).panel->isVisible()) << "two entries hide the third place";
    // Lets some frames pass before the look is taken from the holder's children.
    run(0.5f);
    auto look = std::dynamic_pointer_cast<ShowModelNode>(page->places().place(2).holder->getChildren().front());
    ASSERT_NE(look, nullptr);
    EXPECT_FLOAT_EQ(look->getScale(), 0.53f);
    const auto& weapon = look->getPart(ShowModelNode::Part::Weapon);
    ASSERT_NE(weapon, nullptr) << "weapon -1 takes the show model's default weapon";
    EXPECT_EQ(weapon->getFilePath(), "frame_res/csb/uishow/weapon/1000/act_all.csb");

    // The first tier lists two awards, one with count 0, so it gets one slot. The titles show the
    // exclusive lower bound: {10, 3} reads as ranks 4 to 10.
    deliver(151, 52, tiers({{1, 0, {{101, 0}, {102, 3}}}, {10, 3, {{101, 1}, {102, 1}, {103, 1}}}}).bytes());
    ASSERT_EQ(page->items().size(), 2u);
    EXPECT_EQ(page->items()[0].title->getString(), "第1名");
    EXPECT_EQ(page->items()[1].title->getString(), "第4~10名");
    EXPECT_EQ(page->items()[0].slots.size(), 1u) << "an award of count 0 gets no slot";
    EXPECT_EQ(page->items()[1].slots.size(), 3u);
    EXPECT_EQ(page->items()[0].button->getTitleText(), "前往");
    EXPECT_TRUE(page->items()[0].button->isVisible());

    // A rebuilt list would hold a single entry for ranks 3 to 5. The two old entries must remain.
    deliver(151, 52, tiers({{5, 2, {{101, 1}}}}).bytes());
    ASSERT_EQ(page->items().size(), 2u) << "the list is built once per page";
    EXPECT_EQ(page->items()[1].title->getString(), "第4~10名");

    // Cleared first, so that the list afterwards holds only the call caused by the tap.
    StandInCalls::clear();
    testsupport::tap(*page->items()[0].button);
    EXPECT_EQ(StandInCalls::recent(), std::vector<std::string>{"wybqmodel::requestFightData"});
}

TEST_F(HefuPages, WithTheServerOpeningWindowOpenTheFightRankPageGetsNeitherReply) {
    auto* page = openRow<FightRankLayer>(5, 12);
    ASSERT_NE(page, nullptr);
    // The server-opening window is opened on top while the fight-rank page still exists, so the
    // replies that follow have a page they could reach.
    UIManager::instance().show_window(OpenServerViews::kWindowName);
    ASSERT_TRUE(UIManager::instance().find_window(OpenServerViews::kWindowName));
    deliver(26, 101, display({{"剑舞青霜", 420000, 1001, 1001}}).bytes());
    deliver(151, 52, tiers({{1, 0, {{101, 1}}}}).bytes());
    EXPECT_FALSE(page->places().place(1).panel->isVisible());
    EXPECT_TRUE(page->items().empty());
    UIManager::instance().hide_window(OpenServerViews::kWindowName);
    // The earlier replies are not kept for later: the tiers must be delivered again after the
    // window is hidden, and only then does the page build its list.
    deliver(151, 52, tiers({{1, 0, {{101, 1}}}}).bytes());
    EXPECT_EQ(page->items().size(), 1u) << "once it is closed the page has them";
}

}  // namespace
