// The client of the benchmarks that play, started as a player's would be
// (the start-up states, the login state, then the scene state with a hero,
// the main HUD and every feature's handlers registered) and entered into the
// village at its entry point. The caller has opened the backend, set the data
// folder and the resource search paths, and connected the client's socket to
// its loopback game-server peer (testsupport::SentCapture).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "application/Application.h"
#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "config/Config.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/register/PacketRegister.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/state/gameStateManager.h"
#include "native/config/CCAppConfig.h"
#include "native/net/ClientSocketProxy.h"
#include "native/net/NetPacket.h"
#include "outside/UpdateManager.h"
#include "tests/support/WireBody.h"

namespace benchclient {

inline constexpr std::int64_t kHero = 0x7000000000000123LL;
inline constexpr int kVillage = 1001;

// One message handed to the network session as the socket hands it.
inline void receive(int sys, int sub, std::vector<std::uint8_t> body) {
    auto packet = native::NetPacket::incoming(0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub),
                                              std::move(body));
    NetManager::on_connect_success(native::eOnRecv, &packet, sys, sub, static_cast<int>(packet.size()));
}

// Starts the client and enters the village; `frame` runs one frame. The hero.
inline std::shared_ptr<PlayerAvatar> startInVillage(const std::function<void()>& frame) {
    native::CCAppConfig::sharedAppConfig().loadFromText(R"({"default_account_password": "246810"})");
    Config::load();
    Log::silencePrint();
    UpdateManager::instance().setFinishAtOnce(true);
    application::run();
    frame();
    // Into the scene as the login road leaves the client: its windows closed.
    UIManager::instance().close_all_window();
    gameStateManager::instance().setState(SceneState::instance());
    auto hero = EntityManager::instance().create_player_avatar(kHero);
    loadAllProtocols();
    PacketRegister::registerAllProtocol();
    // The server's scene entry: the village at its entry point.
    receive(0, 13, testsupport::Body().u16(0).u16(kVillage).i32(1040).i32(784).i32(0).bytes());
    hero->setMaxHp(100000);
    hero->setHp(100000);
    return hero;
}

// The hero is in the village with the main HUD open.
inline bool inVillage(const std::shared_ptr<PlayerAvatar>& hero) {
    return hero && UIManager::instance().find_window("mainWin") != nullptr &&
           SceneManager::instance().get_cur_scene() == kVillage;
}

}  // namespace benchclient
