// The window rules (WindowRules.h) on windows made for the purpose: each
// rule finds the fault it is about and leaves alone what looks like it but
// is sound.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/desktop/OffscreenFrame.h"
#include "tests/engine/EngineTest.h"
#include "tests/support/Display.h"
#include "tests/wincheck/LogRules.h"
#include "tests/wincheck/WindowRules.h"

namespace {

class WindowRules : public enginetest::EngineTest {
public:
    static std::shared_ptr<engine::Layout> panel(engine::Size size, engine::Vec2 at, engine::Color3B colour) {
        auto p = engine::Layout::create();
        p->setContentSize(size);
        p->setPosition(at);
        p->setBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
        p->setBackGroundColor(colour);
        p->setBackGroundColorOpacity(255);
        return p;
    }
    static std::shared_ptr<engine::Text> label(const std::string& name, engine::Vec2 at, engine::Color3B colour) {
        auto t = engine::Text::create();
        t->setName(name);
        t->setString("背包 Bag");
        t->setFontSize(20);
        t->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
        t->setAnchorPoint({0, 0});
        t->setPosition(at);
        return t;
    }

protected:
    static std::set<std::pair<std::string, std::string>> found(engine::Node& view) {
        std::set<std::pair<std::string, std::string>> out;
        for (const auto& f : wincheck::windowFindings("fixture", view, wincheck::worldBox(view))) {
            out.insert({f.widget, f.rule});
        }
        return out;
    }
};

TEST_F(WindowRules, ALabelOverAnotherOverlapsAndACaptionOnItsLabelRides) {
    auto view = panel({400, 300}, {368, 170}, {30, 36, 51});
    view->addChild(label("Text_a", {40, 40}, {240, 230, 210}));
    view->addChild(label("Text_b", {50, 45}, {240, 230, 210}));
    view->addChild(label("Text_far", {40, 200}, {240, 230, 210}));
    auto onFar = label("Text_rider", {0, 0}, {240, 230, 210});
    view->getChildByName("Text_far")->addChild(onFar);
    const auto f = found(*view);
    EXPECT_TRUE(f.count({"Text_a", "overlap"})) << "a label placed over another overlaps it";
    EXPECT_FALSE(f.count({"Text_far", "overlap"})) << "a label inside another rides on it";
    EXPECT_FALSE(f.count({"Text_rider", "overlap"}));
}

// A button or slot drawn over a picture overlaps it, also where the picture
// has no control of its own (a feature's icon under another feature's
// button): over part of an icon, over a whole one, or over the notice mark
// meant to sit on its corner. The plate a control stands on, the backdrop of
// whose corner a close button covers a little, a mark drawn over a button,
// an icon placed inside its button ride on it, and a button over the clear
// margin of a picture hides nothing of it.
TEST_F(WindowRules, AButtonOverAPictureOverlapsItButOneOnItsPlateDoesNot) {
    engine::ResourceFiles::setSearchPaths({"res"});
    auto view = panel({600, 400}, {268, 120}, {30, 36, 51});
    const auto image = [&](engine::Node& parent, const std::string& name, engine::Vec2 at, engine::Size size) {
        auto w = engine::ImageView::create("ui/common_/btn_yellow2.png");
        w->setName(name);
        w->ignoreContentAdaptWithSize(false);
        w->setContentSize(size);
        w->setAnchorPoint({0, 0});
        w->setPosition(at);
        parent.addChild(w);
        return w;
    };
    const auto button = [&](engine::Node& parent, const std::string& name, engine::Vec2 at) {
        auto w = engine::Button::create("ui/common_/btn_yellow2.png");
        w->setName(name);
        w->ignoreContentAdaptWithSize(false);
        w->setContentSize({40, 40});
        w->setAnchorPoint({0, 0});
        w->setPosition(at);
        parent.addChild(w);
        return w;
    };
    // A button over the corner of another panel's icon, and one drawn over a whole icon.
    auto feature = engine::Layout::create();
    feature->setContentSize({160, 72});
    feature->setPosition({20, 300});
    view->addChild(feature);
    image(*feature, "Image_feature", {16, 6}, {60, 60});
    button(*view, "Button_mount", {20, 330});
    image(*view, "Image_hidden_icon", {205, 305}, {30, 30});
    button(*view, "Button_over_icon", {200, 300});
    // On its plate, with a mark drawn on it, and with its icon inside it.
    image(*view, "Image_plate", {300, 280}, {100, 80});
    button(*view, "Button_on_plate", {320, 300});
    image(*view, "Image_mark", {348, 328}, {10, 10});
    auto withIcon = button(*view, "Button_with_icon", {450, 300});
    image(*withIcon, "Image_its_icon", {-5, -5}, {50, 50});
    image(*view, "Image_badge", {530, 330}, {14, 14});
    button(*view, "Button_under_badge", {500, 310});
    image(*view, "Image_badge_on_top", {530, 260}, {14, 14})->setLocalZOrder(1);
    button(*view, "Button_with_badge_on_top", {500, 240});
    // A backdrop with a close button on its corner.
    image(*view, "Image_backdrop", {100, 20}, {300, 150});
    button(*view, "Button_close", {380, 150});
    // A dot drawn in the middle of its box, a button over the clear margin.
    image(*view, "Image_dot", {450, 100}, {64, 64})->loadTexture("test/point.png");
    button(*view, "Button_by_the_dot", {432, 112});
    // An invisible picture hides nothing.
    image(*view, "Image_unseen", {20, 150}, {60, 60})->setVisible(false);
    button(*view, "Button_over_nothing", {40, 170});

    std::map<std::string, std::string> found;
    for (const auto& f : wincheck::windowFindings("fixture", *view, wincheck::worldBox(*view))) {
        if (f.rule == "overlap") found[f.widget] += f.detail + "; ";
    }
    EXPECT_NE(found["Button_mount"].find("Image_feature"), std::string::npos) << found["Button_mount"];
    EXPECT_NE(found["Button_over_icon"].find("Image_hidden_icon"), std::string::npos) << found["Button_over_icon"];
    EXPECT_NE(found["Button_under_badge"].find("Image_badge"), std::string::npos) << found["Button_under_badge"];
    for (const char* clear :
         {"Button_on_plate", "Button_with_icon", "Button_over_nothing", "Button_with_badge_on_top", "Button_close",
          "Button_by_the_dot"}) {
        EXPECT_FALSE(found.count(clear)) << clear << ": " << found[clear];
    }
    engine::ResourceFiles::setSearchPaths({});
    engine::resetRenderCaches();
}

// A text cut by a clipping panel fails; one cut by a list that holds it in
// its scroll content does not (the player scrolls the rest into view), one
// lying beyond the list's content does. The overlap of two pieces is judged
// where they show: a row scrolled half out of its list does not overlap the
// label beside the list that its whole box would cover.
TEST_F(WindowRules, ATextCutByItsClipFailsButARowScrolledPartlyOutOfItsListDoesNot) {
    const engine::Color3B ink{240, 230, 210};
    auto view = panel({600, 400}, {268, 120}, {30, 36, 51});
    auto strip = panel({120, 30}, {20, 340}, {30, 36, 51});
    strip->setClippingEnabled(true);
    view->addChild(strip);
    strip->addChild(label("Text_cut", {60, 4}, ink));

    auto list = engine::ScrollView::create();
    list->setContentSize({200, 100});
    list->setPosition({20, 40});
    list->setInnerContainerSize({200, 300});
    view->addChild(list);
    // Its content runs from 0 to 300; the view shows 200 to 300 at the start.
    auto half = label("Text_half_shown", {10, 190}, ink);
    list->addChild(half);
    auto beyond = label("Text_beyond", {150, 280}, ink);
    list->addChild(beyond);
    list->jumpToTop();
    // Beside the list, where the half row's box runs on below the list.
    view->addChild(label("Text_below_the_list", {20, 12}, ink));

    const auto f = found(*view);
    EXPECT_TRUE(f.count({"Text_cut", "clip"})) << "a label running out of a clipping strip is cut";
    EXPECT_FALSE(f.count({"Text_half_shown", "clip"})) << "a row of the list's content scrolls into view";
    EXPECT_TRUE(f.count({"Text_beyond", "clip"})) << "past the list's right edge no scrolling shows it";
    EXPECT_FALSE(f.count({"Text_half_shown", "overlap"})) << "the hidden part of a row overlaps nothing";
    EXPECT_FALSE(f.count({"Text_below_the_list", "overlap"}));
}

// A button of a list's row partly scrolled out of the list lies in the
// frame by what the list shows of it: the player scrolls the rest into
// view. The same button outside a list, running out of the window, does not.
TEST_F(WindowRules, AButtonOfARowScrolledPartlyOutOfItsListLiesInTheFrameByItsShownPart) {
    engine::ResourceFiles::setSearchPaths({"res"});
    auto view = panel({600, 400}, {268, 120}, {30, 36, 51});
    const auto button = [](const std::string& name, engine::Vec2 at) {
        auto w = engine::Button::create("ui/common_/btn_yellow2.png");
        w->setName(name);
        w->ignoreContentAdaptWithSize(false);
        w->setContentSize({60, 40});
        w->setAnchorPoint({0, 0});
        w->setPosition(at);
        return w;
    };
    auto list = engine::ScrollView::create();
    list->setContentSize({200, 100});
    list->setPosition({20, 0});
    list->setInnerContainerSize({200, 300});
    view->addChild(list);
    // The view shows content 200 to 300; the row's button runs from 180 to
    // 220, its lower half below the list and below the window's edge.
    list->addChild(button("Button_half_shown", {10, 180}));
    list->jumpToTop();
    view->addChild(button("Button_off_the_edge", {300, -20}));

    const auto f = found(*view);
    EXPECT_FALSE(f.count({"Button_half_shown", "frame"}));
    EXPECT_TRUE(f.count({"Button_off_the_edge", "frame"}));
}

// The rules read from the picture, on windows made for the purpose drawn
// through OpenGL ES 2.
class DrawnRules : public ::testing::Test {
protected:
    void SetUp() override {
        if (!frame.open(engine::RendererChoice::Gles2))
            RPG_SKIP_WITHOUT_SCREEN() << "the offscreen backend does not open";
        if (!frame.isGles()) RPG_SKIP_WITHOUT_SCREEN() << "no OpenGL ES 2 context here";
    }
    void TearDown() override { frame.close(); }

    std::set<std::pair<std::string, std::string>> found(engine::Node& view) {
        frame.scene->addChild(view.shared_from_this());
        std::set<std::pair<std::string, std::string>> out;
        const auto capture = [this](engine::RgbaImage& img) { return frame.backend.captureFrame(img); };
        for (const auto& f : wincheck::drawnTextFindings("fixture", view, capture)) {
            EXPECT_EQ(f.window, "fixture");
            out.insert({f.widget, f.rule});
        }
        view.removeFromParent();
        return out;
    }

    offscreen::Frame frame;
};

TEST_F(DrawnRules, ADarkLabelOnADarkPanelLacksContrast) {
    struct Case {
        engine::Color3B text;
        engine::Color3B body;
        std::optional<engine::Color3B> outline;
        bool finding;
        int rim = 1;
        float fontSize = 20;
    };
    const Case cases[] = {
        {{60, 60, 70}, {30, 36, 51}, std::nullopt, true},      // dark on dark
        {{240, 230, 210}, {30, 36, 51}, std::nullopt, false},  // pale on dark
        {{50, 55, 59}, {233, 223, 198}, std::nullopt, false},  // ink on parchment
        {{200, 200, 200}, {233, 223, 198}, std::nullopt, true},
        {{255, 255, 255}, {233, 223, 198}, engine::Color3B(0, 0, 0), false, 2},  // white outlined in black
        {{60, 60, 70}, {30, 36, 51}, engine::Color3B(20, 20, 20), true},         // outlined in its own dark
        // A thin rim that melts into what lies behind leaves the glyph on it.
        {{55, 55, 55}, {160, 120, 80}, engine::Color3B(200, 190, 170), true},  // grey rimmed pale on a tan row
        {{44, 134, 63}, {24, 32, 64}, engine::Color3B(0, 0, 0), true},        // green rimmed black on navy
        {{255, 255, 255}, {120, 78, 44}, engine::Color3B(0, 0, 0), false},    // white rimmed black on brown
        // A glyph that melts into its ground is drawn by its rim alone: a
        // hairline round a text of 17 px or more reads weakly (white on a
        // gold bar), a rim of 2 px carries it, and so does a hairline round
        // a small text.
        {{255, 255, 255}, {240, 190, 60}, engine::Color3B(58, 42, 20), true, 1, 18},
        {{255, 255, 255}, {240, 190, 60}, engine::Color3B(58, 42, 20), false, 2, 18},
        {{255, 255, 255}, {240, 190, 60}, engine::Color3B(58, 42, 20), false, 1, 16},
        {{255, 255, 255}, {233, 223, 198}, engine::Color3B(0, 0, 0), true, 1, 20},
    };
    for (const Case& c : cases) {
        auto view = WindowRules::panel({400, 300}, {368, 170}, c.body);
        auto text = WindowRules::label("Text_dark", {40, 40}, c.text);
        text->setFontSize(c.fontSize);
        if (c.outline) text->enableOutline(engine::Color4B(c.outline->r, c.outline->g, c.outline->b, 255), c.rim);
        view->addChild(text);
        EXPECT_EQ(found(*view).count({"Text_dark", "contrast"}), c.finding ? 1u : 0u)
            << int(c.text.r) << " on " << int(c.body.r) << (c.outline ? " outlined " + std::to_string(c.rim) : "")
            << " at " << c.fontSize << " px";
    }
}

// A text drawn by a plain node (a label, not a text widget) is read like
// one: dark on dark fails, pale on dark passes, and a label that shows no
// glyph is found.
TEST_F(DrawnRules, ALabelOfAPlainNodeIsReadLikeATextWidget) {
    struct Case {
        engine::Color3B ink;
        std::optional<engine::Color3B> outline;
        bool finding;
    };
    const Case cases[] = {
        {{60, 60, 70}, std::nullopt, true},
        {{240, 230, 210}, std::nullopt, false},
        {{44, 134, 63}, engine::Color3B(0, 0, 0), true},
    };
    for (const Case& c : cases) {
        auto view = WindowRules::panel({400, 300}, {368, 170}, {24, 32, 64});
        auto label = engine::Label::createWithSystemFont("激活条件：等级", "", 18);
        label->setName("Label_plain");
        label->setTextColor(engine::Color4B(c.ink.r, c.ink.g, c.ink.b, 255));
        if (c.outline) label->enableOutline(engine::Color4B(c.outline->r, c.outline->g, c.outline->b, 255), 1);
        label->setAnchorPoint({0, 0});
        label->setPosition({40, 40});
        view->addChild(label);
        EXPECT_EQ(found(*view).count({"Label_plain", "contrast"}), c.finding ? 1u : 0u)
            << int(c.ink.r) << "," << int(c.ink.g) << "," << int(c.ink.b) << (c.outline ? " outlined" : "");
    }
}

// A bar drawn as its fill alone on the body has no track: at any percent
// its empty part cannot be told from the body. On a track of its own colour,
// dark or pale, it passes, and so it does on a track drawn as a full bar of
// the track's picture under it (that bar is the track, not a bar of its own).
TEST_F(DrawnRules, ABarWithoutATrackIsFound) {
    engine::ResourceFiles::setSearchPaths({"res"});
    struct Case {
        const char* what;
        std::optional<engine::Color4B> track;
        const char* trackBar;
        bool finding;
    };
    const Case cases[] = {
        {"the fill alone on the body", std::nullopt, nullptr, true},
        {"the fill on a dark track", engine::Color4B(8, 10, 14, 255), nullptr, false},
        {"the fill on a pale track", engine::Color4B(200, 190, 160, 255), nullptr, false},
        {"the fill on a full bar of the track's picture", std::nullopt, "test/button.png", false},
    };
    const auto capture = [this](engine::RgbaImage& img) { return frame.backend.captureFrame(img); };
    for (const Case& c : cases) {
        auto view = WindowRules::panel({400, 300}, {368, 170}, {30, 36, 51});
        if (c.track) frame.put(offscreen::Frame::swatch(*c.track, 204, 20), 38, 98, view.get());
        if (c.trackBar) {
            auto track = engine::LoadingBar::create(c.trackBar);
            track->setName("LoadingBar_track");
            track->ignoreContentAdaptWithSize(false);
            track->setContentSize({200, 16});
            track->setAnchorPoint({0, 0});
            track->setPosition({40, 100});
            track->setPercent(100);
            view->addChild(track);
        }
        auto bar = engine::LoadingBar::create("test/red.png");
        bar->setName("LoadingBar_fill");
        bar->ignoreContentAdaptWithSize(false);
        bar->setContentSize({200, 16});
        bar->setAnchorPoint({0, 0});
        bar->setPosition({40, 100});
        bar->setPercent(60);
        view->addChild(bar);
        frame.scene->addChild(view);
        int found = 0;
        for (const auto& f : wincheck::drawnBarFindings("fixture", *view, capture)) {
            found += f.widget == "LoadingBar_fill" && f.rule == "track" ? 1 : 0;
            EXPECT_NE(f.widget, "LoadingBar_track") << c.what << ": the track is not judged as a bar";
        }
        view->removeFromParent();
        EXPECT_EQ(found, c.finding ? 1 : 0) << c.what;
    }
    engine::ResourceFiles::setSearchPaths({});
    engine::resetRenderCaches();
}

// A text on a picture is judged against the picture, not the panel under it;
// a text under a picture does not show at all.
TEST_F(DrawnRules, ATextIsJudgedAgainstThePictureBehindIt) {
    const engine::Color3B darkBody{30, 36, 51};
    const engine::Color3B parchment{233, 223, 198};
    struct Case {
        const char* what;
        engine::Color3B text;
        bool finding;
    };
    const Case cases[] = {
        {"ink on the parchment picture", {50, 55, 59}, false},
        {"pale on the parchment picture", {240, 230, 210}, true},
    };
    for (const Case& c : cases) {
        auto view = WindowRules::panel({400, 300}, {368, 170}, darkBody);
        frame.put(offscreen::Frame::swatch(engine::Color4B(parchment, 255), 200, 80), 20, 20, view.get());
        view->addChild(WindowRules::label("Text_on_picture", {40, 40}, c.text));
        EXPECT_EQ(found(*view).count({"Text_on_picture", "contrast"}), c.finding ? 1u : 0u) << c.what;
    }
    auto view = WindowRules::panel({400, 300}, {368, 170}, darkBody);
    view->addChild(WindowRules::label("Text_covered", {40, 200}, {240, 230, 210}));
    frame.put(offscreen::Frame::swatch(engine::Color4B(parchment, 255), 200, 80), 20, 180, view.get());
    const auto f = found(*view);
    EXPECT_TRUE(f.count({"Text_covered", "drawn"})) << "a picture drawn over the text hides it";
}

TEST_F(WindowRules, ATextRunningOutOfItsCellIsFound) {
    auto view = panel({400, 300}, {368, 170}, {30, 36, 51});
    auto cell = panel({100, 30}, {20, 20}, {30, 36, 51});
    view->addChild(cell);
    cell->addChild(label("Text_long", {60, 5}, {240, 230, 210}));
    const auto f = found(*view);
    EXPECT_TRUE(f.count({"Text_long", "inside"}));
}

// A text that crosses a bar it does not stand on overlaps it: a line half
// under the plate of the line above it, a label running into a progress bar
// beside it. The figures on a bar and the line on its plate stand on them,
// and a text clear of a bar, or one drawn by the bar itself, is sound; so
// is a text on a plate drawn over the bar where it crosses it (a name's
// plate over the stand behind it, a help sheet over a row of the window),
// but not one on a plate the bar is drawn over.
TEST_F(WindowRules, ATextCrossingABarItDoesNotStandOnOverlapsIt) {
    engine::ResourceFiles::setSearchPaths({"res"});
    auto view = panel({720, 500}, {208, 70}, {30, 36, 51});
    const engine::Color3B ink{240, 230, 210};
    const auto plate = [&](const std::string& name, engine::Vec2 centre, engine::Size size) {
        auto image = engine::ImageView::create("ui/common_/btn_yellow2.png");
        image->setName(name);
        image->ignoreContentAdaptWithSize(false);
        image->setContentSize(size);
        image->setAnchorPoint({0.5f, 0.5f});
        image->setPosition(centre);
        view->addChild(image);
        return image;
    };
    // The fill line's plate, its figures on it, the first option's line
    // under it reaching into its lower edge.
    plate("Image_exp_bg", {360, 300}, {200, 30});
    auto figures = label("Text_exp", {0, 0}, ink);
    figures->setAnchorPoint({0.5f, 0.5f});
    figures->setPosition({360, 300});
    view->addChild(figures);
    view->addChild(label("Text_item1", {200, 266}, ink));
    // A life bar with its figures on it, and a name running into it from the left.
    auto bar = engine::LoadingBar::create("ui/common_/btn_yellow2.png");
    bar->setName("LoadingBar_life");
    bar->ignoreContentAdaptWithSize(false);
    bar->setContentSize({300, 24});
    bar->setAnchorPoint({0, 0});
    bar->setPosition({300, 100});
    bar->setPercent(60);
    view->addChild(bar);
    auto life = label("Text_life", {0, 0}, ink);
    life->setAnchorPoint({0.5f, 0.5f});
    life->setPosition({450, 112});
    view->addChild(life);
    view->addChild(label("Text_name", {230, 100}, ink));
    // A caption the bar holds itself, and a line well clear of the bars.
    bar->addChild(label("Text_own", {220, 0}, ink));
    view->addChild(label("Text_clear", {40, 420}, ink));
    // A stand with a plate drawn over its lower edge and a name on the
    // plate reaching into the stand; then a plate drawn first, a stand laid
    // over its upper edge and a name on the plate under the stand's edge.
    plate("Image_stand", {120, 190}, {140, 40});
    auto over = panel({160, 50}, {40, 150}, {27, 36, 51});
    view->addChild(over);
    over->addChild(label("Text_on_its_plate", {20, 2}, ink));
    auto under = panel({160, 50}, {500, 350}, {27, 36, 51});
    view->addChild(under);
    under->addChild(label("Text_under_a_stand", {20, 2}, ink));
    plate("Image_stand_over", {580, 390}, {140, 40});

    std::map<std::string, std::string> overlaps;
    for (const auto& f : wincheck::windowFindings("fixture", *view, wincheck::worldBox(*view))) {
        if (f.rule == "overlap") overlaps[f.widget] += f.detail + "; ";
    }
    EXPECT_NE(overlaps["Text_item1"].find("Image_exp_bg"), std::string::npos) << overlaps["Text_item1"];
    EXPECT_NE(overlaps["Text_name"].find("LoadingBar_life"), std::string::npos) << overlaps["Text_name"];
    EXPECT_NE(overlaps["Text_under_a_stand"].find("Image_stand_over"), std::string::npos)
        << overlaps["Text_under_a_stand"];
    for (const char* sound : {"Text_exp", "Text_life", "Text_own", "Text_clear", "Text_on_its_plate"}) {
        EXPECT_FALSE(overlaps.count(sound)) << sound << ": " << overlaps[sound];
    }
    engine::ResourceFiles::setSearchPaths({});
    engine::resetRenderCaches();
}

// What floats over the screen while a window is open (a banner, an effect,
// a card) covers none of the window's controls and texts: drawn over its
// button or a line of it, it fails, naming the piece and the overlay; drawn
// where it leaves them clear, drawn under the window (the window covers
// it), hidden (it waits), or over the clear part of its own picture, it is
// sound.
TEST_F(WindowRules, ABannerOverAnOpenWindowsButtonOrTextIsFound) {
    engine::ResourceFiles::setSearchPaths({"res"});
    auto screen = engine::Node::create();
    auto view = panel({600, 400}, {268, 120}, {30, 36, 51});
    screen->addChild(view, 10);
    auto enter = engine::Button::create("ui/common_/btn_yellow2.png");
    enter->setName("enterBtn");
    enter->ignoreContentAdaptWithSize(false);
    enter->setContentSize({140, 48});
    enter->setPosition({300, 60});
    enter->setTitleText("进入副本");
    view->addChild(enter);
    view->addChild(label("cur_txt_1", {40, 200}, {240, 230, 210}));
    // The banner: a panel of figures on the screen's root, over the windows.
    auto banner = panel({340, 60}, {0, 0}, {90, 60, 20});
    banner->setName("Panel_fight");
    screen->addChild(banner, 999);
    const auto findings = [&] {
        std::set<std::pair<std::string, std::string>> out;
        for (const auto& f : wincheck::overlayFindings("fixture", *view, "the fight-value banner", *banner)) {
            EXPECT_NE(f.detail.find("the fight-value banner"), std::string::npos) << f.detail;
            out.insert({f.widget, f.rule});
        }
        return out;
    };
    struct Case {
        const char* what;
        engine::Vec2 at;
        int z;
        bool shown;
        std::set<std::pair<std::string, std::string>> found;
    };
    const Case cases[] = {
        {"over the button", {420, 160}, 999, true, {{"enterBtn", "overlay"}}},
        {"over the line", {290, 305}, 999, true, {{"cur_txt_1", "overlay"}}},
        {"clear of both", {600, 430}, 999, true, {}},
        {"under the window", {420, 160}, 5, true, {}},
        {"waiting unseen", {420, 160}, 999, false, {}},
    };
    for (const Case& c : cases) {
        banner->setPosition(c.at);
        banner->setLocalZOrder(c.z);
        banner->setVisible(c.shown);
        EXPECT_EQ(findings(), c.found) << c.what;
    }
    // A picture's clear margin over the button covers nothing of it.
    banner->setVisible(true);
    banner->setLocalZOrder(999);
    banner->setBackGroundColorType(engine::Layout::BackGroundColorType::None);
    auto dot = engine::ImageView::create("test/point.png");
    dot->setName("Image_dot");
    dot->ignoreContentAdaptWithSize(false);
    dot->setContentSize({64, 64});
    dot->setAnchorPoint({0, 0});
    dot->setPosition({0, 0});
    banner->addChild(dot);
    banner->setPosition({568 - 32 + 70 + 8, 180 - 32 - 24 - 4});
    EXPECT_EQ(findings(), (std::set<std::pair<std::string, std::string>>{})) << "the dot's clear margin";
    engine::ResourceFiles::setSearchPaths({});
    engine::resetRenderCaches();
}

// What the picture rule takes for a stand-in, on pictures made in memory:
// one opaque colour over a picture of some size, a two-colour
// checkerboard with or without a word over it, a flat disc of one colour
// (in a plain ring or not), a checkered fill inside a shape; and what it
// takes for art: a translucent shade, a thin line, a small dot, a framed
// box, a shaded disc, a disc with a sign on it, a notice dot, a gradient,
// two halves, stripes, a shape filled with a gradient.
TEST(StandInPictures, OneColourAndCheckerboardsAreStandInsAndShapesAreArt) {
    using Pixel = std::function<engine::Color4B(int x, int y, int w, int h)>;
    const engine::Color4B red{220, 30, 30, 255}, teal{60, 160, 170, 255}, pale{78, 178, 188, 255},
        gold{250, 220, 120, 255}, clear{0, 0, 0, 0};
    const auto cells = [&](int s) {
        return [=](int x, int y, int, int) { return ((x / s + y / s) & 1) ? teal : pale; };
    };
    struct Case {
        const char* what;
        int w, h;
        Pixel pixel;
        const char* standIn;  // the start of the reason, or nullptr for art
    };
    const Case cases[] = {
        {"a flat red box", 64, 48, [&](int, int, int, int) { return red; }, "one colour"},
        {"a translucent shade", 180, 200, [](int, int, int, int) { return engine::Color4B{0, 0, 0, 150}; }, nullptr},
        {"a thin line", 420, 2, [&](int, int, int, int) { return gold; }, nullptr},
        {"a small dot", 12, 12, [&](int, int, int, int) { return red; }, nullptr},
        {"a checkerboard", 96, 96, cells(8), "a checkerboard of 8 px cells"},
        {"a checkered plate with a word and a border", 260, 56,
         [&](int x, int y, int w, int h) {
             if (y < 3 || y >= h - 3) return gold;
             if (x > w / 4 && x < 3 * w / 4 && y > 12 && y < h - 12) return engine::Color4B{255, 246, 220, 255};
             return cells(18)(x, y, w, h);
         },
         "a checkerboard of 18 px cells"},
        {"a framed box", 48, 48,
         [&](int x, int y, int w, int h) { return (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) ? gold : teal; }, nullptr},
        {"a flat disc", 64, 64,
         [&](int x, int y, int w, int h) {
             return std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0) < w / 2.0 - 1 ? teal : clear;
         },
         "a flat disc of one colour"},
        {"a flat disc in a plain ring", 120, 120,
         [&](int x, int y, int w, int h) {
             const double d = std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0);
             return d > w / 2.0 - 1 ? clear : d > w / 2.0 - 5 ? gold : teal;
         },
         "a flat disc of one colour"},
        {"a shaded disc", 64, 64,
         [&](int x, int y, int w, int h) {
             const double d = std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0);
             if (d >= w / 2.0 - 1) return clear;
             const auto v = static_cast<std::uint8_t>(200 - 3 * d);
             return engine::Color4B{60, v, 170, 255};
         },
         nullptr},
        {"a disc with a sign on it", 64, 64,
         [&](int x, int y, int w, int h) {
             if (std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0) >= w / 2.0 - 1) return clear;
             const bool stroke = (std::abs(x - w / 2) < 3 && y > 16 && y < 48) || (std::abs(y - h / 2) < 3 && x > 16 && x < 48);
             return stroke ? gold : red;
         },
         nullptr},
        {"a notice dot", 20, 20,
         [&](int x, int y, int w, int h) {
             return std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0) < w / 2.0 - 1 ? red : clear;
         },
         nullptr},
        {"a bowl with a checkered fill under a rim", 300, 150,
         [&](int x, int y, int w, int h) {
             const double rx = (x - w / 2.0) / (w * 0.48), ry = (y - h * 0.25) / (h * 0.72);
             if (std::abs(y - h * 0.25) < 7 && std::abs(rx) <= 1.02) return gold;
             if (y > h * 0.25 && rx * rx + ry * ry <= 1) return cells(12)(x, y, w, h);
             return clear;
         },
         "a checkered fill of 12 px cells"},
        {"a bowl filled with a gradient", 300, 150,
         [&](int x, int y, int w, int h) {
             const double rx = (x - w / 2.0) / (w * 0.48), ry = (y - h * 0.25) / (h * 0.72);
             if (y > h * 0.25 && rx * rx + ry * ry <= 1) return engine::Color4B{static_cast<std::uint8_t>(120 + y / 2), 130, 30, 255};
             return clear;
         },
         nullptr},
        {"a gradient", 120, 60,
         [](int, int y, int, int) { return engine::Color4B{static_cast<std::uint8_t>(40 + y), 60, 90, 255}; }, nullptr},
        {"two halves", 64, 64, [&](int x, int, int w, int) { return x < w / 2 ? teal : pale; }, nullptr},
        {"stripes", 64, 64, [&](int, int y, int, int) { return (y / 8) & 1 ? teal : pale; }, nullptr},
    };
    for (const Case& c : cases) {
        engine::RgbaImage img;
        img.width = c.w;
        img.height = c.h;
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                const engine::Color4B p = c.pixel(x, y, c.w, c.h);
                img.pixels.insert(img.pixels.end(), {p.r, p.g, p.b, p.a});
            }
        }
        const auto found = wincheck::standInPicture(img, 0, 0, c.w, c.h);
        if (!c.standIn) {
            EXPECT_FALSE(found) << c.what << " is art, not " << found.value_or("");
        } else {
            ASSERT_TRUE(found) << c.what << " is a stand-in";
            EXPECT_EQ(found->rfind(c.standIn, 0), 0u) << c.what << ": " << *found;
        }
    }
}

// A shown picture widget whose file is not there draws the placeholder, and
// one showing a stand-in picture (a flat box, a flat disc in a picture's
// place) fails too, named with its file; a plain disc is the plate of an
// icon it holds; a bar's fill
// may be of one colour, and a hidden image is not judged.
TEST_F(WindowRules, APictureWidgetShowingThePlaceholderOrAStandInIsFound) {
    engine::ResourceFiles::setSearchPaths({"res"});
    auto view = panel({600, 400}, {268, 120}, {30, 36, 51});
    const auto put = [&](std::shared_ptr<engine::Widget> w, const std::string& name, engine::Vec2 at) {
        w->setName(name);
        w->ignoreContentAdaptWithSize(false);
        w->setContentSize({64, 48});
        w->setPosition(at);
        view->addChild(w);
        return w;
    };
    put(engine::ImageView::create("ui/none/not_there.png"), "Image_missing", {60, 300});
    put(engine::ImageView::create("test/red.png"), "Image_flat", {160, 300});
    put(engine::ImageView::create("test/flat_disc.png"), "Image_disc", {460, 300});
    // The same disc as the plate of an icon it holds.
    auto plate = put(engine::ImageView::create("test/flat_disc.png"), "Image_plate", {460, 200});
    auto icon = engine::ImageView::create("ui/common_/btn_yellow2.png");
    icon->setName("Image_icon");
    icon->setPosition({32, 24});
    plate->addChild(icon);
    put(engine::Button::create("ui/common_/btn_yellow2.png"), "Button_art", {260, 300});
    put(engine::Button::create("ui/none/no_button.png"), "Button_missing", {360, 300});
    put(engine::LoadingBar::create("test/red.png"), "LoadingBar_fill", {60, 200});
    put(engine::ImageView::create("ui/none/not_there.png"), "Image_hidden", {160, 200})->setVisible(false);
    auto backed = engine::Layout::create();
    backed->setBackGroundImage("ui/none/no_background.png");
    put(backed, "Panel_backed", {260, 200});

    std::map<std::string, std::string> found;
    for (const auto& f : wincheck::windowFindings("fixture", *view, wincheck::worldBox(*view))) {
        if (f.rule == "picture") found[f.widget] = f.detail;
    }
    const std::map<std::string, std::string> expected = {
        {"Image_missing", "ui/none/not_there.png"},
        {"Image_flat", "test/red.png"},
        {"Image_disc", "test/flat_disc.png"},
        {"Button_missing", "ui/none/no_button.png"},
        {"Panel_backed", "ui/none/no_background.png"},
    };
    for (const auto& [widget, file] : expected) {
        ASSERT_TRUE(found.count(widget)) << widget << " shows no real picture";
        EXPECT_NE(found[widget].find(file), std::string::npos) << widget << ": " << found[widget];
    }
    EXPECT_NE(found["Image_missing"].find("placeholder"), std::string::npos) << found["Image_missing"];
    EXPECT_NE(found["Image_flat"].find("one colour"), std::string::npos) << found["Image_flat"];
    EXPECT_NE(found["Image_disc"].find("a flat disc"), std::string::npos) << found["Image_disc"];
    for (const char* art : {"Button_art", "LoadingBar_fill", "Image_hidden", "Image_plate"}) {
        EXPECT_FALSE(found.count(art)) << art << ": " << found[art];
    }
    engine::ResourceFiles::setSearchPaths({});
    engine::resetRenderCaches();
}

// The background of a window's content lets nothing through: a body a little
// short of opaque fails unless something opaque of the window lies under
// it; a shade (at most 200 of 255) is see-through on purpose; a small strip
// is no body, but the panel a list sits on is.
TEST_F(WindowRules, ABodyShortOfOpaqueOverNothingOpaqueIsFound) {
    struct Case {
        const char* what;
        int opacity;
        bool onOpaqueBody;
        engine::Size size;
        bool list;
        bool finding;
    };
    const Case cases[] = {
        {"a body at 245", 245, false, {560, 360}, false, true},
        {"an opaque body", 255, false, {560, 360}, false, false},
        {"a tint at 245 on the opaque body", 245, true, {560, 360}, false, false},
        {"a shade at 150", 150, false, {560, 360}, false, false},
        {"a list at 235", 235, false, {200, 120}, true, true},
        {"a list at 235 on the opaque body", 235, true, {200, 120}, true, false},
        {"a small strip at 240", 240, false, {120, 30}, false, false},
    };
    for (const Case& c : cases) {
        // A window of its own, without a colour: its texts and the panel say what it shows.
        auto view = engine::Layout::create();
        view->setContentSize({600, 400});
        view->setPosition({268, 120});
        engine::Node* parent = view.get();
        if (c.onOpaqueBody) {
            auto body = panel({600, 400}, {0, 0}, {30, 36, 51});
            view->addChild(body);
            parent = body.get();
        }
        std::shared_ptr<engine::Layout> shown;
        if (c.list) {
            auto list = engine::ScrollView::create();
            list->setBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
            list->setBackGroundColor({16, 23, 34});
            list->setBackGroundColorOpacity(static_cast<std::uint8_t>(c.opacity));
            list->setContentSize(c.size);
            list->setPosition({20, 40});
            shown = list;
        } else {
            shown = panel(c.size, {20, 20}, {30, 36, 51});
            shown->setBackGroundColorOpacity(static_cast<std::uint8_t>(c.opacity));
        }
        shown->setName("Panel_content");
        parent->addChild(shown);
        parent->addChild(label("Text_top", {30, 370}, {240, 230, 210}));
        parent->addChild(label("Text_bottom", {500, 10}, {240, 230, 210}));
        const auto f = found(*view);
        EXPECT_EQ(f.count({"Panel_content", "body"}), c.finding ? 1u : 0u) << c.what;
    }
}

// A button's caption is a text its button draws: it is read against the
// button's face like a text against its panel. A white caption on a cream
// face fails, a dark one passes, a white one outlined in dark brown reads by
// its rim; a caption under a picture drawn over its button shows no glyph.
// A button not in use (its disabled look, a veil over it) is not judged for
// contrast.
TEST_F(DrawnRules, ACaptionIsReadOnItsButtonsFaceLikeAText) {
    struct Case {
        const char* what;
        engine::Color3B ink;
        std::optional<engine::Color4B> outline;
        const char* finding;  // the rule, or nullptr
    };
    const Case cases[] = {
        {"white on the cream face", {255, 255, 255}, std::nullopt, "contrast"},
        {"pale yellow on the cream face", {255, 240, 170}, std::nullopt, "contrast"},
        {"dark brown on the cream face", {70, 40, 20}, std::nullopt, nullptr},
        {"white rimmed in dark brown", {255, 255, 255}, engine::Color4B(60, 30, 10, 255), nullptr},
    };
    for (const Case& c : cases) {
        auto view = WindowRules::panel({400, 300}, {368, 170}, {30, 36, 51});
        auto button = engine::Button::create("test/cream.png");
        button->setName("Button_cream");
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize({120, 48});
        button->setAnchorPoint({0, 0});
        button->setPosition({40, 40});
        button->setTitleText("领取奖励");
        button->setTitleFontSize(20);
        button->setTitleColor(c.ink);
        if (c.outline) button->setTitleOutline(*c.outline, 2);
        view->addChild(button);
        const auto f = found(*view);
        for (const char* rule : {"contrast", "drawn"}) {
            const bool expected = c.finding && std::string(c.finding) == rule;
            EXPECT_EQ(f.count({"Button_cream", rule}), expected ? 1u : 0u) << c.what << ": " << rule;
        }
        EXPECT_EQ(button->getTitleText(), "领取奖励") << "the caption is back after the frame without the texts";
    }
    // A button in its disabled look, and one under the veil of a sold-out
    // cell, are not in use: their captions need not stand out.
    for (const char* what : {"disabled", "veiled"}) {
        auto view = WindowRules::panel({400, 300}, {368, 170}, {30, 36, 51});
        auto button = engine::Button::create("test/cream.png");
        button->setName("Button_idle");
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize({120, 48});
        button->setAnchorPoint({0, 0});
        button->setPosition({40, 40});
        button->setTitleText("购买");
        button->setTitleColor({255, 255, 255});
        view->addChild(button);
        if (std::string(what) == "disabled") {
            button->setBright(false);
        } else {
            auto veil = WindowRules::panel({140, 70}, {30, 30}, {0, 0, 0});
            veil->setBackGroundColorOpacity(150);
            view->addChild(veil);
        }
        const auto f = found(*view);
        EXPECT_FALSE(f.count({"Button_idle", "contrast"})) << what;
        EXPECT_FALSE(f.count({"Button_idle", "drawn"})) << what;
    }
    auto view = WindowRules::panel({400, 300}, {368, 170}, {30, 36, 51});
    auto button = engine::Button::create("test/cream.png");
    button->setName("Button_hidden_caption");
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({120, 48});
    button->setAnchorPoint({0, 0});
    button->setPosition({40, 200});
    button->setTitleText("前往");
    button->setTitleColor({70, 40, 20});
    view->addChild(button);
    frame.put(offscreen::Frame::swatch(engine::Color4B(233, 223, 198, 255), 124, 52), 38, 198, view.get());
    EXPECT_TRUE(found(*view).count({"Button_hidden_caption", "drawn"})) << "a picture over the button hides its caption";
}

// A caption wider than its button runs out of it.
TEST_F(WindowRules, ACaptionRunningOutOfItsButtonIsFound) {
    engine::ResourceFiles::setSearchPaths({"res"});
    auto view = panel({400, 300}, {368, 170}, {30, 36, 51});
    for (const auto& [name, caption] : {std::pair<const char*, const char*>{"Button_long", "最大血倍率增加百分之十"},
                                        std::pair<const char*, const char*>{"Button_short", "确定"}}) {
        auto button = engine::Button::create("ui/common_/btn_yellow2.png");
        button->setName(name);
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize({90, 40});
        button->setAnchorPoint({0, 0});
        button->setPosition({40, std::string(name) == "Button_long" ? 40.0f : 140.0f});
        button->setTitleText(caption);
        button->setTitleFontSize(20);
        view->addChild(button);
    }
    const auto f = found(*view);
    EXPECT_TRUE(f.count({"Button_long", "inside"}));
    EXPECT_FALSE(f.count({"Button_short", "inside"}));
    engine::ResourceFiles::setSearchPaths({});
    engine::resetRenderCaches();
}

// A button, slot or tab no finger reaches fails: one under a panel drawn
// over it (the panel hides part of it), one whose centre a widget drawn
// over it takes the touch of, as the hit query answers without touching
// anything, two under one clear area that acts. A mark drawn on a button,
// the panel a button stands on, a disabled button whose holder takes the
// touch, a touch area laid over one button to enlarge it, a sold-out
// slot under its veil, and a button under a pop-up's body (a list over a
// veil across the whole button, a friend picker over its page) are sound.
TEST_F(WindowRules, AControlNoFingerReachesIsFound) {
    engine::ResourceFiles::setSearchPaths({"res"});
    auto view = panel({600, 400}, {268, 120}, {30, 36, 51});
    view->setTouchEnabled(true);
    scene->addChild(view);
    const auto button = [&](engine::Node& parent, const std::string& name, engine::Vec2 at, engine::Size size) {
        auto b = engine::Button::create("ui/common_/btn_yellow2.png");
        b->setName(name);
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize(size);
        b->setAnchorPoint({0.5f, 0.5f});
        b->setPosition(at);
        parent.addChild(b);
        return b;
    };
    // A close button at the top right corner, half under the detail panel drawn after it.
    button(*view, "Button_close", {575, 375}, {44, 40});
    auto detail = panel({300, 360}, {280, 20}, {38, 47, 66});
    detail->setName("Panel_detail");
    view->addChild(detail);
    // A button whose centre a clear panel over it takes the touch of.
    button(*view, "Button_taken", {80, 340}, {100, 44});
    auto catcher = engine::Layout::create();
    catcher->setName("Panel_catcher");
    catcher->setContentSize({60, 60});
    catcher->setPosition({60, 300});
    catcher->setTouchEnabled(true);
    view->addChild(catcher);
    // Sound: a button with a mark drawn on its corner, one on its plate, a
    // disabled one whose plate takes the touch in its place.
    button(*view, "Button_marked", {80, 240}, {100, 44});
    auto mark = engine::ImageView::create("ui/common_/btn_yellow2.png");
    mark->setName("Image_mark");
    mark->ignoreContentAdaptWithSize(false);
    mark->setContentSize({12, 12});
    mark->setAnchorPoint({0.5f, 0.5f});
    mark->setPosition({124, 256});
    view->addChild(mark);
    auto plate = panel({200, 120}, {20, 40}, {60, 52, 40});
    plate->setName("Panel_plate");
    plate->setTouchEnabled(true);
    view->addChild(plate);
    button(*plate, "Button_on_plate", {60, 80}, {100, 44});
    button(*plate, "Button_disabled", {60, 30}, {100, 40})->setEnabled(false);
    // A back button with the touch area that enlarges it laid over it (it
    // acts for the button), and two buttons under one clear area that acts:
    // it stands for neither.
    button(*view, "Button_back", {300, 380}, {40, 30});
    const auto area = [&](const std::string& name, engine::Vec2 at, engine::Size size) {
        auto a = engine::Layout::create();
        a->setName(name);
        a->setContentSize(size);
        a->setPosition(at);
        a->setTouchEnabled(true);
        a->addClickEventListener([](engine::Widget*) {});
        view->addChild(a, 1000);
        return a;
    };
    area("Panel_back_area", {280, 360}, {200, 40});
    // A step button under an area a little narrower than itself, centred on it.
    button(*view, "Button_step", {400, 300}, {56, 56});
    area("Panel_step_area", {375, 270}, {50, 60});
    button(*view, "Button_pair_a", {250, 200}, {60, 40});
    button(*view, "Button_pair_b", {250, 150}, {60, 40});
    area("Panel_pair_area", {210, 120}, {80, 110});
    // A sold-out slot under a veil that keeps its touches.
    auto goods = engine::ImageView::create("ui/common_/btn_yellow2.png");
    goods->setName("bagSlot_sold");
    goods->ignoreContentAdaptWithSize(false);
    goods->setContentSize({60, 60});
    goods->setPosition({160, 110});
    goods->setTouchEnabled(true);
    view->addChild(goods);
    auto veil = panel({80, 80}, {150, 100}, {0, 0, 0});
    veil->setName("Panel_sold_out");
    veil->setBackGroundColorOpacity(150);
    veil->setTouchEnabled(true);
    view->addChild(veil);
    // A pop-up: a veil over a part of the window holding an opaque body
    // with a list, drawn over a button that is out of use while it shows.
    button(*view, "Button_under_popup", {400, 80}, {80, 40});
    auto popupVeil = panel({200, 110}, {300, 25}, {0, 0, 0});
    popupVeil->setName("Panel_popup");
    popupVeil->setBackGroundColorOpacity(90);
    popupVeil->setTouchEnabled(true);
    view->addChild(popupVeil);
    auto body = panel({160, 90}, {20, 10}, {16, 23, 34});
    body->setName("Panel_popup_body");
    popupVeil->addChild(body);
    auto list = engine::ListView::create();
    list->setName("ListView_popup");
    list->setContentSize({150, 80});
    list->setPosition({5, 5});
    list->setTouchEnabled(true);
    body->addChild(list);
    step();

    std::map<std::string, std::string> found;
    for (const auto& f : wincheck::windowFindings("fixture", *view, wincheck::worldBox(*view))) {
        if (f.rule == "overlap" || f.rule == "reach") found[f.widget] += f.rule + ": " + f.detail + "; ";
    }
    EXPECT_NE(found["Button_close"].find("overlap: button"), std::string::npos) << found["Button_close"];
    EXPECT_NE(found["Button_close"].find("Panel_detail"), std::string::npos) << found["Button_close"];
    EXPECT_NE(found["Button_taken"].find("reach: button"), std::string::npos) << found["Button_taken"];
    EXPECT_NE(found["Button_taken"].find("Panel_catcher"), std::string::npos) << found["Button_taken"];
    for (const char* pair : {"Button_pair_a", "Button_pair_b"}) {
        EXPECT_NE(found[pair].find("Panel_pair_area"), std::string::npos) << pair << ": " << found[pair];
    }
    for (const char* sound :
         {"Button_marked", "Button_on_plate", "Button_disabled", "Button_back", "Button_step", "bagSlot_sold",
          "Button_under_popup"}) {
        EXPECT_FALSE(found.count(sound)) << sound << ": " << found[sound];
    }
    // Nothing was pressed by the query.
    for (const auto& f : std::vector<std::string>{"Button_close", "Button_taken", "Button_on_plate"}) {
        auto b = view->findByName<engine::Button>(f);
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->isHighlighted()) << f;
    }
    view->removeFromParent();
    engine::ResourceFiles::setSearchPaths({});
    engine::resetRenderCaches();
}

// A help panel over its whole window takes every touch there; the wide
// touch area laid from its close button's corner over the window's own
// buttons under the panel acts for the close button: those buttons are out
// of reach while the help shows, whatever lies over them.
TEST_F(WindowRules, ATouchAreaOfAPanelOverItsWindowsButtonsActsForItsCloseButton) {
    engine::ResourceFiles::setSearchPaths({"res"});
    auto view = panel({600, 400}, {268, 120}, {30, 36, 51});
    view->setTouchEnabled(true);
    scene->addChild(view);
    const auto button = [](engine::Node& parent, const std::string& name, engine::Vec2 at) {
        auto b = engine::Button::create("ui/common_/btn_yellow2.png");
        b->setName(name);
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize({48, 48});
        b->setAnchorPoint({0.5f, 0.5f});
        b->setPosition(at);
        parent.addChild(b);
        return b;
    };
    button(*view, "Button_return", {570, 370});
    auto help = panel({600, 400}, {0, 0}, {0, 0, 0});
    help->setName("Panel_question");
    help->setBackGroundColorOpacity(160);
    help->setTouchEnabled(true);
    view->addChild(help);
    auto card = panel({440, 300}, {80, 40}, {230, 220, 196});
    help->addChild(card);
    button(*help, "Button_close", {540, 330});
    auto area = engine::Layout::create();
    area->setContentSize({200, 70});
    area->setPosition({516, 306});
    area->setTouchEnabled(true);
    area->addClickEventListener([](engine::Widget*) {});
    help->addChild(area, 1000);
    step();
    for (const auto& f : wincheck::windowFindings("fixture", *view, wincheck::worldBox(*view))) {
        EXPECT_FALSE(f.widget == "Button_close" && f.rule == "reach") << wincheck::describe(f);
    }
    view->removeFromParent();
    engine::ResourceFiles::setSearchPaths({});
    engine::resetRenderCaches();
}

// Every list row takes a tap over its whole box: a child inside the row that
// takes the touch of a part of it (the star strip of a fashion row, a panel
// over half of it) fails; a button the row holds, a mark that acts on a tap
// (its tick), and children that take no touch, are sound; so is a row that
// takes no tap of its own.
TEST_F(WindowRules, AChildTakingTheTouchOfAListRowIsFound) {
    engine::ResourceFiles::setSearchPaths({"res"});
    auto view = panel({600, 400}, {268, 120}, {30, 36, 51});
    scene->addChild(view);
    auto list = engine::ListView::create();
    list->setName("ListView_rows");
    list->setContentSize({260, 380});
    list->setPosition({20, 10});
    view->addChild(list);
    const auto row = [&](const std::string& name, bool takesTaps) {
        auto r = engine::Layout::create();
        r->setName(name);
        r->setContentSize({250, 90});
        r->setTouchEnabled(takesTaps);
        auto label = WindowRules::label("Text_" + name, {92, 56}, {240, 230, 210});
        r->addChild(label);
        list->pushBackCustomItem(r);
        return r;
    };
    // The fashion row: a strip of stars that scrolls by itself.
    auto starred = row("row_starred", true);
    auto strip = engine::ScrollView::create();
    strip->setName("ScrollView_star");
    strip->setContentSize({150, 28});
    strip->setPosition({92, 10});
    starred->addChild(strip);
    // A panel taking the touch of half the row.
    auto halved = row("row_halved", true);
    auto half = engine::Layout::create();
    half->setName("Panel_half");
    half->setContentSize({125, 90});
    half->setTouchEnabled(true);
    halved->addChild(half);
    // A row holding a button, one with a strip that takes no touch, one that takes no tap.
    auto withButton = row("row_with_button", true);
    auto go = engine::Button::create("ui/common_/btn_yellow2.png");
    go->setName("Button_go");
    go->ignoreContentAdaptWithSize(false);
    go->setContentSize({70, 40});
    go->setAnchorPoint({0.5f, 0.5f});
    go->setPosition({200, 45});
    withButton->addChild(go);
    auto quiet = row("row_quiet_strip", true);
    auto stars = engine::ScrollView::create();
    stars->setName("ScrollView_quiet");
    stars->setContentSize({150, 28});
    stars->setPosition({92, 10});
    stars->setTouchEnabled(false);
    quiet->addChild(stars);
    auto ticked = row("row_with_tick", true);
    auto tick = engine::ImageView::create("ui/common_/btn_yellow2.png");
    tick->setName("Image_tick");
    tick->ignoreContentAdaptWithSize(false);
    tick->setContentSize({30, 30});
    tick->setPosition({220, 45});
    tick->setTouchEnabled(true);
    tick->addClickEventListener([](engine::Widget*) {});
    ticked->addChild(tick);
    auto idle = row("row_no_tap", false);
    auto idleStrip = engine::Layout::create();
    idleStrip->setName("Panel_idle");
    idleStrip->setContentSize({125, 90});
    idleStrip->setTouchEnabled(true);
    idle->addChild(idleStrip);
    step();

    std::map<std::string, std::string> found;
    for (const auto& f : wincheck::windowFindings("fixture", *view, wincheck::worldBox(*view))) {
        if (f.rule == "row") found[f.widget] += f.detail + "; ";
    }
    EXPECT_NE(found["ScrollView_star"].find("row_starred"), std::string::npos) << found["ScrollView_star"];
    EXPECT_NE(found["Panel_half"].find("row_halved"), std::string::npos) << found["Panel_half"];
    for (const char* sound : {"Button_go", "ScrollView_quiet", "Image_tick", "Panel_idle"}) {
        EXPECT_FALSE(found.count(sound)) << sound << ": " << found[sound];
    }
    EXPECT_EQ(list->getCurSelectedIndex(), -1) << "the rule selects no row";
    view->removeFromParent();
    engine::ResourceFiles::setSearchPaths({});
    engine::resetRenderCaches();
}

// A line of the log written while a window is judged fails it, naming the
// window and the line: an error of the engine or of the client, and any
// line saying that a resource is missing (a picture the window names that
// is not there); other lines, and what is written once the watch is over,
// do not.
TEST_F(WindowRules, AnErrorOrAMissingResourceLineWhileAWindowIsJudgedFailsIt) {
    engine::ResourceFiles::setSearchPaths({"res"});
    std::vector<wincheck::Finding> findings;
    {
        wincheck::LogWatch watch;
        auto image = engine::ImageView::create("ui/none/not_there.png");
        scene->addChild(image);
        step();
        Log::logError("BagWin:", "the slot list is empty");
        Log::logInfo("BagWin: opened");
        engine::logInfo("TextureCache: 3 textures");
        findings = watch.findings("bagWin");
    }
    Log::logError("after the watch");
    std::vector<std::string> lines;
    for (const auto& f : findings) {
        EXPECT_EQ(f.window, "bagWin");
        EXPECT_EQ(f.rule, "log");
        lines.push_back(f.detail);
    }
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("'ui/none/not_there.png' is missing"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("the slot list is empty"), std::string::npos) << lines[1];
    engine::ResourceFiles::setSearchPaths({});
    engine::resetRenderCaches();
}

}  // namespace
