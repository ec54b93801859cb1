// Every request the client sends and every message it receives passes
// through here. Sending, a feature names the message by (system id, sub id)
// and passes its values; the catalogue's encoder writes and sends them.
// Receiving, the network session hands each message to do_game_logic; the
// catalogue's decoder reads it and dispather calls the handler a feature
// registered. Every encoder, decoder and handler runs inside an error guard:
// a failure is logged with the error banner and play goes on.
//
// One thread: everything here runs on the game thread.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/Value.h"
#include "gamecore/protocol/ProtocolArgs.h"

namespace native {
class NetPacket;
}

class PacketDispatcher {
public:
    PacketDispatcher() = delete;

    // Encodes and sends one request. Nothing happens before the network
    // session has a socket or for an id outside 0..255; a system without an
    // encoder table logs "PacketDispatcher:send_protocol Can't find the
    // function:" with both ids; a sub id without an encoder does nothing.
    static void send_protocol(int sysId, int subId, const std::vector<Value>& args = {});

    // Decodes one received message (the packet at its first body byte). A
    // pair without a decoder is dropped (logged once per pair).
    static void do_game_logic(int sysId, int subId, native::NetPacket& packet, int size = 0);

    // The first registration of a pair wins; later ones, an empty handler
    // and ids outside 0..255 are ignored. A handler may register further
    // handlers and send requests while it runs.
    static void register_protocol_callback(int sysId, int subId, ProtocolHandler handler);
    static bool hasHandler(int sysId, int subId);

    // Calls the handler of the pair with the values, inside the error guard;
    // nothing when none is registered.
    static void dispather(int sysId, int subId, const ProtocolArgs& args);

    // The banner of a failure under (sid, pid) with the error text and the
    // stack trace at the guard.
    static std::string errorBanner(int sid, int pid, std::string_view error, std::string_view trace);

    // Runs `body` inside the error guard of the pair.
    template <typename Body>
    static void guarded(int sid, int pid, Body&& body) {
        try {
            body();
        } catch (const std::exception& e) {
            reportError(sid, pid, e.what());
        } catch (...) {
            reportError(sid, pid, "");
        }
    }

    // Forgets every handler and the once-per-pair log marks: the table as at
    // start-up. The running client never empties its handler table.
    static void reset();

private:
    [[gnu::noinline]] static void reportError(int sid, int pid, std::string_view error);
};
