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

    // The node is drawn in the shot as what it is (see expectShown): its
    // texts as fresh copies of them draw their own strings, its pictures as
    // fresh copies draw their own textures, at their places and uncovered.
    void expectDrawn(const engine::RgbaImage& shot, engine::Node& node, const std::string& what) {
        const engine::Rect box = windowBox(node);
        EXPECT_TRUE(engine::Rect(0, 0, 1136, 640).containsPoint(box.origin)) << what << " in view";
        expectShown(window, shot, node, what);
    }
    // The same for a node held by pointer; none fails the test.
    template <typename N>
    void expectDrawn(const engine::RgbaImage& shot, N* node, const std::string& what) {
        ASSERT_NE(node, nullptr) << what;
        expectDrawn(shot, static_cast<engine::Node&>(*node), what);
    }
    template <typename N>
    void expectDrawn(const engine::RgbaImage& shot, const std::shared_ptr<N>& node, const std::string& what) {
        expectDrawn(shot, node.get(), what);
    }

    // The node shows `expected`: a text holds it and draws it as a fresh
    // copy of it showing `expected` draws; a button the same for its caption.
    void expectText(const engine::RgbaImage& shot, engine::Node& node, const std::string& expected) {
        expectTextOf(window, shot, node, expected);
    }
    template <typename N>
    void expectText(const engine::RgbaImage& shot, N* node, const std::string& expected) {
        ASSERT_NE(node, nullptr) << expected;
        expectText(shot, static_cast<engine::Node&>(*node), expected);
    }
    template <typename N>
    void expectText(const engine::RgbaImage& shot, const std::shared_ptr<N>& node, const std::string& expected) {
        expectText(shot, node.get(), expected);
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
