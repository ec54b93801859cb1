/*
 * Writes the story dungeon's enter and quit messages straight onto packets, sending one only if
 * NetManager hands out a packet.
 */
#include "gamecore/systems/task/model/QuestDungeon.h"

#include <cstdint>

#include "common/Log.h"
#include "gamecore/net/NetManager.h"
#include "native/net/NetPacket.h"

void QuestDungeon::enter(int fbid) {
    fbid_ = fbid;
    requestEnter(fbid);
}

void QuestDungeon::requestEnter(int fbid) {
    Log::logInfo("179.28 请求进入剧情副本");
    // Checked before the cast to 16 bits, which would wrap: 65537 would go out as dungeon 1.
    if (fbid < 0 || fbid > 0xFFFF) {
        Log::logError("TaskModel:requestEnter: dungeon id", fbid, "does not fit the message; not sent");
        return;
    }
    auto& net = NetManager::instance();
    auto packet = net.get_NetPacket(179, 28);
    if (!packet) return;
    packet->writeWord(static_cast<std::uint16_t>(fbid));
    net.send_packet(*packet);
}

void QuestDungeon::requestQuit() {
    Log::logInfo("179.29 请求离开剧情副本");
    auto& net = NetManager::instance();
    if (auto packet = net.get_NetPacket(179, 29)) net.send_packet(*packet);
    waveDelay_.reset();
}
