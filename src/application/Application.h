// The application object: starts the client and forwards the platform's
// application events to the game state machine.
//
// run() is what the application entry calls once the backend is up: it
// installs every port (assembly::installPorts), sets up the logic scene root, hooks the application events to the state
// manager, initialises it and sets initialState, whose enter walks on
// through the update and loading states to the login state (at once when
// the update manager finishes at once, otherwise from its completion). In a
// debug build it then starts the developer console when the application
// configuration names "dbg_port" ("dbg_host" empty: the loopback address),
// with the GM command and the window commands (WindowCommands.h).
//
// Game thread only.
#pragma once

#include <string>

#include "common/helpers/EngineEventHelper.h"

#ifndef NDEBUG
namespace native {
class DevConsole;
}
#endif

class application {
public:
    application() = delete;

    static void run();
    // The start-up sequence, then the developer console.
    static void onUpdateFinish();
    // Installs every port, then loads the state manager and registers
    // onAppEvent for the application events (once per run).
    static void init();

#ifndef NDEBUG
    // The developer console while it listens; none otherwise.
    static native::DevConsole* console();
    // The console's "gm" command: the text as a GM chat command (9, 1) on
    // channel 7 with cost flag 0. The answer line.
    static std::string gmCommand(const std::string& text);
    // The console's "activity" command, "<id> <seconds> [row]": the
    // operational activity runs in the client's schedule from now for that
    // many seconds with that row of its table (1 when omitted); 0 seconds
    // ends it. The schedule service is not part of the development server,
    // so this is how a developer runs a timed activity such as the treasure
    // temple (27). The answer line.
    static std::string activityCommand(const std::string& text);
#endif

    // The counterpart of run(): closes the console and forgets the event
    // registration, so that a later run() hooks the events of a new director.
    static void stop();

private:
    static void startConsole();
};

// Passes every application event to gameStateManager::onAppEvent.
void onAppEvent(AppDelegateEvents event, int code, const std::string& message);
