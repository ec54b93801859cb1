// Every registered window, opened in the scene after the real start-up,
// keeps the window rules (tests/wincheck/WindowRules.h): nothing of it
// overlaps, texts and captions lie inside their panels and buttons, its
// buttons, slots and tabs lie inside its frame, on the screen and are big
// enough to touch, and its texts stand out from the panel behind them.
// The windows are spread over suites by the first letter of their name.
#include <gtest/gtest-spi.h>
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
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bag/view/BagWin.h"
#include "gamecore/systems/main/view/MiniMap.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "tests/desktop/OffscreenFrame.h"
#include "tests/engine/EngineTest.h"
#include "tests/state/StateTest.h"
#include "tests/support/BagItems.h"
#include "tests/support/Display.h"
#include "tests/support/DungeonEntry.h"
#include "tests/support/ResourceOverlay.h"
#include "tests/wincheck/CallerOpening.h"
#include "tests/wincheck/DrawnScreen.h"
#include "tests/wincheck/FixtureWindows.h"
#include "tests/wincheck/KnownWindowFindings.h"
#include "tests/wincheck/LogRules.h"
#include "tests/wincheck/PageWalk.h"
#include "tests/wincheck/WindowOpening.h"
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
        keepOffTheOnlineCheck();
        step(2);
        // The login's windows go, as they do on the road into the game: a
        // finger's taps reach the window judged.
        ui().close_all_window();
        step(2);
    }
    // No server answers here (the loopback peer only takes what is sent):
    // the scene's online check, unanswered, would put the bad-network
    // prompt over the windows a minute and a half in.
    static void keepOffTheOnlineCheck() { GameSceneModel::instance().stop_game_tick(); }
    static constexpr double kSignInTime = 1'767'225'600.0;

    static bool inRange(const std::string& name, const std::string& firsts) {
        return !name.empty() && firsts.find(static_cast<char>(std::tolower(name[0]))) != std::string::npos;
    }

    // Writes the window's picture when asked (the drawn check).
    virtual void keepPicture(const std::string&) {}

    // The rules read from the widget tree, or with `capture` those read from
    // the drawn frame, on every registered window the first letter of whose
    // name is one of `firsts`.
    void checkWindows(const std::string& firsts, const wincheck::FrameCapture& capture = {}) {
        const int opened = checkWindowsWhere([&](const std::string& name) { return inRange(name, firsts); }, capture);
        if (!std::getenv("WINCHECK_ONLY")) {
            EXPECT_GT(opened, 0) << "no window starting with one of \"" << firsts << "\" opened";
        }
    }

    // The same on the registered windows `which` takes; how many opened.
    // Each window the hero meets opens and shows, or it fails naming the
    // window (WindowOpening.h); it is judged as it opened, on each page of
    // its tabs and with each help its rules buttons open (PageWalk.h).
    int checkWindowsWhere(const std::function<bool(const std::string&)>& which,
                          const wincheck::FrameCapture& capture = {}) {
        const auto fromPicture = [](const std::string& rule) {
            return rule == "contrast" || rule == "drawn" || rule == "track";
        };
        std::set<Key> known;
        for (const auto& k : wincheck::kKnownWindowFindings) {
            // A finding the sweeps with data meet is theirs to find.
            if (*k.sweep != '\0' || wincheck::allFindingsWanted()) continue;
            if (which(k.window) && fromPicture(k.rule) == static_cast<bool>(capture)) {
                known.insert({k.window, k.widget, k.rule});
            }
        }
        std::set<Key> seen;
        int opened = 0;
        // WINCHECK_SHOW_KNOWN=1 prints the known findings with their boxes too.
        const bool showKnown = std::getenv("WINCHECK_SHOW_KNOWN") != nullptr;
        const auto report = [&](const std::vector<wincheck::Finding>& findings, const std::string& where) {
            for (const auto& f : findings) {
                const Key key{f.window, f.widget, f.rule};
                if (!seen.insert(key).second) continue;
                if (!known.count(key))
                    ADD_FAILURE() << where << wincheck::describe(f);
                else if (showKnown)
                    std::cout << "known: " << wincheck::describe(f) << "\n";
            }
        };
        // A window as it shows now, `page` naming what shows.
        const auto judge = [&](const std::string& name, const std::string& page) {
            auto window = wincheck::shownWindow(name);
            if (!window) return;
            const std::string where = page == name ? std::string() : page + ": ";
            if (capture) {
                keepPicture(page);
                auto findings = wincheck::drawnTextFindings(name, *window->view, capture);
                for (auto& f : wincheck::drawnBarFindings(name, *window->view, capture)) {
                    findings.push_back(std::move(f));
                }
                report(findings, where);
                return;
            }
            // A ticker's line cut in passing is judged again a few frames on.
            auto steady = wincheck::withoutPassingClips(
                wincheck::windowFindings(name, *window->view, wincheck::worldBox(*window->view)),
                [this] { step(6, 0.1f); },
                [&]() -> std::optional<std::vector<wincheck::Finding>> {
                    auto again = wincheck::shownWindow(name);
                    if (!again) return std::nullopt;
                    return wincheck::windowFindings(name, *again->view, wincheck::worldBox(*again->view));
                });
            if (steady) report(*steady, where);
        };
        // WINCHECK_ONLY=<name>,<name> checks those windows alone (while fixing one).
        const char* only = std::getenv("WINCHECK_ONLY");
        const std::string onlyList = only ? "," + std::string(only) + "," : std::string();
        for (const std::string& name : ui().registeredNames()) {
            if (!which(name) || !wincheck::playerMeets(name)) continue;
            if (only && onlyList.find("," + name + ",") == std::string::npos) continue;
            // The log lines written while the window opens and is judged
            // (judged in the tree pass: the drawn pass opens it again).
            wincheck::LogWatch log;
            const bool gave = wincheck::openAsCallersDo(name) != nullptr;
            // A window is judged once its opening movement is over: a
            // second after it opens, in frames of a tenth of a second (a
            // staggered entrance moves one step a frame).
            step(10, 0.1f);
            if (auto failure = wincheck::openingFailure(name, gave, log.everything())) {
                ADD_FAILURE() << *failure;
            } else if (wincheck::shownWindow(name)) {
                ++opened;
                judge(name, name);
                wincheck::walkPages(name, {[this] { step(10, 0.1f); }, judge});
                if (!capture) report(log.findings(name), "");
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
        return opened;
    }
};

TEST_F(WindowCheck, FromAToC) { checkWindows("abc"); }
TEST_F(WindowCheck, FromDToF) { checkWindows("def"); }
TEST_F(WindowCheck, FromGToJ) { checkWindows("ghij"); }
TEST_F(WindowCheck, FromKToM) { checkWindows("klm"); }
TEST_F(WindowCheck, FromNToR) { checkWindows("nopqr"); }
TEST_F(WindowCheck, FromSToZ) { checkWindows("stuvwxyz_0123456789"); }

// The failures a run of the check gives, caught instead of failing the test.
std::vector<std::string> failuresOf(const std::function<void()>& run) {
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        run();
    }
    std::vector<std::string> out;
    for (int i = 0; i < results.size(); ++i) {
        if (results.GetTestPartResult(i).failed()) out.emplace_back(results.GetTestPartResult(i).message());
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

// The check and the sweeps fail on a window that does not open, naming it
// and the log line of its opening: one whose layout is not in res/ui, one
// whose constructor throws; and on a rules button that opens no help.
TEST_F(WindowCheck, FailsNamingAWindowThatDoesNotOpenOrARulesButtonThatOpensNothing) {
    namespace fx = wincheck::fixtures;
    fx::registerFixtureWindows();
    struct Case {
        std::string window;
        std::string failure;
        // What the log said as the window opened, in the failure.
        std::string logged;
    };
    const Case cases[] = {
        {fx::kNoLayoutWin, " does not open (the opening gave no window)",
         "there is no file res/ui/fixture/no_such_layout.json"},
        {fx::kThrowingWin, " does not open (the opening gave no window)", "the fixture's constructor throws"},
        {fx::kDeadHelpWin, ", its rules button Button_question shows no help", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const auto checked =
            failuresOf([&] { checkWindowsWhere([&](const std::string& n) { return n == c.window; }); });
        ASSERT_EQ(checked.size(), 1u) << joined(checked);
        EXPECT_NE(checked[0].find(c.window + c.failure), std::string::npos) << checked[0];
        EXPECT_NE(checked[0].find(c.logged), std::string::npos) << checked[0];
        const auto swept = failuresOf([&] {
            wincheck::sweepWindows(
                {c.window}, [this] { step(10, 0.1f); }, "fixture");
        });
        ASSERT_EQ(swept.size(), 1u) << joined(swept);
        EXPECT_NE(swept[0].find(c.window + c.failure), std::string::npos) << swept[0];
        ui().closeWindow(c.window);
        step(1);
    }
}

// A layout renamed in the resources the client reads makes the check fail
// naming the window that stands on it.
TEST_F(WindowCheck, ALayoutRenamedInTheResourcesFailsTheCheckNamingItsWindow) {
    const auto* cls = ui().windowClass(winnames::bagWin);
    ASSERT_NE(cls, nullptr);
    const auto file = engine::LayoutLoader::filePathFor(cls->layoutPath);
    ASSERT_TRUE(file);
    testsupport::ResourceOverlay overlay;
    overlay.rename(*file, *file + ".renamed");
    overlay.use();
    const auto failures =
        failuresOf([&] { checkWindowsWhere([](const std::string& name) { return name == winnames::bagWin; }); });
    ASSERT_EQ(failures.size(), 1u) << joined(failures);
    EXPECT_NE(failures[0].find("bagWin does not open"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("there is no file " + *file), std::string::npos) << failures[0];
}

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
        keepOffTheOnlineCheck();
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

// A window outside any container, with a tab strip of its own whose second
// page holds a dark label on a dark panel, reads well as it opens: the
// check and the sweep find the label once they have tapped the second tab.
TEST_F(DrawnWindowCheck, ADarkLabelOnTheSecondTabOfAWindowFailsTheCheckAndTheSweep) {
    namespace fx = wincheck::fixtures;
    fx::registerFixtureWindows();
    const std::string page = std::string(fx::kTwoTabsWin) + " tab 2 (tab_2 \"第二页\")";
    const auto checked =
        failuresOf([&] { checkWindowsWhere([](const std::string& n) { return n == fx::kTwoTabsWin; }, capture()); });
    ASSERT_EQ(checked.size(), 1u) << joined(checked);
    EXPECT_NE(checked[0].find(page), std::string::npos) << checked[0];
    EXPECT_NE(checked[0].find(std::string(fx::kDarkLabel) + ": contrast"), std::string::npos) << checked[0];
    const auto swept = failuresOf([&] {
        wincheck::sweepWindows(
            {fx::kTwoTabsWin}, [this] { step(10, 0.1f); }, "fixture", {}, &drawn_);
    });
    ASSERT_EQ(swept.size(), 1u) << joined(swept);
    EXPECT_NE(swept[0].find(page), std::string::npos) << swept[0];
    EXPECT_NE(swept[0].find(std::string(fx::kDarkLabel) + ": contrast"), std::string::npos) << swept[0];
}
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
