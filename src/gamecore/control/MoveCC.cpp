#include "gamecore/control/MoveCC.h"

#include <utility>

#include "common/Log.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"

namespace {

constexpr int kSys = 1;

// The hero an answer concerns; none (logged) when there is no hero.
std::shared_ptr<PlayerAvatar> hero(const char* answer, int result) {
    auto h = EntityManager::instance().get_player_avatar();
    if (!h) Log::print("MoveCC:", answer, result, "arrived without a hero: ignored");
    return h;
}

}  // namespace

// ---- requests ----

void MoveCC::sendMoveInfo(float sx, float sy, float dx, float dy) {
    PacketDispatcher::send_protocol(kSys, 1, {sx, sy, dx, dy});
}

void MoveCC::sendStopMove(float x, float y) {
    PacketDispatcher::send_protocol(kSys, 1, {x, y, x, y});
}

void MoveCC::reqTeleport(int x, int y, int type) {
    PacketDispatcher::send_protocol(kSys, 2, {x, y, type});
}

void MoveCC::babyMove(std::int64_t handle, float x, float y, float tx, float ty) {
    PacketDispatcher::send_protocol(kSys, 4, {handle, x, y, tx, ty});
}

void MoveCC::reqRapid(float x, float y) {
    PacketDispatcher::send_protocol(kSys, 5, {x, y});
}

void MoveCC::reqJump(int sceneId, int tx, int ty, int moveType) {
    PacketDispatcher::send_protocol(kSys, 6, {sceneId, tx, ty, moveType});
}

void MoveCC::reqInvincible(InvincibleCallback callback) {
    invincibleCB_ = std::move(callback);
    PacketDispatcher::send_protocol(kSys, 9);
}

void MoveCC::reqStopInvincible() {
    PacketDispatcher::send_protocol(kSys, 7);
}

void MoveCC::reqWorldMapTeleport(int sceneId, int x, int y, int type) {
    PacketDispatcher::send_protocol(kSys, 13, {sceneId, x, y, type});
}

// ---- answers ----

void MoveCC::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 9,
                                                 [](const ProtocolArgs& a) { instance().repInvincible(a.asInt(0)); });
    // The dash answer comes as the packet: its one byte is read here.
    PacketDispatcher::register_protocol_callback(
        kSys, 5, [](const ProtocolArgs& a) { instance().onRapidResult(a.pack().readByte()); });
    PacketDispatcher::register_protocol_callback(kSys, 6,
                                                 [](const ProtocolArgs& a) { instance().onJumpResult(a.asInt(0)); });
}

void MoveCC::repInvincible(int result) {
    auto h = hero("the protected-state answer", result);
    if (!h) return;
    if (result != kInvincibleGranted) {
        h->setCanControl(true);
        h->stopAllActions();
    }
    // Taken before the call: the callback may ask again, and an answer that
    // follows without a new request must not run it a second time (it would
    // send a second jump).
    InvincibleCallback pending = std::exchange(invincibleCB_, nullptr);
    if (pending) pending(result == kInvincibleGranted || result == kInvincibleGrantedAfterStop);
}

void MoveCC::onRapidResult(int result) {
    if (result == 0) return;
    if (auto h = hero("the dash answer", result)) h->stopAllActions();
}

void MoveCC::onJumpResult(int result) {
    if (result == 0) return;
    auto h = hero("the jump answer", result);
    if (!h) return;
    h->stopAllActions();
    h->setCanControl(true);
}
