// The window manager: opening by name, finding, hiding and closing, the
// order of the open windows, bulk closes, visibility switches, failures and
// the lifetime of closed windows.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "config/Config.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/TextField.h"
#include "common/ui/StandInWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/system/SystemHelpers.h"
#include "tests/window/WindowTest.h"

namespace {

using windowtest::ProbeWin;
using windowtest::WindowTest;
using Names = std::vector<std::string>;

// A window that covers the scene, as the loading screen does.
class CoverWin : public ProbeWin {
public:
    using ProbeWin::ProbeWin;
    // A static constant that hides any of the same name in the base: it is seen only through the
    // type CoverWin, so a cover has to be registered as CoverWin and not as ProbeWin.
    static constexpr bool kCoversScene = true;
};

// A window that waits for the scene under such a cover.
class SceneWin : public ProbeWin {
public:
    using ProbeWin::ProbeWin;
    // With this value a show under a cover still opens the window, which takes its parameter and
    // is found by name, but its frame stays hidden until no cover is left.
    static constexpr SceneWait kSceneWait = SceneWait::WithScene;
};

class UIManagerTest : public WindowTest {};

// The test keeps its own reference in `win` through every stage, so the counters can still be read
// after the manager has closed the window and let it go.
TEST_F(UIManagerTest, OpensOnceFindsHidesKeepsAndReopensAfresh) {
    registerProbe("probeWin");
    auto win = show("probeWin", std::any(7));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->_windowName, "probeWin");
    EXPECT_EQ(std::any_cast<int>(win->param), 7) << "the parameter reaches the class";
    ASSERT_NE(win->title, nullptr) << "widgets are read in the constructor";
    EXPECT_EQ(win->title->getString(), "probe");
    EXPECT_EQ(win->windowView->getParent(), ui().get_ui_root());
    EXPECT_EQ(win->view->getParent(), win->windowView.get()) << "the layout sits in its frame";
    EXPECT_EQ(win->activated, 1);

    // Open: the same object, shown again.
    EXPECT_EQ(show("probeWin"), win);
    // The count is static and set to 0 by the fixture's SetUp, so 1 after two shows proves that
    // the second one built nothing.
    EXPECT_EQ(ProbeWin::constructed, 1);
    EXPECT_EQ(ui().find_window("probeWin"), win);

    // Hidden with the flag false: kept with its state, found, not active.
    ui().hide_window("probeWin", false);
    EXPECT_EQ(ui().find_window("probeWin"), win);
    EXPECT_FALSE(win->windowView->isVisible());
    EXPECT_EQ(win->deactivated, 1);
    EXPECT_EQ(win->destroyed, 0);
    EXPECT_TRUE(ui().getCurAllActiveWinNameByOrder().empty());
    // The two lookups differ here: find_window gives a window that is open but hidden,
    // findVisibleView gives nothing for it. SceneWaitTest::shown rests on this difference.
    EXPECT_EQ(ui().findVisibleView("probeWin"), nullptr);
    EXPECT_EQ(show("probeWin"), win);
    EXPECT_TRUE(win->windowView->isVisible());
    EXPECT_EQ(ui().findVisibleView("probeWin"), win->view);

    // Closed: destroy runs once, the frame leaves the root, nothing is found.
    ui().hide_window("probeWin");
    // Without the second argument hide_window closes the window for good. The count must also stay
    // at 1 after the closeWindow below, which finds nothing left to destroy.
    EXPECT_EQ(win->destroyed, 1);
    EXPECT_TRUE(win->isDestroyed());
    EXPECT_EQ(win->windowView->getParent(), nullptr);
    EXPECT_EQ(ui().find_window("probeWin"), nullptr);
    ui().closeWindow("probeWin");  // not open: no error
    EXPECT_EQ(win->destroyed, 1);

    // Reopened: a fresh instance.
    win.reset();
    auto fresh = show("probeWin");
    ASSERT_NE(fresh, nullptr);
    // Two constructions in all: the first show and this one. The shows in between, of the open and
    // of the hidden window, added none.
    EXPECT_EQ(ProbeWin::constructed, 2);
    EXPECT_EQ(fresh->destroyed, 0);
}

TEST_F(UIManagerTest, ActiveWindowsComeInDrawOrderTopmostLast) {
    registerProbe("a");
    registerProbe("b");
    registerProbe("c");
    registerProbe("dialog", WINDOW_TYPE::DIALOG);
    registerProbe("hud", WINDOW_TYPE::MAIN);
    show("dialog");
    show("a");
    show("b");
    show("hud");
    show("c");
    // The kind decides first and the order of showing second: the dialog was shown first and the
    // HUD fourth, yet they come last and first, with a, b, c between them as they were shown.
    EXPECT_EQ(ui().getCurAllActiveWinNameByOrder(), (Names{"hud", "a", "b", "c", "dialog"}))
        << "the HUD below the windows, dialogs above them";
    // The raise stays within the window's own kind: a moves from before b to after c, but remains
    // under the dialog.
    show("a");  // shown again: raised
    EXPECT_EQ(ui().getCurAllActiveWinNameByOrder(), (Names{"hud", "b", "c", "a", "dialog"}));
    ui().hideWindow("c");
    EXPECT_EQ(ui().getCurAllActiveWinNameByOrder(), (Names{"hud", "b", "a", "dialog"}));
    // A hidden window does not get its old place back: c was between b and a, and comes back above
    // a.
    show("c");
    EXPECT_EQ(ui().getCurAllActiveWinNameByOrder(), (Names{"hud", "b", "a", "c", "dialog"}));
}

TEST_F(UIManagerTest, DestroyAllRunsEachDestroyAndStopsTheWindowsTimers) {
    for (const char* name : {"a", "b", "c"}) registerProbe(name);
    std::vector<std::shared_ptr<ProbeWin>> wins = {show("a"), show("b"), show("c")};
    int ticks = 0;
    // After one step ticks is 1: the timer of 0.1 has fired, the callback of 0.5 is still pending.
    // So the bulk close meets one running timer and one waiting callback.
    wins[0]->createTimer().start(0.1f, [&](float) { ++ticks; });
    wins[1]->createCallback().start(0.5f, [&](float) { ++ticks; });
    step(1);
    EXPECT_EQ(ticks, 1);
    ui().destroyAllWindows();
    for (const auto& w : wins) {
        EXPECT_EQ(w->destroyed, 1) << w->_windowName;
        EXPECT_EQ(w->windowView->getParent(), nullptr);
    }
    EXPECT_TRUE(ui().getCurAllActiveWinNameByOrder().empty());
    // `wins` still holds the three windows here, so no destructor has run: the counts can only be
    // 0 because the close itself stopped the timer and the callback.
    EXPECT_EQ(Timer::runningCount(), 0u);
    EXPECT_EQ(Callback::runningCount(), 0u);
    wins.clear();
    // The windows are gone now. A timer or callback that had survived them would raise ticks above
    // 1 in these steps.
    step(4);
    EXPECT_EQ(ticks, 1);
}

TEST_F(UIManagerTest, BulkClosesKeepWhatTheySpare) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture anything; each reaches the
        // manager through its singleton.
        void (*close)();
        Names left;
    };
    // Each case starts with hud, a, b and dialog open. The named closeAllWindowEx spares no kind:
    // with "b" even the HUD goes and only b is left, while close_all_window leaves the HUD but
    // takes the dialog too.
    const std::vector<Case> cases = {
        {"close_all_window keeps the HUD", [] { UIManager::instance().close_all_window(); }, {"hud"}},
        {"closeAllWindow closes all", [] { UIManager::instance().closeAllWindow(); }, {}},
        {"close_all_dialog closes the dialogs", [] { UIManager::instance().close_all_dialog(); }, {"hud", "a", "b"}},
        {"closeAllWindowEx keeps the named", [] { UIManager::instance().closeAllWindowEx("b"); }, {"b"}},
        {"closeAllWindowEx without a name closes all", [] { UIManager::instance().closeAllWindowEx(); }, {}},
    };
    registerProbe("hud", WINDOW_TYPE::MAIN);
    registerProbe("a");
    registerProbe("b");
    registerProbe("dialog", WINDOW_TYPE::DIALOG);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* n : {"hud", "a", "b", "dialog"}) show(n);
        c.close();
        EXPECT_EQ(ui().getCurAllActiveWinNameByOrder(), c.left);
        // Closes what the case spared, so that the next one opens all four windows anew and its
        // list does not depend on the case before.
        ui().destroyAllWindows();
    }
}

TEST_F(UIManagerTest, MainUIAndWindowVisibilitySwitchTheirOwnKinds) {
    registerProbe("hud", WINDOW_TYPE::MAIN);
    registerProbe("a");
    registerProbe("b");
    auto hud = show("hud");
    auto a = show("a");
    show("b");
    // b is hidden by name before the switches, so that switching the windows on again can be told
    // apart from simply showing them all.
    ui().hideWindow("b");

    ui().showMainUI(false);
    EXPECT_FALSE(hud->windowView->isVisible());
    EXPECT_TRUE(a->windowView->isVisible());
    ui().showMainUI(true);
    ui().setWindowVisible(false);
    // Only the HUD is left: a was hidden by the switch and b by its name. Switching back returns a
    // alone, so the two reasons for being hidden are kept apart.
    EXPECT_EQ(ui().getCurAllActiveWinNameByOrder(), (Names{"hud"}));
    ui().setWindowVisible(true);
    EXPECT_EQ(ui().getCurAllActiveWinNameByOrder(), (Names{"hud", "a"})) << "a hidden window stays hidden";
}

TEST_F(UIManagerTest, ClosingTheMenuRecordedWindowBringsTheMenuBackButNotInABulkClose) {
    registerProbe(winnames::menuItemWin);
    registerProbe("rankWin");
    // Records rankWin as the window opened from the menu. Closing a window of that name then opens
    // menuItemWin, which this test has not shown itself.
    ui().setMenuRegName("rankWin");
    show("rankWin");
    ui().hide_window("rankWin");
    EXPECT_NE(ui().find_window(winnames::menuItemWin), nullptr);

    // The menu has to be gone before the second round, or finding it after the bulk close would
    // say nothing about who opened it.
    ui().hide_window(winnames::menuItemWin);
    show("rankWin");
    ui().destroyAllWindows();
    EXPECT_EQ(ui().find_window(winnames::menuItemWin), nullptr);

    // Called without a name it clears the record, so the same close that opened the menu at the
    // start now opens nothing.
    ui().setMenuRegName();
    show("rankWin");
    ui().hide_window("rankWin");
    EXPECT_EQ(ui().find_window(winnames::menuItemWin), nullptr) << "the record was cleared";
}

TEST_F(UIManagerTest, AWindowThatCannotBeBuiltGivesNothingAndOneError) {
    // Registering does not fail on the missing layout; the error comes when the window is shown.
    ui().registerWindow<ProbeWin>("lostWin", "wintest/no_such_layout");
    // The layout loads, but the constructor of NeedyWin throws. The show must turn that into a
    // null result, since an exception that got out would end the test.
    ui().registerWindow<windowtest::NeedyWin>("needyWin", kProbeLayout);
    struct Case {
        const char* name;
        const char* errorPart;  // what the one error line names
        bool engineError;       // the layout loader's line (else the window manager's)
    };
    const std::vector<Case> cases = {
        {"lostWin", "wintest/no_such_layout", true},
        {"needyWin", "needyWin", false},
        {"notRegistered", "notRegistered", false},
    };
    // The notices are compared as a whole list after the loop, so any left from before would spoil
    // the comparison.
    CenterNotice::clearAll();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both captures live for one pass of the loop, so each case counts its own errors only.
        enginetest::LogCapture engineLog;
        native::ScopedLogCapture clientLog;
        EXPECT_EQ(ui().showWindow(c.name), nullptr);
        EXPECT_EQ(ui().find_window(c.name), nullptr);
        // Counts the [ERROR] tags in the client's log. The search goes on one character after each
        // hit, or it would find the same tag for ever.
        std::size_t clientErrors = 0;
        for (std::size_t at = clientLog.text().find("[ERROR]"); at != std::string::npos;
             at = clientLog.text().find("[ERROR]", at + 1)) {
            ++clientErrors;
        }
        // The sum over both logs must be 1, so a failure is not reported twice: lostWin gives 1 +
        // 0, needyWin and notRegistered give 0 + 1.
        EXPECT_EQ(engineLog.errors.size() + clientErrors, 1u) << clientLog.text();
        if (c.engineError) {
            ASSERT_EQ(engineLog.errors.size(), 1u);
            EXPECT_NE(engineLog.errors[0].find(c.errorPart), std::string::npos) << engineLog.errors[0];
        } else {
            EXPECT_TRUE(clientLog.contains(c.errorPart)) << clientLog.text();
        }
    }
    // Only the name without a class tells the player, by a notice in the centre.
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{StandInWin::kText}));
    // The notice hangs on the same root, so the root is not empty here; its children must be
    // exactly the notice's items.
    EXPECT_EQ(ui().get_ui_root()->getChildrenCount(), CenterNotice::getItemsCount())
        << "nothing half built stays on the root";
    CenterNotice::clearAll();
}

TEST_F(UIManagerTest, AWindowMayCloseItselfFromItsOwnCallback) {
    registerProbe("selfWin");
    // A raw pointer on purpose: the window holds the button and the button holds the listener, so
    // a shared_ptr captured there would close a ring and keep the window alive.
    auto* raw = show("selfWin").get();  // the manager holds the only reference
    raw->button->addClickEventListenerEx([raw](engine::Widget*) {
        // The manager gives up the window in the middle of the window's own click. The next line
        // writes to a member, which works only if the release is put off until later.
        UIManager::instance().hide_window(raw->_windowName);
        raw->title.reset();  // still alive until the end of the frame
    });
    ASSERT_TRUE(raw->button->hasClickEventListener());
    // Brings the button, 100 by 40 at 10, 10 in the probe layout, under the touch at 20, 20.
    raw->windowView->setPosition(0, 0);
    step(1);
    backend.input().touchBegan(0, {20, 20});
    backend.input().touchEnded(0, {20, 20});
    EXPECT_EQ(ui().find_window("selfWin"), nullptr);
    // Runs past the delayed release, so that a fault in freeing the window would show within this
    // test.
    step(3);
}

// A window whose widget handlers capture `this`, as windows do: a button's
// click, a radio group's selection and a text field's input events.
class HandlerWin : public GUIWindow {
public:
    // The base must be built first, since seekWidgetByName searches the layout it holds. The group
    // and the field are made in code because the probe layout has only a text and a button.
    HandlerWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param)
        : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
          button(seekWidgetByName<engine::Button>("Button_ok")),
          group(engine::RadioButtonGroup::create()),
          field(engine::TextField::create()) {
        view->addChild(group);
        // Two radio buttons, so that the test can move the selection from one to the other: index
        // 1 while the window is open, index 0 after it has gone.
        for (int i = 0; i < 2; ++i) {
            auto radio = engine::RadioButton::create();
            view->addChild(radio);
            group->addRadioButton(radio);
        }
        view->addChild(field);
        // All three listeners hold a bare `this`, which does not keep the window alive. If a
        // widget outlives the window and still calls its listener, the call lands on freed memory.
        button->addClickEventListener([this](engine::Widget*) { handled("click"); });
        group->addEventListener(
            [this](engine::RadioButton*, int, engine::RadioButtonGroup::EventType) { handled("select"); });
        field->addEventListener([this](engine::TextField*, engine::TextField::EventType) { handled("field"); });
    }
    // Reads the window itself: a call on a window that has gone is a use of
    // freed memory (AddressSanitizer), one after its destroy is recorded.
    void handled(const char* what) { calls.push_back(std::string(what) + (isDestroyed() ? " after destroy" : "")); }

    std::shared_ptr<engine::Button> button;
    std::shared_ptr<engine::RadioButtonGroup> group;
    std::shared_ptr<engine::TextField> field;
    // Static, so it can be read after the window is gone. It also outlives each case, which is why
    // the test clears it at the start.
    static inline std::vector<std::string> calls;
};

TEST_F(UIManagerTest, NoWidgetHandlerReachesAWindowThatHasGoneEvenWhenItsWidgetsLiveOn) {
    ui().registerWindow<HandlerWin>("handlerWin", kProbeLayout);
    struct Case {
        const char* name;
        bool closedByTheManager;  // otherwise made directly and dropped without a close
    };
    for (const Case c : {Case{"closed", true}, Case{"dropped unclosed", false}}) {
        SCOPED_TRACE(c.name);
        HandlerWin::calls.clear();
        std::shared_ptr<HandlerWin> win;
        if (c.closedByTheManager) {
            win = ui().showWindowAs<HandlerWin>("handlerWin");
        } else {
            // The manager knows nothing of this window, so nobody calls destroy on it, and the
            // test must hang the frame on the scene itself.
            win = GUIWindow::create<HandlerWin>(kProbeLayout, WINDOW_TYPE::NORMAL);
            ASSERT_NE(win, nullptr);
            scene->addChild(win->windowView);
        }
        ASSERT_NE(win, nullptr);
        win->group->setSelectedButton(1);
        EXPECT_EQ(HandlerWin::calls, std::vector<std::string>{"select"}) << "the handlers work while it is open";
        HandlerWin::calls.clear();
        // Something else keeps widgets of the window; the field has the focus.
        auto button = win->button;
        auto group = win->group;
        // Weak, so that watching the frame does not keep it alive. The button and the group above
        // are strong, which lets them outlive the window.
        std::weak_ptr<engine::Node> frame = win->windowView;
        win->field->attachWithIME();
        // Taking the focus may itself call the field's handler, and such a call is rightful while
        // the window lives, so the list is emptied once more.
        HandlerWin::calls.clear();

        if (c.closedByTheManager) ui().hide_window("handlerWin");
        win.reset();
        step(2);  // past the frame-end release of the closed window
        EXPECT_TRUE(frame.expired() || frame.lock()->getParent() == nullptr) << "the tree left the screen";

        // Whatever is done with the widgets now reaches no window.
        group->setSelectedButton(0);
        button->setPosition(0, 0);
        // The button left the screen with its window; it needs a place in the running scene again
        // before a touch can reach it.
        scene->addChild(button);
        step(1);
        backend.input().touchBegan(0, {20, 20});
        backend.input().touchEnded(0, {20, 20});
        // The streamed front() is evaluated only when the check fails, that is when the list has
        // an entry, so it is not called on an empty list.
        EXPECT_TRUE(HandlerWin::calls.empty()) << HandlerWin::calls.front();
        button->removeFromParent();
        step(1);
    }
}

#ifndef NDEBUG
// `kept` holds leakyWin past its close, while the result of showing cleanWin is dropped at once.
// Only the first may be named in the log. The test is compiled only where NDEBUG is not defined.
TEST_F(UIManagerTest, AClosedWindowThatSomethingStillKeepsIsReportedAFrameLater) {
    registerProbe("leakyWin");
    registerProbe("cleanWin");
    auto kept = show("leakyWin");
    show("cleanWin");
    native::ScopedLogCapture log;
    ui().hide_window("leakyWin");
    ui().hide_window("cleanWin");
    step(3);
    EXPECT_TRUE(log.contains("leakyWin")) << log.text();
    EXPECT_TRUE(log.contains("still kept")) << log.text();
    EXPECT_FALSE(log.contains("cleanWin")) << log.text();
}
#endif

TEST_F(UIManagerTest, TheUiRootCarriesTheOverlaysAndTheDisplayCountLabels) {
    engine::Node* root = ui().get_ui_root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getParent(), scene.get());
    auto other = add("otherLayer");
    // Switching the scene moves the root to the new parent instead of building another, so
    // pointers to it stay good.
    ui().switchScene(other.get());
    EXPECT_EQ(ui().get_ui_root(), root) << "the same node for the life of the process";
    EXPECT_EQ(root->getParent(), other.get());

    EXPECT_TRUE(Config::instance().showUi) << "loading the window manager sets showUi";
    // Config is a singleton, so debug is on just for this one call and does not reach the tests
    // that follow.
    Config::instance().debug = true;
    Config::instance().update_max_monster(5);
    Config::instance().debug = false;
    auto label = std::dynamic_pointer_cast<engine::Label>(root->getChildByName("max_monster"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLocalZOrder(), 9999);
    EXPECT_EQ(label->getString(), "显示怪物数量: 5");
    // The root outlives this test, so the label is taken off by hand.
    label->removeFromParent();
}

TEST_F(UIManagerTest, TheColourScreenFadesToTheEndColourAndGoes) {
    ui().showColorScreen({0, 0, 0, 255}, {255, 255, 255, 0}, 1.0f);
    auto layer =
        std::dynamic_pointer_cast<engine::LayerColor>(ui().get_ui_root()->getChildByName(UIManager::kColorScreenName));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), UIManager::kColorScreenZOrder);
    EXPECT_EQ(layer->getOpacity(), 255);
    // Two steps of 0.25 make 0.5 of the 1.0 fade, so the opacity must lie strictly between 255 and
    // 0. The two steps further down complete it.
    step(2, 0.25f);
    EXPECT_GT(layer->getOpacity(), 0);
    EXPECT_LT(layer->getOpacity(), 255);
    step(2, 0.25f);
    EXPECT_EQ(ui().get_ui_root()->getChildByName(UIManager::kColorScreenName), nullptr);
    // The layer has left the root by now, but `layer` still holds it, so its last colour can be
    // read.
    EXPECT_EQ(layer->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(UIManagerTest, TheForegroundAndQuitReachEveryOpenWindow) {
    registerProbe("a");
    registerProbe("b");
    auto a = show("a");
    auto b = show("b");
    ui().onEnterForeground();
    EXPECT_EQ(a->foregrounds, 1);
    EXPECT_EQ(b->foregrounds, 1);
    // A fade of 5.0 is still running when the quit comes. The root must end with no children, so
    // the quit has to remove the colour screen as well as the windows.
    ui().showColorScreen({0, 0, 0, 255}, {0, 0, 0, 0}, 5.0f);
    ui().onAppQuit();
    EXPECT_EQ(a->destroyed, 1);
    EXPECT_EQ(b->destroyed, 1);
    EXPECT_EQ(ui().get_ui_root()->getChildrenCount(), 0u);
}

TEST_F(UIManagerTest, RegisteringANameAgainReplacesItsClassAndLayout) {
    writeLayout("wintest/other", R"({"root": {"kind": "Layout", "name": "other", "size": [10, 10]}})");
    registerProbe("swapWin");
    ui().registerWindow<GUIWindow>("swapWin", "wintest/other");
    auto win = ui().showWindow("swapWin");
    ASSERT_NE(win, nullptr);
    // A null cast shows that the class of the second registration was used, and the view's name
    // below shows the same for the layout, whose root is "other" and not "root".
    EXPECT_EQ(dynamic_cast<ProbeWin*>(win.get()), nullptr);
    EXPECT_EQ(win->view->getName(), "other");
}

}  // namespace

namespace {

// The three windows share one layout and differ only in class, so any difference in when they
// appear comes from the two constants.
class SceneWaitTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ui().registerWindow<CoverWin>("cover", kProbeLayout);
        ui().registerWindow<SceneWin>("side", kProbeLayout);
        registerProbe("plain");
    }
    // Gives the window only while it is on view, and null when it is hidden, waiting or closed.
    // find_window alone would not do, since it also returns a waiting window.
    std::shared_ptr<ProbeWin> shown(const std::string& name) {
        auto view = ui().findVisibleView(name);
        return view ? std::dynamic_pointer_cast<ProbeWin>(ui().find_window(name)) : nullptr;
    }
};

// Opened under the cover, the window waits hidden (a later show too) and
// shows above the cover's leftovers when the cover goes, by each road.
TEST_F(SceneWaitTest, AWaitingWindowShowsWhenTheCoverGoesByAnyRoad) {
    enum class Road { Close, Hide, CloseAllWindows };
    for (const Road road : {Road::Close, Road::Hide, Road::CloseAllWindows}) {
        SCOPED_TRACE(static_cast<int>(road));
        ASSERT_NE(show("cover"), nullptr);
        auto side = show("side");
        ASSERT_NE(side, nullptr) << "opened: it takes its data while it waits";
        // Opened after side, so plain would be above it by order of opening. That makes the check
        // for the top place meaningful when plain survives the cover.
        auto plain = show("plain");
        EXPECT_EQ(shown("side"), nullptr) << "not drawn over the cover";
        EXPECT_NE(shown("plain"), nullptr) << "a window of no wait shows at once";
        EXPECT_TRUE(ui().waitsForScene("side"));
        EXPECT_EQ(show("side"), side) << "the same window";
        EXPECT_EQ(shown("side"), nullptr) << "a later show waits too";
        // Taken after both waiting shows, so the later check counts only the activation that comes
        // as the cover goes.
        const int activations = side->activated;

        switch (road) {
            case Road::Close:
                ui().closeWindow("cover");
                break;
            case Road::Hide:
                ui().hideWindow("cover");
                break;
            case Road::CloseAllWindows:
                // Spares side by name and closes the cover together with plain, so on this road
                // side is the only window left in the list.
                ui().closeAllWindowEx(std::string_view("side"));
                break;
        }
        ASSERT_FALSE(ui().sceneCovered());
        EXPECT_EQ(shown("side"), side) << "shown as the cover goes";
        EXPECT_FALSE(ui().waitsForScene("side"));
        EXPECT_EQ(side->activated, activations + 1) << "made active as a show does";
        const auto names = ui().getCurAllActiveWinNameByOrder();
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.back(), "side") << "raised to the top";
        // Closing a name that is no longer open is no error, so the same three lines serve every
        // road. After Hide the cover still exists and really needs its close.
        ui().closeWindow("side");
        ui().closeWindow("plain");
        ui().closeWindow("cover");
    }
}

TEST_F(SceneWaitTest, WithoutACoverItShowsAtOnceAndAHiddenOrClosedWaitIsOver) {
    auto side = show("side");
    ASSERT_NE(side, nullptr);
    EXPECT_NE(shown("side"), nullptr) << "no cover: at once";
    ui().closeWindow("side");

    // Hidden while it waits: it stays hidden when the cover goes.
    ASSERT_NE(show("cover"), nullptr);
    ASSERT_NE(show("side"), nullptr);
    // Hiding ends the wait but keeps the window: it is still found after the cover has gone, only
    // not visible.
    ui().hideWindow("side");
    EXPECT_FALSE(ui().waitsForScene("side"));
    ui().closeWindow("cover");
    EXPECT_EQ(shown("side"), nullptr) << "the player hid it";
    EXPECT_NE(ui().find_window("side"), nullptr);
    ui().closeWindow("side");

    // Closed while it waits: the cover's end opens nothing.
    ASSERT_NE(show("cover"), nullptr);
    ASSERT_NE(show("side"), nullptr);
    ui().closeWindow("side");
    ui().closeWindow("cover");
    EXPECT_EQ(ui().find_window("side"), nullptr);

    // A second cover keeps it waiting until the last one goes.
    ASSERT_NE(show("cover"), nullptr);
    ui().registerWindow<CoverWin>("cover2", kProbeLayout);
    ASSERT_NE(show("cover2"), nullptr);
    ASSERT_NE(show("side"), nullptr);
    // One of two covers goes, so the scene is still covered and the wait must last. A check that
    // only noticed a cover closing would show the window too early.
    ui().closeWindow("cover");
    EXPECT_EQ(shown("side"), nullptr) << "still covered";
    ui().closeWindow("cover2");
    EXPECT_NE(shown("side"), nullptr);
}

}  // namespace
