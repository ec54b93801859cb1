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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/Config.h"
#include "engine/backend/sdl/ImageFile.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/AffineTransform.h"
#include "engine/animation/DragonBoneHelper.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LayerColor.h"
#include "engine/render/MotionStreak.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "native/config/CCAppConfig.h"
#include "native/storage/DataDir.h"
#include "tests/support/Display.h"
#include "tests/support/ScreenBox.h"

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
    // The same without a file: the pixels of the frame after `frames`
    // frames, as shoot() reads them back (rows from the top). With none, the
    // scene is drawn as it stands (no step, no message from the peer).
    engine::RgbaImage grab(int frames = 0) {
        runFrames(frames);
        engine::RgbaImage img;
        EXPECT_TRUE(backend.captureFrame(img));
        return img;
    }

    engine::SdlBackend backend;

private:
    std::string folder_;
    bool opened_ = false;
};

// The sum of the three channels over a box of the screenshot (window
// pixels, y up; cut to the image): how light the picture is there.
inline long brightness(const engine::RgbaImage& img, engine::Rect box) {
    const int x0 = std::max(0, static_cast<int>(box.getMinX()));
    const int y0 = std::max(0, static_cast<int>(box.getMinY()));
    const int x1 = std::min(img.width, static_cast<int>(box.getMaxX()));
    const int y1 = std::min(img.height, static_cast<int>(box.getMaxY()));
    long sum = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int py = img.height - 1 - y;
            sum += img.channel(x, py, 0) + img.channel(x, py, 1) + img.channel(x, py, 2);
        }
    }
    return sum;
}

// Whether any pixel of a box of the screenshot (window pixels, y up; cut to
// the image) has a colour `kind` accepts (red, green, blue): the colour of a
// gauge's water read at its middle, or its absence read outside its ring.
inline bool colourIn(const engine::RgbaImage& img, engine::Rect box, const std::function<bool(int, int, int)>& kind) {
    const int x0 = std::max(0, static_cast<int>(box.getMinX()));
    const int y0 = std::max(0, static_cast<int>(box.getMinY()));
    const int x1 = std::min(img.width, static_cast<int>(box.getMaxX()));
    const int y1 = std::min(img.height, static_cast<int>(box.getMaxY()));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int py = img.height - 1 - y;
            if (kind(img.channel(x, py, 0), img.channel(x, py, 1), img.channel(x, py, 2))) return true;
        }
    }
    return false;
}

// A node's box on the window in whole pixels.
inline engine::Rect windowBox(const engine::Node& node) {
    const engine::Rect box = screenBox(node);
    return {std::floor(box.getMinX()), std::floor(box.getMinY()), std::ceil(box.size.width), std::ceil(box.size.height)};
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

// Whether two screenshots of the same size show the same picture inside a
// box (window pixels, y up; cut to the images): no pixel differs clearly.
// What is hidden or stands still leaves its part of the screen as it was.
inline bool unchangedIn(const engine::RgbaImage& a, const engine::RgbaImage& b, engine::Rect box) {
    if (a.width != b.width || a.height != b.height) return false;
    const int x0 = std::max(0, static_cast<int>(box.getMinX()));
    const int y0 = std::max(0, static_cast<int>(box.getMinY()));
    const int x1 = std::min(a.width, static_cast<int>(box.getMaxX()));
    const int y1 = std::min(a.height, static_cast<int>(box.getMaxY()));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int py = a.height - 1 - y;
            int d = 0;
            for (int c = 0; c < 3; ++c) d += std::abs(a.channel(x, py, c) - b.channel(x, py, c));
            if (d > 90) return false;
        }
    }
    return true;
}

// The share of `colours` within `tolerance` (over the three channels) of
// `expected`; 0 for none.
inline double shareNear(const std::vector<engine::Color3B>& colours, engine::Color3B expected, int tolerance = 90) {
    if (colours.empty()) return 0;
    std::size_t near = 0;
    for (const auto& c : colours) {
        const int d = std::abs(c.r - expected.r) + std::abs(c.g - expected.g) + std::abs(c.b - expected.b);
        near += d <= tolerance ? 1 : 0;
    }
    return static_cast<double>(near) / static_cast<double>(colours.size());
}
// The colour at a pixel of a shot (window pixels, y up).
inline engine::Color3B colourAt(const engine::RgbaImage& img, int x, int y) {
    const int py = img.height - 1 - y;
    return {static_cast<std::uint8_t>(img.channel(x, py, 0)), static_cast<std::uint8_t>(img.channel(x, py, 1)),
            static_cast<std::uint8_t>(img.channel(x, py, 2))};
}

// ---- what a node draws, against a reference drawing ----
//
// A shot test says what the screen shows by naming it: a text by the string
// it shows, a picture by its file, a colour by its value. How many pixels of
// some colour a box holds says none of that (a wrong string, a text on top of
// another or dark text on a dark panel passes), so no helper here counts them.
//
// A node's ink is what changes in a shot when the node is hidden (the "bare"
// shot). A reference is a fresh node drawn alone on top of the running scene
// at the node's place and scale, while the node itself is hidden; its ink is
// what it changes against the bare shot. `overlap` is the share of the union
// of both inks that both have; `matched` the share of it where both also
// agree in colour. A node covered by something, drawn stale, left undrawn or
// showing another string or picture differs from its reference.
struct Drawing {
    int shown = 0;
    int reference = 0;
    double overlap = 0.0;
    double matched = 0.0;
};
using TextInk = Drawing;

// Puts `copy` (not yet in a tree) on the running scene over `node`: its
// corner on the node's corner, at the node's scale and turn on the screen,
// above everything.
inline void placeOver(engine::Node& node, const engine::NodePtr& copy) {
    const auto& scene = engine::Director::instance().getRunningScene();
    if (!scene) return;
    const engine::AffineTransform& own = node.getNodeToWorldTransform();
    const engine::AffineTransform& top = scene->getNodeToWorldTransform();
    if (auto* w = dynamic_cast<engine::Widget*>(copy.get())) {
        w->setPositionType(engine::Widget::PositionType::Absolute);
        w->setSizeType(engine::Widget::SizeType::Absolute);
        w->setLayoutParameter(nullptr);
    }
    copy->setIgnoreAnchorPointForPosition(false);
    copy->setAnchorPoint({0, 0});
    copy->setPosition(scene->convertToNodeSpace(node.convertToWorldSpace({0, 0})));
    // As the node shows after what its parents pass down (a dimmed pad).
    copy->setOpacity(node.getDisplayedOpacity());
    copy->setColor(node.getDisplayedColor());
    const float a = own.a / top.a;
    const float b = own.b / top.d;
    const float c = own.c / top.a;
    const float d = own.d / top.d;
    if (std::abs(b) < 1e-4f && std::abs(c) < 1e-4f) {
        copy->setRotation(0);
        copy->setScale(a, d);  // a flipped node keeps its sign
    } else {
        // Turned (a spinning picture): the same turn about the same corner.
        copy->setRotation(std::atan2(-b, a) * 180.0f / 3.14159265f);
        copy->setScale(std::hypot(a, b), std::hypot(c, d));
    }
    scene->addChild(copy, 10000);
}

// Holds the scene still (no steps, no actions) while a check takes its
// shots, so what moves on the screen stands where the test's shot found it.
class StillScene {
public:
    StillScene() : wasPaused_(engine::Director::instance().isPaused()) { engine::Director::instance().pause(); }
    ~StillScene() {
        if (!wasPaused_) engine::Director::instance().resume();
    }
    StillScene(const StillScene&) = delete;
    StillScene& operator=(const StillScene&) = delete;

private:
    bool wasPaused_;
};

// Compares the inks of `shot` and of `reference` against `bare` (three shots
// of one size) inside `box` (window pixels, y up) and two pixels around it.
inline Drawing compareInks(const engine::RgbaImage& shot, const engine::RgbaImage& bare,
                           const engine::RgbaImage& reference, engine::Rect box) {
    Drawing out;
    if (bare.width != shot.width || reference.width != shot.width || bare.height != shot.height ||
        reference.height != shot.height) {
        return out;
    }
    const int x0 = std::max(0, static_cast<int>(box.getMinX()) - 2);
    const int y0 = std::max(0, static_cast<int>(box.getMinY()) - 2);
    const int x1 = std::min(shot.width, static_cast<int>(std::ceil(box.getMaxX())) + 2);
    const int y1 = std::min(shot.height, static_cast<int>(std::ceil(box.getMaxY())) + 2);
    const auto distance = [](const engine::RgbaImage& p, const engine::RgbaImage& q, int x, int py) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d += std::abs(p.channel(x, py, c) - q.channel(x, py, c));
        return d;
    };
    int both = 0;
    int alike = 0;
    int either = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int py = shot.height - 1 - y;
            const bool s = distance(shot, bare, x, py) > 90;
            const bool r = distance(reference, bare, x, py) > 90;
            out.shown += s ? 1 : 0;
            out.reference += r ? 1 : 0;
            both += s && r ? 1 : 0;
            alike += s && r && distance(shot, reference, x, py) <= 60 ? 1 : 0;
            either += s || r ? 1 : 0;
        }
    }
    out.overlap = either > 0 ? static_cast<double>(both) / static_cast<double>(either) : 0.0;
    out.matched = either > 0 ? static_cast<double>(alike) / static_cast<double>(either) : 0.0;
    return out;
}

// `node` in `shot` against `copy` drawn alone at its place: the node is
// hidden for the bare shot and the reference; `copy` (a fresh node, not in a
// tree) is placed over it. Both boxes are compared.
inline Drawing compareWithCopy(ShotWindow& window, const engine::RgbaImage& shot, engine::Node& node,
                               const engine::NodePtr& copy, std::optional<engine::Rect> within = std::nullopt) {
    if (!engine::Director::instance().getRunningScene() || !copy) return {};
    const StillScene still;
    copy->setName(node.getName() + "_reference");
    copy->setVisible(false);
    placeOver(node, copy);
    const bool wasVisible = node.isVisible();
    node.setVisible(false);
    const engine::RgbaImage bare = window.shoot(node.getName() + "_bare", 2);
    copy->setVisible(true);
    const engine::RgbaImage reference = window.shoot(node.getName() + "_reference", 2);
    const engine::Rect a = windowBox(node);
    const engine::Rect b = windowBox(*copy);
    copy->removeFromParent();
    node.setVisible(wasVisible);
    engine::Rect box = a.unionWith(b);
    if (within) {
        // Only this part of the boxes (window pixels) is compared.
        const float x0 = std::max(box.getMinX(), within->getMinX());
        const float y0 = std::max(box.getMinY(), within->getMinY());
        const float x1 = std::min(box.getMaxX(), within->getMaxX());
        const float y1 = std::min(box.getMaxY(), within->getMaxY());
        box = engine::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    return compareInks(shot, bare, reference, box);
}

// A text drawn in a window against a reference rendering of the string it
// should show: a fresh copy of the text widget (its font, size, colour,
// outline and alignment) showing `expected`. The overlap is 1 when the text
// shows `expected` as a fresh widget draws it (the same pixels: the text and
// its copy stand on the same fraction of a pixel), below 0.95 already for one
// other digit in a string of fifteen, and far below for another string, a
// stale picture or a text left undrawn.
inline TextInk compareWithReference(ShotWindow& window, const engine::RgbaImage& shot, engine::Text& text,
                                    const std::string& expected) {
    auto copy = std::dynamic_pointer_cast<engine::Text>(text.clone());
    if (!copy) return {};
    copy->setString(expected);
    return compareWithCopy(window, shot, text, copy);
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
inline void expectTextShows(ShotWindow& window, const engine::RgbaImage& shot, engine::Text* text,
                            const std::string& expected, int leastInk = 10) {
    ASSERT_NE(text, nullptr) << expected;
    expectTextShows(window, shot, std::static_pointer_cast<engine::Text>(text->shared_from_this()), expected, leastInk);
}

// A widget that draws text of its own (a rich text, an input field, a text
// of digits) is drawn as a fresh copy of it draws, after `adjust` has set
// on the copy what it should show: in its place, uncovered, in its colours.
inline void expectDrawnAsCopy(ShotWindow& window, const engine::RgbaImage& shot, engine::Widget& widget,
                              const std::string& what, const std::function<void(engine::Widget&)>& adjust = {},
                              int leastInk = 10) {
    auto copy = widget.clone();
    ASSERT_NE(copy, nullptr) << what;
    if (adjust) adjust(*copy);
    const Drawing ink = compareWithCopy(window, shot, widget, copy);
    EXPECT_GT(ink.shown, leastInk) << what << " is drawn";
    EXPECT_GT(ink.matched, 0.97) << what << " is drawn as a fresh copy draws it";
}

// A run of a rich text: its string and its colour.
struct TextRun {
    std::string text;
    engine::Color3B colour;
};

// A rich text shows `runs`: its text elements hold those strings in those
// colours, in order, and it is drawn as a fresh copy of it made of those runs
// (each in its element's font, size and outline) draws: in its place,
// uncovered, each run in its colour.
inline void expectRichTextShows(ShotWindow& window, const engine::RgbaImage& shot, engine::RichText& rich,
                                const std::vector<TextRun>& runs, const std::string& what) {
    std::vector<std::shared_ptr<engine::RichElementText>> texts;
    for (const auto& e : rich.getElements()) {
        if (auto t = std::dynamic_pointer_cast<engine::RichElementText>(e)) texts.push_back(t);
    }
    std::string shown;
    for (const auto& t : texts) {
        const engine::Color3B c = t->getColor();
        shown +=
            " [" + t->getText() + "] " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    ASSERT_EQ(texts.size(), runs.size()) << what << ": the runs are" << shown;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(texts[i]->getText(), runs[i].text) << what << ", run " << i;
        const engine::Color3B c = texts[i]->getColor();
        EXPECT_TRUE(c == runs[i].colour) << what << ", the colour of " << runs[i].text << " is " << int(c.r) << ","
                                         << int(c.g) << "," << int(c.b);
    }
    auto copy = std::dynamic_pointer_cast<engine::RichText>(rich.clone());
    ASSERT_NE(copy, nullptr) << what;
    copy->removeAllElements();
    std::size_t next = 0;
    for (const auto& e : rich.getElements()) {
        auto t = std::dynamic_pointer_cast<engine::RichElementText>(e);
        if (!t) {
            copy->pushBackElement(e);
            continue;
        }
        const TextRun& run = runs[next++];
        auto fresh = engine::RichElementText::create(t->getTag(), run.colour, t->getOpacity(), run.text,
                                                     t->getFontName(), t->getFontSize());
        fresh->setOutline(t->getOutlineColor(), t->getOutlineSize());
        fresh->setUnderline(t->isUnderline());
        copy->pushBackElement(fresh);
    }
    const Drawing ink = compareWithCopy(window, shot, rich, copy);
    EXPECT_GT(ink.shown, 10) << what << " is drawn";
    EXPECT_GT(ink.matched, 0.97) << what << " shows its runs in their colours";
}

// A label of atlas digits shows `expected`: it holds the string, and is
// drawn as a fresh label of the same strip showing it draws.
inline void expectDigitsShow(ShotWindow& window, const engine::RgbaImage& shot, engine::LabelAtlas& label,
                             const std::string& expected, const std::string& what, char startChar = '0') {
    EXPECT_EQ(label.getString(), expected) << what;
    ASSERT_NE(label.getTexture(), nullptr) << what;
    auto copy = engine::LabelAtlas::create(expected, label.getTexture()->getPath(), label.getItemWidth(),
                                           label.getItemHeight(), startChar);
    ASSERT_NE(copy, nullptr) << what;
    const Drawing ink = compareWithCopy(window, shot, label, copy);
    EXPECT_GT(ink.shown, 10) << what << " is drawn";
    EXPECT_GT(ink.matched, 0.97) << what << " shows " << expected;
}

// A button's caption: the button holds `expected` as its title, and what its
// title draws on the screen (the button drawn with it against the button
// drawn with none) is what a fresh copy of the button titled `expected` draws;
// with `colour`, at least a third of that ink is near it.
inline void expectCaptionShows(ShotWindow& window, const engine::RgbaImage& shot, engine::Button& button,
                               const std::string& expected, std::optional<engine::Color3B> colour = std::nullopt) {
    EXPECT_EQ(button.getTitleText(), expected);
    auto copy = std::dynamic_pointer_cast<engine::Button>(button.clone());
    ASSERT_NE(copy, nullptr) << expected;
    const StillScene still;
    copy->setName(button.getName() + "_untitled");
    copy->setTitleText("");
    placeOver(button, copy);
    const bool wasVisible = button.isVisible();
    button.setVisible(false);
    const engine::RgbaImage bare = window.shoot(button.getName() + "_untitled", 2);
    copy->setTitleText(expected);
    const engine::RgbaImage reference = window.shoot(button.getName() + "_titled", 2);
    copy->removeFromParent();
    button.setVisible(wasVisible);
    const Drawing ink = compareInks(shot, bare, reference, windowBox(button));
    EXPECT_GT(ink.shown, 10) << expected << " is drawn";
    EXPECT_GT(ink.overlap, 0.97) << "the button shows \"" << expected << "\"";
    if (!colour) return;
    std::vector<engine::Color3B> caption;
    const engine::Rect box = windowBox(button);
    for (int y = std::max(0, static_cast<int>(box.getMinY())); y < std::min(shot.height, static_cast<int>(box.getMaxY()));
         ++y) {
        for (int x = std::max(0, static_cast<int>(box.getMinX()));
             x < std::min(shot.width, static_cast<int>(box.getMaxX())); ++x) {
            const engine::Color3B s = colourAt(shot, x, y);
            const engine::Color3B b = colourAt(bare, x, y);
            if (std::abs(s.r - b.r) + std::abs(s.g - b.g) + std::abs(s.b - b.b) > 90) caption.push_back(s);
        }
    }
    EXPECT_GT(shareNear(caption, *colour), 0.33) << "the caption " << expected << " in its colour";
}

// The picture a node draws itself (its image; not its children, not a
// button's title) against that picture drawn alone at its place: the share of
// the union of both inks where they agree in colour. `file` not empty is the
// picture the reference draws: an image view's or a button's image, a
// sprite's file. 0 for a node that is hidden or covered, or draws another
// picture.
inline Drawing comparePicture(ShotWindow& window, engine::Node& node, const std::string& file = {}) {
    engine::NodePtr copy;
    std::string title;
    auto* button = dynamic_cast<engine::Button*>(&node);
    if (auto* widget = dynamic_cast<engine::Widget*>(&node)) {
        auto clone = widget->clone();
        clone->removeAllChildren();
        if (auto* image = dynamic_cast<engine::ImageView*>(clone.get()); image && !file.empty()) {
            image->loadTexture(file, image->getRenderFileType());
        }
        if (auto* b = dynamic_cast<engine::Button*>(clone.get())) {
            b->setTitleText("");
            if (!file.empty()) b->loadTextureNormal(file);
        }
        copy = clone;
    } else if (auto* sprite = dynamic_cast<engine::Sprite*>(&node)) {
        std::shared_ptr<engine::Sprite> fresh;
        if (!file.empty()) {
            fresh = sprite->getSpriteFrameName().empty() ? engine::Sprite::create(file)
                                                         : engine::Sprite::createWithSpriteFrameName(file);
        } else if (sprite->getSpriteFrame()) {
            fresh = engine::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
        } else if (sprite->getTexture()) {
            fresh = engine::Sprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect());
        }
        if (!fresh) return {};
        fresh->setColor(sprite->getColor());
        fresh->setOpacity(sprite->getOpacity());
        fresh->setFlippedX(sprite->isFlippedX());
        fresh->setFlippedY(sprite->isFlippedY());
        copy = fresh;
    }
    if (!copy) return {};
    const StillScene still;
    // What the node draws over its picture stays out of all three shots.
    std::vector<engine::Node*> over;
    for (const auto& c : node.getChildren()) {
        if (c->isVisible()) over.push_back(c.get());
    }
    for (auto* n : over) n->setVisible(false);
    if (button) {
        title = button->getTitleText();
        button->setTitleText("");
    }
    const engine::RgbaImage shown = window.shoot(node.getName() + "_picture", 2);
    const Drawing out = compareWithCopy(window, shown, node, copy);
    if (button) button->setTitleText(title);
    for (auto* n : over) n->setVisible(true);
    return out;
}

// The node shows its picture (`file`, when given) where it stands, on the
// screen and uncovered.
inline void expectPictureShows(ShotWindow& window, engine::Node& node, const std::string& file, const std::string& what,
                               double least = 0.9) {
    if (auto* image = dynamic_cast<engine::ImageView*>(&node); image && !file.empty()) {
        EXPECT_EQ(image->getRenderFile(), file) << what;
    }
    if (auto* button = dynamic_cast<engine::Button*>(&node); button && !file.empty()) {
        EXPECT_EQ(button->getNormalFile(), file) << what;
    }
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&node);
        sprite && !file.empty() && !sprite->getSpriteFrameName().empty()) {
        EXPECT_EQ(sprite->getSpriteFrameName(), file) << what;
    }
    const Drawing d = comparePicture(window, node, file);
    EXPECT_GT(d.reference, 30) << what << ": its picture draws something";
    EXPECT_GE(d.matched, least) << what << " is drawn";
}
// The node's picture is not to be seen: hidden, cleared or covered.
inline void expectPictureGone(ShotWindow& window, engine::Node& node, const std::string& file, const std::string& what) {
    const Drawing d = comparePicture(window, node, file);
    EXPECT_LT(d.matched, 0.3) << what << " is not drawn";
}

// The colours of a node's ink in `shot` (what changes when it is hidden),
// inside its box and two pixels around it.
inline std::vector<engine::Color3B> inkColours(ShotWindow& window, const engine::RgbaImage& shot, engine::Node& node) {
    std::vector<engine::Color3B> out;
    const StillScene still;
    const bool wasVisible = node.isVisible();
    node.setVisible(false);
    const engine::RgbaImage bare = window.shoot(node.getName() + "_colourless", 2);
    node.setVisible(wasVisible);
    if (bare.width != shot.width || bare.height != shot.height) return out;
    const engine::Rect box = windowBox(node);
    const int x0 = std::max(0, static_cast<int>(box.getMinX()) - 2);
    const int y0 = std::max(0, static_cast<int>(box.getMinY()) - 2);
    const int x1 = std::min(shot.width, static_cast<int>(std::ceil(box.getMaxX())) + 2);
    const int y1 = std::min(shot.height, static_cast<int>(std::ceil(box.getMaxY())) + 2);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int py = shot.height - 1 - y;
            int d = 0;
            for (int c = 0; c < 3; ++c) d += std::abs(shot.channel(x, py, c) - bare.channel(x, py, c));
            if (d > 90) {
                out.push_back({static_cast<std::uint8_t>(shot.channel(x, py, 0)),
                               static_cast<std::uint8_t>(shot.channel(x, py, 1)),
                               static_cast<std::uint8_t>(shot.channel(x, py, 2))});
            }
        }
    }
    return out;
}

// The share of `colours` that `kind` accepts (red, green, blue); 0 for none.
inline double shareOf(const std::vector<engine::Color3B>& colours, const std::function<bool(int, int, int)>& kind) {
    if (colours.empty()) return 0;
    std::size_t in = 0;
    for (const auto& c : colours) in += kind(c.r, c.g, c.b) ? 1 : 0;
    return static_cast<double>(in) / static_cast<double>(colours.size());
}

// The colours of the picture a node draws itself (its children hidden, a
// button's title cleared), where it changes the screen.
inline std::vector<engine::Color3B> pictureColours(ShotWindow& window, engine::Node& node) {
    const StillScene still;
    std::vector<engine::Node*> over;
    for (const auto& c : node.getChildren()) {
        if (c->isVisible()) over.push_back(c.get());
    }
    for (auto* n : over) n->setVisible(false);
    auto* button = dynamic_cast<engine::Button*>(&node);
    const std::string title = button ? button->getTitleText() : std::string();
    if (button) button->setTitleText("");
    const engine::RgbaImage shown = window.shoot(node.getName() + "_own", 2);
    const auto out = inkColours(window, shown, node);
    if (button) button->setTitleText(title);
    for (auto* n : over) n->setVisible(true);
    return out;
}

// The red-dot notice of a widget: shown, its picture found at the widget's
// notice place (against the widget with its notice off); not shown, nothing
// of it there.
inline void expectNoticeDot(ShotWindow& window, const engine::RgbaImage& shot, engine::Widget& widget, bool shown,
                            const std::string& what) {
    const auto& scene = engine::Director::instance().getRunningScene();
    ASSERT_NE(scene, nullptr);
    const StillScene still;
    const bool state = widget.getNoticeVisibleState();
    widget.setNoticeVisibleState(false);
    const engine::RgbaImage bare = window.shoot(widget.getName() + "_dotless", 2);
    auto dot = engine::ImageView::create(engine::Widget::getNoticeImage());
    const engine::Size natural = dot->getContentSize();
    const engine::Size side =
        natural.width > 0 && natural.height > 0
            ? natural
            : engine::Size(engine::Widget::kNoticeDefaultSide, engine::Widget::kNoticeDefaultSide);
    dot->ignoreContentAdaptWithSize(false);
    dot->setContentSize(side);
    auto holder = engine::Node::create();
    holder->setContentSize(side);
    const engine::Vec2 at = widget.getNoticePos();
    dot->setPosition({0, 0});
    dot->setAnchorPoint({0, 0});
    holder->addChild(dot);
    // The holder stands where the dot's corner is in the widget.
    auto corner = engine::Node::create();
    corner->setPosition({at.x - side.width / 2, at.y - side.height / 2});
    widget.addChild(corner);
    placeOver(*corner, holder);
    corner->removeFromParent();
    const engine::RgbaImage reference = window.shoot(widget.getName() + "_dot", 2);
    const engine::Rect box = windowBox(*dot);
    holder->removeFromParent();
    widget.setNoticeVisibleState(state);
    const Drawing d = compareInks(shot, bare, reference, box);
    EXPECT_GT(d.reference, 10) << what << ": the dot's picture draws something";
    if (shown) {
        EXPECT_GT(d.matched, 0.9) << what;
    } else {
        EXPECT_LT(d.matched, 0.1) << what;
    }
}

// A text shows `expected` as a fresh copy of it draws that string, and at
// least `least` of its ink has the colours `kind` accepts (the rest is its
// outline and its soft edges).
template <typename T>
inline void expectTextIn(ShotWindow& window, const engine::RgbaImage& shot, const T& text, const std::string& expected,
                         const std::function<bool(int, int, int)>& kind, const std::string& what, double least = 0.15) {
    ASSERT_NE(text, nullptr) << what;
    expectTextShows(window, shot, text, expected);
    EXPECT_GE(shareOf(inkColours(window, shot, *text), kind), least) << what << " in its colour";
}

// At least `least` of what `node` draws in `shot` is near `colour`: a text
// drawn in its colour (the rest is its outline and its soft edges).
inline void expectInkColour(ShotWindow& window, const engine::RgbaImage& shot, engine::Node& node,
                            engine::Color3B colour, const std::string& what, double least = 0.33) {
    const auto colours = inkColours(window, shot, node);
    EXPECT_FALSE(colours.empty()) << what << " is drawn";
    EXPECT_GE(shareNear(colours, colour), least)
        << what << " in " << int(colour.r) << "," << int(colour.g) << "," << int(colour.b);
}


// ---- a node found in a shot by what it is ----
//
// What a node shows is judged by the nodes that draw under it: a text (a
// text widget, a label, a rich text, a text of atlas digits, an input field)
// by a fresh copy of it showing its own string in its font, size and colour;
// a picture (an image, a sprite, a button's images and caption, a bar, a
// coloured layer, a panel's background colour or image) by a fresh copy of
// it showing the same texture or frame. Each copy is drawn in the node's
// stead (in its parent, in its turn, under what covers the node) while the
// node is hidden, and what it draws is compared with what the node drew in
// the test's shot: a node drawn stale (another string or picture than it
// holds now), moved, undrawn, hidden under another or too faint to tell
// from what lies behind it differs from its copy.

struct DrawnPart {
    engine::Node* node = nullptr;
    engine::NodePtr copy;
    bool text = false;
    // Its visible children: hidden for the shot of its own drawing, and
    // their pixels left out of its comparison (they are judged themselves).
    std::vector<engine::Node*> over;
    engine::Rect box;    // window pixels
    engine::Rect reach;  // the whole visible subtree, window pixels
    engine::Rect clip;   // what the clipping layouts above it let through
    std::string path;
};

namespace drawn_detail {

inline engine::Rect meet(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX());
    const float y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y1 = std::min(a.getMaxY(), b.getMaxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
inline bool empty(const engine::Rect& r) { return r.size.width < 1.0f || r.size.height < 1.0f; }
inline engine::Rect grow(const engine::Rect& r, float by) {
    return {r.getMinX() - by, r.getMinY() - by, r.size.width + 2 * by, r.size.height + 2 * by};
}

// The start character of a label of atlas digits, read back from where its
// first drawn glyph lies in the strip.
inline char atlasStart(const engine::LabelAtlas& label) {
    const auto& tex = label.getTexture();
    if (!tex || label.getItemWidth() <= 0 || label.getItemHeight() <= 0) return '0';
    const int columns = std::max(1, static_cast<int>(tex->getContentSize().width) / label.getItemWidth());
    for (const auto& g : label.getGlyphs()) {
        if (!g.drawn) continue;
        const int index = static_cast<int>(g.source.origin.y) / label.getItemHeight() * columns +
                          static_cast<int>(g.source.origin.x) / label.getItemWidth();
        return static_cast<char>(g.character - index);
    }
    return '0';
}

inline engine::NodePtr freshLabel(const engine::Label& label, const std::string& text) {
    const engine::TextStyle& st = label.getStyle();
    auto copy = engine::Label::createWithTTF(text, st.font, st.size, label.getDimensions(), st.align,
                                             label.getVerticalAlignment());
    if (!copy) return nullptr;
    copy->setTextColor(label.getTextColor());
    if (label.getOutlineSize() > 0) copy->enableOutline(label.getOutlineColor(), label.getOutlineSize());
    if (label.getMaxLineWidth() > 0) copy->setMaxLineWidth(label.getMaxLineWidth());
    return copy;
}

inline engine::NodePtr freshSprite(const engine::Sprite& sprite) {
    std::shared_ptr<engine::Sprite> fresh;
    if (sprite.getSpriteFrame()) {
        fresh = engine::Sprite::createWithSpriteFrame(sprite.getSpriteFrame());
    } else if (sprite.getTexture()) {
        fresh = engine::Sprite::createWithTexture(sprite.getTexture(), sprite.getTextureRect(),
                                                  sprite.isTextureRectRotated());
    }
    if (!fresh) return nullptr;
    fresh->setContentSize(sprite.getContentSize());
    fresh->setFlippedX(sprite.isFlippedX());
    fresh->setFlippedY(sprite.isFlippedY());
    fresh->setBlendMode(sprite.getBlendMode());
    if (sprite.getGLProgramState()) fresh->setGLProgramState(sprite.getGLProgramState());
    return fresh;
}

// Nodes whose drawing no fresh copy repeats (particles, a timer's sweep, a
// trail, an off-screen canvas): neither they nor what lies under them is
// judged. (A clipping node draws nothing itself; the copies of what it
// clips stand in it and are clipped as the nodes are.)
inline bool unjudged(const engine::Node& node) {
    return dynamic_cast<const engine::ParticleSystem*>(&node) || dynamic_cast<const engine::ProgressTimer*>(&node) ||
           dynamic_cast<const engine::MotionStreak*>(&node) || dynamic_cast<const engine::RenderTexture*>(&node);
}

// The stencils of the clipping nodes under `node`: hiding one hides what it
// lets through, so a stencil is not judged as a picture of its own.
inline void stencilsUnder(const engine::Node& node, std::vector<const engine::Node*>& out) {
    if (auto* clip = dynamic_cast<const engine::ClippingNode*>(&node); clip && clip->getStencil()) {
        out.push_back(clip->getStencil().get());
    }
    for (const auto& c : node.getChildren()) {
        if (c) stencilsUnder(*c, out);
    }
}

// A fresh node drawing what `node` draws itself (not its children); null
// for a node that draws nothing of its own. `text` tells a text from a
// picture.
inline engine::NodePtr ownCopy(engine::Node& node, bool& text) {
    text = false;
    if (auto* t = dynamic_cast<engine::Text*>(&node)) {
        text = true;
        if (t->getString().empty()) return nullptr;
        auto c = t->clone();
        c->removeAllChildren();
        return c;
    }
    if (auto* r = dynamic_cast<engine::RichText*>(&node)) {
        text = true;
        if (r->getElements().empty()) return nullptr;
        return r->clone();  // the clone lays its runs out again
    }
    if (auto* a = dynamic_cast<engine::TextAtlas*>(&node)) {
        text = true;
        if (a->getString().empty()) return nullptr;
        auto c = a->clone();
        c->removeAllChildren();
        return c;
    }
    if (auto* f = dynamic_cast<engine::TextField*>(&node)) {
        text = true;
        auto c = f->clone();
        c->removeAllChildren();
        return c;
    }
    if (auto* l = dynamic_cast<engine::Label*>(&node)) {
        text = true;
        if (l->getString().empty()) return nullptr;
        return freshLabel(*l, l->getString());
    }
    if (auto* a = dynamic_cast<engine::LabelAtlas*>(&node)) {
        text = true;
        if (a->getString().empty() || !a->getTexture()) return nullptr;
        return engine::LabelAtlas::create(a->getString(), a->getTexture()->getPath(), a->getItemWidth(),
                                          a->getItemHeight(), atlasStart(*a));
    }
    if (auto* s = dynamic_cast<engine::Sprite*>(&node)) return freshSprite(*s);
    if (auto* l = dynamic_cast<engine::LayerColor*>(&node)) {
        auto c = engine::LayerColor::create(engine::Color4B(l->getColor(), l->getOpacity()),
                                            l->getContentSize().width, l->getContentSize().height);
        c->setBlendMode(l->getBlendMode());
        return c;
    }
    auto* w = dynamic_cast<engine::Widget*>(&node);
    if (!w) return nullptr;
    if (auto* layout = dynamic_cast<engine::Layout*>(w)) {
        const bool coloured = layout->getBackGroundColorType() != engine::Layout::BackGroundColorType::None &&
                              layout->getBackGroundColorOpacity() > 0;
        if (!coloured && layout->getBackGroundImageFile().empty()) return nullptr;
    } else if (!dynamic_cast<engine::Button*>(w) && !dynamic_cast<engine::ImageView*>(w) &&
               !dynamic_cast<engine::LoadingBar*>(w) && !dynamic_cast<engine::Slider*>(w) &&
               !dynamic_cast<engine::AbstractCheckButton*>(w)) {
        return nullptr;  // a bare widget: a holder
    }
    auto c = w->clone();
    c->removeAllChildren();
    return c;
}

// The visible subtree's box (window pixels).
inline engine::Rect reachOf(engine::Node& node) {
    engine::Rect r = windowBox(node);
    for (const auto& c : node.getChildren()) {
        if (c && c->isVisible()) r = r.unionWith(reachOf(*c));
    }
    return r;
}

inline void collect(engine::Node& node, engine::Rect clip, const std::string& path,
                    const std::vector<const engine::Node*>& stencils, std::vector<DrawnPart>& out) {
    if (!node.isVisible() || unjudged(node)) return;
    if (std::find(stencils.begin(), stencils.end(), &node) != stencils.end()) return;
    const engine::Rect box = windowBox(node);
    const std::string here = path.empty() ? (node.getName().empty() ? std::string("(node)") : node.getName())
                                          : path + "/" + (node.getName().empty() ? "?" : node.getName());
    bool text = false;
    engine::NodePtr copy = node.getDisplayedOpacity() > 0 ? ownCopy(node, text) : nullptr;
    const bool rich = dynamic_cast<engine::RichText*>(&node) != nullptr;
    if (copy && !empty(meet(box, clip))) {
        DrawnPart part;
        part.node = &node;
        part.copy = copy;
        part.text = text;
        part.box = box;
        part.clip = clip;
        part.path = here;
        if (!rich) {
            for (const auto& c : node.getChildren()) {
                if (c && c->isVisible()) part.over.push_back(c.get());
            }
        }
        part.reach = rich ? box : reachOf(node);
        out.push_back(std::move(part));
    }
    if (rich) return;  // its children are its runs
    if (auto* layout = dynamic_cast<engine::Layout*>(&node); layout && layout->isClippingEnabled()) {
        clip = meet(clip, box);
    }
    node.sortAllChildren();
    const std::vector<engine::NodePtr> children = node.getChildren();
    for (const auto& c : children) {
        if (c) collect(*c, clip, here, stencils, out);
    }
}

// The drawing of each part in `shot` against its copy: `bare` without the
// part, `reference` with its copy on top, `own` with its children hidden
// (their pixels, where `now` and `own` differ, are left out).
inline Drawing compareMasked(const engine::RgbaImage& shot, const engine::RgbaImage& bare,
                             const engine::RgbaImage& reference, const engine::RgbaImage* now,
                             const engine::RgbaImage* own, engine::Rect box) {
    Drawing out;
    const auto same = [&](const engine::RgbaImage& i) { return i.width == shot.width && i.height == shot.height; };
    if (!same(bare) || !same(reference) || (now && !same(*now)) || (own && !same(*own))) return out;
    const int x0 = std::max(0, static_cast<int>(box.getMinX()));
    const int y0 = std::max(0, static_cast<int>(box.getMinY()));
    const int x1 = std::min(shot.width, static_cast<int>(std::ceil(box.getMaxX())));
    const int y1 = std::min(shot.height, static_cast<int>(std::ceil(box.getMaxY())));
    const auto distance = [](const engine::RgbaImage& p, const engine::RgbaImage& q, int x, int py) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d += std::abs(p.channel(x, py, c) - q.channel(x, py, c));
        return d;
    };
    int both = 0;
    int alike = 0;
    int either = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int py = shot.height - 1 - y;
            if (now && own && distance(*now, *own, x, py) > 24) continue;
            const bool s = distance(shot, bare, x, py) > 90;
            const bool r = distance(reference, bare, x, py) > 90;
            out.shown += s ? 1 : 0;
            out.reference += r ? 1 : 0;
            both += s && r ? 1 : 0;
            alike += s && r && distance(shot, reference, x, py) <= 60 ? 1 : 0;
            either += s || r ? 1 : 0;
        }
    }
    out.overlap = either > 0 ? static_cast<double>(both) / static_cast<double>(either) : 0.0;
    out.matched = either > 0 ? static_cast<double>(alike) / static_cast<double>(either) : 0.0;
    return out;
}

}  // namespace drawn_detail

// A fresh node drawing what `node` draws itself (its text or picture, not
// its children), not yet in a tree; null for a node that draws nothing of
// its own.
inline engine::NodePtr freshCopy(engine::Node& node) {
    bool text = false;
    return drawn_detail::ownCopy(node, text);
}

// The parts that draw under `node` (itself included), each with its copy.
inline std::vector<DrawnPart> drawnParts(engine::Node& node) {
    std::vector<DrawnPart> out;
    const auto& scene = engine::Director::instance().getRunningScene();
    if (!scene) return out;
    // A node under a hidden parent draws nothing.
    for (const engine::Node* p = &node; p; p = p->getParent()) {
        if (!p->isVisible()) return out;
    }
    // The clipping layouts above it cut it as they cut it on the screen.
    const engine::Size frame = engine::Director::instance().getWinSize();
    engine::Rect clip(0, 0, frame.width, frame.height);
    for (const engine::Node* p = node.getParent(); p; p = p->getParent()) {
        if (auto* layout = dynamic_cast<const engine::Layout*>(p); layout && layout->isClippingEnabled()) {
            clip = drawn_detail::meet(clip, windowBox(*layout));
        }
        if (drawn_detail::unjudged(*p)) return out;
    }
    std::vector<const engine::Node*> stencils;
    drawn_detail::stencilsUnder(*scene, stencils);
    if (std::find(stencils.begin(), stencils.end(), &node) != stencils.end()) return out;
    drawn_detail::collect(node, clip, "", stencils, out);
    return out;
}

// Puts `copy` (not yet in a tree) into `node`'s parent, drawn right after
// `node` (before its later siblings of the same z-order, which cover it as
// they cover the node) with the node's own place, size, turn, colour and
// opacity; the parent passes down what it passes to the node. Returns the
// holder to take away afterwards (null when the node has no parent).
inline engine::NodePtr placeBeside(engine::Node& node, const engine::NodePtr& copy) {
    engine::Node* parent = node.getParent();
    if (!parent) return nullptr;
    if (auto* w = dynamic_cast<engine::Widget*>(copy.get())) {
        w->setPositionType(engine::Widget::PositionType::Absolute);
        w->setSizeType(engine::Widget::SizeType::Absolute);
        w->setLayoutParameter(nullptr);
    }
    copy->setIgnoreAnchorPointForPosition(node.isIgnoreAnchorPointForPosition());
    copy->setAnchorPoint(node.getAnchorPoint());
    if (!dynamic_cast<engine::Label*>(copy.get()) && !dynamic_cast<engine::LabelAtlas*>(copy.get()) &&
        !dynamic_cast<engine::Text*>(copy.get()) && !dynamic_cast<engine::RichText*>(copy.get()) &&
        !dynamic_cast<engine::TextAtlas*>(copy.get())) {
        copy->setContentSize(node.getContentSize());
    }
    copy->setPosition(node.getPosition());
    copy->setScale(node.getScaleX(), node.getScaleY());
    copy->setRotation(node.getRotation());
    copy->setSkewX(node.getSkewX());
    copy->setSkewY(node.getSkewY());
    copy->setOpacity(node.getOpacity());
    copy->setColor(node.getColor());
    copy->setVisible(true);
    // A plain holder: a layout lays out widgets only, so it leaves the copy
    // where it is put.
    auto holder = engine::Node::create();
    holder->setName(node.getName() + "_beside");
    holder->setCascadeOpacityEnabled(true);
    holder->setCascadeColorEnabled(true);
    holder->addChild(copy);
    parent->sortAllChildren();
    const std::vector<engine::NodePtr> siblings = parent->getChildren();
    const int z = node.getLocalZOrder();
    parent->addChild(holder, z);
    bool after = false;
    for (const auto& s : siblings) {
        if (s.get() == &node) {
            after = true;
            continue;
        }
        if (after && s && s->getLocalZOrder() == z) parent->reorderChild(s.get(), z);
    }
    return holder;
}

// Each part's drawing in `shot` against its copy drawn alone. Parts whose
// subtrees lie apart are hidden and drawn together (two or three frames for
// many of them); a part with children is compared where they leave it
// uncovered.
inline std::vector<Drawing> judgeParts(ShotWindow& window, const engine::RgbaImage& shot,
                                       std::vector<DrawnPart>& parts) {
    std::vector<Drawing> out(parts.size());
    if (parts.empty()) return out;
    const StillScene still;
    bool anyOver = false;
    for (const auto& p : parts) anyOver = anyOver || !p.over.empty();
    const engine::RgbaImage now = anyOver ? window.grab() : engine::RgbaImage{};
    // Batches of parts whose subtrees (and two pixels around) do not meet.
    std::vector<std::vector<std::size_t>> batches;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        bool placed = false;
        for (auto& batch : batches) {
            bool apart = true;
            for (std::size_t j : batch) {
                const bool related = parts[i].node->isAncestorOf(parts[j].node) ||
                                     parts[j].node->isAncestorOf(parts[i].node);
                if (related || !drawn_detail::empty(drawn_detail::meet(drawn_detail::grow(parts[i].reach, 3),
                                                                       drawn_detail::grow(parts[j].reach, 3)))) {
                    apart = false;
                    break;
                }
            }
            if (apart) {
                batch.push_back(i);
                placed = true;
                break;
            }
        }
        if (!placed) batches.push_back({i});
    }
    for (const auto& batch : batches) {
        bool over = false;
        for (std::size_t i : batch) over = over || !parts[i].over.empty();
        engine::RgbaImage own;
        if (over) {
            for (std::size_t i : batch) {
                for (auto* c : parts[i].over) c->setVisible(false);
            }
            own = window.grab();
        }
        for (std::size_t i : batch) parts[i].node->setVisible(false);
        const engine::RgbaImage bare = window.grab();
        std::vector<engine::Rect> copyBoxes;
        std::vector<engine::NodePtr> holders;
        for (std::size_t i : batch) {
            parts[i].copy->setName(parts[i].node->getName() + "_reference");
            holders.push_back(placeBeside(*parts[i].node, parts[i].copy));
        }
        const engine::RgbaImage reference = window.grab();
        for (std::size_t k = 0; k < batch.size(); ++k) {
            copyBoxes.push_back(windowBox(*parts[batch[k]].copy));
            if (holders[k]) holders[k]->removeFromParent();
        }
        for (std::size_t i : batch) {
            parts[i].node->setVisible(true);
            for (auto* c : parts[i].over) c->setVisible(true);
        }
        for (std::size_t k = 0; k < batch.size(); ++k) {
            const DrawnPart& p = parts[batch[k]];
            const engine::Rect box = drawn_detail::meet(drawn_detail::grow(p.box.unionWith(copyBoxes[k]), 2), p.clip);
            const bool masked = !p.over.empty();
            out[batch[k]] = drawn_detail::compareMasked(shot, bare, reference, masked ? &now : nullptr,
                                                        masked ? &own : nullptr, box);
        }
    }
    return out;
}

// `node` in `shot` against `copy` (a fresh node, not in a tree) drawn in its
// stead: in its parent, in its turn, where its children leave it uncovered.
inline Drawing compareInPlace(ShotWindow& window, const engine::RgbaImage& shot, engine::Node& node,
                              const engine::NodePtr& copy) {
    if (!copy || !node.getParent()) return {};
    DrawnPart part;
    part.node = &node;
    part.copy = copy;
    part.text = true;
    part.box = windowBox(node);
    part.reach = drawn_detail::reachOf(node);
    const engine::Size frame = engine::Director::instance().getWinSize();
    part.clip = engine::Rect(0, 0, frame.width, frame.height);
    for (const auto& c : node.getChildren()) {
        if (c && c->isVisible()) part.over.push_back(c.get());
    }
    std::vector<DrawnPart> parts{part};
    return judgeParts(window, shot, parts).front();
}

// A text's drawing holds `expected` when it is drawn as a fresh copy of it
// showing `expected` draws: the same pixels (below 0.98 already for one
// other digit in fifteen) in the same colours.
inline void expectTextDrawing(const Drawing& d, const std::string& name, const std::string& expected) {
    EXPECT_GT(d.shown, 3) << name << " is drawn";
    EXPECT_TRUE(d.overlap > 0.98 && d.matched > 0.95)
        << name << " shows \"" << expected << "\" (its pixels " << d.shown << ", the copy's " << d.reference
        << ", both " << d.overlap << ", alike " << d.matched << ")";
}

// `node` is drawn in `shot` as what it is: every text and picture under it
// (itself included) that draws something is found at its place, as a fresh
// copy of it draws (a text its own string, a picture its own texture or
// frame), and at least one is found. A text that draws nothing to tell from
// what lies behind it fails when it is the node named; under a panel it is
// left to the window check.
inline void expectShown(ShotWindow& window, const engine::RgbaImage& shot, engine::Node& node, const std::string& what) {
    std::vector<DrawnPart> parts = drawnParts(node);
    if (parts.empty()) {
        ADD_FAILURE() << what << " is drawn: nothing under " << node.getName() << " draws (hidden, empty or cut away)";
        return;
    }
    const std::vector<Drawing> found = judgeParts(window, shot, parts);
    int judged = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const DrawnPart& p = parts[i];
        const Drawing& d = found[i];
        const bool named = p.node == &node;
        // A picture that draws nothing (a clear hit area) says nothing.
        if (d.reference <= 3 && !(p.text && named)) continue;
        ++judged;
        const bool ok = p.text ? d.overlap > 0.98 && d.matched > 0.95 : d.matched >= 0.9;
        EXPECT_TRUE(ok) << what << " is drawn: " << (p.text ? "the text " : "the picture ") << p.path
                        << " is not drawn as a fresh copy of it draws (its pixels " << d.shown << ", the copy's "
                        << d.reference << ", both " << d.overlap << ", alike " << d.matched << ")";
    }
    EXPECT_GT(judged, 0) << what << " is drawn: nothing under " << node.getName() << " draws anything to see";
}

// `node` shows the string `expected`: it holds it, and draws it as a fresh
// copy of it showing `expected` draws (a button its caption, over its
// picture found as it is drawn; a rich text the runs it holds, together the
// string).
inline void expectTextOf(ShotWindow& window, const engine::RgbaImage& shot, engine::Node& node,
                         const std::string& expected) {
    if (auto* button = dynamic_cast<engine::Button*>(&node)) {
        expectShown(window, shot, *button, "the button \"" + expected + "\"");
        expectCaptionShows(window, shot, *button, expected);
    } else if (auto* text = dynamic_cast<engine::Text*>(&node)) {
        EXPECT_EQ(text->getString(), expected);
        auto copy = std::static_pointer_cast<engine::Text>(text->clone());
        copy->removeAllChildren();
        copy->setString(expected);
        expectTextDrawing(compareInPlace(window, shot, *text, copy), text->getName(), expected);
    } else if (auto* label = dynamic_cast<engine::Label*>(&node)) {
        EXPECT_EQ(label->getString(), expected);
        expectTextDrawing(compareInPlace(window, shot, *label, drawn_detail::freshLabel(*label, expected)),
                          label->getName(), expected);
    } else if (auto* atlas = dynamic_cast<engine::LabelAtlas*>(&node)) {
        EXPECT_EQ(atlas->getString(), expected);
        ASSERT_NE(atlas->getTexture(), nullptr) << expected;
        auto copy = engine::LabelAtlas::create(expected, atlas->getTexture()->getPath(), atlas->getItemWidth(),
                                               atlas->getItemHeight(), drawn_detail::atlasStart(*atlas));
        expectTextDrawing(compareInPlace(window, shot, *atlas, copy), atlas->getName(), expected);
    } else if (auto* digits = dynamic_cast<engine::TextAtlas*>(&node)) {
        EXPECT_EQ(digits->getString(), expected);
        auto copy = std::static_pointer_cast<engine::TextAtlas>(digits->clone());
        copy->removeAllChildren();
        copy->setString(expected);
        expectTextDrawing(compareInPlace(window, shot, *digits, copy), digits->getName(), expected);
    } else if (auto* field = dynamic_cast<engine::TextField*>(&node)) {
        EXPECT_EQ(field->getString(), expected);
        expectShown(window, shot, *field, "\"" + expected + "\"");
    } else if (auto* rich = dynamic_cast<engine::RichText*>(&node)) {
        std::string held;
        for (const auto& e : rich->getElements()) {
            if (auto t = std::dynamic_pointer_cast<engine::RichElementText>(e)) held += t->getText();
        }
        EXPECT_EQ(held, expected);
        expectShown(window, shot, *rich, "\"" + expected + "\"");
    } else {
        ADD_FAILURE() << node.getName() << " is not a text, so it cannot show \"" << expected << "\"";
    }
}

}  // namespace testsupport
