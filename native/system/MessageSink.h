// The native message sink: texts the client hands to the native layer for
// whoever wants to show them (a developer overlay, the tests). It keeps the
// last few messages, oldest first, and logs nothing itself: whoever pushes a
// text has already written what belongs in the log.
//
// A phone build passes these texts to the platform; the desktop has no such
// receiver, so the sink is the whole of it here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace native {

class MessageSink {
public:
    MessageSink() = delete;

    // How many messages are kept by default; older ones make room.
    static constexpr std::size_t kDefaultCapacity = 32;
    // Longer messages are kept cut to this many bytes (at a UTF-8 character
    // boundary), so a stream of large texts cannot grow without bound.
    static constexpr std::size_t kMaxMessageBytes = 16 * 1024;

    static void push(std::string_view text);
    // The kept messages, oldest first.
    static std::vector<std::string> recent();
    // How many messages were pushed since start (or the last clear), also
    // those no longer kept.
    static std::size_t pushedCount();

    // At least 1; keeps the newest messages when it shrinks.
    static void setCapacity(std::size_t capacity);
    static std::size_t capacity();
    // Forgets every message and sets the capacity back to the default.
    static void clear();
};

// The entry point the client calls: one text, nothing returned.
void g_pushMsg(std::string_view text);

}  // namespace native
