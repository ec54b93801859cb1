// The client's TCP connection to the login and game servers.
//
// Every outcome arrives through the callback, and only inside
// native::pollAll(): the socket's I/O is polled once per frame on the game
// thread, so the callback never runs on another thread and never before the
// call that started the operation has returned.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "native/net/NetPacket.h"

namespace native {

// Callback codes.
enum SocketDelegateProtocolScript : int {
    eOnCommuSucc = 1,    // the connection is made
    eOnRecv = 2,         // one message arrived (packet, system id, sub id, body size)
    eOnSocketError = 3,  // a connect failed or a standing connection was lost
};

class ClientSocketProxy {
public:
    // (code, packet, system id, sub id, size). The packet is given with eOnRecv
    // only (null otherwise) and lives until the callback returns; size is the
    // byte count of its body.
    using Callback = std::function<void(int code, NetPacket* packet, int systemId, int subId, int size)>;

    // Results of ConnectSrv other than 0.
    static constexpr int kConnectNoHost = 1;
    static constexpr int kConnectBadPort = 2;
    static constexpr int kConnectBadAddress = 3;

    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10000};

    ClientSocketProxy();
    ~ClientSocketProxy();
    ClientSocketProxy(const ClientSocketProxy&) = delete;
    ClientSocketProxy& operator=(const ClientSocketProxy&) = delete;

    // Prepares the client's socket; 0 means ready.
    static int InitSocket(int type, const std::string& version, const std::string& writablePath);
    // The client's one socket (tests may also make their own instances).
    static ClientSocketProxy& GetNetInstance();
    // Closes the client's socket silently and puts it back to its first state
    // (no callback, no host, default time-out and frame limit).
    static void reset();

    // May be called from inside the callback, which then finishes the current call.
    void setCallback(Callback callback);

    bool connected() const;

    // An IPv4 or IPv6 literal (brackets allowed) or a host name, resolved when
    // connecting. Takes effect at the next ConnectSrv.
    void SetHost(const std::string& host, int port);

    // Starts connecting to the host; a connection that stands or is being made
    // is closed silently first. 0 when the attempt started, kConnect... when it
    // could not start; the outcome (eOnCommuSucc or eOnSocketError) comes later
    // through the callback.
    int ConnectSrv();

    // Ends the connection or the connect attempt. Reports nothing: operations
    // still pending finish silently. Messages already queued by SendToSrv are
    // still written (for up to two seconds, during the frame polls), then the
    // socket is shut; nothing more is read. A new ConnectSrv does not wait.
    void Close();

    // A new empty writable packet.
    std::unique_ptr<NetPacket> alloc() const;

    // Frames the packet (which starts with its header) and queues it for
    // sending. Without a standing connection (also while connecting) the packet
    // is dropped with a log line and false is returned; nothing is kept for a
    // later connection. A read-only packet or one shorter than the header is
    // refused the same way.
    bool SendToSrv(const NetPacket& packet);

    // Applies from the next ConnectSrv.
    void setConnectTimeout(std::chrono::milliseconds timeout);
    // The largest received frame (length value, header included); a longer one
    // closes the connection with eOnSocketError. Applies from the next ConnectSrv.
    void setMaxFrameBytes(std::uint32_t bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace native
