// The quest run, the hero's automatic walk to a quest's target: the walks
// in the scene (over the grid, or over the jump points where no grid path
// leads), the teleport chains to another scene, and the state of the run
// under way: the quest whose run is pending, the planned chain, the run that
// waits for its goal scene, the auto-run banner (a run is under way while it
// shows) and the watchdog that redoes the current quest whenever the hero
// stands idle during a run. The quest model (TaskModelRun.cpp) starts the
// runs to quest targets through these.
// Game thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "gamecore/scene/SceneConfig.h"

class Timer;
namespace engine {
class Node;
}  // namespace engine

class QuestAutoRun {
public:
    // A run waiting for its goal scene: handed to runToDoSomething once the
    // hero stands in `goalSceneId` (or in a scene outside the plan).
    struct PendingRun {
        int goalSceneId = 0;
        std::optional<float> first;   // command kind, or x
        std::optional<float> second;  // command parameter, or y
        std::function<void()> callback;
        bool isTalk = false;
        std::optional<int> param2;
    };
    // The teleport chain: scene -> the teleport to take there.
    using TeleportPlan = std::map<int, SceneTeleport>;
    // A monster to fight: its scene, its tile and its monster id.
    struct KillTarget {
        int scene = 0;
        int tileX = 0;
        int tileY = 0;
        int monsterId = 0;
    };
    // The hero stops this far short of an NPC it walks up to (4 tiles).
    static constexpr float kAskNpcKeepDistance = 128.0f;

    QuestAutoRun() = default;
    QuestAutoRun(const QuestAutoRun&) = delete;
    QuestAutoRun& operator=(const QuestAutoRun&) = delete;
    ~QuestAutoRun();

    // ---- walks and teleport chains ----

    // Runs the hero to the tile (fractions kept) of the current map, over the
    // grid or, when no grid path leads there, over the jump points, and ends
    // with the final move of the command kind; the callback runs on arrival.
    static void runToDest(std::optional<float> tileX, std::optional<float> tileY, std::function<void()> callback,
                          std::optional<int> commandType, std::optional<int> commandParam);
    // The walk over the jump points to the tile, then the final move.
    static void runToDestOnJumpPoint(float tileX, float tileY, std::function<void()> callback,
                                     std::optional<int> commandType, std::optional<int> commandParam);
    // The jump-point targets (map pixel centres) of a route of tiles.
    static std::vector<std::pair<float, float>> jumpTargets(const std::vector<int>& route);
    // The shortest teleport chain (a scene without a table is a dead end);
    // empty when none leads there.
    static TeleportPlan findPathTeleport(int curSceneId, int targetSceneId);
    // Plans the chain and walks to its first teleport.
    void startRunOnTeleport(int curSceneId, int targetSceneId);
    // The world-map teleport to the scene (nothing there already or in dungeon 23).
    static void flyToScene(int sceneId);
    // A scene has loaded: along the plan, the walk to its next teleport;
    // past the plan's end, the plan goes and the waiting run is handed back.
    std::optional<PendingRun> arriveInScene(int sceneId);

    // ---- the run's state ----

    // Stops the watchdog, forgets the run and takes the banner down.
    void reset();
    // The run stops: the plan, the waiting run and the pending quest go.
    void stopRun();

    const std::optional<int>& pendingQuest() const { return pendingQuest_; }
    void setPendingQuest(std::optional<int> taskId) { pendingQuest_ = taskId; }

    const std::optional<TeleportPlan>& teleportPlan() const { return plan_; }
    void setTeleportPlan(TeleportPlan plan) { plan_ = std::move(plan); }
    void dropTeleportPlan() { plan_.reset(); }
    const std::optional<PendingRun>& pendingRun() const { return waiting_; }
    void holdRun(PendingRun run) { waiting_ = std::move(run); }
    // The waiting run, no longer held.
    std::optional<PendingRun> takeRun();

    // The banner shows once however often it is asked for.
    void showBanner();
    void hideBanner();
    bool bannerShown() const { return bannerShown_; }

    // Runs `tick` every `interval` seconds until stopped (a new start stops
    // the last one).
    void startWatchdog(float interval, std::function<void()> tick);
    // Also from the watchdog's own tick: the timer goes once the tick is over.
    void stopWatchdog();
    bool watchdogRunning() const;

private:
    std::optional<int> pendingQuest_;
    std::optional<TeleportPlan> plan_;
    std::optional<PendingRun> waiting_;
    engine::Node* banner_ = nullptr;
    bool bannerShown_ = false;
    std::shared_ptr<Timer> watchdog_;
};
