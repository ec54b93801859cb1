// The main HUD "mainWin" in the scene state: one object per stay that a hide
// and a show keep with all it shows, the dungeon and field layouts the
// server's scene entries switch, the task-panel slide, the new-player
// layout, the guide's lookups, the hero panel's figures and bars, the PK
// buttons, the device state and the head tap. The HUD is the real window
// from the shipped layout, opened by the scene state as in play.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "engine/render/GLProgram.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/customshader/shader_helper.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Marqueen.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/HudHeroPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/state/StateTest.h"
#include "tests/support/GuideWaiting.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/Tap.h"

namespace {

// The scene id that serverEnters() takes second. Its first argument is the dungeon id, with 0 for
// the field.
constexpr int kVillage = 1001;
constexpr int kDungeon = 7;
// The dungeon that hides identities.
constexpr int kHiddenIdentityDungeon = 35;

// The helpers look the HUD up again on each call, so after a test closes and reopens it they reach
// the new object. A test that has to look at the closed one keeps its own shared_ptr.
class HudFrame : public statetest::StateTest {
protected:
    // The order matters: playInTheScene() builds the scene and the HUD, and whatever that leaves
    // in the guide and the notices is cleared after it. Later checks compare the whole list from
    // CenterNotice::shown(), so one leftover line would fail them.
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        // Entries as in play: the open windows stay (a reconnection's entry
        // would close them).
        NetManager::instance().setReconnectState(false);
        Instruction::instance().fini();
        CenterNotice::clearAll();
    }
    // The guide and the game model are singletons that outlive a test, so they are ended here,
    // before the base fixture takes the rest down.
    void TearDown() override {
        Instruction::instance().fini();
        GameModel::instance().fini();
        StateTest::TearDown();
    }

    static std::shared_ptr<MainPanel> hud() { return MainPanel::find(); }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    template <typename T = engine::Widget>
    static std::shared_ptr<T> widget(std::string_view name) {
        // Searches the open HUD, so hud() must not be null here. text() and visible() use the
        // result unchecked: the name has to exist in the layout, and for text() it has to belong
        // to a Text.
        return hud()->seekWidgetByName<T>(name);
    }
    static std::string text(std::string_view name) { return widget<engine::Text>(name)->getString(); }
    static bool visible(std::string_view name) { return widget(name)->isVisible(); }
    // Runs the HUD's tweens to their end.
    void settleTweens() { step(8, 0.1f); }
};

// Identity is compared on the shared_ptr, so a show that built a second, equal HUD would fail. The
// figures and the slide below then check that the kept object also keeps its state.
TEST_F(HudFrame, TheSceneStateOpensOneHudThatAHideAndAShowKeep) {
    auto& ui = UIManager::instance();
    auto first = hud();
    ASSERT_NE(first, nullptr) << "the scene state opened the HUD";
    EXPECT_TRUE(marqueen::built()) << "the broadcast band comes with the HUD";
    EXPECT_EQ(ui.showWindow(MainPanel::kWindowName), first);
    EXPECT_EQ(ui.showWindow(MainPanel::kWindowName), first) << "one object per stay";
    EXPECT_EQ(ui.find_window("mainPanel"), nullptr) << "no other name reaches the HUD";

    // Figures go in by two ways, the hero's setters, which reach the HUD by themselves, and a
    // direct updateExp(). Both have to survive the hide.
    hero()->setHp(640);
    hero()->setMaxHp(1280);
    first->updateExp(1200, 5000);
    first->showOrHideTask(true);
    settleTweens();
    // Read once the slide has ended. Comparing with it after the show catches a show that puts the
    // panel back at its layout position.
    const float slidX = widget("taskPanel")->getPositionX();

    // hideWindow() only takes the HUD out of view: find() still returns it, findVisibleView() does
    // not. hide_window(), with the underscore, closes and destroys it, as the next tests use it.
    // The two names are easy to mix up.
    ui.hideWindow(MainPanel::kWindowName);
    EXPECT_EQ(ui.findVisibleView(MainPanel::kWindowName), nullptr);
    EXPECT_EQ(hud(), first) << "hidden, the HUD is still there";
    hero()->setHp(700);
    EXPECT_EQ(text("bloodCurNum"), "700") << "refreshes arrive while hidden";

    EXPECT_EQ(ui.showWindow(MainPanel::kWindowName), first);
    EXPECT_NE(ui.findVisibleView(MainPanel::kWindowName), nullptr);
    EXPECT_TRUE(first->isHideRightTask);
    EXPECT_FLOAT_EQ(widget("taskPanel")->getPositionX(), slidX);
    EXPECT_EQ(text("bloodTotalNum"), "1280");
    EXPECT_EQ(text("Text_exp"), "1200/5000");
}

// MainPanel's static operations and the hero's setters can be called between a close and the next
// open. With no HUD they must do nothing, which includes opening no battle info window and
// recording no map name or boss bar for later.
TEST_F(HudFrame, ClassLevelOperationsIdleWithoutTheHud) {
    UIManager::instance().hide_window(MainPanel::kWindowName);
    step(1);
    EXPECT_EQ(MainPanel::find(), nullptr);
    EXPECT_EQ(MainPanel::findJoystick(), nullptr);
    MainPanel::setMapName("青石村");
    MainPanel::showSkillPanel();
    MainPanel::startAutoFight();
    MainPanel::stopAutoFight();
    MainPanel::showBossHpBar(true, "boss", 1, 2);
    hero()->setLevel(3);
    hero()->setHp(10);
    EXPECT_FALSE(UIManager::instance().find_window(winnames::battleInfoNode));
    EXPECT_EQ(MainPanel::shown().mapName, "");
    EXPECT_FALSE(MainPanel::shown().bossBar.shown);
}

TEST_F(HudFrame, ClosingTheHudEndsItsPendingRefreshAndItsRows) {
    auto& ui = UIManager::instance();
    // The HUD from SetUp() has already been in play, so it is closed and built anew to see the
    // values a HUD starts with.
    ui.hide_window(MainPanel::kWindowName);
    MainPanel::open();
    auto fresh = hud();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isHideRightTask);
    EXPECT_FALSE(fresh->isNewPlayer);
    EXPECT_EQ(fresh->lastTabSelect, 1);
    // Three states: no value until the new-player layout is taken, true after taking it, false
    // after leaving it. The level test below walks through them.
    EXPECT_FALSE(fresh->sysOpenFinish.has_value());
    EXPECT_FALSE(visible("Panel_boss_buff"));
    for (const char* name : {"Button_vipcard1", "Button_vipcard2", "Button_vipcard3", "vip_bg_1", "vip_bg_3"}) {
        EXPECT_FALSE(visible(name)) << name;
    }
    EXPECT_FLOAT_EQ(widget("restoreDanPanel")->getScale(), 0.8f);
    // Gives the close something to clean up, a row in the member table and a shown skill button.
    // Without them the checks after the close would also hold for a HUD that cleans up nothing.
    fresh->memberPanelTable.push_back(engine::Widget::create());
    widget("ButtonSkill5")->setVisible(true);

    ui.hide_window(MainPanel::kWindowName);
    // `fresh` still owns the object, so its members can be read after the close. For the same
    // reason a refresh left scheduled would find a live object to run on in the steps below.
    EXPECT_TRUE(fresh->isDestroyed());
    EXPECT_TRUE(fresh->memberPanelTable.empty());
    EXPECT_FALSE(fresh->seekWidgetByName("ButtonSkill5")->isVisible()) << "the unite skill ended";
    step(4, 0.25f);  // past the half-second refresh, which no longer runs
    EXPECT_EQ(MainPanel::find(), nullptr);
}

// A HUD closed and opened again while the hero is in the world (a close of
// every window took it) shows the hero and the scene as they are, not the
// layout's blanks: no change message comes for what did not change.
TEST_F(HudFrame, AHudBuiltAgainShowsTheHeroAndTheSceneAsTheyAreNow) {
    auto& ui = UIManager::instance();
    // Puts a name into the corner by a normal entry. The text is remembered and compared after the
    // reopening, so the test does not depend on what the scene is called.
    serverEnters(0, kVillage);
    const std::string village = text("mapName");
    ASSERT_FALSE(village.empty());
    auto h = hero();
    // These values go in while the first HUD is open. No setter runs between the reopening and the
    // checks, so the new HUD can only have taken them from the hero.
    h->setLevel(55);
    h->setMaxHp(4200);
    h->setHp(3100);
    h->setFightValue(12345);
    h->purse().setNoBindYuanBao(888);
    h->purse().setBindYuanBao(66);
    h->setVIP(3);
    h->setSex(1);
    h->setIconID(2);
    // Experience is set as an L and an H part. With H at 0 the text shows the L parts as they are,
    // 1200/5000.
    h->experience().setMaxExpL(5000);
    h->experience().setMaxExpH(0);
    h->experience().setExpL(1200);
    h->experience().setExpH(0);
    h->setPKMode(2);
    // The date record outlives the fixture's fini: the next test starts unsynced.
    struct Unsync {
        // Done in a destructor because a failing ASSERT returns from the test body at once, and a
        // plain call at the end would then be skipped.
        ~Unsync() { GameModel::instance().reset(); }
    } unsync;
    GameModel::instance().setServerTime(1700000000.0);
    // The expected clock text is made from the model's own date, so neither a time zone nor a
    // literal time enters the test.
    const auto date = GameModel::instance().getServerTime();
    ASSERT_TRUE(date.has_value());

    ui.hide_window(MainPanel::kWindowName);
    ASSERT_EQ(MainPanel::find(), nullptr);
    MainPanel::open();
    auto fresh = hud();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(text("userLevel"), "55");
    EXPECT_EQ(text("bloodCurNum"), "3100");
    EXPECT_EQ(text("bloodTotalNum"), "4200");
    EXPECT_EQ(text("Text_fightvalue"), "12345");
    EXPECT_EQ(text("YuanbaoNum"), "888");
    EXPECT_EQ(text("YuanbaoNum_0"), "66");
    EXPECT_EQ(text("Text_exp"), "1200/5000");
    EXPECT_EQ(widget<engine::ImageView>("vip")->getRenderFile(), "icon/vip1/vip3.png");
    EXPECT_EQ(widget<engine::Button>("userHead")->getNormalFile(), "icon/head/head_2_1.png") << "her own portrait";
    EXPECT_EQ(MainPanel::shown().pkMode, 2);
    EXPECT_EQ(text("Text_time"), MainPanel::clockText(date->hour, date->min));
    EXPECT_EQ(text("mapName"), village);
    EXPECT_FALSE(fresh->isNewPlayer);
    EXPECT_TRUE(visible("ButtonSkill1")) << "the slots the level opens";
    // 3100 of 4200 is about 74 % of the full bar and the later 2100 of 4200 is half, so the second
    // width has to be smaller. Comparing the two avoids a literal width.
    const float drawn = widget("HP")->getContentSize().width;
    EXPECT_GT(drawn, 0.0f) << "the bar at the hero's share";

    // A later change still arrives as before.
    h->setHp(2100);
    EXPECT_EQ(text("bloodCurNum"), "2100");
    EXPECT_LT(widget("HP")->getContentSize().width, drawn);
}

// find_component() gives a widget and the point the guide aims at. The point is made in one of
// three ways: the widget's position in world space, its local position with a shift, or its
// parent's origin with a shift. An id it does not serve gives an empty result.
TEST_F(HudFrame, TheGuideFindsTheFightButtonTheRightTopButtonsAndTheMailTip) {
    auto panel = hud();
    const auto fight = panel->find_component(MainPanel::kAutoFightBtn);
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->widget->getName(), "manualFightBtn");
    auto skills = widget("SkillPanel");
    // A widget's position is in its parent's coordinates, so the parent has to convert it.
    // Converting with the button itself would count the button's own offset twice.
    const engine::Vec2 world = skills->convertToWorldSpace(fight->widget->getPosition());
    EXPECT_EQ(fight->pos, world);
    EXPECT_GT(world.x, 1000.0f) << "the fight button sits at the right";

    EXPECT_FALSE(panel->find_component(MainPanel::kReturnBtn)) << "no battle info node open";
    EXPECT_FALSE(panel->find_component(200)) << "the hero head is the guide's own point";
    EXPECT_FALSE(panel->find_component(999));
    const auto welfare = panel->find_component(303);
    ASSERT_TRUE(welfare);
    EXPECT_EQ(welfare->widget->getName(), "btnFuLi");
    EXPECT_EQ(welfare->pos, widget("rightTopMenuPanel")->convertToWorldSpace(welfare->widget->getPosition()));

    const auto anger = panel->find_component(MainPanel::kSkillAngerBtn);
    ASSERT_TRUE(anger);
    EXPECT_EQ(anger->widget->getName(), "Button_fabao1");
    // This point is not converted to world space: it is the local position with 40 taken from x
    // and 40 added to y.
    EXPECT_EQ(anger->pos, (engine::Vec2{anger->widget->getPositionX() - 40, anger->widget->getPositionY() + 40}));

    // The demon-hunt and mail buttons point at their parent's origin, moved.
    for (const auto& [id, name, by] :
         {std::tuple{MainPanel::kYmlsBtn, "killbossBtn", engine::Vec2{45, 50}},
          std::tuple{MainPanel::kMailBtn, ChatModel::kMailTipName, engine::Vec2{35, 100}}}) {
        const auto found = panel->find_component(id);
        ASSERT_TRUE(found) << id;
        EXPECT_EQ(found->widget->getName(), name);
        // The parent's origin in world space, not the button's own place. With a parent at (200,
        // 300) the kYmlsBtn point would be (245, 350), wherever the button stands inside it.
        const engine::Vec2 origin = found->widget->getParent()->convertToWorldSpace({0, 0});
        EXPECT_EQ(found->pos, (engine::Vec2{origin.x + by.x, origin.y + by.y})) << id;
    }

    auto mail = panel->getInstructionChild(ChatModel::kMailTipName);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail, ChatModel::instance().mail_Btn()) << "the chat strip's own button";
    EXPECT_TRUE(widget("LeftBottomPanel")->findByName(ChatModel::kMailTipName)) << "in the bottom-left strip";
    EXPECT_EQ(panel->getInstructionChild("userHead"), widget("userHead"));
    EXPECT_EQ(panel->getInstructionChild("noSuchWidget"), nullptr);
}

// Both entries name the same scene. The dungeon id alone hides the panels and opens the battle
// info window, and id 0 undoes both.
TEST_F(HudFrame, ADungeonEntryHidesTheTaskAndMenusAndTheFieldBringsThemBack) {
    ASSERT_TRUE(visible("taskPanel"));
    serverEnters(kDungeon, kVillage);
    EXPECT_TRUE(UIManager::instance().find_window(winnames::battleInfoNode));
    for (const char* name : {"taskPanel", "contentPanel", "rightTopMenuPanel", "Panel_sysopen"}) {
        EXPECT_FALSE(visible(name)) << name;
    }
    EXPECT_TRUE(visible("SkillPanel")) << "the skill panel stays";

    // Switched on so that the field entry has something to switch off. Without it the button
    // checks after the entry would pass even if the entry left the fight alone.
    MainPanel::startAutoFight();
    serverEnters(0, kVillage);
    for (const char* name : {"taskPanel", "contentPanel", "rightTopMenuPanel", "Panel_sysopen"}) {
        EXPECT_TRUE(visible(name)) << name;
    }
    EXPECT_FALSE(visible("autoFightBtn")) << "the field fights by hand";
    EXPECT_TRUE(visible("manualFightBtn"));
    EXPECT_FALSE(UIManager::instance().find_window(winnames::battleInfoNode));
}

// The auto-fight banner stands under the hero for as long as the hero fights
// by itself, most of a newcomer's play: it lies over none of the HUD's
// controls (the potion button stood on its right arrow).
TEST_F(HudFrame, TheAutoFightBannerLiesOverNoControlOfTheHud) {
    // Level 10 is clear of the new-player layout, which hides the potion panel and the fight
    // button that this test needs.
    hero()->setLevel(10);
    ASSERT_TRUE(visible("restoreDanPanel")) << "above level 1 the potion shows";
    auto manual = widget<engine::Button>("manualFightBtn");
    ASSERT_NE(manual, nullptr);
    testsupport::tap(*manual);
    ASSERT_TRUE(hero()->isAutoFight()) << "the tap started the auto fight";
    auto* root = UIManager::instance().get_ui_root();
    ASSERT_NE(root, nullptr);
    // The banner hangs under the UI root and is found there by its tag, so the walk through the
    // HUD's own tree below does not have to tell it apart.
    auto banner = root->getChildByTag(EffectManage::AUTOFIGHT_TAG);
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->isVisible());
    std::vector<engine::Rect> parts;
    // Each picture and glyph gets its own box. One box around the whole banner would also count
    // the gaps between them.
    for (const auto& part : banner->getChildren()) parts.push_back(testsupport::screenBox(*part));
    ASSERT_EQ(parts.size(), 7u) << "two side pictures and five glyphs";

    // The potion panel is put in by hand because the walk collects Buttons only. The raw pointers
    // hold while the HUD stays open and its tree unchanged, which is so until the loop ends.
    std::vector<const engine::Node*> controls = {widget("restoreDanPanel").get()};
    std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        // A hidden node ends the walk on its branch: its children are not drawn either, even if
        // their own flag says visible.
        if (!node.isVisible()) return;
        if (dynamic_cast<const engine::Button*>(&node)) controls.push_back(&node);
        for (const auto& child : node.getChildren()) visit(*child);
    };
    visit(*hud()->windowView);
    // Guards against an empty pass: with no controls collected the loop below would check nothing
    // and succeed.
    ASSERT_GT(controls.size(), 10u);
    for (const engine::Node* control : controls) {
        const engine::Rect box = testsupport::screenBox(*control);
        for (const auto& part : parts) {
            EXPECT_FALSE(testsupport::covers(part, box)) << control->getName() << " lies under the banner";
        }
    }
    MainPanel::stopAutoFight();
}

// The tap hands over from one button to the other: the manual one starts the auto fight and gives
// way, and stopAutoFight() turns both back together with the hero's own state.
TEST_F(HudFrame, TheFightButtonReportsItsClickAndTheUserRegionsHideForADuel) {
    testsupport::GuideWaiting guide({MainPanel::kGuideAutoFight});
    ASSERT_TRUE(guide.start());
    auto manual = widget<engine::Button>("manualFightBtn");
    // Runs the button's handler directly with the button as its argument, so no touch has to
    // travel through the HUD.
    manual->instructionCB()(manual.get());
    EXPECT_TRUE(guide.answered()) << "the auto-fight guide hears the tap";
    EXPECT_TRUE(visible("autoFightBtn"));
    EXPECT_FALSE(visible("manualFightBtn"));
    EXPECT_TRUE(hero()->isAutoFight());
    MainPanel::stopAutoFight();
    EXPECT_FALSE(visible("autoFightBtn"));
    EXPECT_TRUE(visible("manualFightBtn"));
    EXPECT_FALSE(hero()->isAutoFight());

    // The signal's track goes and comes back with the signal.
    const std::vector<const char*> regions = {"PKModelPanel",      "UserPanel",          "rightMapPanel",
                                              "Text_time",         "LoadingBar_signal",  "Image_signal_track",
                                              "Image_battery_bg"};
    // The hide comes first, so the second loop starts from regions that were really hidden. A
    // region that ignored the calls would fail the first loop.
    hud()->showOrHideUserWin(false);
    for (const char* name : regions) EXPECT_FALSE(visible(name)) << name;
    hud()->showOrHideUserWin(true);
    for (const char* name : regions) EXPECT_TRUE(visible(name)) << name;
}

TEST_F(HudFrame, TheTaskPanelSlidesOutOnceAndBack) {
    auto panel = hud();
    auto task = widget("taskPanel");
    auto arrow = widget("showArrowBtn");
    // Rest positions are read from the layout, so the checks below are differences and a moved
    // panel does not break them.
    const float restX = task->getPositionX();
    const float arrowX = arrow->getPositionX();

    // The second call comes while the first slide is still under way and must not add to it. Two
    // slides would end at restX - 2 * kTaskSlide.
    panel->showOrHideTask(true);
    panel->showOrHideTask(true);
    settleTweens();
    EXPECT_TRUE(panel->isHideRightTask);
    EXPECT_FLOAT_EQ(task->getPositionX(), restX - MainPanel::kTaskSlide) << "one slide";
    // The arrow's own position moves by the same distance the other way, so the two shifts cancel
    // and it can still be tapped to bring the panel back.
    EXPECT_FLOAT_EQ(arrow->getPositionX(), arrowX + MainPanel::kTaskSlide) << "the arrow stays on screen";
    EXPECT_FLOAT_EQ(arrow->getRotation(), -180.0f);
    EXPECT_FALSE(visible("contentPanel"));

    panel->showOrHideTask();  // the arrow's toggle
    settleTweens();
    EXPECT_FALSE(panel->isHideRightTask);
    EXPECT_FLOAT_EQ(task->getPositionX(), restX);
    EXPECT_FLOAT_EQ(arrow->getPositionX(), arrowX);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 0.0f);
    EXPECT_TRUE(visible("contentPanel"));

    // In a plain dungeon the panel only slides in.
    serverEnters(kDungeon, kVillage);
    // Nothing may happen here: the panel is at rest, stays there, and the flag stays false. The
    // settling gives a wrongly started slide time to show.
    panel->showOrHideTask(true);
    settleTweens();
    EXPECT_FALSE(panel->isHideRightTask);
    EXPECT_FLOAT_EQ(task->getPositionX(), restX);
}

TEST_F(HudFrame, LevelOneTakesTheNewPlayerLayoutAndLevelTwoLeavesIt) {
    auto panel = hud();
    const std::vector<const char*> hidden = {
        "vip", "killbossBtn", "restoreDanPanel", "BtnChange", "manualFightBtn", "Panel_sysopen"};
    // The jump to 5 comes first, while the layout has not been taken. Neither taking nor leaving
    // runs then, so sysOpenFinish still has no value.
    hero()->setLevel(5);
    EXPECT_FALSE(panel->isNewPlayer) << "level 5 never takes it";
    EXPECT_EQ(panel->sysOpenFinish, std::nullopt) << "and never leaves it";

    hero()->setLevel(1);
    EXPECT_TRUE(panel->isNewPlayer);
    EXPECT_EQ(panel->sysOpenFinish, true);
    EXPECT_EQ(text("userLevel"), "1");
    for (const char* name : hidden) EXPECT_FALSE(visible(name)) << name;
    // The widgets above switch at once, but the right-top menus move by a tween, so they are asked
    // only after it has ended.
    settleTweens();
    EXPECT_FALSE(panel->rightTopMenusIsShow()) << "the right-top menus slid away";

    hero()->setLevel(2);
    EXPECT_FALSE(panel->isNewPlayer);
    EXPECT_EQ(panel->sysOpenFinish, false);
    EXPECT_EQ(text("userLevel"), "2");
    for (const char* name : hidden) EXPECT_TRUE(visible(name)) << name;
    settleTweens();
    EXPECT_TRUE(panel->rightTopMenusIsShow());
}

TEST_F(HudFrame, TheLatencyLevelsFillTheSignalBarAndTintIt) {
    struct Case {
        double ms;
        int level;
        int hue;
    };
    auto panel = hud();
    // The values stand on both sides of each limit, and a limit belongs to the better level: 100
    // ms is still 4 bars and 101 is 3, 1000 is 3 and 1001 is 2, 10000 is 2 and 10001 is 1. The
    // closing 0 shows that the bar recovers from the worst level.
    for (const Case c : {Case{100, 4, 0}, Case{101, 3, -30}, Case{1000, 3, -30}, Case{1001, 2, -90},
                         Case{10000, 2, -90}, Case{10001, 1, -90}, Case{0, 4, 0}}) {
        panel->setLantencyState(c.ms);
        const auto shown = MainPanel::shown();
        EXPECT_EQ(shown.latencyBars, c.level) << c.ms;
        // One bar is a quarter of the fill, so 3 bars give 75 %. Levels 2 and 1 share the hue -90,
        // and only the fill tells them apart.
        EXPECT_FLOAT_EQ(widget<engine::LoadingBar>("LoadingBar_signal")->getPercent(), c.level * 25.0f) << c.ms;
        EXPECT_EQ(panel->signalHue(), c.hue) << c.ms;
        // The bar is drawn through the hue program with that hue.
        const auto& state = widget<engine::LoadingBar>("LoadingBar_signal")->getGLProgramState();
        ASSERT_NE(state, nullptr) << c.ms;
        EXPECT_EQ(state->getProgramName(), shader_helper::kAdjustHSV) << c.ms;
        // Looked up by name, so the string has to keep the program's own spelling.
        const auto* hue = state->getUniform("u_HugeOffset");
        ASSERT_NE(hue, nullptr) << c.ms;
        EXPECT_FLOAT_EQ(hue->value[0], static_cast<float>(c.hue)) << c.ms;
    }
    EXPECT_EQ(widget("LoadingBar_signal")->getParent(), panel->view.get()) << "straight under the root";
}

// The index is a button's fixed place, the tag is the mode it offers plus 1, and place 1 shows the
// current mode. A change swaps tag and image between place 1 and the place that has the wanted
// tag.
TEST_F(HudFrame, PkModesSwapTheButtonsImagesAndTags) {
    auto panel = hud();
    const auto tag = [&](int i) { return panel->pkButton(i)->getTag(); };
    const auto image = [&](int i) { return panel->pkButton(i)->getNormalFile(); };
    EXPECT_EQ(tag(1), 1);
    EXPECT_EQ(tag(3), 3);
    EXPECT_EQ(tag(4), 4);

    // Mode 2 wants tag 3, which is at place 3. Places 1 and 3 trade, so the tags of places 1, 3
    // and 4 go from 1, 3, 4 to 3, 1, 4.
    panel->updatePkModel(2);
    EXPECT_EQ(tag(1), 3);
    EXPECT_EQ(image(1), MainPanel::pkImage(2));
    EXPECT_EQ(tag(3), 1);
    EXPECT_EQ(image(3), MainPanel::pkImage(0));

    // Builds on the state before: 3, 1, 4 becomes 4, 1, 3. The displaced mode goes to where the
    // new one came from, so place 4 now offers mode 2, not mode 0.
    panel->updatePkModel(3);
    EXPECT_EQ(tag(1), 4);
    EXPECT_EQ(image(1), MainPanel::pkImage(3));
    EXPECT_EQ(tag(4), 3);
    EXPECT_EQ(image(4), MainPanel::pkImage(2));

    panel->updatePkModel(1);
    EXPECT_EQ(tag(1), 4) << "mode 1 has no button: nothing changes";
    EXPECT_EQ(tag(3), 1);
    EXPECT_EQ(tag(4), 3);
    EXPECT_TRUE(panel->pkButton(1)->isVisible());

    // Mode 4 hides place 1 and leaves its tag. Going back to mode 3 therefore finds tag 4 already
    // there, and only has to show the button again.
    panel->updatePkModel(4);
    EXPECT_FALSE(panel->pkButton(1)->isVisible());
    EXPECT_EQ(tag(1), 4);
    panel->updatePkModel(3);
    EXPECT_TRUE(panel->pkButton(1)->isVisible());
    EXPECT_EQ(tag(1), 4) << "already shown";
}

TEST_F(HudFrame, TheHpBarCutsItsWidthAndAZeroMaximumDrawsItEmpty) {
    auto panel = hud();
    auto bar = widget("HP");
    // Has to be read before the first update here, because drawing the bar changes this very
    // width.
    const float full = bar->getContentSize().width;
    ASSERT_GT(full, 100.0f);
    struct Case {
        std::int64_t hp;
        std::int64_t maxHp;
        float width;
    };
    // The share hp / maxHp is held between 0 and 1: 1500 of 1000 draws the full width and -5 of
    // 100 draws nothing. A maximum of 0 is not divided by and draws nothing either.
    for (const Case c : {Case{500, 1000, full / 2}, Case{1500, 1000, full}, Case{0, 1000, 0.0f}, Case{1000, 1000, full},
                         Case{300, 0, 0.0f}, Case{-5, 100, 0.0f}}) {
        panel->updateHeroBlood(c.hp, c.maxHp);
        EXPECT_FLOAT_EQ(bar->getContentSize().width, c.width) << c.hp << "/" << c.maxHp;
    }
    // Draws a quarter first. An absent hp taken as 0 would empty the bar, so the unchanged quarter
    // shows that both following calls are skipped.
    panel->updateHeroBlood(250, 1000);
    panel->updateHeroBlood(std::nullopt, 1000);
    panel->updateHeroBlood(800, std::nullopt);
    EXPECT_FLOAT_EQ(bar->getContentSize().width, full / 4) << "an absent value keeps the last drawing";

    // Now through the hero's setters. 500 of 2000 is again a quarter, so it is the two texts that
    // show the new values came in.
    hero()->setMaxHp(2000);
    hero()->setHp(500);
    EXPECT_EQ(text("bloodCurNum"), "500");
    EXPECT_EQ(text("bloodTotalNum"), "2000");
    EXPECT_FLOAT_EQ(bar->getContentSize().width, full / 4);
}

TEST_F(HudFrame, ExperienceMoneyFightValueAndVipShowTheHerosValues) {
    auto panel = hud();
    // 1200 / 5000 is 24 %.
    panel->updateExp(1200, 5000);
    EXPECT_EQ(text("Text_exp"), "1200/5000");
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>("LoadingBar_exp")->getPercent(), 24.0f);
    EXPECT_TRUE(widget<engine::LoadingBar>("LoadingBar_exp")->isScale9Enabled());
    panel->updateExp(7, 0);
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>("LoadingBar_exp")->getPercent(), 0.0f) << "no need, no bar";

    hero()->purse().setNoBindYuanBao(888);
    hero()->purse().setBindYuanBao(100);
    hero()->setFightValue(3500);
    EXPECT_EQ(text("YuanbaoNum"), "888");
    EXPECT_EQ(text("YuanbaoNum_0"), "100");
    EXPECT_EQ(text("Text_fightvalue"), "3500");

    // No VIP level has been set on this hero yet. The refresh writes the default back into the
    // hero and draws its picture, while setVIP() below refreshes by itself.
    panel->updateProp("vip");
    EXPECT_EQ(hero()->getVIP(), 0) << "an absent VIP level is stored as 0";
    EXPECT_EQ(widget<engine::ImageView>("vip")->getRenderFile(), "icon/vip1/vip0.png");
    hero()->setVIP(3);
    EXPECT_EQ(widget<engine::ImageView>("vip")->getRenderFile(), "icon/vip1/vip3.png");
    // A property name the panel does not know. Nothing is checked after it: the call only has to
    // come back without bringing the test down.
    panel->updateProp("nonsense");
}

TEST_F(HudFrame, TheClockTheBatteryTheHeadAndItsRedDot) {
    auto panel = hud();
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>("LoadingBar_battery")->getPercent(), 100.0f) << "full at first";
    panel->updateBattery(37);
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>("LoadingBar_battery")->getPercent(), 37.0f);

    // Needs a model without a server date. That is why the test that sets one resets the model
    // when it ends, or the result here would depend on the order of the tests.
    panel->updateSystemTime();
    EXPECT_EQ(text("Text_time"), "") << "no server time yet";
    // The hour has no leading zero, the minute has two digits.
    for (const auto& [h, m, shown] : {std::tuple{9, 5, "9:05"}, std::tuple{21, 30, "21:30"}, std::tuple{0, 0, "0:00"},
                                      std::tuple{12, 10, "12:10"}}) {
        EXPECT_EQ(MainPanel::clockText(h, m), shown);
    }

    // Sex and icon arrive separately, and each redraws the portrait: the sex alone still uses icon
    // 0, and the icon then changes the first number of the file name.
    hero()->setSex(1);
    EXPECT_EQ(widget<engine::Button>("userHead")->getNormalFile(), MainPanel::headImage(0, 1)) << "icon 0 at first";
    hero()->setIconID(2);
    EXPECT_EQ(widget<engine::Button>("userHead")->getNormalFile(), "icon/head/head_2_1.png");

    panel->noticeUserHead(true);
    EXPECT_TRUE(panel->heroPanel().headButton()->getNoticeVisibleState());
    EXPECT_EQ(panel->heroPanel().headButton()->getNoticePos(), MainPanel::kHeadNoticePos);
    panel->noticeUserHead(false);
    EXPECT_FALSE(panel->heroPanel().headButton()->getNoticeVisibleState());
    EXPECT_FALSE(visible("Panel_youme_talk")) << "no voice service";
}

// One guide watches the whole test. It has to stay at its first step while the dungeon refuses the
// tap, then pass all three steps on a single accepted tap.
TEST_F(HudFrame, TheHeadOpensTheSystemMenuAndFadesTheHudOut) {
    auto panel = hud();
    auto& ui = UIManager::instance();
    serverEnters(kHiddenIdentityDungeon, kVillage);
    // The ride-advancement, treasure and skill-upgrade guides hear the head's tap, in that order.
    testsupport::GuideWaiting guide({5, 7, 19});
    ASSERT_TRUE(guide.start());
    panel->heroPanel().headButton()->instructionCB()(panel->heroPanel().headButton().get());
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"该副本不可打开系统界面"}));
    EXPECT_EQ(guide.waitingFor(), 5) << "no guide hears a refused tap";
    // Gives a fade time to run to its end, so a HUD still in view means that none was started.
    settleTweens();
    EXPECT_NE(ui.findVisibleView(MainPanel::kWindowName), nullptr);

    serverEnters(0, kVillage);
    ASSERT_EQ(guide.waitingFor(), 5);
    panel->heroPanel().headButton()->instructionCB()(panel->heroPanel().headButton().get());
    EXPECT_TRUE(guide.answered()) << "still waiting for guide " << guide.waitingFor().value_or(0);
    // The HUD is hidden once the fade has run, so the check has to wait for it.
    settleTweens();
    EXPECT_EQ(ui.findVisibleView(MainPanel::kWindowName), nullptr) << "hidden after the fade";
    EXPECT_EQ(hud(), panel) << "and kept";
}

}  // namespace
