// The game state manager: exactly one current state and the moves between
// states, and the application's background and foreground events turned
// into a refresh of the game data or a reconnect.
//
// Transitions (setState): setting the current state again is refused with
// the log line "gameStateManager:setState same state" and the state's id;
// otherwise the current state's `leave` runs (getState still gives it), then
// the new state becomes current and its `enter` runs. A setState made inside
// `enter` therefore leaves the new state at once: start-up nests its first
// states this way.
//
// Application events (onAppEvent), after the current state's own handler:
// - exit: the chat model keeps its data (when it exists), then finalizeState;
// - background: the wall-clock stamp is taken; in the scene state the chat
//   model mutes (EnterBackground);
// - foreground, in the scene state only: after at least the reconnect time
//   (Config::getConnectTime, 120 s) away the session reconnects, after less
//   (or without a stamp) the game data is refreshed (EnterForeground); the
//   floating texts stop; the online check runs 0.1 s later; a socket found
//   closed takes the road of a socket error. Elsewhere the foreground does
//   nothing and the stamp stays until the next background replaces it.
//
// One object for the run, game thread only.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "common/helpers/Callback.h"
#include "common/helpers/EngineEventHelper.h"

class baseState;

class gameStateManager {
public:
    static gameStateManager& instance();

    gameStateManager(const gameStateManager&) = delete;
    gameStateManager& operator=(const gameStateManager&) = delete;

    // Clears the current state, loads the language tables of the configured
    // language, clears the first-entry flag and sets the network session's
    // hooks (back to login, the scene-state query, the foreground refresh).
    void init();
    void setState(baseState& state, const std::any& data = {});
    // The current state, or none (before the first setState and after fini).
    baseState* getState() const { return state_.current; }
    // The current state's id, or the empty text.
    std::string getStateId() const;
    // Runs `leave` of the current state with no arguments, then clears it.
    void fini();

    void onAppEvent(AppDelegateEvents event, int code, const std::string& message);
    // The refresh after the foreground; the session runs it after a successful reconnect too.
    void EnterForeground();
    void EnterBackground();

    void setFirstEnterGame(bool flag) { state_.firstEnterGame = flag; }
    bool getFirstEnterGame() const { return state_.firstEnterGame; }

    // The wall-clock time (seconds) of the last background event, while a
    // return to the foreground in the scene state has not used it.
    std::optional<double> backgroundStamp() const { return state_.backgroundStamp; }
    bool isOnlineCheckPending() const { return !onlineCheck_.isIdle(); }

    // True while the current state is the scene state ("SceneState").
    static bool inSceneState();
    // True while the current state is the login state ("loginState").
    static bool inLoginState();

    static constexpr float kOnlineCheckDelay = 0.1f;

    // Back to the start: no current state (none is left), no stamp, nothing pending.
    void reset();

private:
    gameStateManager() = default;
    void runGuarded(const char* step, baseState& state, const std::function<void()>& body);

    struct State {
        baseState* current = nullptr;
        bool firstEnterGame = false;
        std::optional<double> backgroundStamp;
    };
    State state_;
    Callback onlineCheck_;
};
