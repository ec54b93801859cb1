// The guardian gear renewal window and the experience meter drawn by the
// desktop backend over their shipped layouts and images: the renewal window
// for an expired 守护灵珠 (its name, price and attribute line), and the meter
// at 12万 a minute past its first minute (figure, mark and second panel);
// each is what the window gives and is drawn (hiding it changes its pixels).
// The screenshots go to sceneshots/ under RPG_BUILD_DIR. Skips without a
// display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/utils/WallClock.h"
#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/protect/ExpAddWin.h"
#include "gamecore/systems/protect/ProtectPayWin.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

class ProtectShots : public testsupport::ShotWorldTest {
protected:
    ProtectShots() : ShotWorldTest("sceneshots", "guardian renewal screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        WallClock::setSource([this] { return now; });
    }
    void TearDown() override {
        WallClock::setSource(nullptr);
        ShotWorldTest::TearDown();
    }
    double now = 1'800'000'000.0;
};

TEST_F(ProtectShots, TheRenewalWindowShowsTheGearsNamePriceAndAttributes) {
    auto gear = std::make_shared<UserItem>();
    gear->series = 77;
    gear->itemId = 50014;
    gear->count = 1;
    gear->deadline = 1;
    auto win = std::dynamic_pointer_cast<ProtectPayWin>(
        UIManager::instance().showWindow(ProtectPayWin::kWindowName, std::any(gear)));
    ASSERT_TRUE(win);
    window.runFrames(2);
    auto name = win->requiredWidget<Text>(ProtectPayWin::kNameText);
    auto price = win->requiredWidget<Text>(ProtectPayWin::kPriceText);
    auto attrs = win->requiredWidget<Text>(ProtectPayWin::kAttrText);
    EXPECT_EQ(name->getString(), "守护灵珠");
    EXPECT_EQ(price->getString(), "388");
    EXPECT_EQ(attrs->getString(), "攻击+2000  暴击倍率+5%  生命+3000");

    const RgbaImage shot = window.shoot("protect_pay_window", 3);
    expectText(shot, *name, "守护灵珠");
    expectText(shot, *price, "388");
    expectText(shot, *attrs, "攻击+2000  暴击倍率+5%  生命+3000");
}

TEST_F(ProtectShots, TheMeterShowsTheFigureWithTheMarkAndTheSecondPanel) {
    auto win = std::dynamic_pointer_cast<ExpAddWin>(UIManager::instance().showWindow(ExpAddWin::kWindowName));
    ASSERT_TRUE(win);
    win->updateExp(0);
    now += 90;
    win->updateExp(180000);
    window.runFrames(2);
    EXPECT_EQ(win->figure()->getString(), "12");
    ASSERT_TRUE(win->wanMark()->isVisible());
    ASSERT_TRUE(win->secondPanel()->isVisible());

    const RgbaImage shot = window.shoot("protect_exp_meter", 3);
    expectText(shot, *win->figure(), "12");
    expectDrawn(shot, *win->wanMark(), "the ten-thousand mark");
    auto average = win->seekWidgetByName("Text_average");
    ASSERT_TRUE(average);
    expectDrawn(shot, *average, "the second panel's text");
}

}  // namespace
