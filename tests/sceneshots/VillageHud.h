// The HUD opened over the development village for the scene shots: the
// server's scene entry at the spawn point, waited for until the map's tiles
// have arrived.
#pragma once

#include <memory>

#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevScene.h"

namespace sceneshots {

// The open HUD, or nullptr when it or the scene did not come.
inline std::shared_ptr<MainPanel> hudInTheVillage(testsupport::SentCapture& capture, testsupport::ShotWindow& window) {
    MainPanel::open();
    auto hud = MainPanel::find();
    if (!hud) return nullptr;
    capture.peer.send(devserver::sceneEntry({devserver::kSpawnX, devserver::kSpawnY}));
    XGameScene* map = nullptr;
    if (!testsupport::pumpUntil([&] { return (map = SceneManager::instance().getGameScene()) != nullptr; })) {
        return nullptr;
    }
    for (int i = 0; i < 600 && !map->getTileLayer().tilesArrived(); ++i) window.runFrames(1);
    return hud;
}

}  // namespace sceneshots
