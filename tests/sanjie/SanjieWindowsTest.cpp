// The three-realms rank window and in-dungeon panel over the shipped layouts,
// fed by the server's messages through the model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/sanjie/config/SanjieConfig.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/sanjie/view/SanjieDataWin.h"
#include "gamecore/systems/sanjie/view/SanjieRankWin.h"
#include "gamecore/systems/sanjie/view/SanjieWin.h"
#include "tests/control/ControlTest.h"
#include "tests/support/ScreenBox.h"

namespace {

using testsupport::Body;

// Packs server messages by hand, passes them to deliver, and reads the outcome from named widgets,
// while capture holds what the client sent. Traffic runs under system 154, where the sub id picks
// the content: 50 the player's own data, 52 the ranking, 56 dungeon progress, 65 the team, 66 the
// leader's setting. The window manager and the model are shared instances, so the fixture resets
// both before and after a test. SanjieMainWin extends it with a hero, whose id decides whether a
// team message makes the player leader or member.
class SanjieWindows : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/common", "res/ui/sanjie"}) useShippedLayouts(folder);
        auto& ui = UIManager::instance();
        ui.reset();
        ui.switchScene(scene.get());
        SanjieConfig::reload();
        SanjieModel::instance().reset();
    }
    void TearDown() override {
        // Windows and model state outlive a single test, so both are cleared here, before the base
        // fixture takes down what it set up.
        UIManager::instance().reset();
        SanjieModel::instance().reset();
        ControlTest::TearDown();
    }
    // A ranking of teams: (place, member count), the first member the best player.
    static Body ranking(const std::vector<std::pair<int, int>>& teams) {
        Body b;
        // The leading count must match the teams written after it, as the member count must match
        // the members in its team.
        b.i8(static_cast<std::int8_t>(teams.size()));
        int id = 1;
        for (auto [place, members] : teams) {
            // The pass time is derived from the place, 60 + place seconds, so place 4 carries 64 s
            // and its row must read 01:04.
            b.u8(static_cast<std::uint8_t>(place)).i32(60 + place).u8(static_cast<std::uint8_t>(members));
            for (int m = 0; m < members; ++m) {
                // Ids run on across teams, so no two members in a ranking share a name or id. The
                // two m == 0 flags mark the first member.
                b.str("队员" + std::to_string(id)).i16(100).i32(id).u8(0).u8(m == 0).u8(m == 0).i16(1);
                ++id;
            }
        }
        return b;
    }
    static std::string textOf(engine::Widget* row, const std::string& name) {
        auto t = engine::seekWidgetByName<engine::Text>(row, name);
        // A missing widget yields a text that no expectation uses, so a comparison fails with a
        // readable message instead of dereferencing null.
        return t ? t->getString() : "<none>";
    }
    static bool shown(engine::Widget* row, const std::string& name) {
        auto w = engine::seekWidgetByName<engine::Widget>(row, name);
        // Missing and hidden both give false; a true result alone shows that the widget exists.
        return w && w->isVisible();
    }
};

TEST_F(SanjieWindows, PlacesAboveFiftyAreNotOnTheBoard) {
    // 50 is the last place that gets a number, and 51 stands for every place beyond it. An absent
    // place reads the same as one off the board.
    EXPECT_EQ(SanjieRankWin::placeText(51), "未上榜");
    EXPECT_EQ(SanjieRankWin::placeText(50), "第50名");
    EXPECT_EQ(SanjieRankWin::placeText(std::nullopt), "未上榜");
}

TEST_F(SanjieWindows, TheRankWindowAsksOnOpeningAndEachRankingReplacesItsRows) {
    forget();
    UIManager::instance().showWindow(winnames::sanjieRankWin);
    auto win = SanjieRankWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(capture->sentOf(154, 52).size(), 1u);
    // The player's own figures come with this message, not with the ranking: 125 s becomes 02:05,
    // and place 51 reads as not on the board.
    deliver(154, 50, Body().i8(3).i8(0).i32(0).i32(125).u8(51).u8(0));
    deliver(154, 52, ranking({{1, 3}, {2, 2}, {3, 3}, {4, 1}}));
    ASSERT_EQ(win->rows().size(), 4u);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("myRank")->getString(), "未上榜");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("bestTime")->getString(), "02:05");
    auto* second = win->rows()[1].get();
    EXPECT_TRUE(shown(second, "playerInfo_2"));
    EXPECT_FALSE(shown(second, "playerInfo_3")) << "a team of two";
    auto* fourth = win->rows()[3].get();
    EXPECT_EQ(fourth->getName(), "model_3");
    EXPECT_EQ(textOf(fourth, "rankNum"), "4");
    EXPECT_EQ(textOf(fourth, "passTime"), "01:04");
    // The fourth team has one member, so the widget for a second name must not show.
    EXPECT_FALSE(shown(fourth, "name_2"));
    EXPECT_TRUE(shown(win->rows()[0].get(), "best")) << "the first member is the best player";
    // Two teams after four: appended rows would give six, and rows merely overwritten in place
    // would leave four.
    deliver(154, 52, ranking({{1, 3}, {2, 2}}));
    EXPECT_EQ(win->rows().size(), 2u) << "a second ranking does not add to the first";
}

TEST_F(SanjieWindows, TheDataPanelShowsTheFirstPlayersAndItsClockRunsFromTheFirstMessage) {
    Body one;
    // The first i32 is the elapsed time, 100 s, and the u8 after it counts the players that
    // follow. The score 12345 is shown in units of ten thousand with one decimal, hence 1.2万.
    one.u8(1).i32(100).u8(1).i32(7).i8(0).i8(0).i16(0).i16(12345).str("青云子").i16(1);
    deliver(154, 56, one);
    auto win = SanjieDataWin::find();
    ASSERT_NE(win, nullptr) << "the first progress opens the panel";
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_rank_1")->getString(), "青云子");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_rank_score1")->getString(), "1.2万");
    EXPECT_FALSE(win->seekWidgetByName("Text_rank_2")->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("Text_rank_score3")->isVisible());
    // The extra 0.05 s carries the clock clearly past a whole second: 100 + 1 = 101 s, shown as
    // 01:41.
    run(1.05f);
    EXPECT_EQ(win->clockSeconds(), 101);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("curUseTime")->getString(), "01:41");
    Body later;
    // This message claims 500 s elapsed and lists no players. Had the clock taken it over, the
    // next check would read about 500 instead of 102.
    later.u8(4).i32(500).u8(0);
    deliver(154, 56, later);
    run(1.0f);
    EXPECT_EQ(win->clockSeconds(), 102) << "a later message neither restarts nor corrects the clock";
}

// The in-dungeon panel stands at the left of the screen, clear of the hero
// in its middle, with the stage's description and the players inside it.
TEST_F(SanjieWindows, TheDataPanelStandsAtTheLeftClearOfTheHero) {
    Body one;
    one.u8(1).i32(100).u8(1).i32(7).i8(0).i8(0).i16(0).i16(300).str("青云子").i16(1);
    deliver(154, 56, one);
    auto win = SanjieDataWin::find();
    ASSERT_NE(win, nullptr);
    auto body = win->seekWidgetByName("bg");
    ASSERT_NE(body, nullptr);
    const engine::Rect panel = testsupport::screenBox(*body);
    const engine::Rect screen(0, 0, 1136, 640);
    EXPECT_TRUE(testsupport::inside(panel, screen));
    // The screen's middle is at x = 568, so the panel's right edge must stay below 418.
    EXPECT_LT(panel.getMaxX(), screen.getMidX() - 150) << "the left of the screen";
    EXPECT_FALSE(panel.containsPoint({screen.getMidX(), screen.getMidY()})) << "the hero stays in view";
    for (const char* name : {"Panel_desc", "curUseTime", "Text_rank_1", "Text_rank_score1"}) {
        auto w = win->seekWidgetByName(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(testsupport::inside(testsupport::screenBox(*w), panel)) << name;
    }
}

class SanjieMainWin : public SanjieWindows {
protected:
    static constexpr std::int32_t kHero = 4242;
    std::shared_ptr<SanjieWin> open() {
        // The avatar exists before the window opens, so that ids in later team messages can be
        // matched against the player's own.
        registry().create_player_avatar(kHero)->setID(kHero);
        SanjieModel::instance().openWin();
        return SanjieWin::find();
    }
    // The own team: the leader and the members, by actor id.
    static Body team(std::int32_t leader, const std::vector<std::int32_t>& ids) {
        Body b;
        // The leader is named in the header by id, apart from the member list, so the order of ids
        // alone sets who sits in which slot.
        b.u32(77).i32(50).i32(leader).u8(static_cast<std::uint8_t>(ids.size()));
        for (auto id : ids) b.str("成员" + std::to_string(id)).i32(id).i32(60).i32(1).i16(1).i32(9000).i32(0).str("");
        return b;
    }
    static bool shownIn(const std::shared_ptr<SanjieWin>& win, const std::string& name) {
        auto w = win->seekWidgetByName(name);
        return w && w->isVisible();
    }
};

TEST_F(SanjieMainWin, TheBarFollowsTheLastThresholdTheBestPassReaches) {
    // A shorter pass fills more of the bar, and thresholds are inclusive: 300 s still earns 20
    // percent, 301 s nothing. Zero means no pass yet and must give an empty bar, though as a
    // number it lies below every threshold.
    const std::vector<std::pair<int, float>> cases{{200, 40}, {90, 100}, {60, 100}, {301, 0}, {0, 0}, {300, 20}};
    for (auto [best, percent] : cases) EXPECT_FLOAT_EQ(SanjieWin::barPercent(best), percent) << best << " s";
}

TEST_F(SanjieMainWin, OpeningAsksForTheDataAndFullStaminaNeverAsksAgain) {
    forget();
    auto win = open();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(capture->sentOf(154, 50).size(), 1u);
    EXPECT_EQ(capture->sentOf(154, 52).size(), 1u);
    EXPECT_EQ(capture->sentOf(154, 65).size(), 1u);
    // Stamina is 6 of 6, the countdown 2 s and the best pass 200 s, which puts the bar at 40
    // percent. The u8 5 counts the five i8 values after it.
    deliver(154, 50, Body().i8(6).i8(0).i32(2).i32(200).u8(9).u8(5).i8(1).i8(0).i8(0).i8(0).i8(0));
    EXPECT_TRUE(shownIn(win, "maxTxt"));
    EXPECT_FALSE(shownIn(win, "refreshTime"));
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("leftCount")->getString(), "6/6");
    EXPECT_FLOAT_EQ(win->seekWidgetByName<engine::LoadingBar>("Slider_experience")->getPercent(), 40);
    // 3.2 s runs well past the 2 s countdown in the message, so a request tied to the countdown
    // alone would have shown up by now.
    run(3.2f);
    EXPECT_EQ(capture->sentOf(154, 50).size(), 1u) << "full stamina: the countdown does not ask";
    // Stamina to regain: the countdown asks once when it ends.
    deliver(154, 50, Body().i8(5).i8(1).i32(2).i32(0).u8(60).u8(0));
    EXPECT_TRUE(shownIn(win, "refreshTime"));
    // The total of two is the request made on opening plus the one at expiry. No answer is
    // delivered afterwards, so the next 2 s show that an expired countdown does not keep asking.
    run(2.2f);
    EXPECT_EQ(capture->sentOf(154, 50).size(), 2u);
    run(2.0f);
    EXPECT_EQ(capture->sentOf(154, 50).size(), 2u) << "once per expiry";
}

TEST_F(SanjieMainWin, AMemberSeesNoLeaderControlsAndTheLeaderTogglesTheSetting) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    // Actor 9 leads and the hero sits in slot 2, which leaves slot 3 empty with its add button
    // showing, even for a plain member.
    deliver(154, 65, team(9, {9, kHero}));
    EXPECT_TRUE(win->teamMode());
    EXPECT_FALSE(shownIn(win, "applyListBtn"));
    EXPECT_FALSE(shownIn(win, "enterFbBtn"));
    auto slot2 = win->seekWidgetByName("member_bg_2");
    EXPECT_FALSE(shown(slot2.get(), "tickBtn"));
    EXPECT_TRUE(shown(win->seekWidgetByName("member_bg_3").get(), "add_btn"));
    forget();
    win->onSelectTap();
    EXPECT_TRUE(capture->sentOf(154, 66).empty()) << "a member sends nothing";

    // The same window now gets a team led by the hero, so the controls hidden above must appear
    // without reopening it.
    deliver(154, 65, team(kHero, {kHero, 9}));
    EXPECT_TRUE(shownIn(win, "enterFbBtn"));
    EXPECT_TRUE(shown(win->seekWidgetByName("member_bg_1").get(), "leaderFlag"));
    EXPECT_FALSE(shown(win->seekWidgetByName("member_bg_1").get(), "tickBtn")) << "not on the leader's own slot";
    EXPECT_TRUE(shown(win->seekWidgetByName("member_bg_2").get(), "tickBtn"));
    EXPECT_TRUE(win->isSelect()) << "setting 0: joiners enter at once";
    win->onSelectTap();
    // No reply is delivered between the taps, so the second one sends 0 only because the first
    // already flipped the setting on the client.
    win->onSelectTap();
    const auto sent = capture->sentOf(154, 66);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, std::vector<std::uint8_t>(Body().i32(1)));
    EXPECT_EQ(sent[1].body, std::vector<std::uint8_t>(Body().i32(0)));
}

// A full team's three slots stand inside the team panel with the same
// margin at its left and its right edge, apart from one another.
TEST_F(SanjieMainWin, TheTeamsThreeSlotsSitInsideThePanelWithEvenMargins) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    // Three members fill the team, so the geometry is measured on occupied slots.
    deliver(154, 65, team(kHero, {kHero, 9, 10}));
    ASSERT_TRUE(win->teamMode());
    const engine::Rect panel = testsupport::screenBox(*win->seekWidgetByName("teamFbBg"));
    std::vector<engine::Rect> slots;
    for (int i = 1; i <= 3; ++i) {
        auto slot = win->seekWidgetByName("member_bg_" + std::to_string(i));
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(slot->isVisible());
        slots.push_back(testsupport::screenBox(*slot));
        EXPECT_TRUE(testsupport::inside(slots.back(), panel)) << i;
    }
    // Both margins are measured from the outer slots to the panel's edges. With at least 12 on the
    // right and a difference of at most 1, the left margin cannot fall below 11.
    const float left = slots.front().getMinX() - panel.getMinX();
    const float right = panel.getMaxX() - slots.back().getMaxX();
    EXPECT_GE(right, 12.0f) << "the third slot keeps clear of the panel's right edge";
    EXPECT_NEAR(left, right, 1.0f);
    // Starts at the second slot, since each gap is taken to the slot before it. A negative gap
    // would mean overlap, and anything under 6 fails.
    for (std::size_t i = 1; i < slots.size(); ++i) EXPECT_GE(slots[i].getMinX() - slots[i - 1].getMaxX(), 6.0f) << i;
}

}  // namespace
