// The divine web: the lines by their own stage, the kind at star 8, the
// automatic train 0.5 s after each state and its end, the red flags lowered
// per train request, the one menu update a second and the last stage.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/shenluo/config/ShenLuoConfig.h"
#include "gamecore/systems/shenluo/model/ShenLuoModel.h"
#include "gamecore/systems/shenluo/view/ShenLuoWin.h"
#include "outside/MountModel.h"
#include "outside/UpStepWin.h"
#include "tests/growth/GrowthTest.h"
#include "tests/support/Tap.h"
#include "tests/support/BagItems.h"

namespace growthtest {
namespace {

using Model = ShenLuoModel;
constexpr int kMount = 6;

// Three singletons feed the web: its own model, the mount model whose stages decide which tabs
// exist, and the menu states that take the red dot. Tests write to all three, so all are reset
// before and after each one.
class WebTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        Model::instance().fini();
        MountModel::instance().fini();
        MenuItemModel::instance().fini();
    }
    void TearDown() override {
        Model::instance().fini();
        MountModel::instance().fini();
        MenuItemModel::instance().fini();
        GrowthTest::TearDown();
    }
    // Delivers a line's state, reply 19/200, with each field as one byte. The window takes its
    // kind of training and its visible buttons from this reply, so most tests send it before
    // pressing anything.
    void state(int sys, int stage, int star, int progress) {
        deliver(19, 200, Body().u8(static_cast<std::uint8_t>(sys)).u8(static_cast<std::uint8_t>(stage))
                             .u8(static_cast<std::uint8_t>(star)).u8(static_cast<std::uint8_t>(progress)).bytes());
    }
    // Raises the red flag of one system, as the server's push 19/202 does.
    void push(int sys) { deliver(19, 202, Body().u8(static_cast<std::uint8_t>(sys)).u8(1).bytes()); }
    // Keeps the train requests (201) only. Opening the window or changing the line also sends
    // state requests on system 19, which would spoil the counts.
    std::vector<SentFrame> trains() {
        std::vector<SentFrame> out;
        for (const auto& f : sentOf(19)) {
            if (f.sub == 201) out.push_back(f);
        }
        return out;
    }
    // Opens through the model's own entry, which takes the line number and not the system id.
    ShenLuoWin* open(int line = 1) {
        Model::instance().enterShenLuoWin(line);
        return ShenLuoWin::find();
    }
    // Builds the frame a train should send: system id, kind (1 for a star, 2 for a breakthrough)
    // and the auto buy byte.
    static SentFrame train(int sys, int kind, int buy = 0) {
        return {19, 201, Body().u8(static_cast<std::uint8_t>(sys)).u8(static_cast<std::uint8_t>(kind)).u8(static_cast<std::uint8_t>(buy)).bytes()};
    }
};

TEST(WebRules, TheTablesByFeatureId) {
    EXPECT_EQ(ShenLuoConfig::getShenLuoNeedStep(10), 10);
    EXPECT_EQ(ShenLuoConfig::getShenLuoProcessId(10), 35000);
    EXPECT_EQ(ShenLuoConfig::getShenLuoStapeConfByStage(0, 10)->stepCount, 10);
    EXPECT_EQ(ShenLuoConfig::getShenLuoStarConfByStageAndStar(0, 0, 10)->processMax, 100);
    // Star 8 is the breakthrough star, and star 9 has no row. A missing row is told by nullopt, as
    // it is for an unknown system or a negative stage.
    EXPECT_EQ(ShenLuoConfig::getShenLuoStarConfByStageAndStar(0, 9, 10), std::nullopt);
    EXPECT_EQ(ShenLuoConfig::getShenLuoNeedStep(99), std::nullopt);
    EXPECT_EQ(ShenLuoConfig::getShenLuoStapeConfByStage(-1, 10), std::nullopt);
}

TEST_F(WebTest, ALineBelowItsNeedStepHasNoTab) {
    auto* win = open();
    ASSERT_NE(win, nullptr);
    const auto& listed = win->listedLines();
    // Other lines may or may not be listed; only the line in question is counted, so the test does
    // not depend on the whole list.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 5), 0) << "the magic implement needs its stage 10";
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 1), 1);
    UIManager::instance().hide_window(ShenLuoWin::kWindowName);
    MountModel::instance().getSysModel()[4].stage = 10;
    win = open();
    EXPECT_EQ(std::count(win->listedLines().begin(), win->listedLines().end(), 5), 1);
}

TEST_F(WebTest, StarEightAsksForABreakthroughOnly) {
    auto* win = open();
    EXPECT_EQ(sentOf(19), (std::vector<SentFrame>{{19, 200, Body().u8(kMount).bytes()}}));
    state(kMount, 0, 3, 50);
    EXPECT_EQ(win->kind(), ShenLuoWin::kStarUp);
    EXPECT_TRUE(win->seekWidgetByName("xiulian")->isVisible());
    state(kMount, 0, 8, 0);
    EXPECT_EQ(win->kind(), ShenLuoWin::kBreak);
    EXPECT_TRUE(win->seekWidgetByName("tupo")->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("xiulian")->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("auto_xiulian")->isVisible());
    // Held against needed: none in the bag, ten required.
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("costText")->getString(), "0/10");
    forget();
    win->onTrain();
    // The request goes out although the label reads 0/10, so this press does not stop at the
    // missing material. Star 8 turns the kind into 2.
    EXPECT_EQ(trains(), (std::vector<SentFrame>{train(kMount, 2)}));
}

TEST_F(WebTest, NothingGoesOutBeforeTheFirstState) {
    auto* win = open();
    forget();
    // The state was asked for on opening but has not been answered. Without a star there is no
    // kind to choose, so the press is dropped.
    win->onTrain();
    EXPECT_TRUE(trains().empty());
}

TEST_F(WebTest, AutoTrainsHalfASecondAfterEachStateUntilTheAnswerOrStarEight) {
    auto* win = open();
    state(kMount, 0, 1, 0);
    forget();
    // The first request leaves with the press; only the later ones wait for a state.
    win->onAuto();
    EXPECT_EQ(trains().size(), 1u);
    // This state starts the half second. After 0.4 s the count is still 1, and after 0.6 s it is
    // 2.
    state(kMount, 0, 1, 50);
    run(0.4f);
    EXPECT_EQ(trains().size(), 1u);
    run(0.2f);
    EXPECT_EQ(trains().size(), 2u);
    state(kMount, 0, 8, 0);
    EXPECT_FALSE(win->autoRunning()) << "star 8 stops it";
    // Pressed at star 8, this sends the third request, which is the one counted in the last check.
    win->onAuto();
    // An empty 201 answer ends the run, so the state that follows must not start another wait.
    deliver(19, 201);
    EXPECT_FALSE(win->autoRunning());
    EXPECT_EQ(win->seekWidgetByName<engine::Button>("auto_xiulian")->getTitleText(), "自动修炼");
    state(kMount, 0, 2, 0);
    run(1.0f);
    EXPECT_EQ(trains().size(), 3u) << "no request after the end";
}

TEST_F(WebTest, ATrainRequestLowersItsLinesFlag) {
    auto* win = open();
    push(kMount);
    push(7);
    EXPECT_TRUE(Model::instance().checkNoticeBySysId(kMount));
    // The state has to come before the press, because no train request goes out without one, and
    // the flag is lowered by the request.
    state(kMount, 0, 1, 0);
    win->onTrain();
    EXPECT_FALSE(Model::instance().checkNoticeBySysId(kMount));
    // checkNotice() asks about all lines together, checkNoticeBySysId() about a single one.
    EXPECT_TRUE(Model::instance().checkNotice()) << "the wing's flag stays";
    auto tab = win->seekWidgetByName("tab_1");
    ASSERT_NE(tab, nullptr);
    // The tab's dot is looked at after another state, when the window has had a reply to redraw
    // from.
    state(kMount, 0, 1, 50);
    EXPECT_FALSE(engine::seekWidgetByName(tab.get(), "Image_notice")->isVisible());
}

TEST_F(WebTest, TheTabsAreOneGroupWithTheirRedDotsNearTheTopRight) {
    MountModel::instance().getSysModel()[1].stage = 10;  // the wing joins the web
    auto* win = open();
    ASSERT_NE(win, nullptr);
    auto mount = win->seekWidgetByName("tab_1");
    auto wing = win->seekWidgetByName("tab_2");
    ASSERT_TRUE(mount && wing);
    // A tab is a container. Its button, which has the title and the picture, is a child named
    // tabButton, and the red dot sits beside it.
    const auto button = [](const engine::WidgetPtr& tab) {
        return engine::seekWidgetByName<engine::Button>(tab.get(), "tabButton");
    };
    const auto picture = [&](const engine::WidgetPtr& tab) { return button(tab)->getNormalFile(); };
    EXPECT_EQ(mount->getContentSize(), (engine::Size{116, 60}));
    EXPECT_EQ(button(mount)->getTitleText(), "坐骑");
    EXPECT_EQ(button(mount)->getTitleFontSize(), 22);
    EXPECT_EQ(button(mount)->getTitleColor(), (engine::Color3B{129, 56, 13}));
    EXPECT_EQ(picture(mount), "ui/common_/tag_select_small.png") << "the shown line";
    EXPECT_EQ(picture(wing), "ui/common_/tag_normal_small.png");
    EXPECT_EQ(engine::seekWidgetByName(mount.get(), "groupSelectMark"), nullptr) << "a radio tab: no rim";
    auto dot = engine::seekWidgetByName<engine::ImageView>(wing.get(), "Image_notice");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->getRenderFile(), "ui/common_/new_notice.png");
    // Measured from the tab's size of 116 by 60: 15 in from the right and 12 down from the top,
    // which gives 101 and 48.
    EXPECT_EQ(dot->getPosition(), (engine::Vec2{116 - 15, 60 - 12}));
    EXPECT_FALSE(dot->isVisible());
    // The dot was fetched before the push, so the check also shows that the same widget is
    // switched on and the tabs are not built anew.
    push(7);
    EXPECT_TRUE(dot->isVisible()) << "the wing's flag";
    EXPECT_FALSE(engine::seekWidgetByName(mount.get(), "Image_notice")->isVisible());

    forget();
    // The tap goes to the button inside the tab. Choosing a line asks for its state, here system
    // 7, and the two pictures change places.
    testsupport::tap(*button(wing));
    EXPECT_EQ(win->currentLine(), 2);
    EXPECT_EQ(sentOf(19), (std::vector<SentFrame>{{19, 200, Body().u8(7).bytes()}}));
    EXPECT_EQ(picture(wing), "ui/common_/tag_select_small.png");
    EXPECT_EQ(picture(mount), "ui/common_/tag_normal_small.png");
}

TEST_F(WebTest, OpenedOnALineWithoutATabTheMountsTabStaysChosen) {
    // A line below its web's open stage has no tab.
    auto* win = open();
    ASSERT_NE(win, nullptr);
    int untabbed = 0;
    // Looks for the first line without a tab instead of naming one, so the test does not rest on
    // which line that is. The loop ends at the first hit, and 0 means that all lines have tabs.
    for (int line = 2; line <= 7 && untabbed == 0; ++line) {
        if (!win->seekWidgetByName("tab_" + std::to_string(line))) untabbed = line;
    }
    ASSERT_NE(untabbed, 0);
    UIManager::instance().hide_window(ShenLuoWin::kWindowName);
    // The window is closed and opened again, since the line is chosen on entry. With no tab to
    // mark, the mount's keeps the selected picture.
    win = open(untabbed);
    ASSERT_NE(win, nullptr);
    auto mount = win->seekWidgetByName("tab_1");
    ASSERT_NE(mount, nullptr);
    EXPECT_EQ(engine::seekWidgetByName<engine::Button>(mount.get(), "tabButton")->getNormalFile(),
              "ui/common_/tag_select_small.png");
}

TEST_F(WebTest, TwoPushesWithinASecondMakeOneMenuUpdate) {
    push(kMount);
    run(0.5f);
    // The mount's flag is taken back before the update runs, so the true expected below rests on
    // the wing's flag alone.
    Model::instance().resetRedData(kMount);
    push(7);
    // Half a second after the first push the menu has not been told anything, not even false.
    EXPECT_EQ(MenuItemModel::instance().states().count(MenuSysNames::upStepWin), 0u);
    // Now 1.1 s after the first push and 0.6 s after the second. The update is already there, so
    // the second push did not start the second over.
    run(0.6f);
    ASSERT_EQ(MenuItemModel::instance().states().count(MenuSysNames::upStepWin), 1u);
    EXPECT_TRUE(MenuItemModel::instance().states().at(MenuSysNames::upStepWin));
    EXPECT_FALSE(Model::instance().menuUpdatePending());
}

TEST_F(WebTest, TheLastStageHidesTheTrainControlsAndShowsTheMax) {
    auto* win = open();
    const int last = ShenLuoConfig::lastStage(kMount);
    // Star 3 shows the train button at stage 0, so here it is the stage that hides it. The number
    // comes from the table and follows it if stages are added.
    state(kMount, last, 3, 0);
    EXPECT_FALSE(win->seekWidgetByName("xiulian")->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("tupo")->isVisible());
    EXPECT_TRUE(win->seekWidgetByName("showMax")->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("panel_consume")->isVisible());
}

TEST_F(WebTest, TheAutoBuyChoiceIsKeptUntilTheReset) {
    // The choice lives in the model and is made before the window exists. The train request then
    // carries 1 in its last byte.
    Model::instance().setAutoBuy(true);
    auto* win = open();
    state(kMount, 0, 0, 0);
    forget();
    win->onTrain();
    EXPECT_EQ(trains(), (std::vector<SentFrame>{train(kMount, 1, 1)}));
    Model::instance().fini();
    // After the reset the choice is nullopt, which is different from a choice of false.
    EXPECT_EQ(Model::instance().getAutoBuy(), std::nullopt);
    EXPECT_TRUE(Model::instance().getRedData().empty());
}

// Adds the advancement window, from which the web is entered. It needs the shipped layouts,
// because these tests find its buttons by name and tap them.
class UpStepEntryTest : public WebTest {
protected:
    void SetUp() override {
        WebTest::SetUp();
        useShippedLayouts("res/ui/upstep");
    }
    // Returns a shared pointer, unlike open(), so the window stays valid while the web opens and
    // closes over it.
    std::shared_ptr<UpStepWin> openUpStep() { return UIManager::instance().showWindowAs<UpStepWin>(UpStepWin::kWindowName); }
};

TEST_F(UpStepEntryTest, TheAdvancementWindowOpensTheWebOnTheChosenLine) {
    auto up = openUpStep();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->line(), 1);
    testsupport::tap(*up->seekWidgetByName("Button_line3"));
    EXPECT_EQ(up->line(), 3);
    EXPECT_EQ(text(up.get(), "Text_line"), "神兵");
    testsupport::tap(*up->seekWidgetByName("Button_shenluo"));
    auto* web = ShenLuoWin::find();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->currentLine(), 3);
    EXPECT_EQ(sentOf(19).back(), (SentFrame{19, 200, {9}})) << "the divine weapon's state asked";
}

TEST_F(UpStepEntryTest, TheLinesCarryTheirWebFlags) {
    push(9);
    auto up = openUpStep();
    EXPECT_TRUE(up->seekWidgetByName("Button_line3")->getNoticeVisibleState());
    EXPECT_FALSE(up->seekWidgetByName("Button_line1")->getNoticeVisibleState());
    EXPECT_FALSE(up->seekWidgetByName("Button_shenluo")->getNoticeVisibleState()) << "line 1 is chosen";
    up->selectLine(3);
    EXPECT_TRUE(up->seekWidgetByName("Button_shenluo")->getNoticeVisibleState());
    // A train request lowers the flag; closing the web refreshes the line's dot.
    open(3);
    state(9, 0, 0, 0);
    // Plenty of the line's material is held, so a shortage cannot keep the train from going out.
    testsupport::holdItems(ShenLuoConfig::getShenLuoProcessId(9).value_or(0), 99);
    ShenLuoWin::find()->onTrain();
    // Closed by its own button and not by hide_window(), because the dot is refreshed on the way
    // the player closes it.
    testsupport::tap(*ShenLuoWin::find()->seekWidgetByName("closeBtn"));
    EXPECT_FALSE(up->seekWidgetByName("Button_line3")->getNoticeVisibleState());
}

}  // namespace
}  // namespace growthtest
