// The experience dungeon of the development world, so that a person can see
// the dungeon HUD's progress panel:
//
//   (20, 10)            the day's entries left (uint8, kEntriesPerDay at
//                       the start) and the base experience of the last
//                       cleared run still to be multiplied (uint32)
//   (20, 15)            the entries left and 0 entries to buy
//   (20, 11) mode       with an entry left: one entry used and the entry
//                       below, in the mode (uint8, from 0); without one
//                       nothing (logged)
//   "@expfb"            the hero enters the experience dungeon (dungeon 1,
//                       drawn on the village's map at the entry point) with
//                       the village's monsters in it, and the first progress
//                       message (20, 12) shows wave 1 of 15 at 0 kills and
//                       kSeconds left; no entry is used
//   a kill in it        one (20, 12) per monster killed by the hero's casts:
//                       wave (uint8), kills in all (int16), experience
//                       (int32), kills in the wave (int16), seconds left
//                       (int32). A wave of kWaves is done at its count; the
//                       next kill opens the next wave. The kill that ends
//                       the last wave ends the run: (20, 13) with end reason
//                       2, the experience, damage 0, the waves, the seconds
//                       passed and the mode; its experience becomes the base
//                       experience. Later kills count nothing.
//   "@expkill [n]"      n kills (1 by default, 1 to 50) without a fight
//   "@expwin"           every monster left killed at once: the end above
//   "@expentries n"     sets the entries left (0 to 2) and answers (20, 15)
//   (26, 33)            leaving: a run not yet ended ends first with (20, 13)
//                       end reason 3; the hero enters the village again at
//                       the entry point (dungeon 0); outside the dungeon
//                       nothing
//   (20, 44) kind from  a claim of the base experience (kind 1 the half,
//                       2 the double): the base becomes 0, the reply
//                       (20, 44) is empty; with no base nothing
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
    static constexpr std::array<int, 15> kWaves{10, 10, 10, 10, 1, 10, 10, 10, 10, 1, 10, 10, 10, 10, 1};
    static constexpr int kEntriesPerDay = 2;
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
    // (20, 10), (20, 11), (20, 15), (20, 44) and (26, 33) from the client;
    // nothing for another message. Throws native::PacketReadError for a
    // request too short for its fields.
    std::optional<Answer> onRequest(const native::Frame& request, std::int64_t nowSeconds);
    // The progress messages of the kills among a cast's results (0, 56);
    // none outside the dungeon. Throws native::PacketReadError for a result
    // frame too short for its fields.
    std::vector<native::Frame> kills(const std::vector<native::Frame>& castFrames, std::int64_t nowSeconds);

    bool inside() const { return inside_; }
    // How many of the results of a cast (0, 56) left their target dead.
    // Throws native::PacketReadError for a frame too short for its fields.
    static int deadResults(const native::Frame& castFrame);

private:
    // One kill: its progress, and the run's end after the last wave's last.
    std::vector<native::Frame> kill(std::int64_t nowSeconds);
    native::Frame progress(std::int64_t nowSeconds) const;
    native::Frame result(int reason, std::int64_t nowSeconds);
    native::Frame data() const;
    native::Frame leftCount() const;
    Answer enter(int mode, std::int64_t nowSeconds);

    bool ended_ = false;
    int mode_ = 0;
    int left_ = kEntriesPerDay;
    std::int64_t base_ = 0;
    std::int64_t startedAt_ = 0;

    bool inside_ = false;
    int wave_ = 1;
    int waveKills_ = 0;
    int totalKills_ = 0;
    std::int64_t exp_ = 0;
    std::int64_t endsAt_ = 0;
};

}  // namespace devserver
