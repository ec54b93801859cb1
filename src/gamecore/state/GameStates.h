// The game states, one object each for the run:
//
//   initialState   first tables, random seed, engine shortcuts, sound; then updateState
//   updateState    the update manager; loadingState when it is done
//   loadingState   server parameters, modules, dependency table, window
//                  manager; then loginState (testState with "test_mode")
//   loginState     login window, music, the login start 0.01 s later
//   SceneState     the game (entered by the login road)
//   finalizeState  the quit sequence; afterwards there is no current state
//   testState      the developer test menu (only with "test_mode")
//   selectServerState  never entered
#pragma once

#include <any>
#include <memory>

#include "common/helpers/Callback.h"
#include "common/ui/WindowNames.h"
#include "engine/input/EventListener.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/state/baseState.h"

class GUIWindow;
class testEntry;
namespace engine {
class Node;
class ListView;
}  // namespace engine

class initialState : public baseState {
public:
    static initialState& instance();

    void enter(baseState* previous, const std::any& data) override;
    void leave(baseState* next, const std::any& data) override;

    // setState(updateState).
    void finish();
    // The back key, on Android only: a key-pressed listener for the whole
    // run (registered once, however often the state is entered).
    void addkeyboardEvent();
    bool hasBackKeyListener() const { return keyListener_ != nullptr; }
    // The back or escape key: the platform SDK's exit when it offers one and
    // "noplatform" is false, otherwise the exit dialog.
    static void onBackKey();

    // Sets up the logic scene root (design resolution 1136 x 640 by width,
    // then the screen fitting) and runs it as the scene; the application entry calls it before the
    // loading state asks the root for its UI layer. Once per run.
    static void init_ui();

    // Back to before the first enter: the back-key listener goes.
    void reset();

private:
    initialState() : baseState("initialState") {}
    std::shared_ptr<engine::EventListenerKeyboard> keyListener_;
};

class updateState : public baseState {
public:
    static updateState& instance();

    void enter(baseState* previous, const std::any& data) override;
    void leave(baseState* next, const std::any& data) override;

    // The update manager is done: reload when it replaced files, then
    // setState(loadingState). Only while this state is current.
    void finish(bool needReload);
    // Forgets the engine's cached files, so that files the update replaced are read anew.
    void reload();

private:
    updateState() : baseState("updateState") {}
};

class loadingState : public baseState {
public:
    static loadingState& instance();

    static constexpr const char* kDependencyFile = "json/dependency.json";

    void enter(baseState* previous, const std::any& data) override;
    void leave(baseState* next, const std::any& data) override;

    // setState(testState) with "test_mode", otherwise setState(loginState).
    void finish();

private:
    loadingState() : baseState("loadingState") {}
};

class loginState : public baseState {
public:
    static loginState& instance();

    // The application-configuration key of the account password that is sent
    // wherever no real password exists.
    static constexpr const char* kDefaultPasswordKey = "default_account_password";
    static constexpr float kLoginStartDelay = 0.01f;

    void enter(baseState* previous, const std::any& data) override;
    void leave(baseState* next, const std::any& data) override;

    // The login start: the platform SDK login on a phone (unless
    // "noplatform"), the saved account elsewhere; then the customer-service
    // SDK once per run.
    void loginStart();
    bool isLoginStartPending() const { return !loginStart_.isIdle(); }

    void startGame();
    void onTimeline();

private:
    loginState() : baseState("loginState") {}
    Callback loginStart_;
};

class finalizeState : public baseState {
public:
    static finalizeState& instance();

    void enter(baseState* previous, const std::any& data) override;
    void leave(baseState* next, const std::any& data) override;

private:
    finalizeState() : baseState("finalizeState") {}
};

class testState : public baseState {
public:
    static testState& instance();

    static constexpr const char* kMenuLayout = "test/testMenu";
    static constexpr const char* kItemLayout = "test/testMenuItem";
    static constexpr int kMenuZOrder = 255;
    static constexpr int kTestRootZOrder = 254;

    void enter(baseState* previous, const std::any& data) override;
    void leave(baseState* next, const std::any& data) override;

    // The menu window (a plain window over the menu layout) and the root
    // under which a running test builds its nodes; none before enter.
    const std::shared_ptr<GUIWindow>& menu() const { return menu_; }
    engine::Node* testRoot() const { return testRoot_.get(); }
    // The test started from the menu, or none.
    const testEntry* currentTest() const { return current_.get(); }

    // What a tap on an item and the button "Back" do.
    void startTest(const std::string& name);
    void backToMenu();

    // Back to before the first enter: no menu, no test root, no test.
    void reset();

private:
    testState() : baseState("testState") {}
    void buildMenu();
    void endCurrentTest();

    std::shared_ptr<GUIWindow> menu_;
    std::shared_ptr<engine::Node> testRoot_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<testEntry> current_;
};

class selectServerState : public baseState {
public:
    static selectServerState& instance();

    void startGame();
    void onTimeline();

private:
    selectServerState() : baseState("selectServerState") {}
};
