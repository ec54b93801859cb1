// The experience dungeon of the development world, on a map of its own
// (scene kExpSceneId, res/map/100.mmap) with its monsters in waves, so that
// a person can play the dungeon HUD's progress panel:
//
//   (20, 10)            the day's entries left (uint8, kEntriesPerDay at
//                       the start) and the base experience of the last
//                       cleared run still to be multiplied (uint32)
//   (20, 15)            the entries left and 0 entries to buy
//   (20, 11) mode       with an entry left: one entry used and the entry
//                       below, in the mode (uint8, from 0); without one
//                       nothing (logged)
//   "@expfb"            the hero enters the experience dungeon (dungeon 1,
//                       scene kExpSceneId, at the entry point) with the
//                       first wave's monsters in it and no NPC, and the
//                       first progress message (20, 12) shows wave 1 of 15
//                       at 0 kills and kSeconds left; no entry is used
//   the waves           wave i brings kWaves[i] monsters of the dungeon
//                       table's list of the mode (monster 5001 + 10 x mode
//                       in the ordinary waves, 5002, 5003 and 5004 + 10 x
//                       mode in waves 5, 10 and 15; modes past 4 fight mode
//                       4's) into the clearing kWaveBox; the next wave comes
//                       as soon as the wave's count is killed (the monsters
//                       of a wave left alive by kills without a fight leave)
//   a kill in it        one (20, 12) per monster killed by the hero's casts:
//                       wave (uint8), kills in all (int16), experience
//                       (int32), kills in the wave (int16), seconds left
//                       (int32). A wave of kWaves is done at its count; the
//                       next kill counts in the next wave. The kill that ends
//                       the last wave ends the run: (20, 13) with end reason
//                       2, the experience, damage 0, the waves, the seconds
//                       passed and the mode; its experience becomes the base
//                       experience. Later kills count nothing.
//   "@expkill [n]"      n kills (1 by default, 1 to 50) without a fight: a
//                       living monster of the wave leaves (0, 5) for each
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
#include <utility>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

inline constexpr const char* kExpDungeonTableFile = "res/data/config/fuben/ExpFubenConf.json";

class DevDungeon {
public:
    // The waves' monsters come and go in `creatures` (none without one).
    explicit DevDungeon(DevCreatures* creatures = nullptr) : creatures_(creatures) {}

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
    // The experience the last claim (20, 44) granted (half or twice the
    // base), 0 after the first call.
    std::int64_t takeGranted() { return std::exchange(granted_, 0); }
    // The ingot price of a claim of that kind (1 half, 2 twice) of the base
    // to claim: the dungeon table's GetExtraExpNeedYB pair of the run's
    // mode; nothing without a base to claim (0 when the table has no price).
    std::optional<std::int64_t> claimPrice(int kind) const;
    // The progress messages of the kills among a cast's results (0, 56);
    // none outside the dungeon. Throws native::PacketReadError for a result
    // frame too short for its fields.
    std::vector<native::Frame> kills(const std::vector<native::Frame>& castFrames, std::int64_t nowSeconds);

    bool inside() const { return inside_; }
    // The monster of wave `wave` (1 to 15) in `mode` (0-based).
    static WaveMonster waveMonster(int mode, int wave);
    // How many of the results of a cast (0, 56) left their target dead.
    // Throws native::PacketReadError for a frame too short for its fields.
    static int deadResults(const native::Frame& castFrame);

private:
    // One kill: its progress, the next wave when it beats the wave, and the
    // run's end after the last wave's last.
    std::vector<native::Frame> kill(std::int64_t nowSeconds);
    // A kill without a fight: a living monster of the wave leaves first.
    std::vector<native::Frame> gmKill(std::int64_t nowSeconds);
    native::Frame progress(std::int64_t nowSeconds) const;
    native::Frame result(int reason, std::int64_t nowSeconds);
    native::Frame data() const;
    native::Frame leftCount() const;
    Answer enter(int mode, std::int64_t nowSeconds);
    // The monsters of wave `wave` (from 1) come in place of those before.
    std::vector<native::Frame> spawn(int wave);

    DevCreatures* creatures_ = nullptr;

    bool ended_ = false;
    int mode_ = 0;
    int left_ = kEntriesPerDay;
    std::int64_t base_ = 0;
    // The experience the last claim (20, 44) granted, for the world to give the hero.
    std::int64_t granted_ = 0;
    std::int64_t startedAt_ = 0;

    bool inside_ = false;
    int wave_ = 1;
    int waveKills_ = 0;
    int totalKills_ = 0;
    std::int64_t exp_ = 0;
    std::int64_t endsAt_ = 0;
};

}  // namespace devserver
