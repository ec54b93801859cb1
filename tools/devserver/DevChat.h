// What the development world answers for chat, so that a person sees the
// HUD's chat strip fill and can chat with themself:
//
//   (9, 1) a channel line: echoed to the sender as the chat line (9, 1) of
//          that channel, from the hero. Channel 7 lines beginning with "@"
//          stay GM lines (the world's other features answer them).
//   (9, 2) a private line: echoed as the private line (9, 3), the hero as
//          the sender and the receiver named "玩家<id>".
//
// At the hero's first entry the world sends a dev player's world line with
// a face and an item link, a marquee tip (9, 2) and a tip for the strip and
// the system list. "@chatdemo" sends them again, "@tip <id> [text]" sends
// the system tip of that id with the text as its one string value.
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

class DevChat {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    // Who speaks: the hero of the session.
    struct Speaker {
        std::int32_t roleId = 0;
        std::string name;
        int level = 1;
        int sex = 1;
        int job = 1;
        int icon = 1;
    };

    // The dev player of the demonstration lines.
    static constexpr std::int32_t kDevPlayerId = 990001;
    static constexpr const char* kDevPlayerName = "开发者";
    // The tips of the demonstration (rows of res/data/config/chat/TipMsg.json).
    static constexpr std::int32_t kMarqueeTip = 100300001;
    static constexpr std::int32_t kStripTip = 100300002;
    // The tips the world refuses a growth step with (rows of the same table,
    // on the toast channel): too few of the step's items, the top already
    // reached, a step the state does not allow yet.
    static constexpr std::int32_t kShortTip = 100200051;
    static constexpr std::int32_t kTopTip = 100200052;
    static constexpr std::int32_t kNotYetTip = 100200053;

    // The answer to a chat request; nothing for another message or a GM line.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request, const Speaker& hero, std::uint32_t serverTime);
    // "@chatdemo" and "@tip"; nothing for another line.
    std::optional<Answer> gm(std::string_view line, std::uint32_t serverTime);
    // The demonstration lines of the first entry.
    std::vector<native::Frame> entryFrames(std::uint32_t serverTime) const;

    // Builders, also for the tests.
    static native::Frame chatLine(const Speaker& from, int channel, std::string_view text, std::uint32_t time);
    static native::Frame systemTip(std::int32_t tipId, const std::vector<std::string>& strings);
    // A refusal: the system tip of the id, without values.
    static native::Frame refusal(std::int32_t tipId) { return systemTip(tipId, {}); }
};

}  // namespace devserver
