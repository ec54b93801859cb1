#include "gamecore/systems/loading/LoadingWin.h"

#include <utility>

#include "common/helpers/Callback.h"
#include "gamecore/register/PacketRegister.h"

namespace {

struct StandIn {
    Callback firstFrame;
    bool enterSuccess = true;
};

StandIn& standIn() {
    static StandIn s;
    return s;
}

}  // namespace

void LoadingWin::setFirstCallFunc(std::function<void()> step) {
    if (!step) return;
    standIn().firstFrame.start(0.0f, [step = std::move(step)](float) {
        // What the window does once its modules are loaded; later calls of
        // the run find everything registered and do nothing.
        PacketRegister::registerAllProtocol();
        step();
    });
}

void LoadingWin::setEnterSuccState(bool flag) {
    standIn().enterSuccess = flag;
}

bool LoadingWin::enterSuccState() {
    return standIn().enterSuccess;
}

void LoadingWin::closeWin() {
    standIn().firstFrame.cancel();
}

bool LoadingWin::hasPendingStep() {
    return !standIn().firstFrame.isIdle();
}
