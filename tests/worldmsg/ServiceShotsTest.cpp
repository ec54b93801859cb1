// The revive prompts drawn by the desktop backend in this process: the
// loopback game-server peer sends the knock-down message (139, 40) and the
// revive countdown (139, 39); the client's network session hands them to the
// services controller, which opens "FuhuoTips" and "skillResetTips"; and a
// two-button popup with its do-not-ask-again tick box on the scene. The
// screenshots go into the build folder (serviceshots/ under RPG_BUILD_DIR)
// and are read back. Skips without a display.
#include <gtest/gtest.h>

#include <memory>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/Popup.h"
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
const auto white = [](int r, int g, int b) { return r > 245 && g > 245 && b > 245; };
const auto green = [](int r, int g, int b) { return g > 100 && r < 90 && b < 110; };

class ServiceShots : public testsupport::ShotWorldTest {
protected:
    ServiceShots() : ShotWorldTest("serviceshots", "revive prompt screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        testsupport::showMap(testsupport::plainMap(40, 25));
        MiscCC::instance().reset();
        MiscCC::instance().initMiscCCProtocol();
    }
    void TearDown() override {
        MiscCC::instance().reset();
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
    // The cost line: no pill and no gold, so both costs in red, then the icon.
    ASSERT_NE(win->costLine(), nullptr);
    EXPECT_GT(inked(img, *win->costLine(), dark), 80) << "the cost line's text";
    EXPECT_GT(inked(img, *win->costLine(), red), 30) << "the uncovered costs in red";
    EXPECT_EQ(inked(img, *win->costLine(), green), 0);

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
    EXPECT_GT(inked(first, *win->contentText(), white), 100) << "the countdown text, in white";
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

TEST_F(ServiceShots, ATwoButtonPopupShowsItsTextCaptionsAndTickBox) {
    PopupModel::instance().fini();
    auto box = Popup::create("是否花费{c=c41c1c}10元宝{c=32373b}翻一次牌", {}, 2, {"确定", "取消"}, std::string("提示"), {},
                             {}, true, std::string("limitfanfan"));
    ASSERT_NE(box->view(), nullptr);
    const RgbaImage img = window.shoot("popup_tick", 4);
    EXPECT_GT(inked(img, *box->contentText(), dark), 150) << "the text";
    EXPECT_GT(inked(img, *box->contentText(), red), 40) << "the marked part in red";
    EXPECT_GT(inked(img, *box->titleText(), dark), 60) << "the title";
    for (const auto& button : {box->confirmBtn(), box->cancelBtn()}) {
        SCOPED_TRACE(button->getTitleText());
        EXPECT_GT(inked(img, *button, gold), 1500) << "the button's image";
        EXPECT_GT(inked(img, *button, dark), 60) << "its caption";
    }
    EXPECT_EQ(box->confirmBtn()->getTitleText(), "确定");
    EXPECT_EQ(box->cancelBtn()->getTitleText(), "取消");
    EXPECT_GT(inked(img, *box->checkBoxText(), dark), 60) << "the tick box's text";

    // Ticked, the box looks different there and the key asks no more.
    box->clickTickBox();
    ASSERT_TRUE(box->checkBoxBtn()->isSelected());
    const RgbaImage ticked = window.shoot("popup_ticked", 2);
    EXPECT_GT(testsupport::changedPixels(img, ticked, box->checkBoxBtn()->getWorldBoundingBox()), 20);
    EXPECT_FALSE(PopupModel::instance().getNeedTipFlag("limitfanfan"));
    box->destroy();
    PopupModel::instance().fini();
}

}  // namespace
