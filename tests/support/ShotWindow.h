// The window of the screenshot tests: the desktop backend drawing in
// software over fresh engine globals (data folder, director, render caches,
// the "res" search path, layout cache, application configuration), and
// screenshots written into the build folder (<folder>/ under RPG_BUILD_DIR,
// never the sources) and read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/Config.h"
#include "engine/base/AffineTransform.h"
#include "engine/backend/sdl/ImageFile.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "native/config/CCAppConfig.h"
#include "native/storage/DataDir.h"
#include "tests/support/Display.h"

namespace testsupport {

class ShotWindow {
public:
    explicit ShotWindow(std::string folder) : folder_(std::move(folder)) {}

    // False when the display cannot be opened (the test skips then). The
    // application configuration is read from `appConfig`. SDL's software
    // renderer draws unless `renderer` asks for OpenGL ES 2.
    bool open(const std::string& title, const std::string& dataDir, std::string_view appConfig,
              engine::RendererChoice renderer = engine::RendererChoice::Sdl, engine::Size frame = {1136, 640}) {
        useSoftwareDisplay();
        native::setDataDir(dataDir);
        engine::Director::resetInstance();
        engine::resetRenderCaches();
        engine::ResourceFiles::setSearchPaths({"res"});
        engine::LayoutLoader::instance().purgeCache();
        engine::BackendConfig config;
        config.title = title;
        config.resizable = false;
        config.renderer = renderer;
        config.frameSize = frame;
        if (!backend.open(config)) return false;
        opened_ = true;
        EXPECT_TRUE(native::CCAppConfig::sharedAppConfig().loadFromText(std::string(appConfig)));
        Config::load();
        return true;
    }

    // Closes the window and puts the globals back; nothing when not open.
    // The caller has dropped its scene before.
    void close() {
        if (!opened_) return;
        opened_ = false;
        engine::Director::resetInstance();
        engine::resetRenderCaches();
        backend.close();
        native::CCAppConfig::sharedAppConfig().clear();
        Config::load();
        engine::ResourceFiles::setSearchPaths({});
        engine::LayoutLoader::instance().purgeCache();
        native::setDataDir("");
    }

    bool isOpen() const { return opened_; }

    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) backend.runFrame(1.0f / 60.0f);
    }
    // Frames only waited through: their steps run, nothing is drawn (the
    // drawing is what a frame of the software renderer costs).
    void waitFrames(int frames) {
        auto& scheduler = engine::Director::instance().getScheduler();
        for (int i = 0; i < frames; ++i) scheduler.update(1.0f / 60.0f);
    }

    // Runs the frames, writes the screenshot <name>.png and reads it back.
    engine::RgbaImage shoot(const std::string& name, int frames) {
        runFrames(frames);
        const char* build = std::getenv("RPG_BUILD_DIR");
        const std::filesystem::path folder = std::filesystem::path(build ? build : "build/dev") / folder_;
        std::filesystem::create_directories(folder);
        // The test's own name leads the file name: the suites' programs run
        // side by side, and two tests writing one file read each other's
        // half-written pictures.
        std::string stem = name;
        if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
            stem = std::string(test->test_suite_name()) + "." + test->name() + "-" + name;
        }
        const auto file = folder / (stem + ".png");
        engine::RgbaImage img;
        EXPECT_TRUE(backend.saveScreenshot(file.string())) << file;
        EXPECT_TRUE(engine::readImageFile(file.string(), img)) << file;
        return img;
    }

    engine::SdlBackend backend;

private:
    std::string folder_;
    bool opened_ = false;
};

// Pixels of the screenshot inside a box (design space = window pixels, y
// up) that `ink` accepts (red, green, blue); the box is cut to the image.
inline int inked(const engine::RgbaImage& img, engine::Rect box, const std::function<bool(int, int, int)>& ink) {
    const int x0 = std::max(0, static_cast<int>(box.getMinX()));
    const int y0 = std::max(0, static_cast<int>(box.getMinY()));
    const int x1 = std::min(img.width, static_cast<int>(box.getMaxX()));
    const int y1 = std::min(img.height, static_cast<int>(box.getMaxY()));
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int py = img.height - 1 - y;
            if (ink(img.channel(x, py, 0), img.channel(x, py, 1), img.channel(x, py, 2))) ++count;
        }
    }
    return count;
}
// The same inside a widget's box.
inline int inked(const engine::RgbaImage& img, const engine::Node& widget,
                 const std::function<bool(int, int, int)>& ink) {
    return inked(img, dynamic_cast<const engine::Widget&>(widget).getWorldBoundingBox(), ink);
}

// Which pixels of a box (window pixels, y up) `ink` accepts, row by row: a
// text drawn in a window compared with the same text drawn alone.
inline std::vector<bool> inkMask(const engine::RgbaImage& img, engine::Rect box, bool (*ink)(int, int, int)) {
    std::vector<bool> out;
    for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y)
        for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
            const int py = img.height - 1 - y;
            out.push_back(ink(img.channel(x, py, 0), img.channel(x, py, 1), img.channel(x, py, 2)));
        }
    return out;
}
// Share of the pixels of two masks of one size that agree; 0 for masks of
// different sizes or empty ones.
inline double maskAgreement(const std::vector<bool>& a, const std::vector<bool>& b) {
    if (a.size() != b.size() || a.empty()) return 0;
    std::size_t same = 0;
    for (std::size_t i = 0; i < a.size(); ++i) same += a[i] == b[i] ? 1 : 0;
    return static_cast<double>(same) / static_cast<double>(a.size());
}
// A node's box on the window in whole pixels.
inline engine::Rect windowBox(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({size.width, size.height});
    return {std::floor(std::min(a.x, b.x)), std::floor(std::min(a.y, b.y)), std::ceil(std::abs(b.x - a.x)),
            std::ceil(std::abs(b.y - a.y))};
}

// The share of the pixels of screenshot `a` that screenshot `b` (of the same
// size) matches within `tolerance` in every channel, at the same place or,
// with `reach` 1, at one of its neighbours (two renderers may place a
// picture half a pixel apart); 0 for pictures of different sizes.
inline double agreement(const engine::RgbaImage& a, const engine::RgbaImage& b, int tolerance, int reach = 0) {
    if (a.width != b.width || a.height != b.height || a.width == 0) return 0;
    auto matches = [&](int x, int y, int bx, int by) {
        if (bx < 0 || by < 0 || bx >= b.width || by >= b.height) return false;
        for (int c = 0; c < 3; ++c) {
            if (std::abs(a.channel(x, y, c) - b.channel(bx, by, c)) > tolerance) return false;
        }
        return true;
    };
    long same = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy) {
                for (int dx = -reach; dx <= reach && !found; ++dx) found = matches(x, y, x + dx, y + dy);
            }
            same += found ? 1 : 0;
        }
    }
    return static_cast<double>(same) / (static_cast<double>(a.width) * a.height);
}

// Pixels that differ clearly between two screenshots of the same size inside
// a box (window pixels, y up); the box is cut to the images.
inline int changedPixels(const engine::RgbaImage& a, const engine::RgbaImage& b, engine::Rect box) {
    const int x0 = std::max(0, static_cast<int>(box.getMinX()));
    const int y0 = std::max(0, static_cast<int>(box.getMinY()));
    const int x1 = std::min(a.width, static_cast<int>(box.getMaxX()));
    const int y1 = std::min(a.height, static_cast<int>(box.getMaxY()));
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int py = a.height - 1 - y;
            int d = 0;
            for (int c = 0; c < 3; ++c) d += std::abs(a.channel(x, py, c) - b.channel(x, py, c));
            if (d > 90) ++count;
        }
    }
    return count;
}

// A text drawn in a window against a reference rendering of the string it
// should show. The reference is a fresh copy of the text widget (its font,
// size, colour, outline and alignment) showing `expected`, drawn alone on top
// of the running scene at the text's place and scale, while the text itself
// is hidden; so a text covered by something, drawn stale or showing another
// string differs from it. Each ink is what changes in its box against a shot
// with neither drawn; `overlap` is the share of the union of both inks that
// both have: 1 when the text shows `expected` as a fresh widget draws it (the
// same pixels: the text and its copy stand on the same fraction of a pixel),
// below 0.95 already for one other digit in a string of fifteen, and far
// below for another string, a stale picture or a text left undrawn.
struct TextInk {
    int shown = 0;
    int reference = 0;
    double overlap = 0.0;
};

inline TextInk compareWithReference(ShotWindow& window, const engine::RgbaImage& shot, engine::Text& text,
                                    const std::string& expected) {
    TextInk out;
    const auto& scene = engine::Director::instance().getRunningScene();
    auto copy = std::dynamic_pointer_cast<engine::Text>(text.clone());
    if (!scene || !copy) return out;
    copy->setName(text.getName() + "_reference");
    copy->setString(expected);
    copy->setVisible(false);
    // The text's corner and scale in the scene (no turns in the window's tree).
    const engine::AffineTransform& own = text.getNodeToWorldTransform();
    const engine::AffineTransform& top = scene->getNodeToWorldTransform();
    copy->setPositionType(engine::Widget::PositionType::Absolute);
    copy->setSizeType(engine::Widget::SizeType::Absolute);
    copy->setLayoutParameter(nullptr);
    copy->setIgnoreAnchorPointForPosition(false);
    copy->setAnchorPoint({0, 0});
    copy->setPosition(scene->convertToNodeSpace(text.convertToWorldSpace({0, 0})));
    copy->setScale(own.a / top.a, own.d / top.d);
    scene->addChild(copy, 10000);
    const bool wasVisible = text.isVisible();
    text.setVisible(false);
    const engine::RgbaImage bare = window.shoot(text.getName() + "_bare", 2);
    copy->setVisible(true);
    const engine::RgbaImage reference = window.shoot(text.getName() + "_reference", 2);
    // Both boxes and two pixels around them for the outline.
    const engine::Rect a = windowBox(text);
    const engine::Rect b = windowBox(*copy);
    copy->removeFromParent();
    text.setVisible(wasVisible);

    const int x0 = std::max(0, static_cast<int>(std::min(a.getMinX(), b.getMinX())) - 2);
    const int y0 = std::max(0, static_cast<int>(std::min(a.getMinY(), b.getMinY())) - 2);
    const int x1 = std::min(shot.width, static_cast<int>(std::max(a.getMaxX(), b.getMaxX())) + 2);
    const int y1 = std::min(shot.height, static_cast<int>(std::max(a.getMaxY(), b.getMaxY())) + 2);
    if (bare.width != shot.width || reference.width != shot.width || bare.height != shot.height ||
        reference.height != shot.height) {
        return out;
    }
    const auto differs = [](const engine::RgbaImage& p, const engine::RgbaImage& q, int x, int py) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d += std::abs(p.channel(x, py, c) - q.channel(x, py, c));
        return d > 90;
    };
    int both = 0;
    int either = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int py = shot.height - 1 - y;
            const bool s = differs(shot, bare, x, py);
            const bool r = differs(reference, bare, x, py);
            out.shown += s ? 1 : 0;
            out.reference += r ? 1 : 0;
            both += s && r ? 1 : 0;
            either += s || r ? 1 : 0;
        }
    }
    out.overlap = either > 0 ? static_cast<double>(both) / static_cast<double>(either) : 0.0;
    return out;
}

// The text holds `expected`, is drawn (at least `leastInk` pixels) and is
// drawn as a fresh copy of its widget draws that string.
inline void expectTextShows(ShotWindow& window, const engine::RgbaImage& shot, const std::shared_ptr<engine::Text>& text,
                            const std::string& expected, int leastInk = 10) {
    ASSERT_NE(text, nullptr) << expected;
    EXPECT_EQ(text->getString(), expected);
    const TextInk ink = compareWithReference(window, shot, *text, expected);
    EXPECT_GT(ink.shown, leastInk) << text->getName() << " is drawn";
    EXPECT_GT(ink.overlap, 0.99) << text->getName() << " shows \"" << expected << "\"";
}

}  // namespace testsupport
