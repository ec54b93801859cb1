// Every registered window, opened in the scene after the real start-up,
// keeps the window rules (tests/wincheck/WindowRules.h): nothing of it
// overlaps, texts and captions lie inside their panels and buttons, its
// buttons, slots and tabs lie inside its frame, on the screen and are big
// enough to touch, and its texts stand out from the panel behind them.
// The windows are spread over suites by the first letter of their name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "common/ui/WindowNames.h"
#include "engine/render/Label.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/RenderCaches.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tap.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bag/view/BagWin.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/main/view/MiniMap.h"
#include "tests/desktop/OffscreenFrame.h"
#include "tests/engine/EngineTest.h"
#include "tests/state/StateTest.h"
#include "tests/support/BagItems.h"
#include "tests/support/Display.h"
#include "tests/support/DungeonEntry.h"
#include "tests/wincheck/CallerOpening.h"
#include "tests/wincheck/DrawnScreen.h"
#include "tests/wincheck/KnownWindowFindings.h"
#include "tests/wincheck/LogRules.h"
#include "tests/wincheck/WindowRules.h"
#include "tests/wincheck/WindowSweep.h"

namespace {

using Key = std::tuple<std::string, std::string, std::string>;

class WindowCheck : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        bootToLogin();
        enterScene();
        // Past the sign-in the client keeps the server's time (its time sync).
        GameModel::instance().setServerTime(kSignInTime);
        step(2);
    }
    static constexpr double kSignInTime = 1'767'225'600.0;

    static bool inRange(const std::string& name, const std::string& firsts) {
        return !name.empty() && firsts.find(static_cast<char>(std::tolower(name[0]))) != std::string::npos;
    }

    // Writes the window's picture when asked (the drawn check).
    virtual void keepPicture(const std::string&) {}

    // The rules read from the widget tree, or with `capture` those read from
    // the drawn frame.
    void checkWindows(const std::string& firsts, const wincheck::FrameCapture& capture = {}) {
        const auto fromPicture = [](const std::string& rule) {
            return rule == "contrast" || rule == "drawn" || rule == "track";
        };
        std::set<Key> known;
        for (const auto& k : wincheck::kKnownWindowFindings) {
            // A finding the sweeps with data meet is theirs to find.
            if (*k.sweep != '\0' || wincheck::allFindingsWanted()) continue;
            if (inRange(k.window, firsts) && fromPicture(k.rule) == static_cast<bool>(capture)) {
                known.insert({k.window, k.widget, k.rule});
            }
        }
        std::set<Key> seen;
        int opened = 0;
        // WINCHECK_SHOW_KNOWN=1 prints the known findings with their boxes too.
        const bool showKnown = std::getenv("WINCHECK_SHOW_KNOWN") != nullptr;
        for (const std::string& name : ui().registeredNames()) {
            if (!inRange(name, firsts) || !wincheck::playerMeets(name)) continue;
            // The log lines written while the window opens and is judged
            // (in the tree pass: the drawn pass opens it again).
            std::optional<wincheck::LogWatch> log;
            if (!capture) log.emplace();
            auto window = wincheck::openAsCallersDo(name);
            // A window is judged once its opening movement is over: a
            // second after it opens, in frames of a tenth of a second (a
            // staggered entrance moves one step a frame).
            step(10, 0.1f);
            if (window && window->view) {
                ++opened;
                const engine::Rect frame = wincheck::worldBox(*window->view);
                if (capture) keepPicture(name);
                std::vector<wincheck::Finding> findings;
                if (capture) {
                    findings = wincheck::drawnTextFindings(name, *window->view, capture);
                } else {
                    // A ticker's line cut in passing is judged again a few frames on.
                    auto steady = wincheck::withoutPassingClips(
                        wincheck::windowFindings(name, *window->view, frame), [this] { step(6, 0.1f); },
                        [&]() -> std::optional<std::vector<wincheck::Finding>> {
                            if (!window->view) return std::nullopt;
                            return wincheck::windowFindings(name, *window->view, wincheck::worldBox(*window->view));
                        });
                    if (steady) findings = std::move(*steady);
                }
                if (capture) {
                    for (auto& f : wincheck::drawnBarFindings(name, *window->view, capture)) {
                        findings.push_back(std::move(f));
                    }
                }
                if (log) {
                    for (auto& f : log->findings(name)) findings.push_back(std::move(f));
                }
                for (const auto& f : findings) {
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

// In a dungeon the HUD's map corner shows the mini map, the line and the
// hero's tile along its foot: text widgets the rules see, which nothing of
// the HUD lies over, and the HUD keeps every rule there.
TEST_F(WindowCheck, TheDungeonHudKeepsTheRulesWithTheMiniMapsLabels) {
    auto hud = ui().find_window("mainWin");
    if (!hud) hud = ui().showWindow("mainWin");
    ASSERT_TRUE(hud && hud->view);
    testsupport::enterScene(12);
    step(10, 0.1f);
    ASSERT_TRUE(SceneManager::instance().isFuben());
    auto line = hud->view->findByName<engine::Text>(MiniMap::kLineLabelName);
    ASSERT_TRUE(line) << "the line label is a widget of the HUD";
    EXPECT_NE(line->getString().find("线"), std::string::npos) << line->getString();
    bool shown = line->isRunning();
    for (engine::Node* n = line.get(); n; n = n->getParent()) shown = shown && n->isVisible();
    EXPECT_TRUE(shown) << "the line label shows in a dungeon";
    for (const auto& f : wincheck::windowFindings("mainWin", *hud->view, wincheck::worldBox(*hud->view))) {
        ADD_FAILURE() << "in a dungeon: " << wincheck::describe(f);
    }
}

// The chat window's "+" panel (faces, history, items, place) is hidden while
// the window opens, so the sweep above never sees it: opened by a finger's
// tap on the "+" button, its background hides the chat lines behind it.
TEST_F(WindowCheck, TheChatWindowsAdditionalPanelHasAnOpaqueBody) {
    // The sign-in windows go, as they do on the road into the game.
    ui().close_all_window();
    step(2);
    auto window = ui().showWindow("chatWin");
    step(10, 0.1f);
    ASSERT_TRUE(window && window->view);
    auto plus = window->view->findByName<engine::Widget>("Button_additional");
    ASSERT_TRUE(plus);
    engine::tapAt(engine::tapPoint(*plus));
    step(2);
    auto panel = window->view->findByName<engine::Widget>("Panel_additional");
    ASSERT_TRUE(panel && panel->isVisible()) << "the \"+\" button opens the panel";
    for (const auto& f : wincheck::bodyFindings("chatWin", *panel)) ADD_FAILURE() << wincheck::describe(f);
    ui().closeWindow("chatWin");
}

// The same windows drawn through OpenGL ES 2 into a frame in memory, at the
// design size (a design unit a pixel), judged from the picture: every text
// shows and contrasts with what is drawn behind it.
class DrawnWindowCheck : public WindowCheck {
protected:
    void SetUp() override {
        StateTest::SetUp();
        ASSERT_TRUE(drawn_.open({wincheck::kScreenWidth, wincheck::kScreenHeight}))
            << "the offscreen backend does not open";
        if (!drawn_.isGles()) RPG_SKIP_WITHOUT_SCREEN() << "no OpenGL ES 2 context here";
        bootToLogin();
        enterScene();
        step(2);
        // The login's windows go, as they do on the road into the game.
        ui().close_all_window();
        step(2);
    }
    void TearDown() override {
        StateTest::TearDown();
        drawn_.close();
    }
    void keepPicture(const std::string& name) override { drawn_.keepPicture(name); }
    wincheck::FrameCapture capture() { return drawn_.capture(); }

    wincheck::DrawnScreen drawn_;
};

TEST_F(DrawnWindowCheck, FromAToC) { checkWindows("abc", capture()); }
TEST_F(DrawnWindowCheck, FromDToF) { checkWindows("def", capture()); }
TEST_F(DrawnWindowCheck, FromGToJ) { checkWindows("ghij", capture()); }
// The second half in a suite of its own: drawn, all windows run close to
// the time a suite is given on a loaded machine.
class DrawnWindowCheckFromK : public DrawnWindowCheck {};

TEST_F(DrawnWindowCheckFromK, FromKToM) { checkWindows("klm", capture()); }
TEST_F(DrawnWindowCheckFromK, FromNToR) { checkWindows("nopqr", capture()); }
TEST_F(DrawnWindowCheckFromK, FromSToZ) { checkWindows("stuvwxyz_0123456789", capture()); }

// The sweep opens each window bare: the material tip without an item shows
// no description. Opened as the player opens it, from a gem tapped in the
// bag, the texts of its description strip stand out from its light body.
TEST_F(DrawnWindowCheckFromK, TheMaterialTipOfATappedGemReadsOnItsBody) {
    auto gem = std::make_shared<UserItem>();
    gem->series = 41;
    gem->itemId = 40001;
    gem->count = 3;
    gem->flag = 0;
    testsupport::bagPage({gem});
    ASSERT_TRUE(ItemModel::instance().openBagWin());
    step(10, 0.1f);
    auto bag = BagWin::find();
    ASSERT_TRUE(bag);
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*bag->seekWidgetByName("tab_4"))).empty());
    step(2);
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*bag->slot(4, 1)->view)).empty());
    step(10, 0.1f);
    auto tip = ui().find_window(winnames::materialTips);
    ASSERT_TRUE(tip && tip->view) << "the tapped gem opens its tip";
    bool described = false;
    for (const auto& node : tip->view->findByName<engine::Node>("Panel_desc")->getChildren()) {
        for (const auto& run : node->getChildren()) {
            if (auto text = std::dynamic_pointer_cast<engine::Text>(run); text && !text->getString().empty()) {
                described = true;
            }
        }
    }
    ASSERT_TRUE(described) << "the tip shows the gem's description";
    keepPicture(winnames::materialTips);
    for (const auto& f : wincheck::drawnTextFindings(winnames::materialTips, *tip->view, capture())) {
        // The description's runs are the unnamed texts of its rich text.
        if (f.widget == "(unnamed)") ADD_FAILURE() << "the gem's tip: " << wincheck::describe(f);
    }
    tip.reset();
    bag.reset();
    ui().close_all_window();
    step(2);
}

}  // namespace
