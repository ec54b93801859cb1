// Every window of the client, registered under its window name when the
// loading state loads the UI, so that from the login screen on any window
// can be opened by name (the developer console's `open`). The windows of the
// road into the game, the main HUD, the system menu, the dialogs, the tips
// and every feature window come first with their own classes; then the
// system menu's and the models' stand-ins take the names of the windows
// whose features are not built yet.
//
// The features register their windows again where they always have (their
// models' registration methods, their open functions); registering a class
// under its own name again changes nothing.
// Game thread only.
#pragma once

void registerStartWindows();
