// The loading window "loadingWin" of the road into the game. For now it
// holds only what the network session calls: closing it.
#pragma once

class LoadingWin {
public:
    LoadingWin() = delete;

    static constexpr const char* kWindowName = "loadingWin";

    // When the loading window is open, stops its progress timer and hides
    // it; otherwise nothing. The window itself comes with the login road, so
    // for now it is never open.
    static void closeWin();
};
