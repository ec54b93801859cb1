// The loading overlay over the login window: drawn on the UI root above the
// windows, taking every touch while shown, laid out at the centre or at a
// given place, made once and spinning at one turn a second however often it
// is shown.
#include <cmath>

#include "common/utils/Utils.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "tests/loginui/LoginUiTest.h"

namespace loginuitest {
namespace {

// Shows and hides the one shared loading overlay through Utils and inspects its parts through
// LoadingOverlay's static accessors. The overlay is created by the first showing and kept when
// hidden, so later showings must change the existing nodes. Layout follows from the arguments: a
// full position gives the small layout there, otherwise the larger one stands at the screen
// centre. Spin speed is measured by running frames and comparing the rotation.
class LoadingOverlayTest : public LoginUiTest {
protected:
    // These accessors dereference the overlay's pointers, which are null until the first showing,
    // so a test must call showLoadingBar before using them.
    static engine::Layout& layer() { return *LoadingOverlay::layer(); }
    static engine::ImageView& still() { return *LoadingOverlay::stillImage(); }
    static engine::ImageView& spinner() { return *LoadingOverlay::spinningImage(); }
    static engine::Text& label() { return *LoadingOverlay::label(); }

    // Degrees the spinning image turns over `seconds` of frames.
    float turned(float seconds) {
        const float before = spinner().getRotation();
        // Runs 60 frames a second, so half a second is 30 frames. The result is a plain difference
        // and relies on the rotation growing on past 360 instead of wrapping.
        frames(static_cast<int>(std::lround(seconds * 60.0f)));
        return spinner().getRotation() - before;
    }
};

TEST_F(LoadingOverlayTest, WhileShownATapOnTheStartButtonReachesNothing) {
    auto w = open<LoginWin>(LoginWin::kWindowName);
    // Set before the taps and read again after the covered one, so a start handler that ran and
    // cleared it would be noticed as well as one that showed a tip.
    role().serverCallback = true;
    struct Case {
        const char* name;
        std::optional<float> x, y;
        std::optional<int> opacity;
    };
    // The reconnect overlay has a transparent backdrop and still takes every touch.
    for (const Case& c : {Case{"logging in", {}, {}, {}}, Case{"reconnecting", 155.0f, 25.0f, 0}}) {
        SCOPED_TRACE(c.name);
        ChatModel::instance().reset();
        // The second tap of the previous row left a tip behind, which would otherwise look like a
        // tap that got through the overlay.
        clearTips();
        Utils::showLoadingBar("正在登录", c.x, c.y, c.opacity);
        tap(*w, "button_Start");
        EXPECT_TRUE(tips().empty()) << "the start button got the tap";
        EXPECT_EQ(role().serverCallback, true);
        Utils::hideLoadingBar();
        // The same tap without the overlay must produce the tip. This proves that the first tap
        // was stopped by the overlay and not by a button that does nothing.
        tap(*w, "button_Start");
        EXPECT_EQ(tips(), std::vector<std::string>{"请选择服务器"}) << "hidden, it lets the tap through";
    }
    EXPECT_EQ(service.requestCount(), 0u);
}

TEST_F(LoadingOverlayTest, ItIsMadeOnceOnTheUiRootAboveTheWindowsAndLaidOutAtTheCentre) {
    Utils::hideLoadingBar();
    EXPECT_EQ(LoadingOverlay::layer(), nullptr) << "hiding before any showing makes nothing";
    open<LoginWin>(LoginWin::kWindowName);
    // Printing is switched on only around the two showings, whose log line is examined at the end
    // of the test.
    Log::setPrintToRelease();
    Utils::showLoadingBar("正在登录");
    Utils::showLoadingBar("正在登录");
    Log::silencePrint();
    ASSERT_NE(LoadingOverlay::layer(), nullptr);
    EXPECT_EQ(layer().getParent(), ui().get_ui_root());
    EXPECT_EQ(layer().getLocalZOrder(), 999);
    EXPECT_EQ(ui().get_ui_root()->getChildren().back().get(), &layer()) << "drawn over every window";
    EXPECT_TRUE(layer().isVisible());
    EXPECT_TRUE(layer().isTouchEnabled());
    const engine::Size screen = director().getWinSize();
    EXPECT_EQ(layer().getContentSize(), screen);
    EXPECT_EQ(layer().getBackGroundColorType(), engine::Layout::BackGroundColorType::Solid);
    EXPECT_EQ(layer().getBackGroundColor(), (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(layer().getBackGroundColorOpacity(), 125);
    EXPECT_EQ(still().getRenderFile(), "nopack/loading1.png");
    EXPECT_EQ(spinner().getRenderFile(), "nopack/loading2.png");
    EXPECT_EQ(label().getString(), "正在登录");
    EXPECT_EQ(label().getFontName(), "font0.ttf");
    EXPECT_EQ(label().getFontSize(), 18.0f);
    EXPECT_TRUE(label().isOutlineEnabled());
    EXPECT_EQ(label().getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));

    const engine::Vec2 centre{screen.width / 2, screen.height / 2};
    for (engine::ImageView* image : {&still(), &spinner()}) {
        EXPECT_EQ(image->getPosition(), centre);
        EXPECT_FLOAT_EQ(image->getScale(), 0.6f);
    }
    EXPECT_EQ(label().getPosition(), (engine::Vec2{centre.x, centre.y - 60.0f}));
    // Made once: one log line with the position it was first asked for.
    EXPECT_EQ(log->text().find("showLoadingBar: nil nil"), log->text().rfind("showLoadingBar:")) << log->text();
    EXPECT_TRUE(log->contains("showLoadingBar: nil nil")) << log->text();
}

TEST_F(LoadingOverlayTest, ASecondShowingChangesOnlyTheTextTheOpacityAndTheLayout) {
    Utils::showLoadingBar("正在登录");
    engine::Layout* made = LoadingOverlay::layer();
    // A copy of the child pointers, so the later comparison proves that the nodes are the same
    // ones and not just equal in number.
    const std::vector<engine::NodePtr> parts = layer().getChildren();
    frames(6);
    // One turn a second is 6 degrees a frame, so 30 frames give 180.
    EXPECT_NEAR(turned(0.5f), 180.0f, 0.5f) << "one turn a second";

    Utils::showLoadingBar("正在重连", 155.0f, 25.0f, 0);
    EXPECT_EQ(LoadingOverlay::layer(), made);
    EXPECT_EQ(layer().getChildren(), parts) << "the same images and label";
    EXPECT_TRUE(LoadingOverlay::isVisible());
    EXPECT_EQ(label().getString(), "正在重连");
    EXPECT_EQ(layer().getBackGroundColorOpacity(), 0);
    for (engine::ImageView* image : {&still(), &spinner()}) {
        EXPECT_EQ(image->getPosition(), (engine::Vec2{155.0f, 25.0f}));
        EXPECT_FLOAT_EQ(image->getScale(), 0.4f);
    }
    // At a given place the label stands beside the images, 60 to the right and 3 lower: 155 + 60 =
    // 215 and 25 - 3 = 22. In the centred layout it stands 60 below them.
    EXPECT_EQ(label().getPosition(), (engine::Vec2{215.0f, 22.0f}));
    EXPECT_EQ(still().getRenderFile(), "nopack/loading1.png");
    EXPECT_EQ(still().getRotation(), 0.0f) << "only the spinning image turns";

    // Shown again and again, hidden and shown: still one spin at one turn a second.
    for (int i = 0; i < 5; ++i) Utils::showLoadingBar("正在重连", 155.0f, 25.0f, 0);
    Utils::hideLoadingBar();
    EXPECT_FALSE(LoadingOverlay::isVisible());
    EXPECT_EQ(layer().getParent(), ui().get_ui_root()) << "hidden, it keeps its place";
    Utils::showLoadingBar("正在登录", 400.0f, 300.0f);
    EXPECT_TRUE(LoadingOverlay::isVisible()) << "shown again";
    // Counting by tag and in total rules out both a second spin and an untagged one. Two spins at
    // once would turn 360 degrees in half a second instead of 180.
    EXPECT_EQ(spinner().getNumberOfRunningActionsByTag(LoadingOverlay::kSpinTag), 1u);
    EXPECT_EQ(spinner().getNumberOfRunningActions(), 1u);
    EXPECT_NEAR(turned(0.5f), 180.0f, 0.5f);
    EXPECT_EQ(layer().getBackGroundColorOpacity(), 125) << "the default again";

    // Opacities outside 0..255 are held to it; x without y stands at the centre.
    Utils::showLoadingBar("正在登录", 155.0f, std::nullopt, 400);
    // 400 is above the range and becomes 255.
    EXPECT_EQ(layer().getBackGroundColorOpacity(), 255);
    // With y missing, the given x is ignored too; the scale of 0.6 is that of the centred layout.
    EXPECT_FLOAT_EQ(spinner().getScale(), 0.6f);
    EXPECT_TRUE(log->contains("a position needs both x and y")) << log->text();
}

}  // namespace
}  // namespace loginuitest
