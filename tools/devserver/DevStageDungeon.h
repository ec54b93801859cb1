// The seven advancement dungeons of the development world (index 1 to 7),
// so that a person can play their list, runs, results and resets:
//
//   (172, 125) index      the dungeon's counts: (172, 125) index, challenges
//                         left (kChallenges a day at the start), resets left
//                         (kResets), extra 0 and the sweep flag (1 until the
//                         dungeon is first cleared, then 0: it can be
//                         completed at once); an index outside 1 to 7 gets
//                         nothing (logged)
//   (172, 126) index n    a reset once the challenges are spent and a reset
//                         is left: the challenges come back, one reset is
//                         used, the counts come back as (172, 126); else
//                         nothing (logged)
//   (172, 127) index      with a challenge left, one is used. A cleared
//                         dungeon (sweep flag 0) is completed at once: its
//                         counts (172, 125) come back and the hero stays. A
//                         dungeon still to fight is entered: the hero stands
//                         in it (its dungeon id, drawn on the village's map
//                         with the village's monsters), then (172, 127)
//                         index and kSeconds left and the first goal's
//                         (172, 202) 1, 0. Without a challenge nothing.
//   a kill in it          one (172, 202) goal, kills per monster killed by
//                         the hero's casts; a goal is met at its count and
//                         the next kill counts for the next. The kill that
//                         meets the last goal ends the run: (172, 128)
//                         index, difficulty 1, kills, the seconds passed
//                         (at least 1); the dungeon is cleared.
//   "@jjfb n"             enters dungeon n without using a challenge
//   "@jjwin"              every goal of the run met at once: the end above
//   "@jjfail"             the run fails: (172, 128) with pass time 0
//   "@jjcounts n l r"     sets dungeon n's challenges l (0 to 9) and resets
//                         r (0 to 9) and answers its counts (172, 125)
//   (26, 33)              leaving it: a run not yet ended fails first
//                         ((172, 128) with pass time 0); the hero is back in
//                         the village. Outside these dungeons it is left to
//                         the other dungeons of the world.
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevDungeon.h"

namespace devserver {

class DevStageDungeon {
public:
    static constexpr int kDungeons = 7;
    static constexpr int kChallenges = 2;
    static constexpr int kResets = 1;
    static constexpr std::int64_t kSeconds = 900;
    static constexpr int kMaxCount = 9;
    // The dungeon id of each index.
    static constexpr std::array<int, kDungeons> kFubenIds{2, 7, 8, 6, 9, 5, 10};

    using Answer = DevDungeon::Answer;

    // The kill goals of dungeon `index` (the counts of the client's stage table's first difficulty rows).
    static std::vector<int> goalsOf(int index);

    std::optional<Answer> gm(std::string_view line, std::int64_t nowSeconds);
    // (172, 125) to (172, 127) from the client, and (26, 33) inside one of
    // these dungeons; nothing for another message. Throws
    // native::PacketReadError for a request too short for its fields.
    std::optional<Answer> onRequest(const native::Frame& request, std::int64_t nowSeconds);
    // The goal messages of the kills among a cast's results (0, 56); none outside.
    std::vector<native::Frame> kills(const std::vector<native::Frame>& castFrames, std::int64_t nowSeconds);

    bool inside() const { return current_ != 0; }

private:
    struct Counts {
        int left = kChallenges;
        int resets = kResets;
        int sweep = 1;
    };
    native::Frame counts(int index, int subId) const;
    Answer enter(int index, std::int64_t nowSeconds);
    std::vector<native::Frame> kill(std::int64_t nowSeconds);
    native::Frame result(std::int64_t passTime);

    std::array<Counts, kDungeons> counts_{};
    int current_ = 0;
    bool ended_ = false;
    std::size_t goal_ = 0;
    int goalKills_ = 0;
    int kills_ = 0;
    std::int64_t startedAt_ = 0;
};

}  // namespace devserver
