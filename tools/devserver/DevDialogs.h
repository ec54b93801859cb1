// The server's dialogs and the monster search in the development world.
//
// The search for the next monster (0, 57) is answered with the tile of the
// monster box's centre of scene 1001, (45, 30), in the reply (0, 57) (tile x,
// tile y, int16 each). The client acts on it only in a dungeon; in the
// village it is ignored.
//
// The GM line "@dialog" sends a server dialog (0, 22) with two buttons; the
// client's answer (0, 6) (NPC handle, button index, message id) is logged
// with the text of the chosen button.
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

// The tile the monster search answers: the monster box's centre of scene 1001.
inline constexpr int kMonsterBoxTileX = 45;
inline constexpr int kMonsterBoxTileY = 30;

// The dialog of "@dialog".
inline constexpr std::int32_t kDevDialogMessageId = 101;
inline constexpr std::uint64_t kDevDialogNpc = 0;

class DevDialogs {
public:
    using Frames = std::vector<native::Frame>;

    struct Answer {
        Frames frames;
        // A line for the server's log; empty for none.
        std::string log;
    };

    // (0, 57) or (0, 6) from the client; nothing for another message.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> onRequest(const native::Frame& request);

    // "@dialog": the dialog (0, 22); nothing when the line is another feature's.
    std::optional<Answer> gm(std::string_view line);

private:
    // The button texts of the last dialog sent, for the log of its answer.
    std::vector<std::string> buttons_;
};

}  // namespace devserver
