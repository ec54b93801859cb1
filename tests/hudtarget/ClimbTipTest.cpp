// The tower prompt: the tip period that a rise of the hero's fight value
// starts in the tower model, the prompt's level and feature gates, the
// dungeon hold-back, the floor and count-down texts and the three buttons.
#include <gtest/gtest.h>

#include <functional>

#include "common/helpers/EngineGlobal.h"
#include "common/ui/WindowNames.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/climbtower/config/ClimbTowerConfig.h"
#include "gamecore/systems/climbtower/view/ClimbTipWin.h"
#include "tests/hudtarget/HudTargetTest.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/SelfOpened.h"

namespace {

using hudtarget::HudTargetTest;
using hudtarget::kVillage;

class ClimbTip : public HudTargetTest {
protected:
    void SetUp() override {
        HudTargetTest::SetUp();
        hero()->openWords().setSystemOpenL(std::int64_t{1} << SystemIDS::siTongTianTa);
        hero()->setLevel(ClimbTipWin::kMinLevel);
        ClimbTowerModel::instance().setCurLevel(3);
        need = ClimbTowerModel::instance().getCurNeedFightValue().value_or(0);
        ASSERT_GT(need, 200);
    }
    static std::shared_ptr<ClimbTipWin> prompt() {
        return std::dynamic_pointer_cast<ClimbTipWin>(UIManager::instance().find_window(ClimbTipWin::kWindowName));
    }
    // The hero's fight value rises by `rise` to reach the next floor's need.
    void rise(std::int64_t by) {
        hero()->setFightValue(need - by);
        hero()->setFightValue(need);
    }
    std::int64_t need = 0;
};

TEST_F(ClimbTip, ARiseOfAHundredOpensThePromptOneSecondLater) {
    rise(100);
    ASSERT_NE(ClimbTowerModel::instance().getTimer(), nullptr) << "the period runs";
    EXPECT_EQ(prompt(), nullptr);
    step(1, 1.0f);
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(prompt()->seekWidgetByName<engine::Text>("floor")->getString(), "4");
    EXPECT_TRUE(ClimbTowerModel::instance().getHasOpenInTime());
    const auto timer = ClimbTowerModel::instance().getTimer();
    rise(500);
    EXPECT_EQ(ClimbTowerModel::instance().getTimer(), timer) << "no second period";
}

TEST_F(ClimbTip, NoPromptBelowLevelFiftyOneOrForASmallRise) {
    hero()->setLevel(ClimbTipWin::kMinLevel - 1);
    rise(100);
    step(3, 1.0f);
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_NE(ClimbTowerModel::instance().getTimer(), nullptr) << "the period keeps trying";

    ClimbTowerModel::instance().fini();
    ClimbTowerModel::instance().setCurLevel(3);
    hero()->setLevel(ClimbTipWin::kMinLevel);
    rise(99);
    EXPECT_EQ(ClimbTowerModel::instance().getTimer(), nullptr);
}

TEST_F(ClimbTip, ThePeriodEndsAfterTheTablesLength) {
    const int period = ClimbTowerConfig::getTipTime();
    ASSERT_EQ(period, 600);
    rise(100);
    step(period - 1, 1.0f);
    EXPECT_NE(ClimbTowerModel::instance().getTimer(), nullptr);
    step(1, 1.0f);
    EXPECT_EQ(ClimbTowerModel::instance().getTimer(), nullptr);
    EXPECT_FALSE(ClimbTowerModel::instance().getHasOpenInTime());
}

TEST_F(ClimbTip, TheCountDownClosesElevenSecondsAfterOpeningWithThePointerOff) {
    ClimbTowerModel::instance().setCurLevel(12);
    ClimbTowerModel::instance().setArrowState(true);
    ClimbTipWin::open();
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(prompt()->seekWidgetByName<engine::Text>("floor")->getString(), "13");
    EXPECT_EQ(prompt()->seekWidgetByName<engine::Text>("countDown")->getString(), "10秒");
    step(10, 1.0f);
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(prompt()->seekWidgetByName<engine::Text>("countDown")->getString(), "0秒");
    step(1, 1.0f);
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_FALSE(ClimbTowerModel::instance().getArrowState());
}

TEST_F(ClimbTip, TheButtons) {
    for (const char* close : {"cancelBtn", "exitBtn"}) {
        SCOPED_TRACE(close);
        ClimbTowerModel::instance().setArrowState(true);
        ClimbTipWin::open();
        ASSERT_NE(prompt(), nullptr);
        testsupport::tap(*prompt()->seekWidgetByName(close));
        EXPECT_EQ(prompt(), nullptr);
        EXPECT_FALSE(ClimbTowerModel::instance().getArrowState());
    }
    ClimbTipWin::open();
    testsupport::tap(*prompt()->seekWidgetByName("okBtn"));
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_TRUE(ClimbTowerModel::instance().getArrowState());
    EXPECT_NE(UIManager::instance().find_window(winnames::climbTowerWin), nullptr);

    // With the tower closed the go button does nothing.
    UIManager::instance().hide_window(winnames::climbTowerWin);
    ClimbTipWin::open();
    hero()->openWords().setSystemOpenL(0);
    testsupport::tap(*prompt()->seekWidgetByName("okBtn"));
    EXPECT_NE(prompt(), nullptr);
    EXPECT_EQ(UIManager::instance().find_window(winnames::climbTowerWin), nullptr);
}

// On a screen wider than the design the fight value's rise shows its banner
// in the middle of the screen as the prompt opens: the prompt keeps to the
// right edge as on the design's screen, and its words stay clear of the
// banner's digits.
TEST_F(ClimbTip, OnAWideScreenThePromptKeepsToTheRightClearOfTheFightValueBanner) {
    auto& director = engine::Director::instance();
    const engine::Size frame = director.getFrameSize();
    const engine::ResolutionPolicy policy = director.getResolutionPolicy();
    struct Restore {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[&] {
        UIManager::instance().hide_window(ClimbTipWin::kWindowName);
        director.setFrameSize(frame);
        director.setDesignResolutionSize({1136, 640}, policy);
        engineglobal::reset();
        engineglobal::load();
    }};
    // The client as started on that screen: the window's size read at the
    // start, the banner not built yet.
    director.setFrameSize({2520, 1080});
    director.setDesignResolutionSize({1136, 640}, engine::ResolutionPolicy::FixedHeight);
    engineglobal::reset();
    engineglobal::load();
    if (auto old = UIManager::instance().get_ui_root()->getChildByName(EffectManage::kFightValuePanelName)) {
        old->removeFromParent();
    }
    const engine::Size win = director.getWinSize();
    ASSERT_GT(win.width, 1400.0f) << "the screen is fitted by its height";
    // Past the first seconds of play (the server's time kept since the
    // sign-in) a change of the fight value shows its banner.
    GameModel::instance().setServerTime(1'767'225'600.0);
    step(12, 1.0f);
    rise(900);
    step(1, 1.0f);
    ASSERT_NE(prompt(), nullptr);
    // The banner's difference shows 1.2 s after the rise.
    step(4, 0.1f);
    auto panel = prompt()->seekWidgetByName<engine::Widget>("Panel_tip");
    const engine::Rect box = testsupport::screenBox(*panel);
    EXPECT_NEAR(win.width - box.getMaxX(), 1136.0f - 1116.0f, 1.0f) << "as far from the right edge as on the design";
    const engine::Rect title = testsupport::screenBox(*prompt()->seekWidgetByName<engine::Text>("Text_title"));
    auto banner = UIManager::instance().get_ui_root()->getChildByName(EffectManage::kFightValuePanelName);
    ASSERT_NE(banner, nullptr) << "the rise shows the fight-value banner";
    std::size_t parts = 0;
    const std::function<void(engine::Node&)> clear = [&](engine::Node& node) {
        for (const auto& child : node.getChildren()) {
            if (!child->isVisible()) continue;
            if (child->getChildren().empty()) {
                ++parts;
                EXPECT_FALSE(testsupport::covers(testsupport::screenBox(*child), title))
                    << "a part of the banner lies over the prompt's words";
            }
            clear(*child);
        }
    };
    clear(*banner);
    EXPECT_GT(parts, 2u) << "the banner shows its counter, arrow and difference";
}

TEST_F(ClimbTip, InADungeonThePromptWaitsForTheField) {
    serverEnters(7, kVillage);
    ClimbTipWin::open();
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_TRUE(ClimbTowerModel::instance().getIsNeedPopTip());
    serverEnters(0, kVillage);
    testsupport::closeTheSelfOpenedBefore(ClimbTipWin::kWindowName);
    EXPECT_NE(prompt(), nullptr);
    EXPECT_FALSE(ClimbTowerModel::instance().getIsNeedPopTip());
}

}  // namespace
