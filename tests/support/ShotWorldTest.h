// The fixture base of the screenshot tests that show the game's world: the
// screenshot window (ShotWindow) with the logic scene running, fitted to the
// design size, the engine globals loaded and the window manager on its UI
// layer; the client's socket connected to a loopback game-server peer
// (SentCapture) whose messages take the network session's road to the
// dispatcher, with the scene model's handlers registered; and the scene
// manager and the entity registry started on the scene layer. Everything is
// put back afterwards. Skips without a display.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "common/Log.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/ui/XLogicScene.h"
#include "engine/scene/Director.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "native/net/ClientSocketProxy.h"
#include "tests/native/TempDir.h"
#include "tests/support/Display.h"
#include "tests/support/SentCapture.h"
#include "tests/support/ShotWindow.h"

namespace testsupport {

class ShotWorldTest : public ::testing::Test {
protected:
    // The screenshots go into <folder>/ of the build folder; the window has the title.
    ShotWorldTest(std::string folder, std::string title) : window(std::move(folder)), title_(std::move(title)) {}

    void SetUp() override {
        if (!hasDisplay()) RPG_SKIP_WITHOUT_SCREEN() << "no display; scripts/test provides Xvfb";
        if (!window.open(title_, dataDir_.path().string(), "{}", renderer_, frame_)) {
            RPG_SKIP_WITHOUT_SCREEN() << "the display cannot be opened";
        }
        Log::silencePrint();

        root = XLogicScene::create();
        engineUIHelper::fixScreen(*root);
        engineglobal::reset();
        engineglobal::load();
        engine::Director::instance().runWithScene(root);
        auto& ui = UIManager::instance();
        ui.reset();
        ui.init();
        ui.switchScene(root->getUILayer());

        capture = std::make_unique<SentCapture>();
        native::ClientSocketProxy::GetNetInstance().setCallback(
            [](int code, native::NetPacket* packet, int sysId, int subId, int size) {
                NetManager::on_connect_success(code, packet, sysId, subId, size);
            });
        PacketDispatcher::reset();
        GameSceneModel::instance().InitGameSceneModel();

        auto& scene = SceneManager::instance();
        scene.init();
        root->getSceneLayer()->addChild(scene.getSceneRoot());
        EntityManager::instance().init();
    }

    void TearDown() override {
        if (!window.isOpen()) return;
        PacketDispatcher::reset();
        EntityManager::instance().fini(false);
        SceneCamera::instance().fini();
        SceneManager::instance().fini(false);
        XGameScene::resetSharedScene();
        capture.reset();
        UIManager::instance().reset();
        engineglobal::reset();
        engineUIHelper::reset();
        root.reset();
        window.close();
    }

    // Hiding the node changes the shot inside its box (a shot without it is
    // written as "without_<suite>_<test>", one file per test: ctest runs the
    // tests of a program side by side).
    void expectDrawn(const engine::RgbaImage& shot, engine::Node& node, const std::string& what, int atLeast = 15) {
        const engine::Size size = node.getContentSize();
        const engine::Vec2 a = node.convertToWorldSpace({0, 0});
        const engine::Vec2 b = node.convertToWorldSpace({size.width, size.height});
        const engine::Rect box(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
        EXPECT_TRUE(engine::Rect(0, 0, 1136, 640).containsPoint(box.origin)) << what << " in view";
        node.setVisible(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const engine::RgbaImage bare =
            window.shoot(std::string("without_") + info->test_suite_name() + "_" + info->name(), 2);
        node.setVisible(true);
        EXPECT_GT(changedPixels(shot, bare, box), atLeast) << what << " is drawn";
    }
    // The same for a node held by pointer; none fails the test.
    template <typename N>
    void expectDrawn(const engine::RgbaImage& shot, N* node, const std::string& what, int atLeast = 15) {
        ASSERT_NE(node, nullptr) << what;
        expectDrawn(shot, static_cast<engine::Node&>(*node), what, atLeast);
    }
    template <typename N>
    void expectDrawn(const engine::RgbaImage& shot, const std::shared_ptr<N>& node, const std::string& what,
                     int atLeast = 15) {
        expectDrawn(shot, node.get(), what, atLeast);
    }

    // Puts everything back and starts again drawing through another renderer
    // (and in a window of another size).
    void reopenWith(engine::RendererChoice renderer, engine::Size frame = {1136, 640}) {
        TearDown();
        renderer_ = renderer;
        frame_ = frame;
        SetUp();
    }

    // The window shapes the layouts are checked at: the design size, 4:3,
    // 16:9 and 21:9, the last also at 2520 x 1080.
    static constexpr engine::Size kWindowShapes[] = {
        {1136, 640}, {800, 600}, {1280, 720}, {1260, 540}, {2520, 1080}};
    // Starts again in a window of that shape (SDL's renderer); its name
    // ("1260x540") for the trace and the screenshots' names.
    std::string reopenAt(engine::Size frame) {
        reopenWith(engine::RendererChoice::Sdl, frame);
        return std::to_string(static_cast<int>(frame.width)) + "x" + std::to_string(static_cast<int>(frame.height));
    }

    ShotWindow window;
    std::shared_ptr<XLogicScene> root;
    std::unique_ptr<SentCapture> capture;

private:
    engine::RendererChoice renderer_ = engine::RendererChoice::Sdl;
    engine::Size frame_{1136, 640};
    std::string title_;
    nativetest::TempDir dataDir_;
};

}  // namespace testsupport
