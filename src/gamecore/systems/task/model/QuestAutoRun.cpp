/*
 * Walks the hero to a quest target, within one scene or across several. In a scene, runToDest uses
 * the grid when it leads to the tile and otherwise moves from jump point to jump point. Across
 * scenes, startRunOnTeleport stores a chain in plan_ and walks to its first teleport;
 * arriveInScene then looks up each loaded scene in that plan, and the first scene outside it ends
 * the plan and releases the run held in waiting_. The banner and the watchdog are separate from
 * this: stopRun leaves both as they are, while reset ends them too.
 */
#include "gamecore/systems/task/model/QuestAutoRun.h"

#include <cmath>
#include <deque>
#include <set>
#include <unordered_map>

#include "common/Log.h"
#include "common/helpers/Timer.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/CommandType.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/task/model/FindPathOnJumpPoint.h"

namespace {

constexpr float kTile = static_cast<float>(SceneConfig::LOGIC_TILE_WIDTH);
// Inside this dungeon the world-map teleport is never asked for.
constexpr int kNoFlyFuben = 23;

// The final move of a run to the map point by the command kind.
void finalMove(const std::shared_ptr<PlayerAvatar>& hero, float tileX, float tileY, std::function<void()> callback,
               std::optional<int> commandType, std::optional<int> commandParam) {
    const float x = tileX * kTile;
    const float y = tileY * kTile;
    switch (commandType.value_or(CommandType::MOVE)) {
        case CommandType::MOVE_AND_KILL_MONSTER:
            // The command parameter matters only to this kind of move; the other two ignore it.
            ActionCommond::moveToKillMonster(hero, x, y, std::move(callback), commandParam);
            break;
        case CommandType::MOVE_AND_ASK_NPC:
            ActionCommond::move(hero, x, y, std::move(callback), std::nullopt, std::nullopt,
                                QuestAutoRun::kAskNpcKeepDistance);
            break;
        default:
            ActionCommond::move(hero, x, y, std::move(callback));
            break;
    }
}

std::optional<engine::Vec2> heroMapPos(const std::shared_ptr<PlayerAvatar>& hero) {
    const auto pos = hero ? hero->getPos() : std::nullopt;
    if (!pos) return std::nullopt;
    return SceneManager::instance().GLPosToMapPos(pos->x, pos->y);
}

}  // namespace

// ---- walks and teleport chains ----

void QuestAutoRun::runToDest(std::optional<float> tileX, std::optional<float> tileY, std::function<void()> callback,
                          std::optional<int> commandType, std::optional<int> commandParam) {
    // NaN and infinite tiles are refused like missing ones. The callback is not called on this
    // path.
    if (!tileX || !tileY || !std::isfinite(*tileX) || !std::isfinite(*tileY)) {
        Log::logWarn("TaskModel:runToDest寻路失败 targetX == nil or targetY == nil");
        return;
    }
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    // The path test wants map pixels, whereas both moves below take tiles and scale them
    // themselves, so the tile values are passed on unscaled.
    if (FindPathOnJumpPoint::isHasPath(*tileX * kTile, *tileY * kTile)) {
        finalMove(hero, *tileX, *tileY, std::move(callback), commandType, commandParam);
    } else {
        runToDestOnJumpPoint(*tileX, *tileY, std::move(callback), commandType, commandParam);
    }
}

std::vector<std::pair<float, float>> QuestAutoRun::jumpTargets(const std::vector<int>& route) {
    std::vector<std::pair<float, float>> out;
    // The route is a flat list x1, y1, x2, y2, ... in tiles; a last value without a partner is
    // ignored. With 32 px tiles, {3, 5} becomes the point (112, 176), the middle of that tile.
    for (std::size_t i = 0; i + 1 < route.size(); i += 2) {
        out.emplace_back(static_cast<float>(route[i]) * kTile + kTile / 2,
                         static_cast<float>(route[i + 1]) * kTile + kTile / 2);
    }
    return out;
}

void QuestAutoRun::runToDestOnJumpPoint(float tileX, float tileY, std::function<void()> callback,
                                     std::optional<int> commandType, std::optional<int> commandParam) {
    auto hero = EntityManager::instance().get_player_avatar();
    const auto from = heroMapPos(hero);
    if (!from) return;
    const auto route = SceneManager::instance().findPathByJumpPoint(from->x, from->y, tileX * kTile, tileY * kTile);
    if (!route) {
        Log::logWarn("TaskModel:runToDestOnJumpPoint: no route to tile", tileX, tileY);
        return;
    }
    const auto targets = jumpTargets(*route);
    if (targets.empty()) return;

    // The walk lives in the hero's jump callback: each landing takes the next step.
    struct Walk {
        std::vector<std::pair<float, float>> targets;
        float tileX, tileY;
        std::function<void()> callback;
        std::optional<int> commandType, commandParam;
        // Weak because the hero's jump callback keeps the walk alive; a strong pointer here would
        // let the hero keep itself alive.
        std::weak_ptr<PlayerAvatar> hero;
    };
    auto walk = std::make_shared<Walk>(
        Walk{targets, tileX, tileY, std::move(callback), commandType, commandParam, hero});
    // Once this function returns, only the jump callback still owns the step and its walk, so
    // replacing that callback from elsewhere ends the walk.
    auto step = std::make_shared<std::function<void(std::size_t)>>();
    std::weak_ptr<std::function<void(std::size_t)>> weakStep = step;
    *step = [walk, weakStep](std::size_t i) {
        auto h = walk->hero.lock();
        if (!h) return;
        // With three targets, steps 0, 1 and 2 each start a move, and the landing of the last one
        // calls step 3, which makes the final move.
        if (i >= walk->targets.size()) {
            h->jumps().setJumpCallback({});
            finalMove(h, walk->tileX, walk->tileY, walk->callback, walk->commandType, walk->commandParam);
            return;
        }
        // The callback owns the step function; the step holds itself only weakly.
        auto self = weakStep.lock();
        // Set before the move starts, so that its landing already finds the callback for the next
        // step.
        h->jumps().setJumpCallback([self, i] { (*self)(i + 1); });
        ActionCommond::move(h, walk->targets[i].first, walk->targets[i].second);
    };
    (*step)(0);
}

// Breadth-first search over the scenes' teleports, so the first scene found with a teleport to the
// target gives a chain with the fewest hops. With teleports 1 to 2, 1 to 4 and 2 to 3, a search
// from 1 to 3 stops at scene 2, builds the chain 3, 2, 1 and plans a hop for scenes 2 and 1. Scene
// 3 gets no entry, which is how arriveInScene knows that the trip is over.
QuestAutoRun::TeleportPlan QuestAutoRun::findPathTeleport(int curSceneId, int targetSceneId) {
    std::unordered_map<int, int> parent;  // scene -> the scene it was reached from
    std::set<int> visited{curSceneId};
    std::deque<int> queue{curSceneId};
    std::optional<int> lastHop;
    while (!queue.empty() && !lastHop) {
        const int scene = queue.front();
        queue.pop_front();
        const auto& teleports = SceneConfig::getTeleport(scene);
        // The target is looked for before the table check below, so a target without a table can
        // still be reached as the last hop.
        for (const auto& t : teleports) {
            if (t.toSceneid == targetSceneId) {
                lastHop = scene;
                break;
            }
        }
        if (lastHop) break;
        for (const auto& t : teleports) {
            // Scenes are marked when first met, so a later, longer way cannot overwrite the
            // parent.
            if (!visited.insert(t.toSceneid).second) continue;
            // A scene without a table is a dead end.
            if (!SceneConfig::getSceneConfig(t.toSceneid)) continue;
            parent[t.toSceneid] = scene;
            queue.push_back(t.toSceneid);
        }
    }
    TeleportPlan plan;
    if (!lastHop) return plan;
    std::vector<int> chain{targetSceneId};
    // The start scene has no parent entry, so the loop must break on it before parent.at is
    // evaluated, which would throw.
    for (int s = *lastHop;; s = parent.at(s)) {
        chain.push_back(s);
        if (s == curSceneId) break;
    }
    // chain runs from the target back to the start: each scene's hop leads to the one before it.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        for (const auto& t : SceneConfig::getTeleport(chain[i])) {
            // When several teleports lead to the same scene, the first in the table is taken.
            if (t.toSceneid == chain[i - 1]) {
                plan.emplace(chain[i], t);
                break;
            }
        }
    }
    return plan;
}

void QuestAutoRun::startRunOnTeleport(int curSceneId, int targetSceneId) {
    // An empty chain is stored as well: the next arriveInScene then finds no hop, drops the plan
    // and hands back the waiting run.
    plan_ = findPathTeleport(curSceneId, targetSceneId);
    if (plan_->empty()) Log::logWarn("TaskModel:startRunOnTeleport: no teleport chain", curSceneId, "->", targetSceneId);
    const auto it = plan_->find(curSceneId);
    if (it == plan_->end()) return;
    const auto pos = it->second.pos;
    // No callback is needed: the next leg starts from arriveInScene once the new scene has loaded.
    runToDest(static_cast<float>(pos.x), static_cast<float>(pos.y), {}, CommandType::MOVE, std::nullopt);
}

void QuestAutoRun::flyToScene(int sceneId) {
    auto& scenes = SceneManager::instance();
    if (scenes.get_cur_scene() == sceneId) return;
    if (scenes.get_cur_fuben() == kNoFlyFuben) return;
    scenes.teleportToScene(sceneId, 1);
}

std::optional<QuestAutoRun::PendingRun> QuestAutoRun::arriveInScene(int sceneId) {
    // Without a plan a waiting run stays held; only takeRun, or a call that clears it, removes it.
    if (!plan_) return std::nullopt;
    const auto it = plan_->find(sceneId);
    // Hops are not used up, so a hero who lands in an earlier scene of the chain again is walked
    // on from there.
    if (it != plan_->end()) {
        const auto pos = it->second.pos;
        runToDest(static_cast<float>(pos.x), static_cast<float>(pos.y), {}, std::nullopt, std::nullopt);
        return std::nullopt;
    }
    // This scene may be the goal or one off the route; goalSceneId is not compared here, so that
    // is left to the caller.
    plan_.reset();
    return takeRun();
}

// ---- the run's state ----

QuestAutoRun::~QuestAutoRun() = default;

void QuestAutoRun::reset() {
    stopWatchdog();
    pendingQuest_.reset();
    plan_.reset();
    waiting_.reset();
    hideBanner();
}

void QuestAutoRun::stopRun() {
    plan_.reset();
    waiting_.reset();
    pendingQuest_.reset();
}

std::optional<QuestAutoRun::PendingRun> QuestAutoRun::takeRun() {
    std::optional<PendingRun> run = std::move(waiting_);
    // A moved-from optional still holds a value, so without this reset pendingRun would go on
    // showing an emptied run.
    waiting_.reset();
    return run;
}

void QuestAutoRun::showBanner() {
    // The flag, not the node pointer, decides whether the banner is up, so a null node would still
    // count as shown.
    if (bannerShown_) return;
    banner_ = EffectManage::createAutoRunEffect();
    bannerShown_ = true;
}

void QuestAutoRun::hideBanner() {
    if (!bannerShown_) return;
    EffectManage::removeAutoRunEffect();
    banner_ = nullptr;
    bannerShown_ = false;
}

void QuestAutoRun::startWatchdog(float interval, std::function<void()> tick) {
    stopWatchdog();
    watchdog_ = Timer::create();
    watchdog_->start(interval, [tick = std::move(tick)](float) { tick(); });
}

void QuestAutoRun::stopWatchdog() {
    if (!watchdog_) return;
    // The watchdog may be stopping itself from its own tick: the timer is
    // released once the tick is over.
    watchdog_->stop();
    watchdog_.reset();
}

bool QuestAutoRun::watchdogRunning() const {
    return watchdog_ && !watchdog_->isIdle();
}
