// The HUD opened over the development village for the scene shots: the
// server's scene entry at the spawn point, waited for until the map's tiles
// have arrived and the entry's loading window has gone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "native/net/Framing.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"
#include "gamecore/entity/EntityManager.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevWorld.h"

namespace sceneshots {

// A scene entry waited out as the player waits for it: the map's tiles have
// come and the entry's loading window has filled its bar and gone (its
// frames are not drawn).
inline bool waitOutTheEntry(testsupport::ShotWindow& window) {
    const auto tiles = [] {
        XGameScene* map = SceneManager::instance().getGameScene();
        return map && map->getTileLayer().tilesArrived();
    };
    for (int i = 0; i < 600 && !tiles(); ++i) window.runFrames(1);
    for (int i = 0; i < 900 && LoadingWin::openWindow(); ++i) window.waitFrames(1);
    window.runFrames(1);
    return tiles() && !LoadingWin::openWindow();
}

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
    if (!waitOutTheEntry(window)) return nullptr;
    return hud;
}

// The scene entry and a hero of that role, name and level as the development
// server sends them, the map's tiles arrived; false when the hero did not come.
inline bool heroInTheVillage(testsupport::SentCapture& capture, testsupport::ShotWindow& window, std::int32_t roleId,
                             const std::string& name, int level) {
    capture.peer.send(devserver::sceneEntry({devserver::kSpawnX, devserver::kSpawnY}));
    devserver::HeroLook look;
    look.roleId = roleId;
    look.name = name;
    look.level = level;
    capture.peer.send(devserver::heroAppearance(devserver::DevWorld::heroHandle(look.roleId), look));
    const auto heroArrived = [] { return EntityManager::instance().get_player_avatar() != nullptr; };
    if (!testsupport::pumpUntil(heroArrived)) return false;
    return waitOutTheEntry(window);
}

// The open HUD with the hero in the village as above; nullptr when something
// did not come.
inline std::shared_ptr<MainPanel> hudWithHeroInTheVillage(testsupport::SentCapture& capture,
                                                         testsupport::ShotWindow& window, std::int32_t roleId,
                                                         const std::string& name, int level) {
    MainPanel::open();
    auto hud = MainPanel::find();
    if (!hud) return nullptr;
    return heroInTheVillage(capture, window, roleId, name, level) ? hud : nullptr;
}

// The development world's answer to one request of role 1, sent by the peer;
// true once `held` says the client has it (false when the world answered
// nothing or the client never held it).
template <typename World, typename Held>
bool answerFromTheWorld(testsupport::SentCapture& capture, World& world, devserver::DevItems& items, int sys, int sub,
                        const testsupport::Body& body, Held held) {
    const auto answer =
        world.handle(native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes()},
                     1, items);
    if (!answer) return false;
    for (const auto& frame : answer->frames) capture.peer.send(frame);
    return testsupport::pumpUntil(held);
}

}  // namespace sceneshots
