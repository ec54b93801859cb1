// Every registered window, opened in the scene after the real start-up,
// keeps the window rules (tests/wincheck/WindowRules.h): nothing of it
// overlaps, texts and captions lie inside their panels and buttons, its
// buttons, slots and tabs lie inside its frame, on the screen and are big
// enough to touch, and its texts stand out from the panel behind them.
// The windows are spread over suites by the first letter of their name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/engine/EngineTest.h"
#include "tests/state/StateTest.h"
#include "tests/wincheck/KnownWindowFindings.h"
#include "tests/wincheck/WindowRules.h"

namespace {

using Key = std::tuple<std::string, std::string, std::string>;

class WindowCheck : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        bootToLogin();
        enterScene();
        step(2);
    }

    static bool inRange(const std::string& name, const std::string& firsts) {
        return !name.empty() && firsts.find(static_cast<char>(std::tolower(name[0]))) != std::string::npos;
    }

    void checkWindows(const std::string& firsts) {
        std::set<Key> known;
        for (const auto& k : wincheck::kKnownWindowFindings) {
            if (inRange(k.window, firsts)) known.insert({k.window, k.widget, k.rule});
        }
        std::set<Key> seen;
        int opened = 0;
        // WINCHECK_SHOW_KNOWN=1 prints the known findings with their boxes too.
        const bool showKnown = std::getenv("WINCHECK_SHOW_KNOWN") != nullptr;
        for (const std::string& name : ui().registeredNames()) {
            if (!inRange(name, firsts)) continue;
            auto window = ui().showWindow(name);
            // A window is judged once its opening movement is over: a
            // second after it opens, in frames of a tenth of a second (a
            // staggered entrance moves one step a frame).
            step(10, 0.1f);
            if (window && window->view) {
                ++opened;
                const engine::Rect frame = wincheck::worldBox(*window->view);
                for (const auto& f : wincheck::windowFindings(name, *window->view, frame)) {
                    const Key key{f.window, f.widget, f.rule};
                    if (!seen.insert(key).second) continue;
                    if (!known.count(key)) ADD_FAILURE() << wincheck::describe(f);
                    else if (showKnown) std::cout << "known: " << wincheck::describe(f) << "\n";
                }
            }
            ui().closeWindow(name);
            step(1);
        }
        for (const Key& k : known) {
            if (!seen.count(k)) {
                ADD_FAILURE() << std::get<0>(k) << ": " << std::get<1>(k) << ": " << std::get<2>(k)
                              << " is no longer found: take it off the known findings";
            }
        }
        EXPECT_GT(opened, 0) << "no window starting with one of \"" << firsts << "\" opened";
    }
};

TEST_F(WindowCheck, FromAToC) { checkWindows("abc"); }
TEST_F(WindowCheck, FromDToF) { checkWindows("def"); }
TEST_F(WindowCheck, FromGToJ) { checkWindows("ghij"); }
TEST_F(WindowCheck, FromKToM) { checkWindows("klm"); }
TEST_F(WindowCheck, FromNToR) { checkWindows("nopqr"); }
TEST_F(WindowCheck, FromSToZ) { checkWindows("stuvwxyz_0123456789"); }

// The rules on windows made for the purpose.
class WindowRules : public enginetest::EngineTest {
protected:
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

TEST_F(WindowRules, ADarkLabelOnADarkPanelLacksContrast) {
    struct Case {
        engine::Color3B text;
        engine::Color3B body;
        std::optional<engine::Color3B> outline;
        bool finding;
    };
    const Case cases[] = {
        {{60, 60, 70}, {30, 36, 51}, std::nullopt, true},      // dark on dark
        {{240, 230, 210}, {30, 36, 51}, std::nullopt, false},  // pale on dark
        {{50, 55, 59}, {233, 223, 198}, std::nullopt, false},  // ink on parchment
        {{200, 200, 200}, {233, 223, 198}, std::nullopt, true},
        {{255, 255, 255}, {233, 223, 198}, engine::Color3B(0, 0, 0), false},  // white outlined in black
        {{60, 60, 70}, {30, 36, 51}, engine::Color3B(20, 20, 20), true},      // outlined in its own dark
    };
    for (const Case& c : cases) {
        auto view = panel({400, 300}, {368, 170}, c.body);
        auto text = label("Text_dark", {40, 40}, c.text);
        if (c.outline) text->enableOutline(engine::Color4B(c.outline->r, c.outline->g, c.outline->b, 255), 1);
        view->addChild(text);
        EXPECT_EQ(found(*view).count({"Text_dark", "contrast"}), c.finding ? 1u : 0u)
            << int(c.text.r) << " on " << int(c.body.r) << (c.outline ? " outlined" : "");
    }
}

TEST_F(WindowRules, ATextRunningOutOfItsCellIsFound) {
    auto view = panel({400, 300}, {368, 170}, {30, 36, 51});
    auto cell = panel({100, 30}, {20, 20}, {30, 36, 51});
    view->addChild(cell);
    cell->addChild(label("Text_long", {60, 5}, {240, 230, 210}));
    const auto f = found(*view);
    EXPECT_TRUE(f.count({"Text_long", "inside"}));
}

}  // namespace
