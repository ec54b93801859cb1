// The client's network session: the one TCP connection with the login and
// game servers. It puts the message header on every outgoing message (the
// series number, the system id, the sub id) and hands finished packets to the
// socket.
//
// One instance for the life of the program, used on the game thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "native/net/ClientSocketProxy.h"
#include "native/net/NetPacket.h"

// So far the class frames and sends. Still to come here: init and connect
// with the login handshake, the receive path, the reconnect loop and the
// connection popups.
class NetManager {
public:
    static NetManager& instance();

    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;

    // The socket the session uses from its first connect on: the native
    // layer's one socket (ClientSocketProxy::GetNetInstance), kept afterwards,
    // also while closed. The session does not own it.
    void attachSocket(native::ClientSocketProxy& socket) { socket_ = &socket; }
    native::ClientSocketProxy* get_socket() const { return socket_; }

    // A new writable packet with the header already written (series number
    // int32, system id uint8, sub id uint8), or none before the session has
    // a socket (the series number then does not change). Each call uses up
    // the next series number: 1 for the first message of the run, never
    // reset; after the largest int32 it goes on at 1.
    std::unique_ptr<native::NetPacket> get_NetPacket(int sysId, int subId);

    // Hands the packet to the socket when there is one.
    void send_packet(const native::NetPacket& packet);

    // The series number of the last packet framed (0 before the first).
    std::int32_t seriesNumber() const { return series_; }

    // Back to the state at program start (no socket, series 0). The running
    // client never does this; tests start afresh with it.
    void resetForTests();

private:
    NetManager() = default;

    native::ClientSocketProxy* socket_ = nullptr;
    std::int32_t series_ = 0;
};
