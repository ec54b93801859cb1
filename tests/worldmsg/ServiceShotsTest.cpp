// The revive prompts drawn by the desktop backend in this process: the
// loopback game-server peer sends the knock-down message (139, 40) and the
// revive countdown (139, 39); the client's network session hands them to the
// services controller, which opens "FuhuoTips" and "skillResetTips". The
// screenshots go into the build folder (serviceshots/ under RPG_BUILD_DIR)
// and are read back. Skips without a display.
#include <gtest/gtest.h>

#include <memory>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/systems/role/view/FuhuoTips.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "tests/support/Pump.h"
#include "tests/support/SceneMaps.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"

namespace {

using namespace engine;
using testsupport::inked;

const auto dark = [](int r, int g, int b) { return r + g + b < 250; };
const auto red = [](int r, int g, int b) { return r > 150 && g < 90 && b < 90; };
const auto gold = [](int r, int g, int b) { return r > 200 && g > 160 && b < 150; };

class ServiceShots : public testsupport::ShotWorldTest {
protected:
    ServiceShots() : ShotWorldTest("serviceshots", "revive prompt screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        testsupport::showMap(testsupport::plainMap(40, 25));
        MiscCC::instance().resetForTests();
        MiscCC::instance().initMiscCCProtocol();
    }
    void TearDown() override {
        MiscCC::instance().resetForTests();
        ShotWorldTest::TearDown();
    }

    template <typename T>
    std::shared_ptr<T> waitForWindow(const char* name) {
        std::shared_ptr<T> win;
        EXPECT_TRUE(testsupport::pumpUntil([&] {
            win = std::dynamic_pointer_cast<T>(UIManager::instance().find_window(name));
            return win != nullptr;
        }));
        return win;
    }
};

TEST_F(ServiceShots, TheKnockDownPromptShowsTitleKillerGapAndBothButtons) {
    capture->peer.send(139, 40, testsupport::Body().u32(7).str("魔头").i32(30).u8(0).i32(1200).u8(0));
    auto win = waitForWindow<FuhuoTips>(FuhuoTips::kWindowName);
    ASSERT_NE(win, nullptr);
    const RgbaImage img = window.shoot("fuhuoTips", 4);
    ASSERT_EQ(img.width, 1136);
    ASSERT_EQ(img.height, 640);

    ASSERT_EQ(win->titleText()->getString(), "提示");
    EXPECT_GT(inked(img, *win->titleText(), dark), 60) << "the title";
    ASSERT_EQ(win->contentPlainText(), "\n 你被[魔头]击为重伤");
    ASSERT_NE(win->contentText(), nullptr);
    EXPECT_GT(inked(img, *win->contentText(), dark), 150) << "the killer line";
    EXPECT_GT(inked(img, *win->contentText(), red), 60) << "the killer's name in red";
    ASSERT_EQ(win->gapText()->getString(), "战力差距：1200");
    EXPECT_GT(inked(img, *win->gapText(), red), 100) << "the gap";
    ASSERT_EQ(win->leftCaption()->getString(), "安全复活(30)");
    ASSERT_EQ(win->rightCaption()->getString(), "原地复活");
    for (const auto& button : {win->leftButton(), win->rightButton()}) {
        SCOPED_TRACE(button->getTitleText());
        EXPECT_GT(inked(img, *button, gold), 1500) << "the button's image";
        EXPECT_GT(inked(img, *button, dark), 60) << "its title";
    }
    EXPECT_LT(win->leftButton()->getWorldBoundingBox().getMaxX(), win->rightButton()->getWorldBoundingBox().getMinX());

    // A second later the safe revive's caption counts down on screen.
    window.runFrames(60);
    EXPECT_EQ(win->leftCaption()->getString(), "安全复活(29)");
    const RgbaImage later = window.shoot("fuhuoTips_later", 2);
    EXPECT_GT(testsupport::changedPixels(img, later, win->leftButton()->getWorldBoundingBox()), 20);
}

TEST_F(ServiceShots, TheReviveCountdownCountsDownOnScreen) {
    capture->peer.send(139, 39, testsupport::Body().i32(12).u8(0).i32(0));
    auto win = waitForWindow<SkillResetTips>(SkillResetTips::kWindowName);
    ASSERT_NE(win, nullptr);
    const RgbaImage first = window.shoot("skillResetTips", 4);
    ASSERT_EQ(win->contentText()->getString(), "您将在12秒后回安全区复活");
    EXPECT_GT(inked(first, *win->contentText(), dark), 200) << "the countdown text";
    EXPECT_GT(inked(first, *win->titleText(), dark), 60) << "the title";
    ASSERT_EQ(win->button()->getTitleText(), "等待复活");
    EXPECT_GT(inked(first, *win->button(), dark), 60) << "the disabled button's title";
    EXPECT_LT(inked(first, *win->button(), gold), 200) << "the disabled look, not the gold one";

    window.runFrames(120);
    ASSERT_EQ(win->contentText()->getString(), "您将在10秒后回安全区复活");
    const RgbaImage later = window.shoot("skillResetTips_later", 2);
    EXPECT_GT(testsupport::changedPixels(first, later, win->contentText()->getWorldBoundingBox()), 20)
        << "the seconds redrawn";
}

}  // namespace
