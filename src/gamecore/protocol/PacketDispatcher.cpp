// The receive side of the dispatcher: decoders, handlers and the error guard.
#include "gamecore/protocol/PacketDispatcher.h"

#include <fmt/format.h>

#include <array>
#include <bitset>
#include <memory>

#include "common/Log.h"
#include "gamecore/protocol/ProtocolCodec.h"
#include "gamecore/protocol/ProtocolFuncMap.h"
#include "native/net/NetPacket.h"
#include "native/system/MessageSink.h"
#include "native/system/SystemHelpers.h"

namespace {

using SystemHandlers = std::array<ProtocolHandler, 256>;

struct DispatcherState {
    // system id -> the handlers of its sub ids; set once per pair, never replaced.
    std::array<std::unique_ptr<SystemHandlers>, 256> handlers;
    // pairs whose missing decoder has been logged
    std::bitset<256 * 256> droppedLogged;
};

// Constant-initialised: no first-use check on every message.
constinit DispatcherState g_state{};

DispatcherState& state() {
    return g_state;
}

bool validId(int id) {
    return id >= 0 && id <= 255;
}

const ProtocolHandler* handlerOf(int sysId, int subId) {
    const auto& system = state().handlers[static_cast<std::size_t>(sysId)];
    if (!system) return nullptr;
    const ProtocolHandler& handler = (*system)[static_cast<std::size_t>(subId)];
    return handler ? &handler : nullptr;
}

void logDroppedOnce(int sysId, int subId, bool systemKnown) {
    const std::size_t key = static_cast<std::size_t>(sysId) * 256 + static_cast<std::size_t>(subId);
    auto& logged = state().droppedLogged;
    if (logged.test(key)) return;
    logged.set(key);
    native::SystemHelpers::log(fmt::format("PacketDispatcher: no decoder for ({}, {}){}; such messages are dropped",
                                           sysId, subId, systemKnown ? "" : ", unknown system"),
                               native::kLogYellow);
}

}  // namespace

void PacketDispatcher::do_game_logic(int sysId, int subId, native::NetPacket& packet, int /*size*/) {
    if (!validId(sysId) || !validId(subId)) return;
    // No counted reference per message: the hold keeps the table while its row runs.
    const ProtocolFuncMap::Hold hold(protocol_func_map_server);
    const SystemTable* table = protocol_func_map_server.peek(static_cast<std::uint8_t>(sysId));
    const ProtocolRow* row = table ? table->find(static_cast<std::uint8_t>(subId)) : nullptr;
    if (row == nullptr) {
        logDroppedOnce(sysId, subId, table != nullptr);
        return;
    }
    guarded(sysId, subId, [&] { runDecoder(*row, packet); });
}

void PacketDispatcher::register_protocol_callback(int sysId, int subId, ProtocolHandler handler) {
    if (!validId(sysId) || !validId(subId) || !handler) return;
    auto& system = state().handlers[static_cast<std::size_t>(sysId)];
    if (!system) system = std::make_unique<SystemHandlers>();
    ProtocolHandler& slot = (*system)[static_cast<std::size_t>(subId)];
    if (slot) return;
    slot = std::move(handler);
}

bool PacketDispatcher::hasHandler(int sysId, int subId) {
    return validId(sysId) && validId(subId) && handlerOf(sysId, subId) != nullptr;
}

void PacketDispatcher::dispather(int sysId, int subId, const ProtocolArgs& args) {
    if (!validId(sysId) || !validId(subId)) return;
    const ProtocolHandler* handler = handlerOf(sysId, subId);
    if (handler == nullptr) return;
    guarded(sysId, subId, [&] { (*handler)(args); });
}

std::string PacketDispatcher::errorBanner(int sid, int pid, std::string_view error, std::string_view trace) {
    return fmt::format(
        "\n----------PacketDispatcher Error Begin--sid={}, pid={}----------\n[{}]{}\n"
        "--------------PacketDispatcher Error End--------------------------\n",
        sid, pid, error, trace);
}

void PacketDispatcher::reportError(int sid, int pid, std::string_view error) {
    // The stack at the guard: the frames of the call that failed are gone
    // with the exception; this shows where it was dispatched from.
    const std::string banner = errorBanner(sid, pid, error, Log::traceback());
    // To the native message sink for whoever shows such failures (it logs
    // nothing), and once to the release log.
    native::g_pushMsg(banner);
    native::SystemHelpers::release_print(banner);
}

void PacketDispatcher::reset() {
    state() = DispatcherState{};
}
