// Movement in the development world: where each hero stands (its scene and
// its point),
// the leg it walks, the protected travel state of a jump, and the answers to
// the movement requests (system 1) and the movement GM lines.
//
// The client walks on its own and reports each leg (1, 1) from where it
// stands to its next waypoint; a stop is a leg that ends where it starts.
// The world believes a leg whose start lies on or near the leg it knows
// (within kLegTolerance): the hero may have stopped or turned anywhere on
// it. A start elsewhere, or a point outside the map, is corrected with (0, 1)
// and the hero's place in the world. Jumps and dashes go the server's way:
// the protected state (1, 9) is granted with 1; a jump (1, 6) needs it, lands
// on the centre of its target tile and is answered (1, 6) 0 followed by the
// entity teleport (0, 23) of the hero; a dash (1, 5) of at most kDashReach
// is answered (1, 5) 0 and (0, 23) of the dash type. Refused ones get their
// answer with a result other than 0. A jump-point jump must start in the box
// of one of the world's jump points and land on its landing tile
// (DevJumps.h). Walkability and walking speed are not checked: the world has
// no map data yet.
//
// Places are kept per role for the whole run, so a reconnect or a later
// entry finds the hero where it was. Frames come back unnumbered (series
// 0); the world numbers them. Not thread-safe: DevWorld calls in under its
// lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

// How far (map pixels) a leg's start may lie from the leg the world knows.
inline constexpr double kLegTolerance = 64.0;
// The farthest a skill jump lands: its reach and the rounding to a tile's centre.
inline constexpr double kSkillJumpReach = 350.0 + 48.0;
// The longest dash: 9 tiles and the tolerance of a leg.
inline constexpr double kDashReach = 288.0 + kLegTolerance;

// The village's transport point "回城点" at tile (58, 40): it takes the hero
// back to the entry point. The scenes' other teleports (DevScenes.h) take
// the hero to the scenes they lead to. A hero within 3 tiles of a teleport
// may use it.
inline constexpr int kTransportTileX = 58;
inline constexpr int kTransportTileY = 40;
inline constexpr double kTransportReach = 3.0 * kTilePixels + kLegTolerance;

// Answers of the protected-state request (1, 9).
inline constexpr std::int8_t kProtectGranted = 1;
inline constexpr std::int8_t kProtectRefused = 0;
// Answers of the jump (1, 6) and dash (1, 5) requests.
inline constexpr std::uint8_t kMoveGranted = 0;
inline constexpr std::uint8_t kMoveRefused = 1;

class DevMovement {
public:
    using Frames = std::vector<native::Frame>;

    // The hero in the world on this connection.
    struct Hero {
        std::int32_t roleId = 0;
        std::uint64_t handle = 0;
    };

    // Where a hero stands: its scene, the dungeon of that scene (0 in the
    // field) and its point.
    struct Where {
        int scene = kSceneId;
        int fuben = 0;
        MapPoint at{kSpawnX, kSpawnY};
    };

    // Where a hero appears (0, 13): where it was, or the village's entry
    // point the first time. It stands there, out of the protected state.
    Where enter(std::int32_t roleId);
    // Where the world has the hero, or nothing for a hero that never entered.
    std::optional<Where> where(std::int32_t roleId) const;
    // A scene entry (0, 13) of the hero went out: it stands there now. Nothing
    // for a hero that never entered.
    void entered(std::int32_t roleId, const Where& at);
    // The hero's place as a saved world had it: its next entry is there.
    void restore(std::int32_t roleId, const Where& at);
    // Where the world has the hero now (the end of its leg), or nothing for
    // a hero that never entered.
    std::optional<MapPoint> place(std::int32_t roleId) const;
    // Whether the hero is in the protected state.
    bool isProtected(std::int32_t roleId) const;

    // Puts a hero that entered on the point, out of the protected state, as
    // the server's own decision (a revive at the entry point): the
    // correction (0, 1) that tells the client. Nothing for a hero that never
    // entered.
    Frames putHero(std::int32_t roleId, MapPoint at);
    // Where a skill that moves the hero left it; ignored off the map or for a
    // hero that never entered.
    void skillMoved(std::int32_t roleId, MapPoint at);

    // A request of system 1 (sub id above 0) from the hero; the answers.
    // Throws native::PacketReadError for a body too short for its fields.
    Frames onRequest(const native::Frame& request, const Hero& hero);

    // A GM line of the movement; nothing when the line is another feature's.
    //   @goto <tile x> <tile y>   the hero is put on the centre of that tile
    //                             (the correction (0, 1));
    //   @answer <protect|jump|dash> <result>
    //                             the next answer of that request carries the
    //                             result (protect: 1 and 3 grant; jump, dash:
    //                             0 grants), once.
    // Its answers, and a line for the server's log.
    struct GmResult {
        Frames frames;
        std::string log;
    };
    std::optional<GmResult> gm(std::string_view line, const Hero& hero);

    // A tile of a dungeon scene that a jump-point jump may land on from
    // anywhere (the start tiles a dungeon sends its players back to): in the
    // protected state such a jump is granted as the jumps of scene 1001 are.
    void allowLanding(int sceneId, int tx, int ty) { landings_.insert({sceneId, tx, ty}); }

private:
    struct Place {
        int scene = kSceneId;
        int fuben = 0;
        MapPoint from;  // the leg's start
        MapPoint to;    // the leg's end: where the world has the hero
        bool invincible = false;
        // Results the next answers give instead of their own (GM "@answer").
        std::optional<int> nextProtect;
        std::optional<int> nextJump;
        std::optional<int> nextDash;
    };

    Frames move(const native::Frame& request, Place& place);
    Frames protect(Place& place);
    Frames jump(const native::Frame& request, Place& place, const Hero& hero);
    Frames dash(const native::Frame& request, Place& place, const Hero& hero);
    Frames transportPoint(const native::Frame& request, Place& place);
    Frames worldMapTeleport(const native::Frame& request, Place& place);

    std::map<std::int32_t, Place> places_;
    std::set<std::tuple<int, int, int>> landings_;
};

}  // namespace devserver
