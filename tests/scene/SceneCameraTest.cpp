// The scene camera on the logic scene root of a 1136 x 640 screen (a view of
// 1135 x 639.4 map pixels) over the development map (2048 x 1536 pixels):
// the entry point and the follow, the shake's margin and axes, the zoom legs,
// pans, locks, sections, and the logic scene's own camera move. Frames are
// virtual: each step advances the frame scheduler by a fixed time.
#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/XLogicScene.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneConfig.h"
#include "native/system/SystemHelpers.h"
#include "tests/entity/EntityTest.h"
#include "tests/support/SceneMaps.h"

namespace {

constexpr engine::Size kMap{2048, 1536};
// Half the view: WIN_SIZE / viewPort_x / 2 and WIN_SIZE / viewPort_y / 2.
constexpr float kHalfWidth = 1135.0f / 2.0f;
constexpr float kHalfHeight = 320.0f;

class Camera : public entitytest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        testsupport::showMap(testsupport::plainMap(64, 48));  // kMap
        director().setFrameSize({1136, 640});
        director().setDesignResolutionSize({1136, 640}, engine::ResolutionPolicy::FixedWidth);
        root = XLogicScene::create();
        engineUIHelper::fixScreen(*root);
        engineglobal::reset();
        engineglobal::load();
        camera().init();
    }
    void TearDown() override {
        camera().fini();
        root.reset();
        engineglobal::reset();
        engineUIHelper::reset();
        EntityTest::TearDown();
    }
    static SceneCamera& camera() { return SceneCamera::instance(); }
    engine::Vec2 centre() const { return root->getCameraPosition(); }
    // Frames of `dt` seconds.
    void frames(int n, float dt) { step(n, dt); }

    std::shared_ptr<XLogicScene> root;
};

void expectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(Camera, EntryPointThenFollowingTheHeroByHandle) {
    // Scene entry looks 60 pixels (the model half height) above the entry
    // point, map pixel (1040, 784): layer (1040, 1536 - 784).
    const engine::Vec2 entry = SceneManager::instance().mapPosToGLPos(1040, 784);
    camera().lookAt(entry.x, entry.y + EntityConfig::DEFAULT_MODEL_HALF_HEIGHT);
    expectNear(centre(), {1040, 812});

    auto h = hero(entry.x, entry.y);
    camera().add_target(h->getHandle());
    frames(1, 0.01f);
    {
        SCOPED_TRACE("the first follow step comes after 0.016 s");
        expectNear(centre(), {1040, 812});
    }
    frames(1, 0.01f);
    {
        SCOPED_TRACE("120 pixels above the hero");
        expectNear(centre(), {1040, 872});
    }

    h->setPos(1200, 900);
    frames(1, 0.02f);
    expectNear(centre(), {1200, 1020});

    // The target goes: the next step drops it and stops following, touching nothing of it.
    registry().destroy_entity(h->getHandle());
    h.reset();
    frames(1, 0.02f);
    EXPECT_FALSE(camera().isFollowing());
    EXPECT_EQ(camera().getTarget(), std::nullopt);
    expectNear(centre(), {1200, 1020});
    // Without a target a shake does nothing.
    camera().play_screen_jitter(0, 1.0f, 8);
    EXPECT_FALSE(camera().isShaking());
}

TEST_F(Camera, TheViewStaysInsideTheMap) {
    struct Case {
        const char* name;
        engine::Vec2 asked;
        engine::Vec2 shown;
    };
    const float visibleHalfHeight = 640.0f / *GameScaleFactors.viewPort_scale / 2.0f;
    const std::vector<Case> cases = {
        {"inside", {1000, 800}, {1000, 800}},
        {"past the left and bottom ends", {10, 10}, {kHalfWidth, visibleHalfHeight}},
        {"past the right and top ends", {5000, 5000}, {kMap.width - kHalfWidth, kMap.height - visibleHalfHeight}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera().lookAt(c.asked.x, c.asked.y);
        expectNear(centre(), c.shown);
        // The shown centre sits in the middle of the screen; the UI layer never moves.
        const engine::Vec2 onScreen = root->getSceneLayer()->convertToWorldSpace(centre());
        expectNear(onScreen, {568, 320});
        ASSERT_NE(root->getUINode(), nullptr);
        EXPECT_EQ(root->getUINode()->getParent(), root.get()) << "the windows' node hangs off the root, not the map";
        EXPECT_EQ(root->getUINode()->getPosition(), (engine::Vec2{0, 0}));
        EXPECT_EQ(root->getUINode()->getScaleX(), 1.0f);
    }
    // A map narrower than the view is centred.
    testsupport::showMap(testsupport::plainMap(20, 15));  // 640 x 480
    camera().lookAt(0, 0);
    expectNear(centre(), {320, 240});
}

TEST_F(Camera, TheShakeKeepsItsRangeFromTheMapsSides) {
    struct Case {
        const char* name;
        float viewX;  // centre of the view before the shake
        float baseX;
    };
    const std::vector<Case> cases = {
        {"left edge 5 px inside, range 8: 3 px right", kHalfWidth + 5, kHalfWidth + 8},
        {"right edge 2 px inside: 6 px left", kMap.width - kHalfWidth - 2, kMap.width - kHalfWidth - 8},
        {"far from both sides: unmoved", 1000, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = hero(c.viewX, 600);
        camera().add_target(h->getHandle());
        frames(1, 0.02f);
        ASSERT_NEAR(centre().x, c.viewX, 0.01f);
        camera().play_screen_jitter(0, 0.1f, 8);
        EXPECT_FALSE(camera().isFollowing()) << "the shake holds the follow";
        ASSERT_TRUE(camera().getShakeBase().has_value());
        expectNear(*camera().getShakeBase(), {c.baseX, 720});
        camera().fini();
        registry().destroy_entity(h->getHandle());
    }
}

TEST_F(Camera, ShakeAxesTimingAndTheTargetsMovement) {
    auto h = hero(1000, 600);
    camera().add_target(h->getHandle());
    frames(1, 0.02f);
    const engine::Vec2 base{1000, 720};

    struct Case {
        int dir;
        bool moveX;
        bool moveY;
    };
    for (const Case c : {Case{1, false, true}, Case{2, true, false}, Case{0, true, true}}) {
        SCOPED_TRACE(c.dir);
        camera().play_screen_jitter(c.dir, 0.5f, 8);
        bool movedX = false;
        bool movedY = false;
        for (int i = 0; i < 40; ++i) {
            frames(1, 0.01f);
            const engine::Vec2 at = centre();
            EXPECT_LE(std::fabs(at.x - base.x), 8.0f);
            EXPECT_LE(std::fabs(at.y - base.y), 8.0f);
            EXPECT_EQ(at.x, std::round(at.x)) << "whole pixels";
            movedX = movedX || at.x != base.x;
            movedY = movedY || at.y != base.y;
        }
        EXPECT_EQ(movedX, c.moveX);
        EXPECT_EQ(movedY, c.moveY);
        frames(15, 0.01f);
        EXPECT_FALSE(camera().isShaking());
        EXPECT_TRUE(camera().isFollowing()) << "following resumes after the shake";
        frames(1, 0.02f);
        expectNear(centre(), base);
    }

    // The shaking view goes along with the target.
    camera().play_screen_jitter(2, 1.0f, 0);
    h->setPos(1100, 650);
    frames(1, 0.01f);
    expectNear(centre(), {1100, 770});

    // The target destroyed mid-shake ends the shake for good.
    registry().destroy_entity(h->getHandle());
    h.reset();
    frames(1, 0.01f);
    EXPECT_FALSE(camera().isShaking());
    EXPECT_FALSE(camera().isFollowing());
}

TEST_F(Camera, AZoomSequenceRunsItsLegsThenTakesTheNext) {
    camera().lookAt(1000, 800);
    const engine::Size base = root->getViewPortSize();
    const float baseScale = root->getViewPortScale();

    // One factor 0.9 over (0.2, 0.1): out to 0.9 in 0.2 s, back to 1 in 0.1 s.
    camera().zoomEase({0.9f}, {0.2f, 0.1f}, {});
    ASSERT_TRUE(camera().isZooming());
    frames(1, 0.05f);
    EXPECT_NEAR(camera().getZoomFactor(), 0.975f, 1e-5f);
    camera().zoomEase({0.5f}, {1.0f, 1.0f}, {});  // dropped while a zoom runs
    frames(3, 0.05f);
    EXPECT_NEAR(camera().getZoomFactor(), 0.9f, 1e-5f);
    EXPECT_NEAR(root->getViewPortSize().width, base.width / 0.9f, 0.01f);
    EXPECT_NEAR(root->getViewPortSize().height, base.height / 0.9f, 0.01f);
    EXPECT_NEAR(root->getViewPortScale(), baseScale * 0.9f, 1e-5f);
    {
        SCOPED_TRACE("the view keeps its centre while it zooms");
        expectNear(centre(), {1000, 800});
    }
    frames(1, 0.05f);
    EXPECT_NEAR(camera().getZoomFactor(), 0.95f, 1e-5f);
    frames(1, 0.05f);
    EXPECT_NEAR(camera().getZoomFactor(), 1.0f, 1e-6f);
    EXPECT_FALSE(camera().isZooming());
    EXPECT_NEAR(root->getViewPortScale(), baseScale, 1e-6f);

    // The next sequence is taken, eased by the exponent of each leg.
    camera().zoomEase({1.2f}, {0.2f, 0.2f}, {2.0f, 2.0f});
    ASSERT_TRUE(camera().isZooming());
    frames(1, 0.1f);
    EXPECT_NEAR(camera().getZoomFactor(), 1.0f + 0.2f * 0.25f, 1e-5f);
}

TEST_F(Camera, ZoomLegsWithoutAPositiveDurationEndAtOnce) {
    camera().lookAt(1000, 800);
    native::ScopedLogCapture log;
    // Durations 0 and -1: each leg ends at its first step, no division by them.
    camera().zoomLoop({0.5f}, {0.0f, -1.0f}, {2.0f});
    frames(1, 0.02f);
    EXPECT_FLOAT_EQ(camera().getZoomFactor(), 0.5f);
    frames(1, 0.02f);
    EXPECT_FLOAT_EQ(camera().getZoomFactor(), 1.0f);
    EXPECT_FALSE(camera().isZooming());

    // Legs without a duration end at once too (logged).
    camera().zoomLoop({0.8f, 0.9f}, {0.1f}, {});
    EXPECT_TRUE(log.contains("1 durations for 3 legs"));
    frames(8, 0.02f);
    EXPECT_FALSE(camera().isZooming());
    EXPECT_FLOAT_EQ(camera().getZoomFactor(), 1.0f);

    // Refused: no factors, no durations, a factor that is no positive number.
    camera().zoomLoop({}, {0.1f}, {});
    camera().zoomLoop({0.9f}, {}, {});
    camera().zoomLoop({0.0f}, {0.1f, 0.1f}, {});
    camera().zoomLoop({NAN}, {0.1f, 0.1f}, {});
    EXPECT_FALSE(camera().isZooming());
    EXPECT_TRUE(log.contains("a zoom factor must be a positive number"));
}

TEST_F(Camera, NoZoomAtTheMapsEdge) {
    camera().lookAt(0, 800);  // the view's left edge on the map's left end
    camera().zoomEase({0.9f}, {0.2f, 0.1f}, {});
    EXPECT_FALSE(camera().isZooming());
    camera().lookAt(1000, 5000);  // the top end
    camera().zoomEase({0.9f}, {0.2f, 0.1f}, {});
    EXPECT_FALSE(camera().isZooming());
    // Without a map no view lies inside one.
    testsupport::leaveMap();
    camera().lookAt(1000, 800);
    camera().zoomEase({0.9f}, {0.2f, 0.1f}, {});
    EXPECT_FALSE(camera().isZooming());
}

TEST_F(Camera, LeavingMidZoomLeavesTheViewportAsTheScreenFitChoseIt) {
    camera().lookAt(1000, 800);
    const engine::Size base = root->getViewPortSize();
    camera().zoomEase({0.5f}, {1.0f, 1.0f}, {});
    frames(10, 0.05f);
    ASSERT_LT(camera().getZoomFactor(), 0.9f);
    camera().fini();
    EXPECT_FALSE(camera().isZooming());
    EXPECT_FLOAT_EQ(camera().getZoomFactor(), 1.0f);
    EXPECT_NEAR(root->getViewPortSize().width, base.width, 0.01f);
}

TEST_F(Camera, APanDropsTheTargetAndStopsAtItsEnd) {
    auto h = hero(1000, 600);
    camera().add_target(h->getHandle());
    frames(1, 0.02f);
    camera().play_screen_jitter(0, 5.0f, 4);

    camera().lookAtMapPos(600, 700, 1400, 900, 1.0f);
    EXPECT_EQ(camera().getTarget(), std::nullopt);
    frames(1, 0.01f);
    EXPECT_FALSE(camera().isShaking()) << "the shake ends at its next step without a target";
    frames(49, 0.01f);
    expectNear(centre(), {1000, 800}, 0.1f);
    frames(51, 0.01f);
    expectNear(centre(), {1400, 900});
    EXPECT_FALSE(camera().isPanning());
    EXPECT_FALSE(camera().isFollowing());
    h->setPos(300, 300);
    frames(50, 0.02f);
    {
        SCOPED_TRACE("stays at the end point");
        expectNear(centre(), {1400, 900});
    }

    // A pan of no time lands at its end at its first step.
    camera().lookAtMapPos(600, 700, 800, 900, 0.0f);
    frames(1, 0.01f);
    expectNear(centre(), {800, 900});
    EXPECT_FALSE(camera().isPanning());
}

TEST_F(Camera, LockAndFollowANode) {
    auto node = engine::Node::create();
    layer()->addChild(node);
    node->setPosition(900, 700);
    camera().lock(node);
    frames(1, 0.02f);
    expectNear(centre(), {900, 700});
    node->setPosition(950, 720);
    frames(1, 0.02f);
    expectNear(centre(), {950, 720});
    node->removeFromParent();
    frames(1, 0.02f);
    EXPECT_FALSE(camera().isLocked());

    auto other = engine::Node::create();
    layer()->addChild(other);
    other->setPosition(1400, 900);
    camera().lookAt(1000, 700);
    camera().follow(other, 0.2f);
    frames(2, 0.05f);
    expectNear(centre(), {1200, 800});
    frames(2, 0.05f);
    expectNear(centre(), {1400, 900});
    EXPECT_TRUE(camera().isLocked()) << "the follow ends in a lock";
    EXPECT_FALSE(camera().isPanning());

    // A pan away from the locked node (the boss entrance's pan back to the
    // hero) ends the lock: the view goes where the pan leads.
    camera().lookAtMapPos(1400, 900, 1000, 700, 0.2f);
    EXPECT_FALSE(camera().isLocked());
    frames(5, 0.05f);
    SCOPED_TRACE("the pan's end, not the locked node");
    expectNear(centre(), {1000, 700});
}

TEST_F(Camera, SectionsOfTheDevelopmentMap) {
    const float halfCamera = GameScreenFactors.camera_width / 2.0f;
    ASSERT_NEAR(halfCamera, kHalfWidth, 0.01f);
    const SceneSection* west = SceneConfig::getSceneSectionInfo(1001, 0);
    ASSERT_NE(west, nullptr);
    camera().setCameraRect(west->left, west->right);
    const auto [viewLeft, viewRight] = camera().getSectionViewLimits();
    EXPECT_NEAR(viewLeft, west->left * 32 + halfCamera, 0.01f);
    EXPECT_NEAR(viewRight, (west->right + 1) * 32 - halfCamera, 0.01f);
    EXPECT_LT(viewLeft, viewRight) << "the camera fits the section";
    const auto [modelLeft, modelRight] = camera().getCurrSectionEdge();
    EXPECT_FLOAT_EQ(modelLeft, west->left * 32 + 80.0f);
    EXPECT_FLOAT_EQ(modelRight, (west->right + 1) * 32 - 80.0f);
    EXPECT_FLOAT_EQ(camera().keepPosXInSection(0), modelLeft);
    EXPECT_FLOAT_EQ(camera().keepPosXInSection(5000), modelRight);
    EXPECT_FLOAT_EQ(camera().keepPosXInSection(600), 600);

    // A tile absent: no section, positions pass.
    camera().setCameraRect(3, std::nullopt);
    EXPECT_EQ(camera().getCurrSectionEdge(), (std::pair<float, float>{0, 0}));
    EXPECT_FLOAT_EQ(camera().keepPosXInSection(-50), -50);

    camera().lookAt(1000, 800);
    const auto [left, right] = camera().getCurrentSceneEdge();
    EXPECT_NEAR(left, 1000 - kHalfWidth, 0.01f);
    EXPECT_NEAR(right, 1000 + kHalfWidth, 0.01f);
    EXPECT_NEAR(camera().keepValueInScreen(0), left, 0.01f);
    const SceneCamera::Edges edges = SceneCamera::edgesAround({1000, 800});
    EXPECT_NEAR(edges.top, 800 + kHalfHeight, 0.01f);
    EXPECT_NEAR(edges.bottom, 800 - kHalfHeight, 0.01f);
}

// The logic scene root's own camera move, without the scene camera.
class XLogicSceneCamera : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director().setDesignResolutionSize({1136, 640}, engine::ResolutionPolicy::FixedWidth);
        root = XLogicScene::create();
    }
    std::shared_ptr<XLogicScene> root;
};

TEST_F(XLogicSceneCamera, CentresTheSceneLayerAtItsScaleAndLeavesTheUIWhereItIs) {
    engine::Node* layer = root->getSceneLayer();
    expectNear(root->getCameraPosition(), {568, 320});
    EXPECT_EQ(layer->getPosition(), (engine::Vec2{0, 0})) << "untouched before the first move";

    root->setViewPortSize(568, 320, 2.0f);
    root->moveCamera(300, 200);
    EXPECT_EQ(layer->getScaleX(), 2.0f);
    expectNear(layer->getPosition(), {568 - 600, 320 - 400});
    expectNear(layer->convertToWorldSpace({300, 200}), {568, 320});
    EXPECT_EQ(root->getUINode()->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(root->getUINode()->getScaleX(), 1.0f);
    EXPECT_EQ(root->getTopLayer()->getPosition(), (engine::Vec2{0, 0}));

    // A new viewport keeps the centre.
    root->setViewPortSize(1136, 640, 1.0f);
    expectNear(layer->getPosition(), {568 - 300, 320 - 200});

    // Bounds smaller than the view centre it on the map; dropping them gives the wanted centre back.
    root->setCameraBounds({400, 300});
    expectNear(root->getCameraPosition(), {200, 150});
    root->setCameraBounds({});
    expectNear(root->getCameraPosition(), {300, 200});

    // Refused: a point or a viewport that is not made of numbers.
    native::ScopedLogCapture log;
    root->moveCamera(NAN, 10);
    root->moveCamera(10, INFINITY);
    root->setViewPortSize(NAN, 320, 1.0f);
    root->setViewPortSize(568, 320, 0.0f);
    expectNear(root->getCameraPosition(), {300, 200});
    EXPECT_EQ(root->getViewPortScale(), 1.0f);
    EXPECT_TRUE(log.contains("XLogicScene.moveCamera: not a point"));
    EXPECT_TRUE(log.contains("XLogicScene.setViewPortSize: sizes and scale must be positive"));
}

TEST_F(XLogicSceneCamera, AMovingCameraKeepsTheFullFrameRateAndAStillOneLetsTheDirectorRest) {
    director().setRestFrameRate(3.0);
    root->moveCamera(300, 200);
    EXPECT_FALSE(director().isAtRest());
    director().mainLoop(static_cast<float>(engine::Director::kActivityHold) + 0.1f);
    ASSERT_TRUE(director().isAtRest());
    root->moveCamera(300, 200);
    EXPECT_TRUE(director().isAtRest()) << "the same centre again is no movement";
    root->moveCamera(300.5f, 200);
    EXPECT_FALSE(director().isAtRest());
    director().setRestFrameRate(0.0);
}

}  // namespace
