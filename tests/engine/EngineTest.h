// Shared fixture of the engine tests: a fresh director with a headless
// backend and a running scene, frames driven with a fixed step.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace enginetest {

// Collects engine log lines while alive.
class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            lines.emplace_back(text);
        });
    }
    ~LogCapture() { engine::setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool hasError(std::string_view part) const {
        for (const auto& e : errors) {
            if (e.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> errors;
    std::vector<std::string> lines;
};

// A node that draws one solid quad of its content size; the quad's texture id
// carries the node's tag so tests can read the drawing order.
class Box : public engine::Node {
public:
    void draw(engine::Renderer& renderer, const engine::AffineTransform& toWorld) override {
        engine::QuadCommand q;
        q.texture = static_cast<engine::TextureId>(getTag());
        q.rect = {0, 0, getContentSize().width, getContentSize().height};
        q.transform = toWorld;
        q.color = engine::Color4B(getDisplayedColor(), getDisplayedOpacity());
        renderer.drawQuad(q);
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::resetInstance();
        ASSERT_TRUE(backend.open());
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }

    void TearDown() override {
        backend.close();
        scene.reset();
        engine::Director::resetInstance();
    }

    static engine::Director& director() { return engine::Director::instance(); }

    // Runs `frames` frames of `dt` seconds.
    void step(int frames = 1, float dt = 0.25f) { backend.step(frames, dt); }

    // A child of the scene (or of `parent`) with a name and a tag.
    template <typename T = engine::Node>
    std::shared_ptr<T> add(std::string name = {}, int tag = engine::Node::kInvalidTag, engine::Node* parent = nullptr,
                           int z = 0) {
        auto n = engine::create<T>();
        n->setName(std::move(name));
        n->setTag(tag);
        (parent ? parent : scene.get())->addChild(n, z);
        return n;
    }

    engine::HeadlessBackend backend;
    engine::ScenePtr scene;
};

}  // namespace enginetest
