// Floating combat texts (damage numbers, attribute changes, skill names).
// For now it holds what the client core calls: pausing them when the
// application comes back to the foreground.
#pragma once

class TextEffect {
public:
    TextEffect() = delete;

    // When the floating texts are set up: stops their timers, empties their
    // queues, cancels the pending skill-name callback and takes the texts off
    // the screen. Nothing is set up yet, so only the call is counted.
    static void onPause();
    static int pauseCount();

    static void resetForTests();
};
