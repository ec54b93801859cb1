// The fixture of the pixel tests that draw through a desktop renderer into a
// frame in memory: SDL's software renderer, or OpenGL ES 2 through an EGL
// context without a window. The frame is the design size (1136 x 640), so a
// design unit is a pixel; a scene with an opaque background runs. The tests
// of ES 2 skip where no ES 2 context can be made.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Log.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace offscreen {

inline constexpr engine::Color3B kBackground{60, 70, 80};
inline constexpr int kFrameWidth = 1136;
inline constexpr int kFrameHeight = 640;

// Collects the engine's log lines while it lives.
class EngineLog {
public:
    EngineLog() {
        engine::setLogSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~EngineLog() { engine::setLogSink({}); }
    EngineLog(const EngineLog&) = delete;
    EngineLog& operator=(const EngineLog&) = delete;
    int count(std::string_view needle) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(needle) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;
};

class Frame {
public:
    // False when the backend does not open. `freshCaches` false keeps what
    // the render caches hold (programs added before the renderer).
    bool open(engine::RendererChoice choice, bool freshCaches = true) {
        engine::Director::resetInstance();
        if (freshCaches) engine::resetRenderCaches();
        engine::ResourceFiles::setSearchPaths({"res"});
        engine::BackendConfig config;
        config.frameSize = {static_cast<float>(kFrameWidth), static_cast<float>(kFrameHeight)};
        config.renderer = choice;
        if (!backend.openOffscreen(config)) return false;
        opened_ = true;
        scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(engine::Color4B(kBackground, 255)), -100);
        engine::Director::instance().runWithScene(scene);
        return true;
    }
    void close() {
        if (!opened_) return;
        opened_ = false;
        scene.reset();
        engine::Director::resetInstance();
        engine::resetRenderCaches();
        backend.close();
        engine::ResourceFiles::setSearchPaths({});
    }
    bool isGles() const { return opened_ && backend.activeRenderer() == engine::RendererChoice::Gles2; }

    // Runs frames, then draws the scene once more and reads it back.
    engine::RgbaImage shoot(int frames = 1) {
        for (int i = 0; i < frames; ++i) backend.runFrame(1.0f / 60.0f);
        engine::RgbaImage img;
        EXPECT_TRUE(backend.captureFrame(img));
        return img;
    }
    // The pixel at a design point (x right, y up).
    static engine::Color3B at(const engine::RgbaImage& img, int x, int y) {
        const int row = img.height - 1 - y;
        return {img.channel(x, row, 0), img.channel(x, row, 1), img.channel(x, row, 2)};
    }
    // A sprite of a texture, its bottom-left corner at a design point, one texel a pixel.
    engine::SpritePtr put(const engine::Texture2DPtr& texture, int x, int y, engine::Node* parent = nullptr) {
        auto s = engine::Sprite::createWithTexture(texture);
        s->setAnchorPoint({0, 0});
        s->setPosition(static_cast<float>(x), static_cast<float>(y));
        (parent ? parent : scene.get())->addChild(s);
        return s;
    }
    // A texture of one colour.
    static engine::Texture2DPtr swatch(engine::Color4B c, int width = 8, int height = 8) {
        std::vector<std::uint8_t> px;
        for (int i = 0; i < width * height; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
        return engine::Texture2D::createWithPixels(width, height, px);
    }

    engine::SdlBackend backend;
    engine::ScenePtr scene;

private:
    bool opened_ = false;
};

}  // namespace offscreen
