// The start-up screens: the flash screen as its caller receives it, the
// launch splash with the conditions under which it shows, and the version
// comparison the splash relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/ui/XLogicScene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "tests/native/TempDir.h"
#include "tests/ui_utils/UiUtilsTest.h"

namespace {

// Drives the start-up UI helpers on a headless scene and checks the nodes they leave there. The
// fixture's helpers prepare the inputs, which are the screen factors, a splash image on disk and
// the configured version; a test then calls createFlashWin or showLaunch and looks widgets up by
// name. These inputs live in global state, so they must be set before the call under test, and the
// base fixture puts them back afterwards. Time passes only through step, which lets the fade be
// checked at exact moments.
class StartScreens : public uiutilstest::UiUtilsTest {
protected:
    // The frame size goes in before fixScreen, and the tests then read the result from
    // GameScaleFactors. The root scene is only needed for that call.
    void fit(engine::Size frame) {
        director().setFrameSize(frame);
        auto root = XLogicScene::create();
        engineUIHelper::fixScreen(*root);
    }
    // The splash image in a folder of its own, searched first.
    void provideSplashImage() {
        const auto file = images_.path() / engineUIHelper::kLaunchImage;
        // An ofstream creates no folders, so the image's parent folder must exist before the file
        // is opened.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a search can find it. Its content is plain text: the tests need a file that exists, not
        // a picture.
        std::ofstream(file) << "image";
        engine::ResourceFiles::setSearchPaths({images_.path().string(), "res"});
    }
    // An empty version gives a config without the apk_version key, not one with an empty value.
    // The text goes into the JSON unescaped, so it must hold no quotes or backslashes.
    static void useVersion(const std::string& version) {
        const std::string json = version.empty() ? "{}" : R"({"apk_version": ")" + version + "\"}";
        ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().loadFromText(json));
    }

    nativetest::TempDir images_;
};

TEST_F(StartScreens, TheFlashScreenComesEmptyForItsCallerToFill) {
    fit({1136, 640});
    auto layer = engineUIHelper::createFlashWin();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getName(), "Layer");
    EXPECT_EQ(layer->getContentSize(), (engine::Size{1136, 640}));
    EXPECT_FLOAT_EQ(layer->getScale(), 1.0f) << "fixed width: not scaled";
    for (const char* name : {"state", "speed", "version", "percent_0"}) {
        SCOPED_TRACE(name);
        auto text = engineUIHelper::findWidgetByName<engine::Text>(layer.get(), name);
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->getString().empty());
        EXPECT_EQ(text->getFontName(), "font0.ttf");
    }
    // The loop above has already asserted that this widget exists, so it is used without another
    // null check.
    auto version = engineUIHelper::findWidgetByName<engine::Text>(layer.get(), "version");
    EXPECT_EQ(version->getAnchorPoint(), (engine::Vec2{0, 0.5f})) << "left-aligned";
    // Positions are fractions of the frame: 1136 * 0.02 = 22.72 and 640 * 0.95 = 608. The
    // tolerance absorbs float rounding.
    EXPECT_NEAR(version->getPositionX(), 1136 * 0.02, 1e-3);
    EXPECT_NEAR(version->getPositionY(), 640 * 0.95, 1e-3);
    auto state = engineUIHelper::findWidgetByName<engine::Text>(layer.get(), "state");
    EXPECT_NEAR(state->getPositionY(), 640 * 0.17, 1e-3);

    auto tip = engineUIHelper::findWidgetByName<engine::Text>(layer.get(), "tip_0");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getString(), engineUIHelper::kHealthAdvice);
    EXPECT_FLOAT_EQ(tip->getFontSize(), 16);
    EXPECT_TRUE(tip->isOutlineEnabled());

    auto frame = engineUIHelper::findWidgetByName<engine::ImageView>(layer.get(), "Image");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible());
    auto bar = engineUIHelper::findWidgetByName<engine::LoadingBar>(layer.get(), "LoadingBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), frame.get());
    EXPECT_EQ(bar->getPercent(), 0);
    EXPECT_EQ(bar->getAnchorPoint(), (engine::Vec2{0, 0.5f}));
    EXPECT_EQ(bar->getPosition(), (engine::Vec2{12, 17.5f}));
}

TEST_F(StartScreens, UnderTheFixedHeightTheFlashScreenScalesWithTheViewport) {
    fit({2340, 1080});
    auto layer = engineUIHelper::createFlashWin();
    ASSERT_TRUE(GameScaleFactors.viewPort_scale);
    EXPECT_FLOAT_EQ(layer->getScale(), *GameScaleFactors.viewPort_scale);
    // The line above only compares the layer with the factor; this fixed number also catches a
    // factor that is itself wrong.
    EXPECT_NEAR(layer->getScale(), 1.2217, 1e-4);
}

TEST_F(StartScreens, WithoutTheConditionsTheSplashEndsAtOnce) {
    struct Case {
        const char* name;
        TargetPlatform platform;
        bool image;
        const char* version;
    };
    // Each row fails one condition and meets the others. The row at 3.00.42 shows that the limit
    // itself is not enough; the next test passes with 3.00.43.
    const std::vector<Case> cases = {
        {"iPhone", TargetPlatform::iPhone, true, "3.01.00"},
        {"iPad", TargetPlatform::iPad, true, "3.01.00"},
        {"no image", TargetPlatform::Android, false, "3.01.00"},
        {"the version of the limit", TargetPlatform::Android, true, "3.00.42"},
        {"an older version", TargetPlatform::Linux, true, "2.99.99"},
        {"no version", TargetPlatform::Linux, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier row may have left the image folder on the search path, and the "no image" row
        // would then find that picture.
        engine::ResourceFiles::setSearchPaths({"res"});
        if (c.image) provideSplashImage();
        engineHelper::setTargetPlatform(c.platform);
        useVersion(c.version);
        int ended = 0;
        engineUIHelper::showLaunch(scene.get(), {1136, 640}, [&] { ++ended; });
        EXPECT_EQ(ended, 1) << "before showLaunch returns";
        EXPECT_EQ(scene->getChildByName(engineUIHelper::kLaunchLayerName), nullptr);
    }
}

TEST_F(StartScreens, TheSplashFadesForOneSecondThenHandsOn) {
    provideSplashImage();
    engineHelper::setTargetPlatform(TargetPlatform::Android);
    useVersion("3.00.43");
    fit({2340, 1080});
    int ended = 0;
    engineUIHelper::showLaunch(scene.get(), {1386, 640}, [&] { ++ended; });
    EXPECT_EQ(ended, 0);
    auto layer = scene->getChildByName(engineUIHelper::kLaunchLayerName);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), (engine::Size{1386, 640}));
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    // The layer has exactly one child, so the first one is the splash sprite. It sits in the
    // middle of the given size: 1386 / 2 = 693 and 640 / 2 = 320.
    const auto sprite = layer->getChildren().front();
    EXPECT_EQ(sprite->getPosition(), (engine::Vec2{693, 320}));
    EXPECT_FLOAT_EQ(sprite->getScale(), *GameScaleFactors.viewPort_scale);

    // Two steps of 0.25 make half a second, the middle of the fade; the next two reach 1.0
    // exactly, as 0.25 has no rounding error.
    step(2, 0.25f);
    EXPECT_LT(sprite->getOpacity(), 255) << "fading";
    EXPECT_EQ(ended, 0);
    step(2, 0.25f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(scene->getChildByName(engineUIHelper::kLaunchLayerName), nullptr);
    step(8, 0.25f);
    EXPECT_EQ(ended, 1) << "once";
}

TEST_F(StartScreens, TheStartUpGoesOnWhenTheSplashWasTakenAwayEarly) {
    provideSplashImage();
    useVersion("3.10.0");
    int ended = 0;
    engineUIHelper::showLaunch(scene.get(), {1136, 640}, [&] { ++ended; });
    auto layer = scene->getChildByName(engineUIHelper::kLaunchLayerName);
    ASSERT_NE(layer, nullptr);
    layer->removeFromParent();
    // Dropping this pointer as well leaves the test with no hold on the layer, so the callback has
    // to arrive without its help.
    layer.reset();
    step(5, 0.25f);
    EXPECT_EQ(ended, 1);
}

TEST_F(StartScreens, VersionsCompareByTheirNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // In 3.10.0 against 3.9.99 the 10 beats the 9, where a text comparison would say the opposite.
    // Missing parts and parts that are no number count as 0, so 3.x.50 is compared as 3.0.50.
    const std::vector<Case> cases = {
        {"3.00.43", "3.00.42", 1}, {"3.00.42", "3.00.42", 0}, {"3.00.41", "3.00.42", -1}, {"3.10.0", "3.9.99", 1},
        {"3.1", "3.01.00", 0},     {"4", "3.99.99", 1},       {"3.x.50", "3.00.42", 1},   {"", "0.0.0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int result = engineUIHelper::CompareVersion(c.a, c.b);
        // Reduces the result to -1, 0 or 1, so its size does not matter: 5 gives 1 - 0 = 1 and -3
        // gives 0 - 1 = -1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
    }
}

}  // namespace
