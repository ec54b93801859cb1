// The story dungeons of the development world: the cave 镇妖洞 (dungeon 26,
// scene 521, res/map/make_cave_map.py) of the main quest 镇妖洞. The
// dungeon's row of the client's story-dungeon table (questfubenconf) gives
// its scene and entry tile; the cave's creatures are DevCreatures' (its boss
// 灵山巫王, 6051, in the row's refresh range), its kill the quest's target.
//
//   (179, 28) fbid     with the dungeon's quest accepted and not yet done:
//                      the boss stands again and the hero enters the
//                      dungeon's scene at its entry tile (0, 13) (dungeon
//                      fbid); a dungeon whose scene the world does not have,
//                      a quest not accepted or already done: refused, logged,
//                      no answer
//                      (a second request while the hero is inside it is
//                      refused the same way)
//   the boss falls     the dungeon is beaten: kEndDelayMs later the hero goes
//                      back to the village's entry point (0, 13), the way a
//                      story dungeon ends (its quest goes on from there)
//   (179, 29), (26, 33) inside: the hero goes back to the village's entry
//                      point (0, 13) at once; the way out by the cave's mouth
//                      is a teleport of the cave's scene table (DevScenes.h),
//                      and the world tells the dungeon (left())
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevQuests.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

inline constexpr const char* kStoryDungeonTableFile = "res/data/config/fuben/questfubenconf.json";

class DevStoryDungeon {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
        // Where the hero now stands, after an entry or a way out.
        std::optional<MapPoint> placeAt;
    };

    // One of the requests above; nothing for another message (and for
    // (26, 33) outside a story dungeon). `book` is the hero's quest book.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> onRequest(const native::Frame& request, const DevQuests& book, DevCreatures& creatures);

    // Milliseconds from the boss's fall to the hero's way back to the village.
    static constexpr std::int64_t kEndDelayMs = 3000;

    // A monster of that id died at `nowMs`: the boss of the dungeon the hero
    // is in, the dungeon is beaten.
    void killed(std::int32_t monsterId, std::int64_t nowMs);
    // The way back to the village of a beaten dungeon once its time has come.
    std::optional<Answer> tick(std::int64_t nowMs);

    // The story dungeon the hero is in, if any.
    std::optional<int> inside() const { return inside_; }
    // The hero left the dungeon's scene another way (the cave's mouth, a reconnect elsewhere).
    void left() {
        inside_.reset();
        endsAtMs_.reset();
    }

private:
    Answer backToVillage(int fbid, const char* why);

    std::optional<int> inside_;
    std::int32_t boss_ = 0;
    std::optional<std::int64_t> endsAtMs_;
};

}  // namespace devserver
