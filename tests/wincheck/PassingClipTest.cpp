// A line of a ticker crosses the edge of its strip in passing; a text that
// stands cut by its strip is cut for good. The window check judges a window
// with clip findings once more after it ran on (withoutPassingClips), and
// only the second kind stands.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/engine/EngineTest.h"
#include "tests/wincheck/WindowRules.h"
#include "tests/wincheck/WindowSweep.h"

namespace {

class PassingClip : public enginetest::EngineTest {};

std::shared_ptr<engine::Text> line(const std::string& name, engine::Vec2 at) {
    auto t = engine::Text::create();
    t->setName(name);
    t->setString("[2服]云游子 获得 灵石");
    t->setFontSize(20);
    t->setTextColor(engine::Color4B(240, 230, 210, 255));
    t->setAnchorPoint({0, 0});
    t->setPosition(at);
    return t;
}

TEST_F(PassingClip, ATickersLineCutInPassingDoesNotStandButATextCutForGoodDoes) {
    auto view = engine::Layout::create();
    view->setContentSize({600, 400});
    view->setPosition({268, 120});
    auto strip = engine::Layout::create();
    strip->setContentSize({230, 180});
    strip->setPosition({20, 100});
    strip->setClippingEnabled(true);
    view->addChild(strip);
    // Both run 10 px out of the strip's top; the ticker's line moves on.
    auto moving = line("Text_record", {4, 160});
    strip->addChild(moving);
    auto still = line("Text_title", {120, 160});
    strip->addChild(still);

    const auto judge = [&]() -> std::optional<std::vector<wincheck::Finding>> {
        return wincheck::windowFindings("fixture", *view, wincheck::worldBox(*view));
    };
    const auto clips = [](const std::vector<wincheck::Finding>& found) {
        std::set<std::string> out;
        for (const auto& f : found) {
            if (f.rule == "clip") out.insert(f.widget);
        }
        return out;
    };
    const auto first = judge();
    ASSERT_TRUE(first);
    EXPECT_EQ(clips(*first), (std::set<std::string>{"Text_record", "Text_title"})) << "both cut at first sight";

    const auto steady = wincheck::withoutPassingClips(*first, [&] { moving->setPositionY(163); }, judge);
    ASSERT_TRUE(steady);
    EXPECT_EQ(clips(*steady), (std::set<std::string>{"Text_title"}));

    // Without a way to run on, every clip finding stands; a window that went
    // meanwhile leaves nothing to judge.
    EXPECT_EQ(clips(*wincheck::withoutPassingClips(*first, {}, judge)), clips(*first));
    EXPECT_FALSE(wincheck::withoutPassingClips(*first, [] {}, [] { return std::optional<std::vector<wincheck::Finding>>{}; }));
}

}  // namespace
