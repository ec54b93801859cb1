// The settings window: every control writes into the settings model's table,
// closing the window saves and applies it, back to login, the print switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/Log.h"
#include "common/helpers/EngineHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/setting/view/SettingWin.h"
#include "native/sdk/YRHelper.h"
#include "native/system/SystemHelpers.h"
#include "outside/DragSlot.h"
#include "tests/settings/SettingsTest.h"
#include "tests/support/ScriptedSdk.h"

namespace settingstest {
namespace {

// The window manager, the SDK helper, the target platform and the print flag are shared by the
// whole process, so whatever a test changes there has to be put back in TearDown, or the next test
// would start with it.
class SettingWinTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // The windows hang on the running scene, where touches reach them.
        UIManager::instance().switchScene(scene.get());
    }
    // The window goes first because closing it can save and apply the settings, which needs the
    // model and the connection still up; SettingsTest::TearDown then resets the model. A test that
    // has already closed the window hides it a second time here.
    void TearDown() override {
        UIManager::instance().hide_window(SettingWin::kWindowName);
        native::YRHelper::reset();
        engineHelper::setTargetPlatform(std::nullopt);
        Log::silencePrint();
        SettingsTest::TearDown();
    }
    static std::shared_ptr<SettingWin> open() {
        return UIManager::instance().showWindowAs<SettingWin>(SettingWin::kWindowName);
    }
    static void close() { UIManager::instance().hide_window(SettingWin::kWindowName); }
    // A miss is reported with the name that was looked for. The expectation does not end the test,
    // so the caller still gets the null pointer back.
    template <typename T>
    static std::shared_ptr<T> widget(SettingWin& w, const std::string& name) {
        auto found = w.seekWidgetByName<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // A tap in the middle of the widget, as a finger would give it.
    void tap(engine::Node& node) {
        // The middle is worked out in the node's own coordinates and then converted, because the
        // input takes world positions. A node of 40 by 24 is touched at its local (20, 12),
        // wherever its parents have placed it.
        const engine::Size size = node.getContentSize();
        const engine::Vec2 at = node.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
        backend.input().touchBegan(1, at);
        backend.input().touchEnded(1, at);
    }
    // A finger from the middle of one node to the middle of another.
    void drag(engine::Node& from, engine::Node& to) {
        const auto centre = [](engine::Node& n) {
            const engine::Size size = n.getContentSize();
            return n.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
        };
        // The same touch id ties the three events into one gesture. The move jumps to the target
        // in a single step, and the finger is lifted there, so the target under the last point
        // decides the drop.
        backend.input().touchBegan(1, centre(from));
        backend.input().touchMoved(1, centre(to));
        backend.input().touchEnded(1, centre(to));
    }
    // Delivers the hero's skill list: a count of 4, then for each skill its id, a 1 and two zeros.
    // The ids 5 to 8 differ from the slot numbers 1 to 4, so a skill order cannot be mistaken for
    // a list of slot values.
    void learnSkills() {
        testsupport::Body body;
        body.u8(4);
        for (int id : {5, 6, 7, 8}) body.u16(static_cast<std::uint16_t>(id)).u8(1).i32(0).i32(0);
        deliver(5, 1, body);
    }
};

TEST_F(SettingWinTest, BeforeTheFirstAnswerTheWindowShowsTheDefaultsAndStoresNothing) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(widget<engine::Text>(*win, "Text_Num")->getString(), "10");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(win->slotTag(i), i);
    EXPECT_TRUE(win->experience(1)->isSelected()) << "key 12 on by default";
    EXPECT_FALSE(win->experience(2)->isSelected()) << "key 13 off by default";
    // A tap on a live control with no table in the model must not create one. If it did, closing
    // would send a table the server had not yet given out.
    tap(*win->experience(2));
    EXPECT_EQ(model().getSettingInfo(), nullptr);
    forget();
    close();
    EXPECT_TRUE(saves().empty()) << "nothing to save before the server's answer";
}

TEST_F(SettingWinTest, TheControlsWriteTheirKeysAndClosingSavesAndApplies) {
    answer(defaultsUpTo(26));
    auto win = open();
    ASSERT_NE(win, nullptr);
    // The rows run in order on one window and build on each other: the third turns to tab 2, and
    // the switches and the slider in the rows after it are reached on that page.
    struct Case {
        std::string name;
        std::function<void()> act;
        int key;
        int value;
    };
    const auto page = [&](int tab) { tap(*widget<engine::Widget>(*win, "tab_" + std::to_string(tab))); };
    const std::vector<Case> cases = {
        {"slot 2's switch cleared", [&] { tap(*win->slotSwitch(2)); }, 7, 0},
        {"target 3", [&] { tap(*win->target(3)); }, 11, 3},
        {"the system tab, switch 2 (monsters hidden) ticked",
         [&] {
             page(2);
             EXPECT_FALSE(widget<engine::Widget>(*win, "Panel_1")->isVisible());
             // On this page switch i writes key 11 + i, so switch 2 is key 13, switch 3 key 14 and
             // switch 10 key 21. Key 13 is off by default, hence one tap gives 1; switch 3 starts
             // on, so its tap gives 0.
             tap(*win->experience(2));
         },
         13, 1},
        {"switch 3 (damage numbers) cleared", [&] { tap(*win->experience(3)); }, 14, 0},
        {"switch 10 ticked", [&] { tap(*win->experience(10)); }, 21, 1},
        {"the player slider at 4",
         [&] {
             // This row stores the percent and calls setPlayerNum itself instead of touching the
             // bar. It checks that key 22 reaches the save and is applied; the next test moves the
             // same slider with a finger.
             auto slider = widget<engine::Slider>(*win, "Slider_1");
             slider->setPercent(4);
             model().setInfoByIndex(22, slider->getPercent());
             win->setPlayerNum(slider->getPercent());
         },
         22, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(model().getInfoByIndex(c.key), c.value);
    }
    EXPECT_FALSE(widget<engine::Slider>(*win, "Slider_2")->isVisible());
    EXPECT_FALSE(widget<engine::Slider>(*win, "Slider_3")->isVisible());
    // Drops what was sent up to here, so that the save counted below can only come from closing.
    forget();
    close();
    const auto sent = saves();
    ASSERT_EQ(sent.size(), 1u);
    // The save lists its pairs in key order starting at 1, so key k stands at index k - 1: key 13
    // at 12 and key 22 at 21.
    EXPECT_EQ(sent[0][12], (std::pair<std::int32_t, std::int32_t>{13, 1}));
    EXPECT_EQ(sent[0][21], (std::pair<std::int32_t, std::int32_t>{22, 4}));
    EXPECT_EQ(EntityManager::instance().shown().setting(), 4) << "applied on closing";
}

// A finger at the far end of the players slider sets the cap; the number
// beside it stays clear of the ball, which then sits at the bar's end.
TEST_F(SettingWinTest, ThePlayerCountAtTheCapLiesClearOfTheSliderBall) {
    answer(defaultsUpTo(26));
    auto win = open();
    ASSERT_NE(win, nullptr);
    tap(*widget<engine::Widget>(*win, "tab_2"));
    auto slider = widget<engine::Slider>(*win, "Slider_1");
    // The number already reads 10 by default, so the slider is first put to 0: the 10 expected
    // below then has to come from the touch.
    slider->setPercent(0);
    const engine::Size bar = slider->getContentSize();
    // One unit inside the right edge keeps the touch on the bar: a bar 200 wide is touched at 199.
    // That is near enough to the end to give the top value, which is 10 on this slider and not
    // 100.
    const engine::Vec2 end = slider->convertToWorldSpace({bar.width - 1.0f, bar.height * 0.5f});
    backend.input().touchBegan(1, end);
    backend.input().touchEnded(1, end);
    EXPECT_EQ(slider->getPercent(), 10);
    auto number = widget<engine::Text>(*win, "Text_Num");
    EXPECT_EQ(number->getString(), "10");
    // The slider takes touches on its bar and on its ball: no point of the
    // number's box may be one of them.
    const engine::Size box = number->getContentSize();
    // Walks the number's box one unit at a time along its bottom, middle and top. A box 20 wide
    // gives 21 columns of 3 points, 63 in all, and one hit on the slider among them fails the
    // test.
    for (float x = 0.0f; x <= box.width; x += 1.0f) {
        for (const float y : {0.0f, box.height * 0.5f, box.height}) {
            const engine::Vec2 at = number->convertToWorldSpace({x, y});
            EXPECT_FALSE(slider->hitTest(at)) << "the ball covers the number at " << at.x << "," << at.y;
        }
    }
    close();
}

TEST_F(SettingWinTest, DroppingSlotOneOnSlotThreeSwapsTheKeysAndTheOrderChangesAtClose) {
    heroFigure();
    learnSkills();
    answer(defaultsUpTo(26));
    const auto before = SkillConfig::getSkillUseSequence();
    EXPECT_EQ(before, (std::vector<int>{5, 6, 7, 8}));
    auto win = open();
    ASSERT_NE(win, nullptr);
    // The drop exchanges the values of keys 1 and 3 in the model at once, and the slots' tags and
    // icons follow. Only the hero's skill order waits for the close.
    drag(*win->slot(1)->view(), *win->slot(3)->view());
    EXPECT_EQ(model().getInfoByIndex(1), 3);
    EXPECT_EQ(model().getInfoByIndex(3), 1);
    EXPECT_EQ(win->slotTag(1), 3);
    EXPECT_EQ(win->slot(1)->icon(), "icon/skill/3.png");
    EXPECT_EQ(win->slot(3)->icon(), "icon/skill/1.png");
    EXPECT_EQ(SkillConfig::getSkillUseSequence(), before) << "nothing applies while the window is open";
    close();
    // A slot's value picks the place in the learned list 5, 6, 7, 8. Slot 1 now holds 3 and so
    // gives skill 7, slot 3 holds 1 and gives 5, and slots 2 and 4 keep 6 and 8.
    EXPECT_EQ(SkillConfig::getSkillUseSequence(), (std::vector<int>{7, 6, 5, 8}));
    EXPECT_EQ(SlotDragManager::targetCount(), 0u) << "the window took its drop targets with it";
}

TEST_F(SettingWinTest, AnEmptySlotShowsNoIconAndTakesNoDrop) {
    auto pairs = defaultsUpTo(26);
    pairs[1].second = 0;  // slot 2 empty
    answer(pairs);
    auto win = open();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->slot(2)->icon(), "");
    EXPECT_FALSE(win->slot(2)->takesDrops());
    // Had the empty slot taken the drop, the swap would have left key 1 at 0 and key 2 at 1; both
    // must keep their values.
    drag(*win->slot(1)->view(), *win->slot(2)->view());
    EXPECT_EQ(model().getInfoByIndex(1), 1);
    EXPECT_EQ(model().getInfoByIndex(2), 0);
    EXPECT_FALSE(win->slot(5)->takesDrops()) << "the treasure slot takes no drop";
}

TEST_F(SettingWinTest, TappingTheChosenPillAgainChoosesNone) {
    answer(defaultsUpTo(26));
    auto win = open();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(widget<engine::ImageView>(*win, "autoBuy_1")->isVisible());
    tap(*widget<engine::ImageView>(*win, "select_buy_bg_1"));
    // No choice is stored as 3, not as 0, while isRestoreDan answers 0 for it. Key 26 is thus not
    // a plain on or off flag and must not be tested as one.
    EXPECT_EQ(model().getInfoByIndex(26), 3);
    EXPECT_EQ(model().isRestoreDan(), 0);
    EXPECT_FALSE(widget<engine::ImageView>(*win, "autoBuy_1")->isVisible());
    EXPECT_FALSE(widget<engine::ImageView>(*win, "autoBuy_2")->isVisible());
    // Starting from no choice, a tap on the second pill selects it directly, and only its own mark
    // comes on.
    tap(*widget<engine::ImageView>(*win, "select_buy_bg_2"));
    EXPECT_EQ(model().getInfoByIndex(26), 2);
    EXPECT_TRUE(widget<engine::ImageView>(*win, "autoBuy_2")->isVisible());
    // Without pills a cell shows its plus sign and the count is hidden.
    EXPECT_TRUE(widget<engine::Text>(*win, "plus_1")->isVisible());
    EXPECT_FALSE(widget<engine::ImageView>(*win, "numbg_1")->isVisible());
}

// The pill state (8, 38) rebuilds the open window's pill cells once a
// settings table exists: not before the first answer, and again after a
// return to the game, when the table kept from the last stay is there but
// the new answer has not come yet.
TEST_F(SettingWinTest, ThePillStateRefreshesTheOpenWindowOnceSettingsExist) {
    // The two arguments end up as the counts of cells 1 and 2; the other numbers in the body are
    // the same in each delivery, so a changed cell can only come from the counts.
    const auto pills = [](int first, int second) {
        return testsupport::Body().i32(0).i32(first).i32(100).i32(second).i32(300);
    };
    const auto count = [](SettingWin& w, int cell) {
        return w.seekWidgetByName<engine::Text>("numTxt_" + std::to_string(cell))->getString();
    };
    auto win = open();
    ASSERT_NE(win, nullptr);
    // The text shown before the first answer is read rather than assumed. The delivery then
    // carries 37, so a refresh that came too early would show up in the cell.
    const std::string before = count(*win, 1);
    deliver(8, 38, pills(37, 1));
    EXPECT_EQ(count(*win, 1), before) << "no settings yet: the window stays as it was";

    answer(defaultsUpTo(26));
    deliver(8, 38, pills(5, 1));
    EXPECT_EQ(count(*win, 1), "5");
    EXPECT_EQ(count(*win, 2), "1");
    EXPECT_FALSE(widget<engine::Text>(*win, "plus_1")->isVisible());

    // Left and entered again with the same role, before its answer.
    model().fini();
    // Unlike the reset in the fixture, fini keeps the table, so this delivery already redraws the
    // cells. The second count has gone from 1 to 0, which brings back that cell's plus sign.
    deliver(8, 38, pills(2, 0));
    EXPECT_EQ(count(*win, 1), "2");
    EXPECT_TRUE(widget<engine::Text>(*win, "plus_2")->isVisible());
}

TEST_F(SettingWinTest, ThePrintLabelTurnsPrintingOnAtTheSecondTapAndBackAtTheFourth) {
    Log::silencePrint();
    auto win = open();
    ASSERT_NE(win, nullptr);
    // One entry per tap, from the first to the fifth. The second tap turns printing on, the third
    // leaves it on, the fourth turns it off and the fifth changes nothing more.
    const std::vector<bool> expected = {false, true, true, false, false};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        win->tapPrintSwitch();
        // The capture starts after the tap and ends with the round, so it holds this round's probe
        // and not the output of an earlier one.
        native::ScopedLogCapture log;
        Log::print("print probe");
        EXPECT_EQ(log.text().find("print probe") != std::string::npos, expected[i]);
    }
    close();
    // A new window counts from 0: its second tap turns printing on again.
    auto again = open();
    ASSERT_NE(again, nullptr);
    again->tapPrintSwitch();
    EXPECT_FALSE(Log::isPrintToRelease());
    again->tapPrintSwitch();
    EXPECT_TRUE(Log::isPrintToRelease()) << "a new window counts from 0";
    Log::silencePrint();
}

TEST_F(SettingWinTest, ThePrintSwitchShowsNoWordAndTakesAFingersTapsOverItsBox) {
    Log::silencePrint();
    auto win = open();
    ASSERT_NE(win, nullptr);
    auto label = widget<engine::Text>(*win, "Text_1");
    EXPECT_EQ(label->getString(), "") << "a hidden switch: nothing at the foot of the window reads as a caption";
    const engine::Size box = label->getContentSize();
    // The label has no text to show where it is or to give it a size, so its box must be large
    // enough for a finger by itself.
    EXPECT_GE(box.width, 40.0f);
    EXPECT_GE(box.height, 24.0f);
    // These taps go through the touch input to the label, unlike the direct calls of
    // tapPrintSwitch in the test above, so they also prove that the label is wired to the switch.
    for (int i = 0; i < 2; ++i) engine::tapAt(engine::tapPoint(*label));
    EXPECT_TRUE(Log::isPrintToRelease()) << "two taps on the switch's place turn printing on";
    Log::silencePrint();
}

TEST_F(SettingWinTest, BackToLoginOnTheDesktopQuitsTheServerWithoutTheSdkAndOnAPhoneLogsOutThroughIt) {
    testsupport::ScriptedSdk::install();
    answer(defaultsUpTo(26));
    ASSERT_NE(open(), nullptr);
    // Leaving closes the window, and closing saves. The save therefore has to go out while the
    // connection is still open, before the quit that ends it.
    SettingWin::backToLogin();
    EXPECT_EQ(UIManager::instance().find_window(SettingWin::kWindowName), nullptr);
    EXPECT_TRUE(testsupport::ScriptedSdk::installedCalls().empty());
    EXPECT_EQ(gameStateManager::instance().getStateId(), "loginState");
    // Waits until the peer has seen the client leave, so that all it was sent has arrived before
    // the frames are read.
    ASSERT_TRUE(capture->peer.waitForClientGone());
    std::vector<std::pair<int, int>> ids;
    for (const auto& r : capture->peer.received()) {
        // Keeps the frames of both systems in one list in the order they arrived. Looking up each
        // message by itself would show that both were sent, but not that the save (129, 2) came
        // before the quit (139, 83).
        if (r.frame.systemId == 129 || r.frame.systemId == 139) ids.emplace_back(r.frame.systemId, r.frame.subId);
    }
    EXPECT_EQ(ids, (std::vector<std::pair<int, int>>{{129, 2}, {139, 83}})) << "the settings go before the quit";

    // The second half needs a fresh start: an SDK with no recorded calls, the phone as platform,
    // and a new connection, since the first half ended the old one.
    native::YRHelper::reset();
    testsupport::ScriptedSdk::install();
    engineHelper::setTargetPlatform(TargetPlatform::Android);
    capture->reconnect();
    forget();
    ASSERT_NE(open(), nullptr);
    SettingWin::backToLogin();
    EXPECT_EQ(testsupport::ScriptedSdk::installedCalls(), (std::vector<std::string>{"logout"}));
    // On the phone the SDK's logout takes the place of the quit message, so no quit may reach the
    // server.
    EXPECT_TRUE(capture->sentOf(139, 83).empty());
}

}  // namespace
}  // namespace settingstest
