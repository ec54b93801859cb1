// The revive prompts drawn by the desktop backend in this process: the
// loopback game-server peer sends the knock-down message (139, 40) and the
// revive countdown (139, 39); the client's network session hands them to the
// services controller, which opens "FuhuoTips" and "skillResetTips"; and a
// two-button popup with its do-not-ask-again tick box on the scene. The
// screenshots go into the build folder (serviceshots/ under RPG_BUILD_DIR)
// and are read back. Skips without a display.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include <memory>

#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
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

// The popup markup below spells two of these colours in hex: {c=32373b} is kDark, since 0x32, 0x37
// and 0x3b are 50, 55 and 59, and {c=c41c1c} is kRed. Constants and marked strings have to change
// together.
constexpr Color3B kDark{50, 55, 59};
constexpr Color3B kRed{196, 28, 28};
constexpr Color3B kCostRed{185, 29, 17};
// These two judge a pixel by ranges of its channels, not by an exact colour, and go to shareOf(),
// whose result is held below a limit. White does not count as gold, because its blue of 255 fails
// b < 150.
const auto gold = [](int r, int g, int b) { return r > 200 && g > 160 && b < 150; };
const auto green = [](int r, int g, int b) { return g > 100 && r < 90 && b < 110; };

// The prompt tests send bytes from the peer, wait until the window is open, compare the widgets'
// strings and then look for the same strings in the screenshot, so a text that is set but not
// drawn still fails. The popup tests use no message and build their box directly.
class ServiceShots : public testsupport::ShotWorldTest {
protected:
    ServiceShots() : ShotWorldTest("serviceshots", "revive prompt screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        // A skip raised in the base SetUp() returns from that function alone, so it is asked for
        // again here; otherwise the map and the controller would be set up for a test that does
        // not run.
        if (IsSkipped()) return;
        testsupport::showMap(testsupport::plainMap(40, 25));
        MiscCC::instance().reset();
        MiscCC::instance().initMiscCCProtocol();
    }
    // GoogleTest calls TearDown() after a skipped SetUp() too, so this reset() also runs when
    // initMiscCCProtocol() did not.
    void TearDown() override {
        MiscCC::instance().reset();
        ShotWorldTest::TearDown();
    }

    template <typename T>
    std::shared_ptr<T> waitForWindow(const char* name) {
        std::shared_ptr<T> win;
        // EXPECT_TRUE, because the fatal ASSERT_TRUE returns without a value and does not compile
        // in a function that returns a pointer. After a timeout the result is null, so the caller
        // has to check it before use.
        EXPECT_TRUE(testsupport::pumpUntil([&] {
            // A window of another type under this name gives null from the cast and counts as not
            // there yet.
            win = std::dynamic_pointer_cast<T>(UIManager::instance().find_window(name));
            return win != nullptr;
        }));
        return win;
    }
};

TEST_F(ServiceShots, TheKnockDownPromptShowsTitleKillerGapAndBothButtons) {
    // Three of these fields come back on screen: the name as the killer, 30 as the seconds on the
    // left button and 1200 as the gap.
    capture->peer.send(139, 40, testsupport::Body().u32(7).str("魔头").i32(30).u8(0).i32(1200).u8(0));
    auto win = waitForWindow<FuhuoTips>(FuhuoTips::kWindowName);
    ASSERT_NE(win, nullptr);
    // Four frames are far less than a second, so the caption still reads 30 in this picture.
    const RgbaImage img = window.shoot("fuhuoTips", 4);
    ASSERT_EQ(img.width, 1136);
    ASSERT_EQ(img.height, 640);

    ASSERT_EQ(win->titleText()->getString(), "提示");
    testsupport::expectTextShows(window, img, win->titleText(), "提示");
    ASSERT_EQ(win->contentPlainText(), "\n 你被[魔头]击为重伤");
    ASSERT_NE(win->contentText(), nullptr);
    // The line is compared run by run because its colour changes within it. The leading space is a
    // run with a colour of its own, while the newline of the plain text is not listed as a run.
    testsupport::expectRichTextShows(
        window, img, *win->contentText(),
        {{" ", Color3B{56, 73, 98}}, {"你被[", kDark}, {"魔头", kRed}, {"]击为重伤", kDark}},
        "the killer line, the killer's name in red");
    ASSERT_EQ(win->gapText()->getString(), "战力差距：1200");
    testsupport::expectTextShows(window, img, win->gapText(), "战力差距：1200");
    testsupport::expectInkColour(window, img, *win->gapText(), kRed, "the gap");
    ASSERT_EQ(win->leftCaption()->getString(), "安全复活(30)");
    ASSERT_EQ(win->rightCaption()->getString(), "原地复活");
    testsupport::expectTextShows(window, img, win->leftCaption(), "安全复活(30)");
    testsupport::expectTextShows(window, img, win->rightCaption(), "原地复活");
    for (const auto& button : {win->leftButton(), win->rightButton()}) {
        SCOPED_TRACE(button->getName());
        testsupport::expectPictureShows(window, *button, "", "the button's image");
    }
    EXPECT_LT(win->leftButton()->getWorldBoundingBox().getMaxX(), win->rightButton()->getWorldBoundingBox().getMinX());
    // The cost line: no pill and no gold, so both costs in red, then the icon.
    ASSERT_NE(win->costLine(), nullptr);
    testsupport::expectRichTextShows(
        window, img, *win->costLine(),
        {{"原地复活：优先使用消耗", kDark}, {"复活丹(0/1)", kCostRed}, {"或者消耗", kDark}, {"10", kCostRed}},
        "the cost line, the uncovered costs in red");
    // The limit of 1 % lets a stray blended pixel pass, while a cost written in green would take a
    // far larger share.
    EXPECT_LT(testsupport::shareOf(testsupport::inkColours(window, img, *win->costLine()), green), 0.01);

    // A second later the safe revive's caption counts down on screen.
    window.runFrames(60);
    EXPECT_EQ(win->leftCaption()->getString(), "安全复活(29)");
    const RgbaImage later = window.shoot("fuhuoTips_later", 2);
    testsupport::expectTextShows(window, later, win->leftCaption(), "安全复活(29)");
}

TEST_F(ServiceShots, TheReviveCountdownCountsDownOnScreen) {
    // The 12 is the number of seconds that the window's text starts from.
    capture->peer.send(139, 39, testsupport::Body().i32(12).u8(0).i32(0));
    auto win = waitForWindow<SkillResetTips>(SkillResetTips::kWindowName);
    ASSERT_NE(win, nullptr);
    const RgbaImage first = window.shoot("skillResetTips", 4);
    ASSERT_EQ(win->contentText()->getString(), "您将在12秒后回安全区复活");
    testsupport::expectTextShows(window, first, win->contentText(), "您将在12秒后回安全区复活");
    testsupport::expectInkColour(window, first, *win->contentText(), Color3B::WHITE, "the countdown text, in white");
    testsupport::expectTextShows(window, first, win->titleText(), win->titleText()->getString());
    ASSERT_EQ(win->button()->getTitleText(), "等待复活");
    testsupport::expectCaptionShows(window, first, *win->button(), "等待复活");
    testsupport::expectPictureShows(window, *win->button(), "", "the disabled button");
    EXPECT_LT(testsupport::shareOf(testsupport::pictureColours(window, *win->button()), gold), 0.1)
        << "the disabled look, not the gold one";

    // Sixty frames make one second here, so 120 take the text from 12 to 10.
    window.runFrames(120);
    ASSERT_EQ(win->contentText()->getString(), "您将在10秒后回安全区复活");
    const RgbaImage later = window.shoot("skillResetTips_later", 2);
    // The seconds redrawn.
    testsupport::expectTextShows(window, later, win->contentText(), "您将在10秒后回安全区复活");
}

// A popup whose text marks runs for a dark box (white, gold, light green)
// over the village: every run reads on the box's light body, which hides
// what lies behind it.
TEST_F(ServiceShots, APopupsPaleRunsReadOnItsOpaqueBody) {
    // The markup gives seven runs: the unmarked start and one for each of the six colour marks. A
    // mark holds until the next one, so {c=ffffff} has to follow a number to end its colour.
    auto box = Popup::create("是否确认消耗{c=c41c1c}5{c=ffffff}个神魔宝鉴和{c=f6d600}1000元宝{c=ffffff}进行{c=85f48a}10{c=ffffff}次鉴宝",
                             {}, 2, {"确定", "取消"}, std::string("提示"));
    ASSERT_NE(box->view(), nullptr);
    auto body = std::dynamic_pointer_cast<engine::Layout>(engine::seekWidgetByName(box->view().get(), "Image_bg2"));
    ASSERT_NE(body, nullptr);
    const engine::Color3B paper = body->getBackGroundColor();
    const RgbaImage img = window.shoot("popup_pale_runs", 4);
    // Relative luminance as WCAG defines it: the channels are made linear, then weighted. The
    // weights add up to 1, so black gives 0 and white gives 1.
    const auto luminance = [](engine::Color3B c) {
        const auto ch = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b);
    };
    std::vector<testsupport::TextRun> runs;
    for (const auto& e : box->contentText()->getElements()) {
        auto t = std::dynamic_pointer_cast<engine::RichElementText>(e);
        // Elements that are not text have no glyphs to compare and are left out of the count of
        // runs.
        if (!t) continue;
        const double a = luminance(t->getColor());
        const double b = luminance(paper);
        // The contrast ratio runs from 1 for equal colours to 21 for black on white. White on a
        // white body would give 1.05 / 1.05 = 1 and fail.
        EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 3.0) << t->getText() << " reads on the body";
        // The colour is taken from the box's element, not from the markup, so the screenshot is
        // compared with what the box settled on.
        runs.push_back({t->getText(), t->getColor()});
    }
    ASSERT_EQ(runs.size(), 7u);
    EXPECT_EQ(runs[1].colour, kRed) << "a run that reads keeps its colour";
    testsupport::expectRichTextShows(window, img, *box->contentText(), runs, "every run drawn");
    // A point of the body away from its text, title and buttons shows the body's own colour.
    const engine::Rect frame = body->getWorldBoundingBox();
    // The point lies 8 inside the left edge and 8 below the top one, as y grows upwards.
    const engine::Vec2 corner{frame.getMinX() + 8.0f, frame.getMaxY() - 8.0f};
    const int x = static_cast<int>(corner.x);
    const int y = static_cast<int>(corner.y);
    const engine::Color3B seen = testsupport::colourAt(img, x, y);
    // The match is exact: a body that let the village through would blend the two colours and
    // differ.
    EXPECT_TRUE(seen.r == paper.r && seen.g == paper.g && seen.b == paper.b)
        << "the body hides the village: " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
    box->destroy();
}

TEST_F(ServiceShots, ATwoButtonPopupShowsItsTextCaptionsAndTickBox) {
    // PopupModel is one shared instance, so fini() before and after keeps the ticked key from
    // reaching another test.
    PopupModel::instance().fini();
    // The second mark, {c=32373b}, returns to the dark colour after the red part, which is why the
    // last run is expected in kDark.
    auto box = Popup::create("是否花费{c=c41c1c}10元宝{c=32373b}翻一次牌", {}, 2, {"确定", "取消"}, std::string("提示"), {},
                             {}, true, std::string("limitfanfan"));
    ASSERT_NE(box->view(), nullptr);
    const RgbaImage img = window.shoot("popup_tick", 4);
    testsupport::expectRichTextShows(window, img, *box->contentText(),
                                     {{"是否花费", kDark}, {"10元宝", kRed}, {"翻一次牌", kDark}},
                                     "the text, the marked part in red");
    testsupport::expectTextShows(window, img, box->titleText(), "提示");
    for (const auto& button : {box->confirmBtn(), box->cancelBtn()}) {
        SCOPED_TRACE(button->getTitleText());
        testsupport::expectPictureShows(window, *button, "", "the button's image");
        testsupport::expectCaptionShows(window, img, *button, button->getTitleText());
    }
    EXPECT_EQ(box->confirmBtn()->getTitleText(), "确定");
    EXPECT_EQ(box->cancelBtn()->getTitleText(), "取消");
    testsupport::expectTextShows(window, img, box->checkBoxText(), "本次登录不再提示");

    // Ticked, the box looks different there and the key asks no more.
    box->clickTickBox();
    ASSERT_TRUE(box->checkBoxBtn()->isSelected());
    const RgbaImage ticked = window.shoot("popup_ticked", 2);
    // Just the tick box's rectangle is compared, so a change elsewhere cannot pass for the tick.
    EXPECT_FALSE(testsupport::unchangedIn(img, ticked, box->checkBoxBtn()->getWorldBoundingBox()));
    testsupport::expectShown(window, ticked, *box->checkBoxBtn(), "the ticked box");
    // The flag is already off after the tick, before either button has been pressed.
    EXPECT_FALSE(PopupModel::instance().getNeedTipFlag("limitfanfan"));
    box->destroy();
    PopupModel::instance().fini();
}

}  // namespace
