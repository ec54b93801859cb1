// The windows the client opens by itself come one at a time once the entry's
// loading has ended: a test that waits for one of them ends the loading (as
// the loading window does when it is through) and closes those shown before
// it, as a player does.
#pragma once

#include <string_view>

#include "common/ui/UIManager.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/loading/LoadingWin.h"

namespace testsupport {

inline void closeTheSelfOpenedBefore(std::string_view name) {
    if (!SelfOpenQueue::sceneShows()) {
        UIManager::instance().closeWindow(LoadingWin::kWindowName);
        SelfOpenQueue::pump();
    }
    for (int i = 0; i < 16; ++i) {
        const auto shown = SelfOpenQueue::showing();
        if (!shown || *shown == name) return;
        UIManager::instance().closeWindow(*shown);
        SelfOpenQueue::pump();
    }
}

}  // namespace testsupport
