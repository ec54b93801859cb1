// The screen fitting: the resolution policy, the viewport, the scales and the
// camera size for the frame sizes of the common devices.
#include <gtest/gtest.h>

#include <vector>

#include "common/ui/XLogicScene.h"
#include "tests/ui_utils/UiUtilsTest.h"

namespace {

using engine::ResolutionPolicy;

class ScreenFit : public uiutilstest::UiUtilsTest {};

TEST_F(ScreenFit, FactorsForTheCommonFrameSizes) {
    struct Case {
        const char* name;
        engine::Size frame;
        ResolutionPolicy policy;
        engine::Size window;
        float scaleX;
        float scaleY;
        float scale;
        engine::Size camera;
    };
    const std::vector<Case> cases = {
        {"1136x640",
         {1136, 640},
         ResolutionPolicy::FixedWidth,
         {1136, 640},
         1.000881f,
         1.0f,
         1.000881f,
         {1135, 639.44f}},
        {"2340x1080",
         {2340, 1080},
         ResolutionPolicy::FixedHeight,
         {1386.67f, 640},
         1.2217f,
         1.0f,
         1.2217f,
         {1135, 523.85f}},
        {"2048x1536",
         {2048, 1536},
         ResolutionPolicy::FixedWidth,
         {1136, 852},
         1.000881f,
         1.33125f,
         1.33125f,
         {852.58f, 639.44f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engineUIHelper::reset();
        director().setFrameSize(c.frame);
        auto root = XLogicScene::create();
        engineUIHelper::fixScreen(*root);

        EXPECT_EQ(engineUIHelper::getResolutionPolicy(), c.policy);
        EXPECT_EQ(director().getResolutionPolicy(), c.policy);
        EXPECT_NEAR(director().getWinSize().width, c.window.width, 0.01);
        EXPECT_NEAR(director().getWinSize().height, c.window.height, 0.01);
        const auto& scale = GameScaleFactors;
        const auto& screen = GameScreenFactors;
        EXPECT_NEAR(scale.viewPort_x, c.scaleX, 1e-4);
        EXPECT_NEAR(scale.viewPort_y, c.scaleY, 1e-4);
        ASSERT_TRUE(scale.viewPort_scale);
        EXPECT_NEAR(*scale.viewPort_scale, c.scale, 1e-4);
        // The viewport is 1135 x 640 on every frame, so the UI ratios are 1.
        EXPECT_EQ(screen.viewPort_width, 1135.0f);
        EXPECT_EQ(screen.viewPort_height, 640.0f);
        EXPECT_FLOAT_EQ(scale.viewPort_ui_x, 1.0f);
        EXPECT_FLOAT_EQ(scale.viewPort_ui_y, 1.0f);
        EXPECT_EQ(scale.ui_x, 0.0f);
        EXPECT_EQ(scale.ui_y, 0.0f);
        EXPECT_NEAR(screen.camera_width, c.camera.width, 0.01);
        EXPECT_NEAR(screen.camera_height, c.camera.height, 0.01);
        // The logic scene shows the camera's part of the map at the scale.
        EXPECT_NEAR(root->getViewPortSize().width, c.camera.width, 0.01);
        EXPECT_NEAR(root->getViewPortSize().height, c.camera.height, 0.01);
        EXPECT_NEAR(root->getViewPortScale(), c.scale, 1e-4);
        EXPECT_EQ(root->getAnchorPoint(), (engine::Vec2{0, 0}));
        // The camera's centre lies in the middle of the fitted window, not
        // of the design width (the hero would stand left of the middle on
        // wide screens).
        root->moveCamera(2000.0f, 1500.0f);
        const engine::Vec2 onScreen = root->getSceneLayer()->convertToWorldSpace({2000.0f, 1500.0f});
        EXPECT_NEAR(onScreen.x, director().getWinSize().width / 2.0f, 0.5f);
        EXPECT_NEAR(onScreen.y, director().getWinSize().height / 2.0f, 0.5f);
    }
}

}  // namespace
