#include "gamecore/systems/loading/LoadingWin.h"

void LoadingWin::closeWin() {
    // No loading window can be open before the window manager exists.
}
