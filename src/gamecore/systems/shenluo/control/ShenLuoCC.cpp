/*
 * Sends the web's two requests and turns the server's three messages into ShenLuoModel calls,
 * which in turn reach the open window. The answers are handled only once registerProtocol has run.
 */
#include "gamecore/systems/shenluo/control/ShenLuoCC.h"

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/shenluo/model/ShenLuoModel.h"
#include "native/net/NetPacket.h"

void ShenLuoCC::RequestShenLuoData(int sysId) { PacketDispatcher::send_protocol(kSys, 200, {sysId}); }

void ShenLuoCC::RequestXiuLianShenLuo(int sysId, int type, int autoBuy) {
    // The flag drops at once, without waiting for an answer; a later (19,202) push raises it
    // again.
    ShenLuoModel::instance().resetRedData(sysId);
    PacketDispatcher::send_protocol(kSys, 201, {sysId, type, autoBuy});
}

void ShenLuoCC::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 200, [](const ProtocolArgs& a) {
        auto& p = a.pack();
        ShenLuoModel::LineState s;
        // The reads must stay in this order, as each one takes the next byte of the message.
        s.sysId = p.readByte();
        s.stage = p.readByte();
        s.star = p.readByte();
        s.progress = p.readByte();
        ShenLuoModel::instance().updateShenLuoWin(s);
    });
    PacketDispatcher::register_protocol_callback(kSys, 201, [](const ProtocolArgs&) { ShenLuoModel::instance().endAuto(); });
    PacketDispatcher::register_protocol_callback(kSys, 202, [](const ProtocolArgs& a) {
        auto& p = a.pack();
        const int sysId = p.readByte();
        const int kind = p.readByte();
        auto& model = ShenLuoModel::instance();
        // Stored first, because both refreshes below read the flags.
        model.setRedData(sysId, kind);
        model.updateMenRed();
        model.updateRed();
    });
}
