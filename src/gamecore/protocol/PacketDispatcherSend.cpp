// The send side of the dispatcher.
#include "common/Log.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolCodec.h"
#include "gamecore/protocol/ProtocolFuncMap.h"

namespace {

bool validId(int id) {
    return id >= 0 && id <= 255;
}

}  // namespace

// The send path ends early without a word in two cases, a missing socket and an id out of range,
// before either table is touched.
void PacketDispatcher::send_protocol(int sysId, int subId, const std::vector<Value>& args) {
    if (NetManager::instance().get_socket() == nullptr) return;
    if (!validId(sysId) || !validId(subId)) return;
    // Taken before peek and kept until return, so it covers the whole use of table and row,
    // including the encoder's run.
    const ProtocolFuncMap::Hold hold(protocol_func_map_client);
    const SystemTable* table = protocol_func_map_client.peek(static_cast<std::uint8_t>(sysId));
    if (!table) {
        Log::release_print("PacketDispatcher:send_protocol Can't find the function:", sysId, subId);
        return;
    }
    const ProtocolRow* row = table->find(static_cast<std::uint8_t>(subId));
    if (row == nullptr) return;
    guarded(sysId, subId, [&] { runEncoder(*row, args); });
}
