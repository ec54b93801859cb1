#include "gamecore/systems/chat/model/MailModel.h"

#include "gamecore/model/GameModel.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"

void MailModel::registerProtocol() {
    registerArrivals("MailModel", 41, {1, 2, 3, 4, 5, 6, 7, 8});
    PacketDispatcher::register_protocol_callback(26, 8, [](const ProtocolArgs& a) { instance().receiveServerTime(a); });
}

void MailModel::receiveServerTime(const ProtocolArgs& args) {
    const auto serverTime = args.asInt64(0);
    const auto openDay = args.asInt64(2);
    GameModel::instance().setServerTime(static_cast<double>(serverTime));
    GameModel::instance().setServerOpenDay(static_cast<int>(openDay));
}
