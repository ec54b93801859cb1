// The loading window "loadingWin" of the road into the game: its class
// operations, which act on the open window and do nothing when it is not
// open.
//
// The window itself (its bar, the module loading four per frame, the
// registration of every handler, the end event) comes with the login
// screens. Until then the class operations stand in for it without
// drawing: the first-frame step is run at the next frame, after every
// message handler has been registered (PacketRegister::registerAllProtocol,
// once per run), which is what the window does after its module loading;
// closeWin drops a step still pending.
#pragma once

#include <functional>

class LoadingWin {
public:
    LoadingWin() = delete;

    static constexpr const char* kWindowName = "loadingWin";

    // The step to run once on the first frame after the modules are loaded
    // (the enter request of the role model). A new step replaces one still
    // pending.
    static void setFirstCallFunc(std::function<void()> step);
    // While false, the bar stands still after the module loading.
    static void setEnterSuccState(bool flag);
    static bool enterSuccState();
    // Stops the window's progress and hides it; drops a pending first-frame
    // step. No end event is sent.
    static void closeWin();

    // A first-frame step is waiting for its frame.
    static bool hasPendingStep();
};
