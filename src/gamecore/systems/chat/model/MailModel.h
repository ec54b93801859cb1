// The mail model: the mail list, its attachments, and the server time that
// the server-time reply (26, 8) carries. For now it holds the least that the
// client core relies on: its registration, where (26, 8) syncs the game
// clock and the server-open day and the mail messages only note that they
// arrived, and its reset. The feature completes it.
// Game thread only.
// stand-in: 20
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"

class MailModel : public ModelSingleton<MailModel> {
public:
    // Registers the handlers of system 41, sub ids 1 to 8, and of (26, 8).
    void registerProtocol();

    // The handler of (26, 8): server time, a second value, server-open day,
    // a fourth value (unsigned 32-bit each). Syncs the game clock and sets
    // the server-open day.
    void receiveServerTime(const ProtocolArgs& args);

    // Reset: forgets the mail list, the read marks and the unread count.
    // Nothing of it is held yet.
    void fini() {}

    // Starts the model when the HUD is built: asks for the mail list (41, 1).
    // (The name of the original, "__init", is reserved in C++.)
    void _init() { PacketDispatcher::send_protocol(41, 1); }

private:
    friend ModelSingleton;
    MailModel() = default;
};
