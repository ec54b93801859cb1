// The experience dungeon of the development world, so that a person can see
// the dungeon HUD's progress panel:
//
//   "@expfb"            the hero enters the experience dungeon (dungeon 1,
//                       drawn on the village's map at the entry point) with
//                       the village's monsters in it, and the first progress
//                       message (20, 12) shows wave 1 of 3 at 0 kills and
//                       kSeconds left
//   a kill in it        one (20, 12) per monster killed by the hero's casts:
//                       wave (uint8), kills in all (int16), experience
//                       (int32), kills in the wave (int16), seconds left
//                       (int32). A wave of kWaves is done at its count; the
//                       next kill opens the next wave (the last one goes on
//                       counting).
//   "@expkill [n]"      n kills (1 by default, 1 to 50) without a fight
//   (26, 33)            leaving: the hero enters the village again at the
//                       entry point (dungeon 0); outside the dungeon nothing
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

class DevDungeon {
public:
    static constexpr int kExpFuben = 1;
    static constexpr std::array<int, 3> kWaves{3, 5, 8};
    static constexpr std::int64_t kSeconds = 300;
    static constexpr std::int32_t kExpPerKill = 120;
    static constexpr int kMaxGmKills = 50;

    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
        // Where the hero now stands, after an entry.
        std::optional<MapPoint> placeAt;
    };

    // A GM line of the dungeon; nothing for another feature's line.
    // `nowSeconds`: the server clock.
    std::optional<Answer> gm(std::string_view line, std::int64_t nowSeconds);
    // (26, 33) from the client; nothing for another message.
    std::optional<Answer> onRequest(const native::Frame& request);
    // The progress messages of the kills among a cast's results (0, 56);
    // none outside the dungeon. Throws native::PacketReadError for a result
    // frame too short for its fields.
    std::vector<native::Frame> kills(const std::vector<native::Frame>& castFrames, std::int64_t nowSeconds);

    bool inside() const { return inside_; }

private:
    native::Frame kill(std::int64_t nowSeconds);
    native::Frame progress(std::int64_t nowSeconds) const;

    bool inside_ = false;
    int wave_ = 1;
    int waveKills_ = 0;
    int totalKills_ = 0;
    std::int64_t exp_ = 0;
    std::int64_t endsAt_ = 0;
};

}  // namespace devserver
