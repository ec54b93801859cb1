// Start-up: the walk from the first state to the login state, the test
// mode, the quit sequence and the transition rules of the state manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/ui/XLogicScene.h"
#include "engine/ui/ListView.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/lang/Strings.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "native/console/DevConsole.h"
#include "tests/state/StateTest.h"
#include "tests/support/ScriptedSdk.h"

namespace {

using statetest::StateTest;
using States = std::vector<std::string>;

// Runs the application from its first state and follows the states it enters, up to the login
// state or the test menu and, on the exit event, down to the quit state. The update manager sets
// the pace: finishing at once, it carries the whole walk through inside run(); otherwise the walk
// rests in updateState until a frame is stepped. The quit tests leave work and entities pending
// and check that nothing survives, partly by the order of log lines. ProbeState then tests the
// transition rules of the state manager without the game's own states.
class StartUp : public StateTest {};

TEST_F(StartUp, AnUpdateThatFinishesAtOnceWalksToTheLoginStateInsideRun) {
    // Must be set before run(): the update's completion then comes inside the call, and each
    // state's enter leads on to the next without a frame.
    UpdateManager::instance().setFinishAtOnce(true);
    application::run();
    EXPECT_EQ(entered(), (States{"initialState", "updateState", "loadingState", "loginState"}));
    EXPECT_EQ(stateId(), "loginState");

    auto scene = XLogicScene::getInstance();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(director().getRunningScene(), scene) << "the logic scene root runs as the first scene";
    EXPECT_EQ(ui().get_ui_root()->getParent(), scene->getUILayer());
    EXPECT_TRUE(ui().isInitialised());
    EXPECT_TRUE(resourceHelper::hasDependencyTable()) << "json/dependency.json was read";
    EXPECT_FALSE(log->contains("resourceHelper.loadDependency fail"));
    EXPECT_EQ(ClientStrings::language(), "CN");

    auto login = ui().find_window(winnames::loginWin);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(SoundManager::instance().currentMusic(), "sound/Sounds/9.mp3");
    EXPECT_TRUE(director().getAudioEngine().isMusicPlaying());
    EXPECT_FALSE(native::SystemHelpers::isIMELayoutEnabled());
    // No frame has been stepped since run(), so the delay cannot have passed yet.
    EXPECT_TRUE(loginState::instance().isLoginStartPending()) << "the login start waits 0.01 s";
}

TEST_F(StartUp, WithALaterUpdateTheBackKeyAndTheConsoleExistBeforeLoading) {
    // The back key listener depends on the platform, so this comes before run(); on the desktop
    // none is registered.
    engineHelper::setTargetPlatform(TargetPlatform::Android);
    useAppConfig(R"("dbg_port": "0")");
    application::run();
    EXPECT_EQ(stateId(), "updateState");
    EXPECT_EQ(entered(), (States{"initialState", "updateState"}));
    EXPECT_TRUE(initialState::instance().hasBackKeyListener());
#ifndef NDEBUG
    ASSERT_NE(application::console(), nullptr);
    EXPECT_TRUE(application::console()->isListening());
#endif
    EXPECT_FALSE(ui().isInitialised()) << "the loading state has not run";

    // A single frame is enough: once the update completes, loadingState and loginState follow
    // within it.
    step(1);  // the update manager's completion
    EXPECT_EQ(entered(), (States{"initialState", "updateState", "loadingState", "loginState"}));
}

TEST_F(StartUp, OnTheDesktopNoBackKeyListenerIsRegistered) {
    application::run();
    EXPECT_FALSE(initialState::instance().hasBackKeyListener());
}

TEST_F(StartUp, TheBackKeyOnAndroidTakesTheSdkExitOrTheExitDialog) {
    struct Case {
        const char* name;
        bool sdk;
        const char* config;
        bool sdkExit;
    };
    const std::vector<Case> cases = {
        {"SDK offers its exit", true, "", true},
        {"noplatform", true, R"("noplatform": true)", false},
        {"no SDK", false, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        // The exit dialog is recognised by a log line, so a line left from the round before would
        // falsify this one.
        log->clear();
        useAppConfig(c.config);
        engineHelper::setTargetPlatform(TargetPlatform::Android);
        if (c.sdk) testsupport::ScriptedSdk::install();
        application::run();
        // The back key reaches the game as Escape.
        backend.input().keyPressed(engine::KeyCode::Escape);
        const auto calls = testsupport::ScriptedSdk::installedCalls();
        // Just the last call counts, since start-up makes SDK calls of its own; back() needs the
        // check for an empty list first.
        const bool exited = !calls.empty() && calls.back() == "exitGame";
        EXPECT_EQ(exited, c.sdkExit);
        // The two ways out exclude each other: the dialog opens exactly when the SDK's exit is not
        // taken.
        EXPECT_EQ(log->contains("Utils:showExitGameDialog()"), !c.sdkExit);
    }
}

TEST_F(StartUp, TestModeEntersTheTestMenuAndNeverTheLoginState) {
    useAppConfig(R"("test_mode": true)");
    int ended = 0;
    // Registered before run(), so that the menu has it to list. The first function fills the test
    // root, the second counts how often the test was ended.
    test::add(
        "probe", [](engine::Node& root) { root.addChild(engine::Node::create(), 0, "probe_node"); },
        [&ended] { ++ended; });
    UpdateManager::instance().setFinishAtOnce(true);
    application::run();
    EXPECT_EQ(entered(), (States{"initialState", "updateState", "loadingState", "testState"}));

    auto& menu = testState::instance();
    ASSERT_NE(menu.menu(), nullptr);
    auto scene = XLogicScene::getInstance();
    EXPECT_EQ(menu.menu()->view->getParent(), scene.get());
    EXPECT_EQ(menu.menu()->view->getLocalZOrder(), testState::kMenuZOrder);
    ASSERT_NE(menu.testRoot(), nullptr);
    EXPECT_EQ(menu.testRoot()->getLocalZOrder(), testState::kTestRootZOrder);
    auto list = menu.menu()->seekWidgetByName<engine::ListView>("ListView_1");
    ASSERT_NE(list, nullptr);
    std::vector<std::string> items;
    for (const auto& item : list->getItems()) items.push_back(item->getName());
    // The order matters further down: the tap goes to item 1, which has to be "probe".
    EXPECT_EQ(items, (std::vector<std::string>{test::kHelloTest, "probe"}));

    // A tap on an item starts its test and hides the list.
    step(1);
    auto item = list->getItems()[1];
    // Touches are given in world coordinates, so a point just inside the item is converted; began
    // and ended at the same spot make a tap.
    const engine::Vec2 at = item->convertToWorldSpace({10, 10});
    backend.input().touchBegan(0, at);
    backend.input().touchEnded(0, at);
    ASSERT_NE(menu.currentTest(), nullptr);
    EXPECT_EQ(menu.currentTest()->name, "probe");
    EXPECT_NE(menu.testRoot()->getChildByName("probe_node"), nullptr);
    EXPECT_FALSE(list->isVisible());

    // "Back" ends it, empties the test root and shows the list again.
    menu.backToMenu();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(menu.testRoot()->getChildrenCount(), 0u);
    EXPECT_TRUE(list->isVisible());

    // Leaving the menu (quitting) ends the running test.
    menu.startTest(test::kHelloTest);
    EXPECT_NE(menu.testRoot()->getChildByName("hello_text"), nullptr);
    // Started by name and left running, so that the exit event has a test to end: one end from
    // "Back" and one from the quit make 2.
    menu.startTest("probe");
    event(engine::AppEvent::Exit);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(states().getState(), nullptr);
    const States all = entered();
    EXPECT_EQ(std::count(all.begin(), all.end(), "loginState"), 0);
}

TEST_F(StartUp, TheExitEventEndsInTheQuitStateWithEverythingStopped) {
    Log::setPrintToRelease();
    bootToLogin();
    ASSERT_NE(ui().find_window(winnames::enterWin), nullptr);
    // Pending work of every kind: a login start, a timer and a callback of a
    // window, an online check of the scene.
    states().setState(SceneState::instance());
    // Entering the login state anew leaves a fresh login start waiting, as the boot has used up
    // the first.
    states().setState(loginState::instance());
    auto window = ui().find_window(winnames::loginWin);
    // One second is long enough that neither the timer nor the callback fires before the exit
    // event.
    window->createTimer().start(1.0f, [](float) {});
    window->createCallback().start(1.0f, [](float) {});
    ASSERT_GT(Timer::runningCount() + Callback::runningCount(), 0u);
    // Gives up the test's own reference, so that it does not keep the window alive through the
    // quit.
    window.reset();

    event(engine::AppEvent::Exit);
    // finalizeState is the last one entered, yet it does not stay current: the manager ends
    // without a state.
    EXPECT_EQ(states().getState(), nullptr) << "no current state after the quit";
    EXPECT_EQ(entered().back(), "finalizeState");
    EXPECT_EQ(Timer::runningCount(), 0u);
    EXPECT_EQ(Callback::runningCount(), 0u);
    EXPECT_FALSE(loginState::instance().isLoginStartPending());
    EXPECT_EQ(ui().find_window(winnames::loginWin), nullptr);
    EXPECT_TRUE(ui().getCurAllActiveWinNameByOrder().empty());
    EXPECT_FALSE(director().getAudioEngine().isMusicPlaying()) << "leaving the login state stops the music";
    EXPECT_FALSE(std::filesystem::exists(ChatHistory::historyPath())) << "at the login no chat history is kept";
    EXPECT_TRUE(log->contains("_debug_retain_check:"));
    const std::string& text = log->text();
    EXPECT_LT(text.find("callback.onAppQuit"), text.find("timer.onAppQuit")) << "callbacks, then timers";
    // Frames after the quit give a login start that was not cancelled the chance to run.
    step(4);
    EXPECT_EQ(accountLogins(), 0u) << "a cancelled login start never runs";
}

TEST_F(StartUp, QuittingFromTheGameRemovesEveryEntityBeforeTheTimersStop) {
    bootToLogin();
    enterScene();
    auto& entities = EntityManager::instance();
    // Weak pointers watch the entities without keeping them alive; they must have expired at the
    // end.
    std::vector<std::weak_ptr<Entity>> made = {entities.get_player_avatar()};
    for (std::int64_t handle : {11, 12}) {
        auto monster = entities.create_entity(handle, EntityConfig::TYPE_MONSTER);
        ASSERT_NE(monster, nullptr);
        // Finishes the creation by hand. The cast yields null for an entity that is no Actor,
        // which is then left as it is.
        if (auto* actor = dynamic_cast<Actor*>(monster.get())) actor->onCreateFinish();
        made.push_back(monster);
    }
    step(1);
    ASSERT_GT(Timer::runningCount(), 0u) << "the actors tick on timers";
    // The hero and the monsters 11 and 12.
    ASSERT_EQ(entities.entityCount(), 3u);

    Log::setPrintToRelease();
    // The log is searched by position below, so it should hold just the lines of this quit.
    log->clear();
    event(engine::AppEvent::Exit);
    EXPECT_EQ(states().getState(), nullptr);
    EXPECT_EQ(entities.entityCount(), 0u) << "no entity is left for the static destruction";
    EXPECT_EQ(entities.get_player_avatar(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(ChatHistory::historyPath()))
        << "the chat model keeps its data while the hero is there";
    EXPECT_EQ(Timer::runningCount(), 0u);
    EXPECT_EQ(Callback::runningCount(), 0u);
    // The timers' quit lists what it found still running: no actor's timer.
    const std::string& text = log->text();
    const auto from = text.find("running timers:");
    const auto to = text.find("timer stop_all:");
    // If the first marker is missing, find() gives npos, which is less than nothing; the assertion
    // then stops the test before substr() could throw.
    ASSERT_LT(from, to);
    // Looks at the part between the two markers, where the running timers are listed. A source
    // path of the entity code there would mean an actor was removed after the timers' quit began.
    EXPECT_EQ(text.substr(from, to - from).find("gamecore/entity/"), std::string::npos) << text.substr(from, to - from);
    step(2);  // the frame-end releases of the removed nodes
    for (const auto& entity : made) EXPECT_TRUE(entity.expired()) << "an entity outlived the quit";
}

TEST_F(StartUp, AMissingDependencyTableIsLoggedAndStartUpGoesOn) {
    // Set before run(), as the table is read on the way to the login state; failing to find it
    // must not stop the walk.
    engine::ResourceFiles::setSearchPaths({});  // "json/dependency.json" is found nowhere
    UpdateManager::instance().setFinishAtOnce(true);
    application::run();
    EXPECT_TRUE(log->contains("resourceHelper.loadDependency fail"));
    EXPECT_FALSE(resourceHelper::hasDependencyTable());
    EXPECT_EQ(stateId(), "loginState");
}

// A state that counts its transitions and may move on inside its enter.
class ProbeState : public baseState {
public:
    explicit ProbeState(std::string id) : baseState(std::move(id)) {}
    void enter(baseState* previous, const std::any& data) override {
        baseState::enter(previous, data);
        ++enters;
        from = previous;
        // Comes last because the nested setState() runs this state's leave before it returns; the
        // counters and `from` must be set by then.
        if (next != nullptr) gameStateManager::instance().setState(*next);
    }
    void leave(baseState* to, const std::any& data) override {
        baseState::leave(to, data);
        ++leaves;
        // Records what the manager calls current during leave, which the rules expect to be still
        // the state being left.
        currentWhileLeaving = gameStateManager::instance().getState();
    }
    int enters = 0;
    int leaves = 0;
    baseState* from = nullptr;
    // Not owned: the state pointed to must live as long as this one may be entered.
    baseState* next = nullptr;
    baseState* currentWhileLeaving = nullptr;
};

TEST_F(StartUp, SettingTheCurrentStateAgainRunsNeitherLeaveNorEnter) {
    ProbeState a("probeA");
    states().setState(a);
    ASSERT_EQ(a.enters, 1);
    // Drops the lines of the first transition, so the message checked below comes from the
    // repeated call.
    log->clear();
    states().setState(a);
    EXPECT_EQ(a.enters, 1);
    EXPECT_EQ(a.leaves, 0);
    EXPECT_TRUE(log->contains("gameStateManager:setState same state probeA"));
    // The probe is a local object, so the manager has to let go of it before the test ends.
    states().reset();
}

TEST_F(StartUp, AStateSetInsideEnterFollowsAtOnceAndLeaveSeesTheLeavingState) {
    ProbeState a("probeA");
    ProbeState b("probeB");
    ProbeState c("probeC");
    b.next = &c;  // b moves on inside its enter
    states().setState(a);
    // One call makes two transitions: a is left, b entered, and from within b's enter b is left
    // and c entered. When it returns, c is current and b has one enter and one leave.
    states().setState(b);
    EXPECT_EQ(states().getState(), &c);
    EXPECT_EQ(a.leaves, 1);
    EXPECT_EQ(a.currentWhileLeaving, &a);
    EXPECT_EQ(b.enters, 1);
    EXPECT_EQ(b.leaves, 1);
    EXPECT_EQ(b.currentWhileLeaving, &b);
    EXPECT_EQ(b.from, &a);
    EXPECT_EQ(c.from, &b);
    EXPECT_EQ(entered(), (States{"probeA", "probeB", "probeC"}));

    // Leaves the current state and clears it while the probes still exist, so the manager keeps no
    // pointer to them.
    states().fini();
    EXPECT_EQ(c.leaves, 1);
    EXPECT_EQ(states().getState(), nullptr);
}

TEST_F(StartUp, TheLanguageDecidesTheClientStrings) {
    struct Case {
        const char* config;
        const char* language;
    };
    const std::vector<Case> cases = {{"", "CN"}, {R"("language": "")", "CN"}, {R"("language": "EN")", "EN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        useAppConfig(c.config);
        // init() picks the language anew from the settings just made; no start-up is needed for
        // it, and a second call replaces the earlier choice.
        states().init();
        EXPECT_EQ(ClientStrings::language(), c.language);
    }
}

TEST_F(StartUp, TheFirstEntryFlagIsClearedByInit) {
    // Set to true first, so that the false read afterwards can only come from init().
    states().setFirstEnterGame(true);
    states().init();
    EXPECT_FALSE(states().getFirstEnterGame());
}

}  // namespace
