// The linglong illusion's model and board: the third-row button with its
// record, feature and end; the four messages with their widths; the table
// row by the record's conf and the price rows; the board's cells, points,
// free cooldown, walk, auto-play and claims.
#include <gtest/gtest.h>

#include "common/ui/WindowNames.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "tests/boards/BoardsTest.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/ServerTime.h"

namespace boardstest {
namespace {

class LinglongBoard : public BoardsTest {
protected:
    static linglonghuanjingModel& model() { return linglonghuanjingModel::instance(); }
    // Like the cave's helper, this shows the window first and then sends the view that builds the
    // cells. The returned pointer shares ownership, so a test that wants the window gone after
    // closing has to release it.
    std::shared_ptr<linglonghuanjingWin> openBoard(int currentPos = 0, int isFree = 1, int freeTime = 0) {
        running(linglonghuanjingModel::kActivityId);
        UIManager::instance().showWindow(winnames::linglonghuanjingWin);
        View v;
        v.currentPos = currentPos;
        v.isFree = isFree;
        v.freeTime = freeTime;
        v.rewards = fullBoard();
        view(v);
        return windowOf<linglonghuanjingWin>(winnames::linglonghuanjingWin);
    }
    static std::shared_ptr<engine::Widget> widget(const std::string& name) {
        return widgetOf<engine::Widget>(winnames::linglonghuanjingWin, name);
    }
    static bool bright(const std::string& name) {
        auto w = widget(name);
        // Needs both the look and the touch to be on. A missing widget also gives false, so a
        // check for false relies on the name being right.
        return w && w->isBright() && w->isTouchEnabled();
    }
    // Cooldown ends are sent as absolute server times in seconds, so tests build them from this
    // value and not from the local clock.
    static int now() { return static_cast<int>(GameModel::instance().getServerTimeStamp()); }
    // Counts the claims since the last forget(), after waiting for frames on their way.
    std::size_t claims() { return settled(174, 223).size(); }
    int visiblePage() {
        int shown = 0;
        for (int i = 1; i <= 3; ++i) {
            // Gives 0 when no page is visible, the page number when exactly one is, and -1 for
            // more. With pages 1 and 2 visible shown goes 1, then -1, and a visible third page
            // leaves it at -1.
            if (widget("showItemPanel_" + std::to_string(i))->isVisible()) shown = shown ? -1 : i;
        }
        return shown;
    }
};

TEST_F(LinglongBoard, TheButtonNeedsTheRecordAndTheFeatureAndGoesWithTheActivity) {
    hudUp();
    RoleInfoModel::instance().init();
    heroLevel(150);
    EXPECT_FALSE(model().hasButton()) << "no record 110";
    // Below the 146 the feature needs, so starting the record does not bring the button yet and
    // the later rise to 150 has to.
    heroLevel(120);
    running(linglonghuanjingModel::kActivityId);
    heroLevel(121);
    EXPECT_FALSE(model().hasButton()) << "feature 192 opens at 146";
    heroLevel(150);
    ASSERT_TRUE(model().hasButton());
    // A further level change while the button is already there; it must not add a second one.
    heroLevel(151);
    EXPECT_EQ(MainPanel::find()->thirdRowMenus().size(), 1u) << "one button only";
    forget();
    testsupport::tap(*model().button().widget());
    ASSERT_NE(windowOf<linglonghuanjingWin>(winnames::linglonghuanjingWin), nullptr);
    EXPECT_EQ(settled(174, 220), (std::vector<SentFrame>{{174, 220, {1}}})) << "the board asks for its view";
    // The hunt window is opened next to the board so that the end of the activity has two windows
    // to close.
    UIManager::instance().showWindow(winnames::tiangeduobaoWin);
    // The end of the activity closes both windows and takes the button.
    yunyingtimemodel::instance().setRunning(linglonghuanjingModel::kActivityId, false);
    EXPECT_FALSE(model().hasButton());
    EXPECT_EQ(MainPanel::find()->thirdRowMenus().size(), 0u);
    EXPECT_EQ(UIManager::instance().find_window(winnames::linglonghuanjingWin), nullptr);
    EXPECT_EQ(UIManager::instance().find_window(winnames::tiangeduobaoWin), nullptr);
}

TEST_F(LinglongBoard, PricesComeFromTheRowOfTheRecordsConf) {
    EXPECT_EQ(linglonghuanjingModel::getOnePlayNeed(), 20) << "row 1 without a record";
    // The second argument is the record's conf, which selects the table row: one play costs 30
    // here against 20 in row 1.
    running(linglonghuanjingModel::kActivityId, 2);
    EXPECT_EQ(linglonghuanjingModel::getOnePlayNeed(), 30);
    EXPECT_EQ(linglonghuanjingModel::getTenPlayNeed(), 270);
    EXPECT_EQ(linglonghuanjingModel::getFlushNeed(), 50);
    EXPECT_EQ(linglonghuanjingModel::getTiangeduobaoShowRewardsNum(), 8);
    // Here yb is compared with YBcount and points with integral. The fourth hunt costs 30 points
    // and nothing else, and hunt 99 costs the same as the fifth, 80 and 40.
    struct Case {
        int n, yb, points;
    };
    // Row n of the hunt prices; 0 or less is row 1, past the end the last row.
    for (const Case c : {Case{-3, 0, 0}, Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 20, 0}, Case{3, 40, 10},
                         Case{4, 0, 30}, Case{5, 80, 40}, Case{99, 80, 40}}) {
        const auto p = linglonghuanjingModel::getTiangeduobaoNeed(c.n);
        EXPECT_EQ(p.YBcount, c.yb) << "hunt " << c.n;
        EXPECT_EQ(p.integral, c.points) << "hunt " << c.n;
    }
    // A record whose conf has no row does not fall back to row 1, as having no record does.
    // getCfg() returns null and the price is 0, so callers must be ready for both.
    yunyingtimemodel::instance().setRunning(linglonghuanjingModel::kActivityId, true, 9);
    EXPECT_EQ(linglonghuanjingModel::getCfg(), nullptr) << "a conf without a row";
    EXPECT_EQ(linglonghuanjingModel::getOnePlayNeed(), 0);
}

TEST_F(LinglongBoard, RequestsCarryTheirKindsAsBytes) {
    openBoard();
    forget();
    model().askToPlayGame(1, 3);
    model().askToFlush(2, 2);
    model().askToGetRewards(2);
    // settled() waits once for all three requests; after that sentAt() is enough for the other
    // two. The body has the arguments in call order.
    EXPECT_EQ(settled(174, 221), (std::vector<SentFrame>{{174, 221, {1, 3}}}));
    EXPECT_EQ(sentAt(174, 222), (std::vector<SentFrame>{{174, 222, {2, 2}}}));
    EXPECT_EQ(sentAt(174, 223), (std::vector<SentFrame>{{174, 223, {2}}}));
}

// The activity countdown in the top corner leaves the close button and the
// points below it free, also with a two-digit day count.
TEST_F(LinglongBoard, TheCountdownKeepsClearOfTheCloseButton) {
    GameModel::instance().setServerTime(testsupport::serverTimeOf(2027, 1, 10));
    running(linglonghuanjingModel::kActivityId, 1, -3600, 12 * 86400.0);
    UIManager::instance().showWindow(winnames::linglonghuanjingWin);
    auto time = widgetOf<engine::Text>(winnames::linglonghuanjingWin, "text_time");
    ASSERT_TRUE(time);
    // The overlap check below means something only with this long text in place, hence an
    // assertion that stops the test. The box is measured afterwards for the same reason.
    ASSERT_EQ(time->getString(), "12天 12:00:00") << "a two-digit day count";
    const auto box = testsupport::screenBox(*time);
    for (const char* other : {"closeBtn", "jifenText"}) {
        EXPECT_FALSE(testsupport::covers(box, testsupport::screenBox(*widget(other)))) << "the countdown covers " << other;
    }
    EXPECT_TRUE(bright("closeBtn"));
}

TEST_F(LinglongBoard, CellsAreBuiltOnceAndThePointsBarStopsAtAHundred) {
    auto w = openBoard();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->haveCreated());
    EXPECT_EQ(w->cells().size(), 66u);
    View v;
    v.jifen = 130;
    // A view with a single reward, where the first had 66. The cell count must not follow it down.
    v.rewards = {{1, 1}};
    view(v);
    EXPECT_EQ(w->cells().size(), 66u) << "later views keep the cells";
    EXPECT_EQ(widgetOf<engine::Text>(winnames::linglonghuanjingWin, "jifenText")->getString(), "当前积分:130");
    EXPECT_EQ(widgetOf<engine::Text>(winnames::linglonghuanjingWin, "currentBarShowNum")->getString(), "130/100");
    // 130 points of 100 would be 130 percent. Both texts show the real figure, and only the bar is
    // held at 100.
    EXPECT_FLOAT_EQ(widgetOf<engine::LoadingBar>(winnames::linglonghuanjingWin, "progerssBar")->getPercent(), 100);
}

TEST_F(LinglongBoard, APastFreeTimeUnlocksAtOnceAndASecondCooldownCountsAgain) {
    heroLevel(10);
    // The cooldown ended 100 seconds ago, so there is nothing to count and the button must be free
    // without any time passing.
    auto w = openBoard(0, 2, now() - 100);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(bright("freeBtn")) << "the free draw is back already";
    EXPECT_FALSE(widget("layout_free_time")->isVisible());
    View v;
    v.isFree = 2;
    v.freeTime = now() + 3;
    view(v);
    EXPECT_FALSE(bright("freeBtn")) << "a new cooldown after the first has ended";
    EXPECT_TRUE(widget("layout_free_time")->isVisible());
    // The view moves the end from 3 to 100 seconds ahead while the first countdown runs. The 3.6
    // seconds below outlast only the first, so a bright button shows that the old countdown was
    // kept.
    v.freeTime = now() + 100;
    view(v);
    run(3.6f);
    EXPECT_TRUE(bright("freeBtn")) << "a running cooldown is not restarted by a later view";
    EXPECT_FALSE(widget("layout_free_time")->isVisible());
}

TEST_F(LinglongBoard, TheWalkPassesTheEndOfTheRingAndClaimsOnce) {
    auto w = openBoard(60);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(visiblePage(), 3);
    forget();
    played(1, {3});
    EXPECT_TRUE(w->walking());
    EXPECT_FALSE(bright("oneBtn"));
    EXPECT_FALSE(bright("freeBtn"));
    std::vector<int> passed;
    // Each step takes 0.2 seconds. From 60 it is six steps to 66 and three more to cell 3, nine in
    // all; the limit also keeps a walk that does not stop from hanging the test.
    for (int tick = 0; tick < 9 && w->walking(); ++tick) {
        run(0.2f);
        passed.push_back(w->currentPos());
    }
    EXPECT_EQ(passed, (std::vector<int>{61, 62, 63, 64, 65, 66, 1, 2, 3}));
    EXPECT_FALSE(w->walking());
    // The visible page follows the hero, from the third at cell 60 to the first at cell 3.
    EXPECT_EQ(visiblePage(), 1);
    EXPECT_EQ(w->landings(), 1);
    EXPECT_TRUE(bright("oneBtn"));
    EXPECT_TRUE(bright("tenBtn"));
    EXPECT_EQ(claims(), 1u);
    // Time goes on after the landing to show that no later timer sends the claim again.
    run(1.0f);
    EXPECT_EQ(claims(), 1u);
}

TEST_F(LinglongBoard, LandingsOutsideTheBoardAreDroppedAndNoneClaimsAtOnce) {
    auto w = openBoard(1);
    forget();
    played(1, {70, 4});
    // Cell 70 is left out, so the walk goes straight from 1 to 4: three steps of 0.2 seconds, with
    // 0.05 to spare.
    run(0.65f);
    EXPECT_FALSE(w->walking()) << "the walk ends on cell 4";
    EXPECT_EQ(w->currentPos(), 4);
    EXPECT_EQ(claims(), 1u);
    forget();
    // With no landing there is no walk whose end could send the claim, so it has to be sent
    // directly and the buttons stay usable.
    played(1, {});
    EXPECT_FALSE(w->walking());
    EXPECT_EQ(w->currentPos(), 4);
    EXPECT_TRUE(bright("oneBtn"));
    EXPECT_EQ(claims(), 1u) << "an empty result claims at once";
}

TEST_F(LinglongBoard, AutoPlayLandsOnTheTenthCellAndClaimsAtOnce) {
    auto w = openBoard(5);
    widgetOf<engine::CheckBox>(winnames::linglonghuanjingWin, "CheckBox_auto")->setSelected(true);
    forget();
    // Ten landings, as a ten-fold play gives. With the box on the hero is put on the last of them,
    // 64, without any time passing, and the page changes with it.
    played(1, {8, 12, 20, 25, 31, 40, 44, 50, 58, 64});
    EXPECT_FALSE(w->walking());
    EXPECT_EQ(w->currentPos(), 64);
    EXPECT_TRUE(w->resultPos().empty());
    EXPECT_EQ(w->landings(), 0) << "no effects";
    EXPECT_EQ(visiblePage(), 3);
    EXPECT_EQ(claims(), 1u);
}

TEST_F(LinglongBoard, ClosingMidWalkSendsOneClaim) {
    auto w = openBoard(10);
    forget();
    played(1, {30});
    // Two of the 20 steps from 10 to 30 are done, so the walk is well under way when the window
    // closes.
    run(0.4f);
    ASSERT_TRUE(w->walking());
    // The test's own pointer would keep the window alive after hiding. Once it is released the
    // window can go completely, and closing and destruction together must still send one claim.
    // The 5 seconds below outlast the rest of the walk.
    w.reset();
    UIManager::instance().hide_window(winnames::linglonghuanjingWin);
    run(5.0f);
    EXPECT_EQ(claims(), 1u);
}

TEST_F(LinglongBoard, AResultForAClosedBoardIsDroppedWithoutAClaim) {
    openBoard();
    UIManager::instance().hide_window(winnames::linglonghuanjingWin);
    // Comes after the closing, so whatever that sent is not counted. A claim found below could
    // only come from the late result.
    forget();
    played(1, {5});
    run(2.0f);
    EXPECT_EQ(claims(), 0u);
}

TEST_F(LinglongBoard, TheAutoPlayChoiceSurvivesTheTripToTheHuntAndIsLostOnLeaving) {
    openBoard();
    auto box = widgetOf<engine::CheckBox>(winnames::linglonghuanjingWin, "CheckBox_auto");
    box->setSelected(true);
    // The trip closes the board and opens it anew on return, so the choice cannot live in the
    // check box. The model carries it over.
    testsupport::tap(*widget("duobaoBtn1"));
    EXPECT_EQ(UIManager::instance().find_window(winnames::linglonghuanjingWin), nullptr);
    ASSERT_NE(UIManager::instance().find_window(winnames::tiangeduobaoWin), nullptr);
    testsupport::tap(*widgetOf<engine::Widget>(winnames::tiangeduobaoWin, "closeBtn"));
    ASSERT_NE(UIManager::instance().find_window(winnames::linglonghuanjingWin), nullptr);
    EXPECT_TRUE(widgetOf<engine::CheckBox>(winnames::linglonghuanjingWin, "CheckBox_auto")->isSelected());
    EXPECT_EQ(model().selcetAudo(), true);
    model().fini();
    // An empty optional means that no choice is stored, which is not the same as a stored false.
    EXPECT_EQ(model().selcetAudo(), std::nullopt);
}

TEST_F(LinglongBoard, AForgedCountGetsTheErrorBannerAndPlayGoesOn) {
    auto w = openBoard(2);
    // Announces 100 rewards, which would need 300 more bytes, and then ends. The position 3 before
    // the count is readable, but the message must be refused as a whole, so the hero stays on cell
    // 2.
    deliver(174, 220, Body().i8(1).i8(1).i32(0).i32(5).i32(0).i8(3).i8(100).bytes());
    EXPECT_EQ(errorBanners(174), 1u);
    EXPECT_EQ(w->currentPos(), 2) << "nothing of the broken view was taken";
    // A sound view after the broken one is still taken, so the error did not stop the handling of
    // this message.
    View v;
    v.currentPos = 7;
    view(v);
    EXPECT_EQ(w->currentPos(), 7);
}

}  // namespace
}  // namespace boardstest
