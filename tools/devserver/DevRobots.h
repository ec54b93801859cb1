// The figures of the development world that move on their own: a robot
// player who walks in near the entry point after each scene entry of the
// hero and strolls about it, and the scene's monsters strolling inside their
// refresh boxes.
//
// A stroll is one leg (0, 9) from where the world has the figure to a
// walkable tile centre at most kStrollReach tiles away, inside the figure's
// box. Strolls come with the answer to the client's heartbeat, at most one
// round per kStrollInterval: the robot and every monster take a leg each.
// Every scene entry puts the monsters back on the tiles their appearance
// (0, 2) names and the robot back at its arrival point.
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevLooks.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

// The robot player "云游子" under its own handle.
inline constexpr std::uint64_t kRobotHandle = 4000001;
inline constexpr std::int32_t kRobotId = 200001;
inline constexpr const char* kRobotName = "云游子";
// It comes from tile (38, 24) and walks in to tile (35, 26), beside the
// entry point; it strolls in the box round the entry point, where the map
// is walkable.
inline constexpr int kRobotFromTileX = 38;
inline constexpr int kRobotFromTileY = 24;
inline constexpr int kRobotArrivalTileX = 35;
inline constexpr int kRobotArrivalTileY = 26;
inline constexpr TileBox kRobotBox{27, 19, 37, 29};
// Milliseconds for two tiles.
inline constexpr std::uint16_t kRobotMoveSpeed = 400;

// Seconds between two stroll rounds, and the farthest a leg goes (tiles on
// either axis).
inline constexpr std::int64_t kStrollInterval = 8;
inline constexpr int kStrollReach = 3;

class DevRobots {
public:
    explicit DevRobots(std::uint64_t seed);

    // A scene entry of the hero at `now` (Unix seconds): the robot's
    // appearance (0, 4) walking in; the monsters stand where `creatures`
    // puts them again, and the stroll clock starts. A scene without the
    // robot (the solo experience dungeon) gets no appearance and no robot.
    std::vector<native::Frame> sceneEntered(const std::vector<Creature>& creatures, std::int64_t now,
                                            bool withRobot = true);
    // A round of strolls (0, 9) once kStrollInterval has passed since the
    // last round (or the scene entry); nothing otherwise or before the
    // first entry. A figure for which `stays` answers true keeps its tile
    // this round (a monster in a fight, or dead).
    std::vector<native::Frame> strolls(std::int64_t now, const std::function<bool(std::uint64_t)>& stays = {});
    // The tile centre where the world has a strolling figure (map pixels),
    // nothing for another handle.
    std::optional<MapPoint> walkerPlace(std::uint64_t handle) const;
    // Puts a strolling figure back on a tile (a monster that respawns).
    void placeWalker(std::uint64_t handle, int tileX, int tileY);

    // Where the world has a strolling figure (its last leg's end), tiles.
    struct Walker {
        std::uint64_t handle = 0;
        TileBox box{};
        int tileX = 0;
        int tileY = 0;
        int sceneId = kSceneId;
    };
    const std::vector<Walker>& walkers() const { return walkers_; }

    // What the robot wears in its appearances from now on.
    const RobotLooks& looks() const { return looks_; }
    void setLooks(const RobotLooks& looks) { looks_ = looks; }

private:
    std::mt19937_64 random_;
    std::vector<Walker> walkers_;
    std::int64_t lastStroll_ = 0;
    bool entered_ = false;
    RobotLooks looks_;
};

// The robot's (0, 4): every field of another player, from (x, y) walking in
// to (targetX, targetY), map pixels.
native::Frame robotAppearance(std::int32_t x, std::int32_t y, std::int32_t targetX, std::int32_t targetY,
                              const RobotLooks& looks = RobotLooks{});

}  // namespace devserver
