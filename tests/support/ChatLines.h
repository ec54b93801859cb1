// The body of a chat line (9, 1) as the game server writes it, for tests that
// play the server's side of the chat.
#pragma once

#include <cstdint>
#include <string>

#include "tests/support/WireBody.h"

namespace testsupport {

// A level-20 line from `sender` on `channel`, with the VIP level given.
inline Body chatLine(std::int32_t sender, int channel, const std::string& name, const std::string& text, int vip = 0) {
    Body b;
    b.i32(1).i32(sender).i32(1).u8(static_cast<std::uint8_t>(channel)).u8(1).u8(0).u8(0).u8(1).i16(20).u8(2).u8(0)
        .i32(vip).i32(0).u8(0).str(name).u32(1000).u16(0).str(text);
    return b;
}

}  // namespace testsupport
