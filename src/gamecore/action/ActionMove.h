// The walk of an actor to a map point along a path of the native path
// search, one waypoint at a time; the base of the approaches, the
// move-to-kill actions and the NPC-visit approach, which choose their target
// point their own way and keep the path following here.
//
// Path preparation (the ready step): a search from the actor's map position
// to the target. No path fails the walk. A joystick walk whose first
// waypoint lies in the actor's own tile first slides along the wall: for a
// diagonal push the slide tile steps sideways, then vertically, while the
// diagonal neighbour is blocked, and the path becomes the slide tile's
// centre followed by a second search from there (no second path fails the
// walk too). A keep distance stops the walk that far short of the last
// waypoint, or drops that waypoint when it is nearer; no waypoint left ends
// the walk at once.
//
// An actor that cannot move (move speed 0 or less) fails the walk, at its
// start or when its speed drops to 0 on the way, unless a move time drives
// it. Each running step: arrival within one layer pixel takes the next waypoint
// (the last one ends the walk); a pending leg starts with the actor's
// start_move (the hero tells the server); a shield tile under the actor
// makes it see-through. With a move time the legs are timed so that the walk
// ends then; otherwise each goes at the actor's walk speed.
//
// The hero's walk checks for collect monsters every 0.1 s. A server
// correction (continueMove) is taken up to five times a walk: the hero
// stands, the server is told the leg from its position to the previous
// waypoint, and 0.3 s later the current leg starts again.
//
// With the configuration's "debug" switch the hero's path is drawn as white
// lines on the entity layer; they go when the walk ends or fails.
// Game thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/utils/MapTile.h"
#include "engine/base/Types.h"
#include "gamecore/action/Action.h"

namespace engine {
class Node;
}

class ActionMove : public ActionBase {
public:
    // The creation record.
    struct Args {
        float tx = 0.0f;  // target, map pixels
        float ty = 0.0f;
        std::shared_ptr<Actor> player;  // none: the actor whose queue takes it
        std::optional<int> joystickDir;  // OBJECT_DIR 0 to 7
        std::optional<float> moveTime;   // seconds the whole walk takes
        std::optional<float> keepDistance;  // map pixels short of the last waypoint
    };

    static constexpr int kRetries = 5;
    static constexpr float kRetrySeconds = 0.3f;
    static constexpr float kCollectCheckSeconds = 0.1f;
    // Tag and z order of the debug line layer on the entity layer.
    static constexpr int kDebugLayerTag = 100;
    static constexpr int kDebugLayerZ = 1;

    // A plain walk record: target and actor only.
    static Args to(float tx, float ty, std::shared_ptr<Actor> player = nullptr) {
        Args args;
        args.tx = tx;
        args.ty = ty;
        args.player = std::move(player);
        return args;
    }

    explicit ActionMove(Args args);
    ActionMove(float mapX, float mapY) : ActionMove(to(mapX, mapY)) {}

    engine::Vec2 getMapTarget() const { return {tMapX_, tMapY_}; }
    std::optional<int> getJoystickDir() const { return joystickDir_; }
    std::optional<float> getMoveTime() const { return moveTime_; }
    std::optional<float> getKeepDistance() const { return keepDistance_; }
    // The waypoints (map pixels x1, y1, x2, y2, ...) and the current one's
    // number from 0.
    const std::vector<float>& getPath() const { return path_; }
    std::size_t waypointCount() const { return path_.size() / 2; }
    std::size_t currentWaypoint() const { return waypoint_; }
    int retriesLeft() const { return retryMoveCount_; }
    bool isRestartPending() const { return !pauseCallback_.isIdle(); }
    bool isCollectCheckRunning() const { return !checkTimer_.isIdle(); }

    // The server put the hero at (serverX, serverY) (map pixels): true when
    // the walk takes the correction (see the header comment), false when the
    // hero must go where the server has it (no retry left, a path of one
    // waypoint, or the first leg).
    bool continueMove(float serverX, float serverY, float currX, float currY);

    // The debug line layer and its segment count (none before the first line).
    static engine::Node* debugLineLayer();
    static std::size_t debugLineCount();

protected:
    void _on_ready() override;
    void _on_doing() override;
    void _on_end() override;
    void _on_fail() override;

    // Searches and prepares the path (the header comment). True: a waypoint
    // is set or the path is empty; false: the walk has failed or ended.
    bool _calculate_path_node(float tx, float ty, std::optional<int> joystickDir);
    // Starts the leg to the current waypoint when it is pending.
    void excute_move();
    // Marks the current waypoint's leg as not started.
    void setLegPending() { needSendToServer_ = true; }
    // Stops the collect check and a pending restart, and the debug lines.
    void stopWatches();

    float tMapX_;
    float tMapY_;

private:
    void setWaypoint(std::size_t index);
    // Seconds for a leg of that length: by the move time's pace, none for the
    // actor's own speed.
    std::optional<float> legSeconds(engine::Vec2 from) const;
    void drawDebugPath(const Actor& actor);

    // What every step reads comes first, next to the action's own state:
    // among thousands of walkers each step then reads the fewest lines.
    std::optional<engine::Vec2> targetLayer_;
    // Whether the last step stood on a shielding tile (the looks it set),
    // none before the first step; the tile and the map it looked at (the
    // scene's number of the map shown, XGameScene::mapShown).
    std::optional<bool> shieldedShown_;
    bool needSendToServer_ = true;
    std::optional<float> moveTime_;
    std::optional<TilePos> shieldTile_;
    std::uint64_t shieldMap_ = 0;
    std::optional<engine::Vec2> targetMap_;
    std::size_t waypoint_ = 0;
    std::optional<int> joystickDir_;
    std::optional<float> keepDistance_;
    std::vector<float> path_;
    int retryMoveCount_ = kRetries;
    // Map pixels per second of a timed walk.
    std::optional<float> pace_;
    bool drewLines_ = false;
    Timer checkTimer_;
    Callback pauseCallback_;
};
