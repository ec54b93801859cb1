// The shared base of the game states. Each state is one object for the run
// with a text `id`; gameStateManager holds the current one and calls
// `enter` and `leave` on the transitions. Every state's `enter` and `leave`
// first call those of baseState, which do nothing. `data` is handed through
// setState unchanged; no state reads it.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <utility>

#include "common/helpers/EngineEventHelper.h"

class baseState {
public:
    using AppEventHandler = std::function<void(AppDelegateEvents event, int code, const std::string& message)>;

    explicit baseState(std::string stateId) : id(std::move(stateId)) {}
    virtual ~baseState() = default;
    baseState(const baseState&) = delete;
    baseState& operator=(const baseState&) = delete;

    // The state's own name ("initialState", "loginState", "SceneState"...).
    const std::string id;

    // `previous` / `next` is the state left / entered, or none.
    virtual void enter(baseState* previous, const std::any& data) {}
    virtual void leave(baseState* next, const std::any& data) {}

    // A state's own handler of application events, called first for every
    // event while the state is current; no state has one.
    AppEventHandler onAppEvent;
};
