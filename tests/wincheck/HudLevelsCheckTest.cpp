// The HUD keeps the window rules as a hero grows: one hero signs in and is
// taken through levels 1, 55, 60, 100 and 150 (each level opens features
// whose buttons join the corner's rows and the activity panel, and brings
// quests into the tracker: from 55 the branch quests, the treasure dungeon's,
// the weekly ring and the sect's fill it), the HUD judged at each, on the
// design screen and on screens of the other two shapes (800 x 600, fitted
// 1136 wide and taller than 640; 2520 x 1080, fitted 640 high and wider than
// 1136), with the development world's schedule of operational activities
// running. The quest tracker is judged filled: each of its rows shows on its
// backdrop, inside the task area, and none lies over the joystick or a button
// of the HUD.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gamecore/systems/main/view/HudTaskPanel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/task/view/TaskMiniWin.h"
#include "native/config/CCAppConfig.h"
#include "tests/support/HudButtons.h"
#include "tests/support/ScreenBox.h"
#include "tests/wincheck/HeroWorld.h"
#include "tests/wincheck/WindowSweep.h"

namespace {

std::string boxText(const engine::Rect& r) {
    return "[" + std::to_string(static_cast<int>(r.getMinX())) + "," + std::to_string(static_cast<int>(r.getMinY())) +
           " " + std::to_string(static_cast<int>(r.size.width)) + "x" + std::to_string(static_cast<int>(r.size.height)) +
           "]";
}

// Whether `inner` lies inside `outer` (a pixel's slack).
bool lies(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - 1 && inner.getMinY() >= outer.getMinY() - 1 &&
           inner.getMaxX() <= outer.getMaxX() + 1 && inner.getMaxY() <= outer.getMaxY() + 1;
}

bool insideTree(const engine::Node& root, const engine::Node& node) {
    for (const engine::Node* at = &node; at; at = at->getParent()) {
        if (at == &root) return true;
    }
    return false;
}

class HudAsTheHeroGrows : public wincheck::HeroWorld {
protected:
    void growAndJudge(const std::string& account) {
        const std::string where =
            std::to_string(static_cast<int>(screen.width)) + "x" + std::to_string(static_cast<int>(screen.height));
        // The development world's schedule of operational activities, as a
        // developer plays it: their buttons fill the corner's rows.
        ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().applyOverride("dev_schedule=events.json"));
        ASSERT_NO_FATAL_FAILURE(enterAsNewcomer(account));
        judgeHud(where + " level 1");
        for (int level : {55, 60, 100, 150}) {
            // In a sect from 55: its treasure quest joins the tracker.
            ASSERT_NO_FATAL_FAILURE(grow(level, level == 55 ? std::vector<std::string>{"@sect"} : std::vector<std::string>{}));
            judgeHud(where + " level " + std::to_string(level));
        }
    }
    void judgeHud(const std::string& where) {
        const int opened = wincheck::sweepWindows({"mainWin"}, [this] { settle(); }, where, {"mainWin"}, &drawn);
        EXPECT_EQ(opened, 1) << "the HUD shows at " << where;
        judgeTracker(where);
    }
    // The tracker's rows, as far as its list shows them: each on the
    // backdrop and inside the task area, none over the joystick's pad or a
    // shown button of the HUD outside the task area.
    static void judgeTracker(const std::string& where) {
        auto hud = MainPanel::find();
        ASSERT_NE(hud, nullptr);
        auto* tracker = hud->taskPanel().questList();
        ASSERT_NE(tracker, nullptr);
        ASSERT_FALSE(tracker->rows().empty()) << "the tracker lists the hero's quests at " << where;
        const engine::Rect backdrop = wincheck::worldBox(*hud->seekWidgetByName(HudTaskPanel::kBackdrop));
        auto area = hud->seekWidgetByName("taskPanel");
        const engine::Rect areaBox = wincheck::worldBox(*area);
        const engine::Rect shownBox = wincheck::worldBox(*tracker->view());
        std::vector<std::pair<std::string, engine::Rect>> keepClear{
            {"the joystick", wincheck::worldBox(*hud->seekWidgetByName("Joystic_BG"))}};
        for (const auto& b : testsupport::shownButtons(*hud->view)) {
            if (!insideTree(*area, *b.widget)) keepClear.emplace_back(b.label, b.box);
        }
        for (const auto& row : tracker->rows()) {
            const engine::Rect box = wincheck::worldBox(*row.view).intersection(shownBox);
            if (box.size.width <= 0 || box.size.height <= 0) continue;  // scrolled out of the list
            const std::string name = row.view->getName() + " " + boxText(box);
            EXPECT_TRUE(lies(box, backdrop)) << name << " runs past its backdrop "
                                                       << boxText(backdrop) << " at " << where;
            EXPECT_TRUE(lies(box, areaBox)) << name << " runs out of the task area at " << where;
            for (const auto& [label, other] : keepClear) {
                EXPECT_FALSE(testsupport::covers(box, other))
                    << name << " lies over " << label << " " << boxText(other) << " at " << where;
            }
        }
    }
};

class HudAt1136x640 : public HudAsTheHeroGrows {};
class HudAt800x600 : public HudAsTheHeroGrows {
protected:
    HudAt800x600() { screen = {800, 600}; }
};
class HudAt2520x1080 : public HudAsTheHeroGrows {
protected:
    HudAt2520x1080() { screen = {2520, 1080}; }
};

TEST_F(HudAt1136x640, KeepsTheRulesAtEveryLevel) { growAndJudge("hudgrow1136"); }
TEST_F(HudAt800x600, KeepsTheRulesAtEveryLevel) { growAndJudge("hudgrow43"); }
TEST_F(HudAt2520x1080, KeepsTheRulesAtEveryLevel) { growAndJudge("hudgrow219"); }

}  // namespace
