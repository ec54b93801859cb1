// The titles window over the real title model: the tabs (the privileged one
// only for a channel that has titles), the rows of the owned titles and of
// each category with their buttons, time left and attributes, the combat
// power figure, what a list or an activation answer rebuilds, the taps'
// requests read at the loopback peer, and the countdown the window owns.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chenghao/model/ChenghaoModel.h"
#include "gamecore/systems/chenghao/view/ChenghaoWin.h"
#include "gamecore/systems/common/ui/tips/tanchuangTips.h"
#include "native/config/CCAppConfig.h"
#include "outside/UpdateManager.h"
#include "tests/control/ControlTest.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;

// Fixture that opens the real window over the real model. The server switch and the app
// configuration are global settings that change which titles and tabs are shown, so they are put
// back before and after each test.
class TitlesWin : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/chenghao", "res/ui/csd/chenghao", "res/ui/csd/tanchuang_tips"}) {
            useShippedLayouts(folder);
        }
        UIManager::instance().switchScene(scene.get());
        model().fini();
        UpdateManager::instance().show_10kgrade = false;
        native::CCAppConfig::sharedAppConfig().clear();
    }
    void TearDown() override {
        // The window goes first, while the model it shows still holds its titles; the tips and the
        // model are cleared after it.
        UIManager::instance().hide_window(ChenghaoWin::kWindowName, true);
        tanchuangTips::destroy();
        model().fini();
        UpdateManager::instance().show_10kgrade = false;
        native::CCAppConfig::sharedAppConfig().clear();
        ControlTest::TearDown();
    }
    static ChenghaoModel& model() { return ChenghaoModel::instance(); }
    static std::shared_ptr<ChenghaoWin> open() {
        return UIManager::instance().showWindowAs<ChenghaoWin>(ChenghaoWin::kWindowName);
    }
    static Body list(int current, int special, const std::vector<ChenghaoEntry>& entries) {
        Body b;
        b.u16(static_cast<std::uint16_t>(current)).u16(static_cast<std::uint16_t>(special));
        b.u16(static_cast<std::uint16_t>(entries.size()));
        for (const auto& e : entries) {
            b.u16(static_cast<std::uint16_t>(e.id)).i32(e.leftTime).u8(static_cast<std::uint8_t>(e.state));
        }
        return b;
    }
    // The search starts at one row, because the same widget names occur again in every row of a
    // list. Searching from the window could return a widget of another row.
    template <typename T = engine::Widget>
    static std::shared_ptr<T> in(const engine::WidgetPtr& row, const char* name) {
        auto w = engine::seekWidgetByName<T>(row.get(), name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static std::string text(const engine::WidgetPtr& row, const char* name) { return in<engine::Text>(row, name)->getString(); }
    static std::string button(const engine::WidgetPtr& row) { return in<engine::Button>(row, "Button_25")->getTitleText(); }
    // Names the rows by their description text, from top to bottom. Compared with desc(id), this
    // checks both which titles are listed and their order.
    static std::vector<std::string> descs(ChenghaoWin& w, int tab) {
        std::vector<std::string> out;
        for (const auto& row : w.list(tab).getItems()) out.push_back(text(row, "Text_value2"));
        return out;
    }
    static std::string desc(int id) { return model().getConfById(id)->Desc; }
    static std::string fight(ChenghaoWin& w) { return w.seekWidgetByName<engine::Text>("Text_fightvalue")->getString(); }
    void tapButton(const engine::WidgetPtr& row) {
        run(0.02f);  // the list lays its rows out when drawn
        auto b = in<engine::Button>(row, "Button_25");
        const engine::Size size = b->getContentSize();
        // The tap goes through the backend's touch input at the middle of the button in world
        // space, so finding the widget under the finger is part of what is tested. Beginning and
        // ending at one point makes it a tap and not a scroll of the list.
        const engine::Vec2 at = b->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
        backend.input().touchBegan(1, at);
        backend.input().touchEnded(1, at);
    }
    // Switches tabs by a touch, as a player would. The list of a tab is built when the tab is
    // first shown, so a test has to select it before it reads the rows.
    void selectTab(ChenghaoWin& w, int tab) {
        auto& t = w.tab(tab);
        const engine::Size size = t.getContentSize();
        const engine::Vec2 at = t.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
        backend.input().touchBegan(1, at);
        backend.input().touchEnded(1, at);
    }
};

TEST_F(TitlesWin, ThePrivilegedTabNeedsAChannelWithTitles) {
    struct Case {
        const char* config;
        bool shown;
    };
    for (const Case& c : {Case{"{}", false}, Case{R"({"plat_id": 1, "ditch_id": 0})", false},
                          Case{R"({"plat_id": 1, "ditch_id": 1002})", false},
                          Case{R"({"plat_id": 1, "ditch_id": 1001})", true}}) {
        // The configuration is loaded before the window opens, and the window is hidden at the end
        // of each round, so every case is judged by a freshly opened window. Tab 5 serves as the
        // control: it stays visible whatever the channel.
        ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().loadFromText(c.config));
        auto w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->tab(6).isVisible(), c.shown) << c.config;
        EXPECT_TRUE(w->tab(5).isVisible());
        UIManager::instance().hide_window(ChenghaoWin::kWindowName, true);
    }
}

TEST_F(TitlesWin, NothingOwnedGivesAnEmptyFirstTabAndNotOwnedRows) {
    auto w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->list(1).getItems().empty());
    EXPECT_EQ(fight(*w), "0");
    EXPECT_TRUE(w->panel(1).isVisible());
    EXPECT_FALSE(w->panel(3).isVisible());
    selectTab(*w, 3);
    EXPECT_TRUE(w->panel(3).isVisible());
    EXPECT_FALSE(w->panel(1).isVisible());
    ASSERT_EQ(descs(*w, 3), (std::vector<std::string>{desc(1), desc(2), desc(3), desc(4), desc(5)}))
        << "the ranking titles in table order";
    // A title that is not owned shows the Image_12 mark in place of the button and has no time
    // left. Owned rows do the reverse with the mark, as the test of the owned titles checks.
    for (const auto& row : w->list(3).getItems()) {
        EXPECT_TRUE(in(row, "Image_12")->isVisible());
        EXPECT_FALSE(in(row, "Button_25")->isVisible());
        EXPECT_FALSE(in(row, "Text_value3")->isVisible());
    }
    // The row lists the attributes in table order. Title 1 holds {5, 2250}, {7, 750} and {3,
    // 15000}, which become the three parts of this text.
    EXPECT_EQ(text(w->list(3).getItems().front(), "Text_value1"), "攻击+2250  防御+750  生命+15000");
}

TEST_F(TitlesWin, TheLargeIdTitleIsListedOnlyWithTheServerSwitchButAlwaysWhenOwned) {
    auto w = open();
    selectTab(*w, 5);
    EXPECT_EQ(descs(*w, 5), (std::vector<std::string>{desc(20), desc(21)}));
    // A tab that was already built keeps its rows, so the window is hidden and opened again to
    // make the changed switch count.
    UIManager::instance().hide_window(ChenghaoWin::kWindowName, true);

    UpdateManager::instance().show_10kgrade = true;
    w = open();
    selectTab(*w, 5);
    EXPECT_EQ(descs(*w, 5), (std::vector<std::string>{desc(20), desc(21), desc(61064)}));
    UIManager::instance().hide_window(ChenghaoWin::kWindowName, true);

    UpdateManager::instance().show_10kgrade = false;
    // The switch is off again, but the server says title 61064 is owned. Ownership alone is enough
    // for the first tab; the switch only governs the listing of titles in their category.
    deliver(43, 1, list(0, 0, {{61064, 0, 1}}));
    w = open();
    EXPECT_EQ(descs(*w, 1), (std::vector<std::string>{desc(61064)}));
}

TEST_F(TitlesWin, OwnedTitlesAwaitingActivationComeFirstThenByIndexWithTheirButtons) {
    // Worn: 12; 18 and 11 wait (state 0); 20, 3 and 12 are activated.
    deliver(43, 1, list(12, 0, {{20, 0, 1}, {3, 0, 1}, {18, 90000, 0}, {11, 0, 0}, {12, 0, 1}}));
    auto w = open();
    ASSERT_NE(w, nullptr);
    // The two waiting titles come before the three activated ones, although the packet started
    // with 20. Title 18 stands before 11, so the order inside a group is not simply that of the
    // ids.
    EXPECT_EQ(descs(*w, 1), (std::vector<std::string>{desc(18), desc(11), desc(3), desc(12), desc(20)}));
    const auto& rows = w->list(1).getItems();
    EXPECT_EQ(button(rows[0]), "激活");
    EXPECT_TRUE(in(rows[0], "Image_dot")->isVisible());
    EXPECT_EQ(button(rows[2]), "佩戴");
    EXPECT_FALSE(in(rows[2], "Image_dot")->isVisible());
    // Title 12 is the worn one, so its button offers to take it off, while title 3, activated but
    // not worn, offers to wear it.
    EXPECT_EQ(button(rows[3]), "卸下");
    for (const auto& row : rows) EXPECT_FALSE(in(row, "Image_12")->isVisible());
    // Activated: 3, 12 and 20, each row's attributes counted once.
    long long want = 0;
    // Titles 18 and 11 are owned but still wait, so their attributes must not be in the figure.
    // The sum uses the same valuation function as the bag, and the test therefore holds when table
    // values change.
    for (int id : {3, 12, 20}) want += ItemModel::countFightValue(model().getConfById(id)->attrs);
    EXPECT_EQ(fight(*w), std::to_string(want));

    // Opening the window sends a list request of its own, which is dropped here so that the
    // comparison holds the three taps alone.
    forget();
    tapButton(rows[0]);
    tapButton(rows[2]);
    tapButton(rows[3]);
    // One button sends three different requests, depending on the state of its row: activate 18,
    // wear 3, and wear 0, which is how the worn title is taken off.
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{43, 3, Body().u16(18)},
                                                       {43, 2, Body().u16(3).i8(0)},
                                                       {43, 2, Body().u16(0).i8(0)}}));
}

TEST_F(TitlesWin, TimeLeftShowsDaysOrHoursMinutesSecondsAndNothingForPermanentTitles) {
    struct Case {
        int id;
        int seconds;
        const char* shown;  // nullptr: hidden
    };
    // 90000 s is more than a day (86400), so only the whole day is shown and the remaining hour is
    // left out. 3661 s is 3600 + 60 + 1. Title 20 is sent with 5000 s and still shows no time: for
    // a permanent title the seconds in the packet do not matter.
    const Case cases[] = {{18, 90000, "1天"}, {21, 3661, "1小时1分1秒"}, {20, 5000, nullptr}, {11, 0, nullptr}};
    std::vector<ChenghaoEntry> entries;
    for (const auto& c : cases) entries.push_back({c.id, c.seconds, 1});
    deliver(43, 1, list(0, 0, entries));
    auto w = open();
    for (const auto& c : cases) {
        const auto* conf = model().getConfById(c.id);
        // The rows are built directly, without going through a tab, so each case can be checked
        // without regard to its category or place in a list.
        auto row = w->createListViewitem(*conf, model().getInfoById(c.id));
        EXPECT_EQ(in(row, "Text_value3")->isVisible(), c.shown != nullptr) << c.id;
        EXPECT_EQ(in(row, "Text_3")->isVisible(), c.shown != nullptr) << c.id;
        if (c.shown) {
            EXPECT_EQ(text(row, "Text_value3"), c.shown) << c.id;
        }
    }
    // Both sides of the day limit: 86399 s uses hours, minutes and seconds, and exactly 86400 s
    // still gets the long form with its zeros. The short form seen for 90000 s starts only above
    // the limit.
    EXPECT_EQ(ChenghaoWin::leftTimeText(86399), "23小时59分59秒");
    EXPECT_EQ(ChenghaoWin::leftTimeText(86400), "1天0小时0分0秒") << "a day exactly is not counted in days";
}

TEST_F(TitlesWin, AListWhileTheThirdTabShowsRebuildsThatTabOnly) {
    deliver(43, 1, list(0, 0, {{1, 0, 1}}));
    auto w = open();
    // This is a copy of the list of row pointers. Comparing it later shows whether the very same
    // widgets are still there, which equal texts alone would not prove.
    const auto firstRows = w->list(1).getItems();
    ASSERT_EQ(firstRows.size(), 1u);
    selectTab(*w, 3);
    const auto before = w->list(3).getItems();
    ASSERT_EQ(before.size(), 5u);
    EXPECT_EQ(button(before[0]), "佩戴");

    // This list makes title 1 the worn one and adds title 2, while the third tab is showing. New
    // row objects in that tab prove a rebuild, and their buttons show both changes.
    deliver(43, 1, list(1, 0, {{2, 0, 1}}));
    EXPECT_EQ(w->list(1).getItems(), firstRows) << "the hidden first tab keeps its rows";
    const auto after = w->list(3).getItems();
    ASSERT_EQ(after.size(), 5u);
    EXPECT_NE(after[0], before[0]);
    EXPECT_EQ(button(after[0]), "卸下");
    EXPECT_EQ(button(after[1]), "佩戴");
    // Titles 1 and 2 hold the same lines, worth 4650 each by the valuation table.
    EXPECT_EQ(fight(*w), "9300") << "every activated title";

    // Title 2 is owned by now, yet the first tab still has its single old row. Selecting a tab
    // that is already built does not bring it up to date; a list arriving while it shows does.
    selectTab(*w, 1);
    EXPECT_EQ(w->list(1).getItems(), firstRows) << "a built tab is shown as it was";
}

TEST_F(TitlesWin, AnActivationAnswerKeepsTheOrderAndTurnsTheButtonToWear) {
    deliver(43, 1, list(0, 0, {{1, 0, 1}, {10, 0, 0}, {5, 0, 1}}));
    // Dropping the earlier frames before opening, and not after, keeps the window's own list
    // request in the comparison below.
    forget();
    auto w = open();
    ASSERT_EQ(descs(*w, 1), (std::vector<std::string>{desc(10), desc(1), desc(5)}));
    tapButton(w->list(1).getItems()[0]);
    ASSERT_EQ(capture->sent(), (std::vector<SentFrame>{{43, 1, {}}, {43, 3, Body().u16(10)}}))
        << "opening asked for the list, the tap activates";
    // Title 10 was pending when this list arrived, so the rows are rebuilt in their old order and
    // the tapped row does not jump away from under the finger. By the sorting rule it would now
    // move behind 1 and 5.
    deliver(43, 1, list(0, 0, {{10, 0, 1}}));
    EXPECT_EQ(descs(*w, 1), (std::vector<std::string>{desc(10), desc(1), desc(5)})) << "not sorted again";
    EXPECT_EQ(button(w->list(1).getItems()[0]), "佩戴");
    EXPECT_FALSE(in(w->list(1).getItems()[0], "Image_dot")->isVisible());

    // Nothing is pending any more, so even a list without entries counts as a full refresh. All
    // three titles are activated and come out as 1, 5, 10.
    deliver(43, 1, list(0, 0, {}));
    EXPECT_EQ(descs(*w, 1), (std::vector<std::string>{desc(1), desc(5), desc(10)})) << "a full refresh sorts";
}

TEST_F(TitlesWin, TheCountdownRunsWhileActiveAndDropsATitleThatRunsOut) {
    // Title 18 runs out after two ticks. Title 21 starts one second above 90000, so it can be seen
    // counting down in the model while its label keeps showing one day.
    deliver(43, 1, list(0, 0, {{18, 2, 1}, {21, 90001, 1}}));
    auto w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->counting());
    // Title 18 is in the first tab and in its category tab: the row built last counts.
    selectTab(*w, 2);
    auto owned = w->list(1).getItems()[0];
    auto category = w->list(2).getItems()[1];
    ASSERT_EQ(text(category, "Text_value2"), desc(18));

    // tick() is called by hand and no frames run in between, so each call is exactly one second.
    // The time left drops once per title, not once per row: 18 goes from 2 to 1 although it has a
    // row in two tabs.
    w->tick();
    EXPECT_EQ(text(category, "Text_value3"), "1秒");
    EXPECT_EQ(text(owned, "Text_value3"), "2秒") << "only the label of the row built last";
    EXPECT_EQ(model().getInfoById(18)->leftTime, 1);
    EXPECT_EQ(model().getInfoById(21)->leftTime, 90000);
    EXPECT_EQ(text(w->list(1).getItems()[1], "Text_value3"), "1天");

    // At 0 the model drops the title, but the window leaves the row in place with its last label.
    // Removing rows during the countdown would change the list while the player is looking at it.
    w->tick();
    EXPECT_EQ(text(category, "Text_value3"), "0秒");
    EXPECT_FALSE(model().getInfoById(18)) << "the title ran out";
    EXPECT_EQ(w->list(2).getItems()[1], category) << "the row stays until the list is rebuilt";
    // The window's own time for title 18 stays at 0 on a further tick and does not go negative,
    // even though the model no longer has the entry.
    w->tick();
    EXPECT_EQ(w->times().at(18), 0);

    UIManager::instance().hideWindow(ChenghaoWin::kWindowName);
    EXPECT_FALSE(w->counting()) << "inactive: stopped";
    UIManager::instance().showWindow(ChenghaoWin::kWindowName);
    EXPECT_TRUE(w->counting());
    const int before = model().getInfoById(21)->leftTime;
    // Here the real timer does the counting. 1.05 s is long enough for one step of a second and
    // too short for two, so a timer started twice by hiding and showing would be noticed.
    run(1.05f);
    EXPECT_EQ(model().getInfoById(21)->leftTime, before - 1) << "one second, one step";
}

}  // namespace
