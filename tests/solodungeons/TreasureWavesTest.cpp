// The treasure wave dungeon: the window's entries and go button, the top
// layer with the wave, the kills and the countdown on the game clock, the
// end on the common result screen, and the layer's removal in the field.
#include <gtest/gtest.h>

#include "common/helpers/EngineGlobal.h"
#include "engine/ui/Button.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/fabaofb/view/FabaoFbTopLayer.h"
#include "gamecore/systems/fabaofb/view/FabaoFbWin.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "outside/TeamModel.h"
#include "tests/solodungeons/SoloFixture.h"

namespace {

using solo::Body;

// Follows a run from the entry window to the result screen, with the peer's messages as input.
// Message 20/16 sets the entries and requestEnter readies the model for a run. The next 20/17 then
// puts up the top layer and starts the countdown, and 20/18 takes both down, brings the result and
// asks for the entries again. After an end, progress is ignored until requestEnter is called
// again, so the order of these calls matters. The layer is reached through the model, which gives
// null while none is up.
class TreasureWaves : public solo::SoloDungeons {
protected:
    std::shared_ptr<FabaoFbTopLayer> layer() const { return fabao().topLayer(); }
    // Opens the window after its data came.
    std::shared_ptr<FabaoFbWin> openWindow(int left, int extra) {
        // The data has to arrive first, because openFbWin refuses without entries. A failed EXPECT
        // does not leave the helper, so the result can be null and the caller must check it.
        winData(left, extra);
        EXPECT_TRUE(fabao().openFbWin());
        settle();
        auto win = FabaoFbWin::find();
        EXPECT_NE(win, nullptr);
        return win;
    }
};

TEST_F(TreasureWaves, EntriesTextAndDimmedGo) {
    struct Case {
        int left, extra;
        const char* text;
        bool dimmed;
    };
    // The first number is the entries left less the extra ones, held at zero: 3 and 1 give 2,
    // while 2 and 3 give 0. Only the case with nothing left dims the button, although its text
    // still offers one extra entry.
    for (const Case c : {Case{3, 1, "2+1", false}, Case{1, 1, "0+0", false}, Case{0, 1, "0+1", true},
                         Case{2, 3, "0+3", false}}) {
        SCOPED_TRACE(c.text);
        auto win = FabaoFbWin::find();
        if (!win) {
            // Opened by name, since openFbWin would bring its own check of the entries into the
            // test. Later cases find the window still open, so they also show that new data
            // refreshes it in place.
            UIManager::instance().showWindow(FabaoFbModel::kWindowName);
            win = FabaoFbWin::find();
        }
        ASSERT_NE(win, nullptr);
        winData(c.left, c.extra);
        EXPECT_EQ(textIn(win, "Text_count"), c.text);
        EXPECT_EQ(win->goDimmed(), c.dimmed);
    }
    // The dimmed go button still asks to enter, and the window hides.
    capture->clearSent();
    testsupport::tap(*in<engine::Button>(FabaoFbWin::find(), "Button_go"));
    settle();
    EXPECT_EQ(sent(20, 17).size(), 1u);
    EXPECT_EQ(FabaoFbWin::find(), nullptr);
}

TEST_F(TreasureWaves, AFieldTeamIsAskedAboutBeforeTheEntry) {
    auto win = openWindow(3, 1);
    ASSERT_NE(win, nullptr);
    TeamModel::instance().setHasYewaiTeam(true);
    capture->clearSent();
    testsupport::tap(*in<engine::Button>(win, "Button_go"));
    settle();
    EXPECT_TRUE(sent(20, 17).empty()) << "the team question comes first";
    EXPECT_EQ(FabaoFbWin::find(), nullptr);
    // The flag sits in a singleton, so the test puts it back itself and later entries are not held
    // up by the question.
    TeamModel::instance().setHasYewaiTeam(false);
}

TEST_F(TreasureWaves, OpeningBeforeTheDataOrWithoutEntriesIsRefused) {
    EXPECT_FALSE(fabao().openFbWin());
    EXPECT_EQ(FabaoFbWin::find(), nullptr);
    EXPECT_EQ(CenterNotice::current(), std::optional<std::string>("次数不足"));
    // No entries at all give state 2 and a refusal, just as missing data is refused; two entries
    // give state 0, and only then does the window open.
    winData(0, 0);
    EXPECT_FALSE(fabao().openFbWin());
    EXPECT_EQ(fabao().getState(), 2);
    winData(2, 0);
    EXPECT_EQ(fabao().getState(), 0);
    EXPECT_EQ(fabao().getJBCount(), 2);
    EXPECT_TRUE(fabao().openFbWin());
}

TEST_F(TreasureWaves, TheWindowAsksForItsDataAndShowsTheRowAndPreview) {
    capture->clearSent();
    UIManager::instance().showWindow(FabaoFbModel::kWindowName);
    settle();
    EXPECT_EQ(sent(20, 16).size(), 1u) << "the window asks on construction";
    winData(3, 1);
    auto win = FabaoFbWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(in(win, "Panel_desc")->getChildrenCount(), 1u);
    // The dungeon description 3's reward rows hold two awards each.
    EXPECT_EQ(win->awardCount(), 2u);
    // The same data comes twice on purpose: a refresh that only added would leave two descriptions
    // and four awards.
    winData(3, 1);
    EXPECT_EQ(in(win, "Panel_desc")->getChildrenCount(), 1u) << "the description is replaced, not added";
    EXPECT_EQ(win->awardCount(), 2u);
}

TEST_F(TreasureWaves, MissingRowsLeaveThePartsEmpty) {
    // Level 39 is one short of the first level with a row here. Each lookup has its own answer for
    // that, null, -1, nullopt or 0, and callers must expect all of them.
    hero()->setLevel(39);
    EXPECT_EQ(FabaoFbConfig::getFubenConf(), nullptr);
    EXPECT_EQ(fabao().getState(), -1);
    EXPECT_EQ(FabaoFbConfig::getFubenMonster(1, 1), std::nullopt);
    EXPECT_EQ(FabaoFbConfig::getFubenWaveCount(1), 0);
    hero()->setLevel(40);
    EXPECT_EQ(FabaoFbConfig::getFubenMonster(2, 1), std::nullopt) << "no second difficulty";
    EXPECT_EQ(FabaoFbConfig::getFubenMonster(1, 16), std::nullopt) << "no wave 16";
    // 65 has no row of its own and takes the highest one at or below it, 60.
    hero()->setLevel(65);
    ASSERT_NE(FabaoFbConfig::getFubenConf(), nullptr);
    EXPECT_EQ(FabaoFbConfig::getFubenConf()->level, 60) << "the last row reached";
}

TEST_F(TreasureWaves, TheTopLayerShowsTheWaveAndKills) {
    winData(3, 1);
    fabao().requestEnter();
    arrive(23, 1002);
    // Wave 5 wants a single kill and wave 6 wants ten, so the target follows the wave, and 7 of 10
    // fills the bar to 70.
    progress(5, 0, 900);
    ASSERT_NE(layer(), nullptr);
    ASSERT_EQ(onRoot(FabaoFbTopLayer::kNodeName).size(), 1u);
    EXPECT_EQ(layer()->text("Text_monster"), "击退噬宝魔蛛:") << "wave 5's monster, 4802";
    EXPECT_EQ(layer()->text("Text_wave"), "5/15");
    EXPECT_EQ(layer()->text("Text_kill"), "0/1");
    EXPECT_FLOAT_EQ(layer()->percent(), 0.0f);
    progress(6, 7, 880);
    EXPECT_EQ(layer()->text("Text_kill"), "7/10");
    EXPECT_FLOAT_EQ(layer()->percent(), 70.0f);
    EXPECT_EQ(onRoot(FabaoFbTopLayer::kNodeName).size(), 1u) << "one layer a run";
    // A wave the table does not hold has no target: an empty bar.
    progress(16, 3, 870);
    // The kills still show beside a target of 0, but the percentage must not be worked out by
    // dividing by it.
    EXPECT_EQ(layer()->text("Text_kill"), "3/0");
    EXPECT_FLOAT_EQ(layer()->percent(), 0.0f);
    const auto pos = layer()->node()->getPosition();
    EXPECT_FLOAT_EQ(pos.x, -10.0f);
    // Half of the height beyond 640 is added to y: a window 720 high puts the layer at 250 + 40 =
    // 290.
    EXPECT_FLOAT_EQ(pos.y, 250.0f + (WIN_SIZE.height - 640.0f) / 2.0f);
}

TEST_F(TreasureWaves, TheCountdownStartsWithTheFirstProgressOnly) {
    fabao().requestEnter();
    // The full time shows first, 900 s as 15 minutes, unlike the personal boss's panel, which
    // starts one second lower.
    progress(1, 0, 900);
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(layer()->text("Text_time"), "15分00秒");
    wait(1.0f);
    EXPECT_EQ(layer()->text("Text_time"), "14分59秒");
    progress(1, 3, 600);
    EXPECT_EQ(layer()->text("Text_time"), "14分59秒") << "a later message keeps the count";
    // One more second takes off exactly one, so the later message neither restarted the count nor
    // added a second one beside it.
    wait(1.0f);
    EXPECT_EQ(layer()->text("Text_time"), "14分58秒");
}

TEST_F(TreasureWaves, SecondsAsMinutesAndSeconds) {
    // Both parts are padded to two digits. Zero gives an empty text just like no value, not a row
    // of zeros.
    EXPECT_EQ(FabaoFbModel::secondToMinute(900), "15分00秒");
    EXPECT_EQ(FabaoFbModel::secondToMinute(65), "01分05秒");
    EXPECT_EQ(FabaoFbModel::secondToMinute(0), "");
    EXPECT_EQ(FabaoFbModel::secondToMinute(std::nullopt), "");
}

TEST_F(TreasureWaves, TheEndShowsTheResultAndIgnoresLateProgress) {
    struct Case {
        int flag;
        bool win;
    };
    // Of these flags only 2 is a win; 1 and 3 both show the panel of a lost run.
    for (const Case c : {Case{2, true}, Case{1, false}, Case{3, false}}) {
        SCOPED_TRACE(c.flag);
        winData(3, 1);
        // Needed in each round, because the end of the round before has closed the model to
        // progress.
        fabao().requestEnter();
        progress(1, 0, 900);
        ASSERT_NE(layer(), nullptr);
        capture->clearSent();
        end(c.flag);
        EXPECT_EQ(layer(), nullptr);
        EXPECT_TRUE(onRoot(FabaoFbTopLayer::kNodeName).empty());
        EXPECT_FALSE(fabao().countdownRunning());
        EXPECT_EQ(sent(20, 16).size(), 1u) << "fresh entries are asked for";
        wait(1.5f);
        auto win = ResultWin::find();
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(in(win, "strongPanel")->isVisible(), !c.win);
        if (c.win) {
            std::vector<std::pair<int, int>> awards;
            for (const auto& slot : win->slots()) {
                const auto& a = slot->getAwardData();
                ASSERT_TRUE(a);
                // An award of type 0 is listed by its id, any other by its negated type, so {-2,
                // 2025000} is 2025000 of type 2 and cannot be mistaken for an item id.
                awards.emplace_back(a->type == 0 ? a->id : -a->type, static_cast<int>(a->count));
            }
            EXPECT_EQ(awards, (std::vector<std::pair<int, int>>{{-2, 2025000}, {38001, 8}, {-10, 50}}));
        }
        // Progress after the end changes nothing until the next enter.
        progress(2, 1, 700);
        EXPECT_EQ(layer(), nullptr);
        EXPECT_TRUE(onRoot(FabaoFbTopLayer::kNodeName).empty());
        // The old result is hidden before the next round, or find() could return it in place of
        // the new one.
        UIManager::instance().hide_window(ResultWin::kWindowName);
        wait(0.5f);
    }
}

TEST_F(TreasureWaves, ALayerLeftUpIsRemovedInTheField) {
    fabao().requestEnter();
    arrive(23, 1002);
    progress(3, 2, 800);
    ASSERT_NE(layer(), nullptr);
    // No end message was sent, so the arrival in the field alone has to remove the layer and stop
    // its countdown.
    arrive(0, 1001);
    EXPECT_EQ(layer(), nullptr);
    EXPECT_TRUE(onRoot(FabaoFbTopLayer::kNodeName).empty());
    EXPECT_FALSE(fabao().countdownRunning());
}

TEST_F(TreasureWaves, TheArrowSlidesTheLayerOutAndBack) {
    fabao().requestEnter();
    progress(1, 0, 900);
    ASSERT_NE(layer(), nullptr);
    const float x = layer()->node()->getPosition().x;
    auto arrow = engineUIHelper::findWidgetByName<engine::Button>(layer()->node().get(), "Button_arrow");
    ASSERT_NE(arrow, nullptr);
    testsupport::tap(*arrow);
    wait(0.5f);
    EXPECT_TRUE(layer()->isHidden());
    EXPECT_FLOAT_EQ(layer()->node()->getPosition().x, x - FabaoFbTopLayer::kSlide);
    EXPECT_FLOAT_EQ(arrow->getRotation(), -180.0f);
    // The layer is already out, so asking again must not move it by a second kSlide. The
    // half-second waits let each slide finish before the position is read.
    layer()->showOrHideLeftPanel(true);
    wait(0.5f);
    EXPECT_FLOAT_EQ(layer()->node()->getPosition().x, x - FabaoFbTopLayer::kSlide) << "already out";
    layer()->showOrHideLeftPanel(false);
    wait(0.5f);
    EXPECT_FLOAT_EQ(layer()->node()->getPosition().x, x);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 0.0f);
}

}  // namespace
