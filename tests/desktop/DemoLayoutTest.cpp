// The demonstration layout file, built headless: it holds what the demo's
// constants say (the screenshot test looks for those), its images exist, and
// its button pulses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"
#include "engine/ui/UI.h"

namespace {

using namespace engine;

// The log sink, director, render caches, search paths and layout loader are shared by the whole
// process, so SetUp puts each into a known state and TearDown clears them again for later suites.
class DemoLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed first, so that warnings and errors from the rest of SetUp are collected too.
        // The sink holds this fixture's address and must be replaced before the fixture is
        // destroyed.
        setLogSink([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) problems_.emplace_back(text);
        });
        Director::resetInstance();
        resetRenderCaches();
        ResourceFiles::setSearchPaths({"res"});
        LayoutLoader::instance().setRoot({});
        // Without the purge, load() could hand back a layout cached by an earlier test instead of
        // reading the file.
        LayoutLoader::instance().purgeCache();
        // A failure here leaves SetUp early and skips the test body, but TearDown still runs, so
        // it has to cope with a scene that was never created.
        ASSERT_TRUE(backend_.open());
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
    }
    void TearDown() override {
        // Our reference to the scene goes before the director and caches are reset and the backend
        // closes, so nodes do not outlive what they draw with.
        scene_.reset();
        Director::resetInstance();
        resetRenderCaches();
        backend_.close();
        LayoutLoader::instance().purgeCache();
        ResourceFiles::setSearchPaths({});
        // Removed last, while problems_ still exists, so that messages logged during the teardown
        // have somewhere to go.
        setLogSink({});
    }

    // The centre of a node's box in design space.
    static Vec2 centreOf(const Node& n) {
        const Size s = n.getContentSize();
        // The content size is unscaled, so a 100 by 40 box gives the local point (50, 20); the
        // conversion then applies scale, anchor and parents. Comparing centres this way does not
        // depend on the anchor chosen in the file.
        return n.convertToWorldSpace(Vec2(s.width * 0.5f, s.height * 0.5f));
    }

    HeadlessBackend backend_;
    ScenePtr scene_;
    std::vector<std::string> problems_;
};

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST_F(DemoLayoutTest, FileHoldsWhatTheDemoConstantsSay) {
    LayoutLoadOptions options;
    options.withTimeline = true;
    LayoutResult r = LayoutLoader::instance().load(demo::kLayoutPath, options);
    ASSERT_TRUE(r.ok());
    scene_->addChild(r.node);
    // One frame has to be drawn before the renderer can report missing textures below.
    backend_.step(1, 1.0f / 60.0f);

    auto root = std::dynamic_pointer_cast<Layout>(r.node);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), demo::kRootName);
    EXPECT_EQ(root->getBackGroundColorType(), Layout::BackGroundColorType::Solid);
    EXPECT_EQ(root->getBackGroundColor(), demo::kBackground);
    EXPECT_EQ(root->getBackGroundColorOpacity(), 255);
    EXPECT_EQ(root->getContentSize(), Size(1136, 640));
    EXPECT_EQ(root->getPosition(), Vec2(0, 0));

    auto image = seekWidgetByName<ImageView>(r.node.get(), demo::kImageName);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getRenderFile(), demo::kImageFile);
    // This is the size before scaling; on screen the image covers kImageSize times kImageScale,
    // hence the separate scale checks.
    EXPECT_EQ(image->getContentSize(), demo::kImageSize);
    EXPECT_FLOAT_EQ(image->getScaleX(), demo::kImageScale);
    EXPECT_FLOAT_EQ(image->getScaleY(), demo::kImageScale);
    expectNear(centreOf(*image), demo::kImageCentre, "image centre");

    auto button = seekWidgetByName<Button>(r.node.get(), demo::kButtonName);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalFile(), demo::kButtonFile);
    EXPECT_EQ(button->getContentSize(), demo::kButtonSize);
    EXPECT_EQ(button->getTitleText(), demo::kButtonTitle);
    EXPECT_FLOAT_EQ(button->getTitleFontSize(), demo::kButtonTitleSize);
    EXPECT_EQ(button->getTitleColor(), Color3B::WHITE);
    expectNear(centreOf(*button), demo::kButtonCentre, "button centre");

    auto text = seekWidgetByName<Text>(r.node.get(), demo::kTextName);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), demo::kText);
    EXPECT_FLOAT_EQ(text->getFontSize(), demo::kTextSize);
    EXPECT_EQ(text->getTextColor(), Color4B::WHITE);
    expectNear(centreOf(*text), demo::kTextCentre, "text centre");

    // Both images are real files: nothing drawn as a placeholder.
    EXPECT_TRUE(backend_.recordingRenderer().missingTextures().empty())
        << backend_.recordingRenderer().missingTextures().front();
    ASSERT_NE(r.timeline, nullptr);
    EXPECT_TRUE(r.timeline->isAnimationInfoExists(demo::kPulseAnimation));
    // front() on an empty vector would be undefined, but gtest evaluates the streamed message only
    // when the expectation fails, and then there is at least one entry.
    EXPECT_TRUE(problems_.empty()) << problems_.front();
}

TEST_F(DemoLayoutTest, ButtonPulsesAndComesBack) {
    LayoutLoadOptions options;
    options.withTimeline = true;
    LayoutResult r = LayoutLoader::instance().load(demo::kLayoutPath, options);
    ASSERT_TRUE(r.ok());
    ASSERT_NE(r.timeline, nullptr);
    scene_->addChild(r.node);
    // The node has to run the timeline as an action for backend steps to advance it; play() only
    // picks the animation.
    r.node->runAction(r.timeline);
    // The second argument asks for looping. The steps below run to frame 90, past the 72 of one
    // pulse, so the last check needs it.
    ASSERT_TRUE(r.timeline->play(demo::kPulseAnimation, true));
    auto button = seekWidgetByName<Button>(r.node.get(), demo::kButtonName);
    ASSERT_NE(button, nullptr);

    // 60 frames a second: the widest at frame 36, back to its size at 72, and on again.
    backend_.step(1, 1.0f / 60.0f);
    EXPECT_NEAR(button->getScaleX(), 1.0f, 0.001f);
    // 36 frames at 1/60 second are 0.6 seconds, half of the 1.2 second pulse.
    backend_.step(36, 1.0f / 60.0f);
    EXPECT_NEAR(button->getScaleX(), 1.05f, 0.001f);
    EXPECT_NEAR(button->getScaleY(), 1.05f, 0.001f);
    backend_.step(36, 1.0f / 60.0f);
    EXPECT_NEAR(button->getScaleX(), 1.0f, 0.001f);
    // 18 frames into the second pulse, halfway to the peak. An even rise would give 1.025; the
    // looser bound of 1.01 only asks that the button is growing again.
    backend_.step(18, 1.0f / 60.0f);
    EXPECT_GT(button->getScaleX(), 1.01f);
    // The pulse keeps the centre in place.
    expectNear(centreOf(*button), demo::kButtonCentre, "button centre while pulsing");
    EXPECT_TRUE(problems_.empty()) << problems_.front();
}

}  // namespace
