// The six-realms bosses: the window's boss list, defeat marks from the state
// list, the awards of the hero's level, the enter request while activity 4
// runs, and the damage ranking on the HUD's statistics panel.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/RadioButton.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/liudaolunhui/view/LiudaolunhuiWin.h"
#include "tests/solodungeons/SoloFixture.h"

namespace {

using solo::Body;

// Drives the boss window through its model and the peer's messages, then reads the widgets, the
// award slots and the frames sent back. Message 26/109 fills the model's state list, and the
// window applies it when a tab is selected, so tests select after sending. Tabs count from 0,
// while the rows' fbIndex and the enter request count from 1. Number 26/110 serves both ways:
// outgoing it asks to enter, incoming it carries the damage ranking, which goes to the HUD and not
// to this window. The state list starts empty in each test.
class SixRealms : public solo::SoloDungeons {
protected:
    void TearDown() override {
        UIManager::instance().hide_window(LiudaolunhuiModel::kWindowName);
        SoloDungeons::TearDown();
    }
    static LiudaolunhuiModel& model() { return LiudaolunhuiModel::instance(); }
    static std::shared_ptr<LiudaolunhuiWin> win() { return LiudaolunhuiWin::find(); }
    // One count byte, then one byte a boss in tab order; 2 marks a defeated boss and 0 one still
    // standing.
    void states(const std::vector<int>& list) {
        Body b;
        b.u8(static_cast<std::uint8_t>(list.size()));
        for (int s : list) b.u8(static_cast<std::uint8_t>(s));
        deliver(26, 109, b);
    }
    // The activity list (26, 36) with activity 4 in that state.
    void activity4(int state) {
        // The handler must be registered before the message goes out, since deliver has it handled
        // before returning.
        activitymodel::instance().initactivityFubenProtocol();
        deliver(26, 36, Body().i32(1).i32(4).i32(state).i32(0));
    }
    // Needs an open window. A shown slot without an item id is listed as -1, so it still counts in
    // the size and spoils a comparison instead of vanishing.
    static std::vector<int> slotIds() {
        std::vector<int> ids;
        for (const auto& s : win()->shownSlots()) ids.push_back(s->getItemId().value_or(-1));
        return ids;
    }
};

TEST_F(SixRealms, TheFirstOpeningShowsRowOneNotDefeated) {
    // Earlier frames are dropped so that the single 26/109 counted below is the request made by
    // this opening.
    capture->clearSent();
    EXPECT_FALSE(model().showWindow()) << "the activity hall stays";
    settle();
    EXPECT_EQ(sent(26, 109).size(), 1u);
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(win()->selected(), 0);
    EXPECT_EQ(win()->tabs().size(), 6u) << "one tab a row of the six-realms table";
    EXPECT_FALSE(in(win(), "defeatImage")->isVisible());
    EXPECT_TRUE(in(win(), "Button_enter")->isVisible());
    EXPECT_EQ(slotIds().size(), 6u) << "row 1's six awards";
}

TEST_F(SixRealms, StatesMarkDefeatedBossesAtTheNextSelection) {
    model().showWindow();
    // The 2 stands second, so it belongs to tab 1. Tab 3 lies past the end of this list of two and
    // has to fall back to not defeated without reading beyond it.
    states({0, 2});
    win()->select(1);
    EXPECT_TRUE(in(win(), "defeatImage")->isVisible());
    EXPECT_FALSE(in(win(), "Button_enter")->isVisible());
    win()->select(0);
    EXPECT_FALSE(in(win(), "defeatImage")->isVisible());
    EXPECT_TRUE(in(win(), "Button_enter")->isVisible());
    win()->select(3);
    EXPECT_FALSE(in(win(), "defeatImage")->isVisible()) << "no state counts as not defeated";
}

TEST_F(SixRealms, StatesOpenTheWindowWhenClosed) {
    // Nothing has opened the window before this, so the message alone must do it.
    states({2, 0, 0, 0});
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(model().getInfo(), (std::vector<int>{2, 0, 0, 0}));
}

TEST_F(SixRealms, AwardsByLevelBandAndHiddenSlotsBeyondAShorterList) {
    hero()->setLevel(50);
    model().showWindow();
    EXPECT_EQ(slotIds().size(), 6u);
    // Going from six awards to two and then to none also shows that slots filled for a longer list
    // do not stay visible. The level is read again on selection: at 85 the same tab 1 gives three
    // awards instead of two.
    win()->select(1);
    EXPECT_EQ(slotIds(), (std::vector<int>{39100, 39203})) << "the band of levels 1 to 79";
    win()->select(2);
    EXPECT_TRUE(slotIds().empty()) << "no band holds level 50: no slots";
    hero()->setLevel(85);
    win()->select(1);
    EXPECT_EQ(slotIds(), (std::vector<int>{39101, 39102, 39203}));
}

TEST_F(SixRealms, EnterOnlyWhileTheActivityRuns) {
    model().showWindow();
    capture->clearSent();
    // Outside the activity the tap only raises the notice; no request goes out and the window
    // stays open for another try.
    testsupport::tap(*in<engine::Button>(win(), "Button_enter"));
    settle();
    EXPECT_TRUE(sent(26, 110).empty());
    EXPECT_EQ(CenterNotice::current(), std::optional<std::string>("活动未开启"));
    ASSERT_NE(win(), nullptr);
    activity4(2);
    ASSERT_TRUE(activitymodel::instance().getActivityStateById(4));
    win()->select(1);
    testsupport::tap(*in<engine::Button>(win(), "Button_enter"));
    settle();
    ASSERT_EQ(sent(26, 110).size(), 1u);
    // Tab 1 goes out as 2, because the request carries the boss number counted from 1.
    EXPECT_EQ(sent(26, 110)[0].body, (std::vector<std::uint8_t>{2}));
    EXPECT_EQ(win(), nullptr);
}

TEST_F(SixRealms, TheRankingFeedsTheHudStatistics) {
    serverEnters(12, 1002);
    Body b;
    // The second byte is the number of rows that follow, each a name and a 32-bit damage. After
    // the rows come the hero's own rank, 4, and own damage, 900.
    b.u8(1).u8(5);
    const std::vector<std::pair<std::string, std::uint32_t>> rows{
        {"云游子", 98000}, {"青衫客", 56000}, {"踏雪", 1500}, {"北冥", 900}, {"孤鸿", 10}};
    for (const auto& [name, dmg] : rows) b.str(name).u32(dmg);
    b.i32(4).u32(900);
    deliver(26, 110, b);
    EXPECT_TRUE(BossStatisticsPanel::getNeedShow());
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    auto text = [&](std::string_view name) {
        auto t = hud->seekWidgetByName<engine::Text>(name);
        return t ? t->getString() : std::string("<none>");
    };
    EXPECT_EQ(text("Text_rank_1"), "云游子");
    EXPECT_EQ(text("Text_rank_3"), "踏雪");
    // Thousands are cut off, not rounded: 1500 would otherwise read 2k.
    EXPECT_EQ(text("Text_rank_score3"), "1k") << "1500 reads 1k";
    EXPECT_EQ(hud->seekWidgetByName("Text_rank_4"), nullptr) << "a ranking of five shows three";
    EXPECT_EQ(text("Text_rank_self"), "4");
}

TEST_F(SixRealms, ForgedCountsReserveNothingAndChangeNothing) {
    // A known list is set first so that a partial update would show. The message announces 200
    // states but holds one, so reading runs out; the old list survives only if the new one is
    // stored after it has been read in full.
    model().setInfo({0, 2});
    deliver(26, 109, Body().u8(200).u8(2));
    EXPECT_TRUE(log->contains("PacketDispatcher Error Begin--sid=26")) << "the dispatcher's banner";
    EXPECT_EQ(model().getInfo(), (std::vector<int>{0, 2}));
    EXPECT_EQ(win(), nullptr);
    serverEnters(12, 1002);
    // 250 rows are announced and one follows. The panel's flag must be raised only after the whole
    // ranking is read; the later message, with a count of 1 and the hero's own rank and damage, is
    // complete and raises it.
    deliver(26, 110, Body().u8(1).u8(250).str("云游子").u32(5));
    EXPECT_FALSE(BossStatisticsPanel::getNeedShow()) << "a ranking that cannot be read raises nothing";
    // Play goes on: a sound ranking still comes through.
    deliver(26, 110, Body().u8(1).u8(1).str("云游子").u32(5).i32(1).u32(5));
    EXPECT_TRUE(BossStatisticsPanel::getNeedShow());
}

TEST_F(SixRealms, ChangeTabSelectsTheBossOfAModel) {
    const auto& rows = LiudaolunhuiModel::getConfig();
    ASSERT_GE(rows.size(), 3u);
    // changeTab takes a model id, not a boss id, so the third row's boss is looked up first. The
    // call also opens the window, which was closed, at tab 2.
    const auto* third = MonsterConfig::getMonsterById(rows[2].bossId);
    ASSERT_NE(third, nullptr);
    model().changeTab(third->modelid);
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(win()->selected(), 2);
}

// One boss for each of the six realms, each a boss of the monster table in a
// figure of its own (with its size, over which its name stands): two bosses
// in one figure would make changeTab pick the first of them for both.
TEST_F(SixRealms, SixBossesEachInAFigureOfItsOwn) {
    const auto& rows = LiudaolunhuiModel::getConfig();
    ASSERT_EQ(rows.size(), 6u);
    std::set<int> models;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bossId);
        // The row's position comes from its address inside the array, so the loop variable must
        // stay a reference; a copy would make the subtraction meaningless. The first row has to
        // hold 1 and the last 6.
        EXPECT_EQ(row.fbIndex, static_cast<int>(&row - rows.data()) + 1) << "rows in display order";
        const auto* boss = MonsterConfig::getMonsterById(row.bossId);
        ASSERT_NE(boss, nullptr);
        EXPECT_FALSE(boss->name.empty());
        EXPECT_TRUE(models.insert(boss->modelid).second) << "model " << boss->modelid << " worn twice";
        EXPECT_TRUE(MonsterConfig::getEntitySize(boss->modelid).has_value()) << "its name stands over its head";
    }
}

}  // namespace
