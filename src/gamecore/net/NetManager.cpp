#include "gamecore/net/NetManager.h"

#include <limits>

NetManager& NetManager::instance() {
    static NetManager manager;
    return manager;
}

std::unique_ptr<native::NetPacket> NetManager::get_NetPacket(int sysId, int subId) {
    if (socket_ == nullptr) return nullptr;
    series_ = series_ == std::numeric_limits<std::int32_t>::max() ? 1 : series_ + 1;
    auto packet = socket_->alloc();
    packet->writeInt(series_);
    packet->writeByte(static_cast<std::uint8_t>(sysId));
    packet->writeByte(static_cast<std::uint8_t>(subId));
    return packet;
}

void NetManager::send_packet(const native::NetPacket& packet) {
    if (socket_ != nullptr) socket_->SendToSrv(packet);
}

void NetManager::resetForTests() {
    socket_ = nullptr;
    series_ = 0;
}
