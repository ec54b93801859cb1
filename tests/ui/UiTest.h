// Fixture of the widget and layout tests: a fresh director with a headless
// backend and a running scene, frames driven with a fixed step, touches
// injected through the backend's input router, and layout files written to a
// temporary root when a test needs its own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"

namespace uitest {

// Collects engine log lines while alive.
class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    ~LogCapture() { engine::setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::size_t warningsWith(std::string_view part) const {
        std::size_t n = 0;
        for (const auto& w : warnings) n += w.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    void clear() {
        errors.clear();
        warnings.clear();
    }

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// A temporary folder used as the layout loader's root; files are written
// below it as "res/ui/<layout path>.json". Removed with everything in it.
class TempLayoutRoot {
public:
    TempLayoutRoot() {
        static std::atomic<int> counter{0};
        _dir = std::filesystem::temp_directory_path() /
               ("rpg_ui_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(_dir / "res/ui");
        engine::LayoutLoader::instance().setRoot(_dir);
    }
    ~TempLayoutRoot() {
        engine::LayoutLoader::instance().setRoot({});
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    TempLayoutRoot(const TempLayoutRoot&) = delete;
    TempLayoutRoot& operator=(const TempLayoutRoot&) = delete;

    void write(const std::string& layoutPath, const std::string& text) const {
        const auto file = _dir / "res/ui" / (layoutPath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    const std::filesystem::path& dir() const { return _dir; }

private:
    std::filesystem::path _dir;
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::resetInstance();
        engine::TextureCache::resetInstance();
        engine::SpriteFrameCache::resetInstance();
        engine::LayoutLoader::instance().setRoot({});
        ASSERT_TRUE(backend.open());
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }

    void TearDown() override {
        backend.close();
        scene.reset();
        engine::SpriteFrameCache::resetInstance();
        engine::TextureCache::resetInstance();
        engine::Director::resetInstance();
        engine::LayoutLoader::instance().setRoot({});
    }

    static engine::Director& director() { return engine::Director::instance(); }

    void step(int frames = 1, float dt = 1.0f / 60.0f) { backend.step(frames, dt); }

    // Touch helpers in design space (id 1).
    void press(engine::Vec2 p, int id = 1) { backend.input().touchBegan(id, p); }
    void move(engine::Vec2 p, int id = 1) { backend.input().touchMoved(id, p); }
    void release(engine::Vec2 p, int id = 1) { backend.input().touchEnded(id, p); }
    void cancel(engine::Vec2 p, int id = 1) { backend.input().touchCancelled(id, p); }
    void tap(engine::Vec2 p) {
        press(p);
        release(p);
    }
    // Drags from `from` to `to` in `steps` moves, one frame between moves.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            step();
            move(engine::Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        }
        release(to);
    }

    // The centre of a node's box in design space.
    static engine::Vec2 centreOf(const engine::Node& n) {
        const engine::Size s = n.getContentSize();
        return n.convertToWorldSpace(engine::Vec2(s.width * 0.5f, s.height * 0.5f));
    }

    engine::RecordingRenderer& renderer() { return backend.recordingRenderer(); }

    engine::HeadlessBackend backend;
    engine::ScenePtr scene;
};

}  // namespace uitest
