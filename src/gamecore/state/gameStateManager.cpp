/*
 * Moves the client from one state to the next and turns application events into state changes, a
 * data refresh or a reconnect. The moves go through setState, which runs `leave` and `enter` under
 * a guard that logs exceptions instead of passing them on. init() hands the network session its
 * way back in: the hooks it sets call the same setState, inSceneState and EnterForeground that are
 * used here.
 */
#include "gamecore/state/gameStateManager.h"

#include <exception>
#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "config/Config.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/lang/Strings.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/state/GameStates.h"
#include "gamecore/state/baseState.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "native/net/ClientSocketProxy.h"
#include "native/time/Clock.h"
#include "outside/yaoshoulieshamodel.h"

gameStateManager& gameStateManager::instance() {
    static gameStateManager manager;
    return manager;
}

void gameStateManager::init() {
    // The state is dropped without its `leave`; fini() is the call that runs it.
    state_.current = nullptr;
    // The modules of the states are part of this build; only the language
    // tables are chosen here. An empty language counts as "CN".
    const std::string language = Config::instance().getLanguage();
    ClientStrings::setLanguage(language.empty() ? "CN" : language);
    state_.firstEnterGame = false;

    NetManager::setBackToLoginHandler([] { instance().setState(loginState::instance()); });
    NetManager::setSceneStateQuery([] { return inSceneState(); });
    NetManager::setForegroundRefreshHandler([] { instance().EnterForeground(); });
}

std::string gameStateManager::getStateId() const {
    return state_.current ? state_.current->id : std::string();
}

// The test is on the id text, not on the object, so renaming the state's id would turn off the
// background and foreground handling that relies on it.
bool gameStateManager::inSceneState() {
    const baseState* state = instance().state_.current;
    return state != nullptr && state->id == "SceneState";
}

bool gameStateManager::inLoginState() {
    const baseState* state = instance().state_.current;
    return state != nullptr && state->id == "loginState";
}

// An exception ends only the step that threw it. After a failed `leave` the new state is still
// entered, and after a failed `enter` the new state stays current.
void gameStateManager::runGuarded(const char* step, baseState& state, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        Log::logError("gameStateManager:", state.id, step, "failed:", e.what());
    } catch (...) {
        Log::logError("gameStateManager:", state.id, step, "failed");
    }
}

void gameStateManager::setState(baseState& state, const std::any& data) {
    if (state_.current == &state) {
        Log::release_print("gameStateManager:setState same state", state.id);
        return;
    }
    baseState* previous = state_.current;
    if (previous != nullptr) {
        Log::release_print(previous->id + ":leave");
        runGuarded("leave", *previous, [&] { previous->leave(&state, data); });
    }
    // Set before `enter` runs, so that a nested setState sees the new state as the one to leave.
    // If A's `enter` calls setState(B), A's `leave` and B's `enter` both run inside it, and the
    // rest of A's `enter` then runs with B already current.
    state_.current = &state;
    Log::release_print(state.id + ":enter");
    runGuarded("enter", state, [&] { state.enter(previous, data); });
}

void gameStateManager::fini() {
    baseState* state = state_.current;
    // `leave` gets a null next state here, so an implementation must not use that pointer
    // unchecked. The state is cleared only afterwards and is still current while it leaves.
    if (state != nullptr) runGuarded("leave", *state, [&] { state->leave(nullptr, std::any()); });
    state_.current = nullptr;
}

void gameStateManager::onAppEvent(AppDelegateEvents event, int code, const std::string& message) {
    if (state_.current != nullptr && state_.current->onAppEvent) state_.current->onAppEvent(event, code, message);
    switch (event) {
        case AppDelegateEvents::eApplicationResetBegin:
            break;
        case AppDelegateEvents::eApplicationExitEnd:
            // Saved before finalizeState is entered, while the state being left is still current.
            if (ChatModel::exists()) ChatModel::instance().saveChatData();
            setState(finalizeState::instance());
            break;
        case AppDelegateEvents::eApplicationDidEnterBackground:
            // Taken in every state, before the scene check, so an absence that began outside the
            // scene state is measured as well.
            state_.backgroundStamp = native::Clock::now();
            if (inSceneState()) EnterBackground();
            break;
        case AppDelegateEvents::eApplicationWillEnterForeground: {
            if (!inSceneState()) break;
            std::optional<double> away;
            // With a limit of 120 s, leaving at 1000 and returning at 1119 gives 119 and a
            // refresh; returning at 1120 gives 120 and a reconnect, as the limit itself counts.
            if (state_.backgroundStamp) away = native::Clock::now() - *state_.backgroundStamp;
            // Used up here, so a second foreground event with no background event between them has
            // no stamp and takes the refresh.
            state_.backgroundStamp.reset();
            if (away && *away >= Config::instance().getConnectTime()) {
                NetManager::instance().reconnectEvent();
            } else {
                EnterForeground();
            }
            TextEffect::onPause();
            // A member: cancelled with every other callback on quit.
            onlineCheck_.start(kOnlineCheckDelay, [](float) { GameSceneModel::instance().request_check_online(); });
            // Runs after the reconnect as well as after the refresh. A null socket is passed over;
            // one that exists but is not connected is reported at once, without waiting for the
            // delayed online check.
            if (native::ClientSocketProxy* socket = NetManager::instance().get_socket();
                socket != nullptr && !socket->connected()) {
                NetManager::on_connect_success(native::eOnSocketError);
            }
            break;
        }
    }
}

void gameStateManager::EnterForeground() {
    Log::print("--------------------后台回来");
    auto& activity = activitymodel::instance();
    activity.setEnterBackground(true);
    activity.EnterBackgroundActivity();
    activity.requestServerTime();
    activity.requestActivityData();
    if (yaoshoulieshamodel::exists()) yaoshoulieshamodel::instance().EnterForeground();
    if (jingyanlunmodel::exists()) jingyanlunmodel::instance().entertheBack();
    if (ChatModel::exists()) ChatModel::instance().EnterForeground();
    ActivityExModel::instance().onEnterForeground();
    UIManager::instance().onEnterForeground();
}

void gameStateManager::EnterBackground() {
    if (ChatModel::exists()) ChatModel::instance().EnterBackground();
}

// Unlike fini(), this calls no `leave`, and it also drops the stamp, the first-entry flag and the
// pending online check. The hooks set by init() stay in place.
void gameStateManager::reset() {
    onlineCheck_.cancel();
    state_ = State{};
}
