/*
 * Walks an actor along a path found on the map, one waypoint at a time. When the action gets
 * ready, the path is computed into path_ as a flat list of map pixel pairs and the first waypoint
 * is set. Each later step compares the actor's place with the current waypoint, moves on to the
 * next one or ends the action, and lets excute_move start a leg only when a new waypoint was set.
 * Every waypoint is held twice: in map pixels for the move order and the leg's time, in layer
 * pixels for the arrival test. Ending and failing both stop the timers.
 */
#include "gamecore/action/ActionMove.h"

#include <cmath>
#include <cstdlib>

#include "common/Log.h"
#include "common/utils/Utils.h"
#include "config/Config.h"
#include "engine/backend/Renderer.h"
#include "engine/scene/Node.h"
#include "gamecore/control/MoveCC.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "native/scene/SceneHelper.h"

namespace {

constexpr float kTile = static_cast<float>(native::kLogicTileSize);
// Map pixels past which a point lies on no tile.
constexpr float kFarPixels = 1.0e8f;

int tileOf(float pixel) {
    // Rounds down, not toward zero, so a pixel just left of or above the map gives tile -1 instead
    // of tile 0.
    return static_cast<int>(std::floor(pixel / kTile));
}

float length(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The hero's path as white line segments in layer pixels, drawn as thin quads.
class DebugLines : public engine::Node {
public:
    static constexpr float kWidth = 2.0f;

    void add(engine::Vec2 a, engine::Vec2 b) { segments_.push_back({a, b}); }
    void clear() { segments_.clear(); }
    std::size_t count() const { return segments_.size(); }

    void draw(engine::Renderer& renderer, const engine::AffineTransform& toWorld) override {
        if (segments_.empty()) return;
        engine::TrianglesCommand cmd;
        cmd.transform = toWorld;
        for (const auto& [a, b] : segments_) {
            const float len = length(a, b);
            // A segment without length has no direction, and the normal below would divide by
            // zero.
            if (len <= 0.0f) continue;
            // The segment's normal scaled to half the width. From (0, 0) to (10, 0) it is (0, 1),
            // so the quad's corners are (0, 1), (0, -1), (10, -1) and (10, 1).
            const float nx = -(b.y - a.y) / len * kWidth / 2.0f;
            const float ny = (b.x - a.x) / len * kWidth / 2.0f;
            const auto base = static_cast<std::uint16_t>(cmd.vertices.size());
            for (const engine::Vec2 p : {engine::Vec2{a.x + nx, a.y + ny}, engine::Vec2{a.x - nx, a.y - ny},
                                         engine::Vec2{b.x - nx, b.y - ny}, engine::Vec2{b.x + nx, b.y + ny}}) {
                cmd.vertices.push_back({p, {0.0f, 0.0f}, engine::Color4B::WHITE});
            }
            // Two triangles share the quad's first and third corner; base shifts the indices past
            // the vertices of the segments before it.
            for (const int i : {0, 1, 2, 0, 2, 3}) cmd.indices.push_back(static_cast<std::uint16_t>(base + i));
        }
        renderer.drawTriangles(cmd);
    }

private:
    std::vector<std::pair<engine::Vec2, engine::Vec2>> segments_;
};

// The line layer of the entity layer it was made on; made again on another.
DebugLines* lineLayer(bool create) {
    engine::Node* entityLayer = SceneManager::instance().getEntityNode();
    if (!entityLayer) return nullptr;
    auto node = entityLayer->getChildByTag(ActionMove::kDebugLayerTag);
    // Looked up by tag on each call and never stored by the callers: the raw pointer is good only
    // as long as the entity layer holds the node.
    if (auto* lines = dynamic_cast<DebugLines*>(node.get())) return lines;
    if (!create) return nullptr;
    auto lines = std::make_shared<DebugLines>();
    entityLayer->addChild(lines, ActionMove::kDebugLayerZ, ActionMove::kDebugLayerTag);
    return lines.get();
}

// Takes map pixels and gives the waypoints as x0, y0, x1, y1 and so on, or nullopt when there is
// no way.
std::optional<native::MapPath> findPath(float fromX, float fromY, float toX, float toY) {
    return native::SceneHelper::MapFindPath(*XGameScene::sharedScene(), fromX, fromY, toX, toY);
}

// The tile a diagonal joystick push slides to along a wall, from the
// actor's tile: sideways, else vertically, while the diagonal is blocked.
std::pair<int, int> slideTile(int x, int y, int dir) {
    int dx = 0;
    int dy = 0;
    switch (dir) {
        case OBJECT_DIR::UP_RIGHT: dx = 1; dy = -1; break;
        case OBJECT_DIR::DOWN_RIGHT: dx = 1; dy = 1; break;
        case OBJECT_DIR::DOWN_LEFT: dx = -1; dy = 1; break;
        case OBJECT_DIR::UP_LEFT: dx = -1; dy = -1; break;
        // A straight push does not slide.
        default: return {x, y};
    }
    const auto& scene = SceneManager::instance();
    // Each step enters a walkable tile never entered before, so the walk ends.
    const int limit = 4096 * 2;
    // From tile (5, 5) pushed up right, with (6, 4) blocked and (6, 5) open, x becomes 6 and the
    // next test is (7, 4). The slide stops where the diagonal opens or where both sides are
    // blocked too.
    for (int i = 0; i < limit && !scene.can_move(x + dx, y + dy); ++i) {
        if (scene.can_move(x + dx, y)) {
            x += dx;
        } else if (scene.can_move(x, y + dy)) {
            y += dy;
        } else {
            break;
        }
    }
    return {x, y};
}

}  // namespace

ActionMove::ActionMove(Args args)
    : tMapX_(args.tx),
      tMapY_(args.ty),
      moveTime_(args.moveTime),
      joystickDir_(args.joystickDir),
      keepDistance_(args.keepDistance) {
    // The lowest priority, and breakable, so an offered queue of any priority from this one up can
    // replace the walk.
    priority = ActionConfig::PRIORITY_NONE;
    can_break = true;
    // ActionManager compares this name in isMoving and stopMove; a changed name would no longer
    // count as a walk there.
    actionName = "ActionMove";
    // Without a player the action stays unbound until the manager takes its queue and sets the
    // owner.
    if (args.player) setEntity(args.player);
}

engine::Node* ActionMove::debugLineLayer() {
    return lineLayer(false);
}

std::size_t ActionMove::debugLineCount() {
    const DebugLines* lines = lineLayer(false);
    return lines ? lines->count() : 0;
}

// ---- path ----

bool ActionMove::_calculate_path_node(float tx, float ty, std::optional<int> joystickDir) {
    // False means the walk must not go on: where there was an actor, the action has by then been
    // stopped or, if already near enough, ended.
    auto actor = liveEntity();
    if (!actor) return false;
    const auto pos = actor->getPos();
    if (!pos) {
        stop_action();
        return false;
    }
    auto& scene = SceneManager::instance();
    const engine::Vec2 from = scene.GLPosToMapPos(pos->x, pos->y);
    const int tx0 = tileOf(from.x);
    const int ty0 = tileOf(from.y);

    path_.clear();
    waypoint_ = 0;
    targetMap_.reset();
    targetLayer_.reset();
    auto found = findPath(from.x, from.y, tx, ty);
    // A joystick path whose first point lies on the actor's own tile is replaced by a slide along
    // the wall, then a new path from the centre of the tile the slide reached.
    if (found && joystickDir && found->size() >= 2 && tileOf((*found)[0]) == tx0 && tileOf((*found)[1]) == ty0) {
        const auto [sx, sy] = slideTile(tx0, ty0, *joystickDir);
        const engine::Vec2 slide{sx * kTile + kTile / 2.0f, sy * kTile + kTile / 2.0f};
        auto rest = findPath(slide.x, slide.y, tx, ty);
        if (rest) {
            // The new path starts from the slide tile, so its centre goes in front as the first
            // waypoint.
            rest->insert(rest->begin(), {slide.x, slide.y});
        }
        // No way on from the slide tile fails the walk as no path does.
        found = std::move(rest);
    }
    if (!found) {
        stop_action();
        Log::print("寻路失败....", actor->getName().value_or(""), actor->getHandle(), from.x, from.y, tx, ty);
        return false;
    }
    path_ = std::move(*found);
    // Drops an odd last value, 7 becoming 6, so that each index pair holds a whole point.
    path_.resize(path_.size() / 2 * 2);

    if (keepDistance_ && !path_.empty()) {
        const std::size_t n = path_.size();
        const engine::Vec2 end{path_[n - 2], path_[n - 1]};
        // The last leg starts at the waypoint before the last, or at the actor when there is only
        // one.
        const engine::Vec2 start = n >= 4 ? engine::Vec2{path_[n - 4], path_[n - 3]} : from;
        if (Utils::isNeedMove(start, end, *keepDistance_)) {
            const engine::Vec2 cut = Utils::calShortestDistancePoint(start, end, *keepDistance_);
            path_[n - 2] = cut.x;
            path_[n - 1] = cut.y;
        } else {
            // The last leg's start is near enough already, so the last waypoint is dropped whole.
            path_.resize(n - 2);
        }
        if (path_.empty()) {
            end_action();
            return false;
        }
    }

    pace_.reset();
    // The pace comes from the path after the distance cut: 300 map pixels in 2 s give 150 per
    // second, so a leg of 75 takes 0.5 s. A path without length leaves the pace unset, which keeps
    // legSeconds from dividing by zero.
    if (moveTime_ && *moveTime_ > 0.0f && !path_.empty()) {
        float total = 0.0f;
        engine::Vec2 at = from;
        for (std::size_t i = 0; i + 1 < path_.size(); i += 2) {
            const engine::Vec2 next{path_[i], path_[i + 1]};
            total += length(at, next);
            at = next;
        }
        if (total > 0.0f) pace_ = total / *moveTime_;
    }

    if (Config::instance().debug && EntityManager::instance().isPlayerAvatar(actor.get())) drawDebugPath(*actor);
    // An empty path still returns true, but sets no target; _on_doing then stops the action.
    if (!path_.empty()) setWaypoint(0);
    return true;
}

void ActionMove::setWaypoint(std::size_t index) {
    waypoint_ = index;
    const engine::Vec2 map{path_[index * 2], path_[index * 2 + 1]};
    targetMap_ = map;
    targetLayer_ = SceneManager::instance().mapPosToGLPos(map.x, map.y);
    // Makes the next excute_move start the leg to this waypoint.
    needSendToServer_ = true;
}

std::optional<float> ActionMove::legSeconds(engine::Vec2 from) const {
    if (!pace_ || !targetMap_) return std::nullopt;
    return length(from, *targetMap_) / *pace_;
}

void ActionMove::drawDebugPath(const Actor& actor) {
    DebugLines* lines = lineLayer(true);
    if (!lines) return;
    // Remembered so that only a walk that drew lines clears the layer when it stops.
    drewLines_ = true;
    auto& scene = SceneManager::instance();
    engine::Vec2 at = actor.getPos().value_or(engine::Vec2{});
    for (std::size_t i = 0; i + 1 < path_.size(); i += 2) {
        const engine::Vec2 next = scene.mapPosToGLPos(path_[i], path_[i + 1]);
        lines->add(at, next);
        at = next;
    }
}

// ---- hooks ----

void ActionMove::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    // A given move time replaces the speed, so an actor without speed can still be moved by a
    // timed walk.
    if (!actor->movement().canMoveBySpeed() && !moveTime_) {
        Log::logWarn("ActionMove: actor", actor->getHandle(), "cannot move (move speed", actor->getMoveSpeed(), ")");
        ready_fail();
        return;
    }
    // The path step has already settled the action's state here, so ready_sucess must not follow.
    if (!_calculate_path_node(tMapX_, tMapY_, joystickDir_)) return;
    ready_sucess();
    if (EntityManager::instance().isPlayerAvatar(actor.get())) {
        // The timer holds the hero weakly, so it does not keep him alive between two checks.
        std::weak_ptr<Actor> weak = actor;
        checkTimer_.start(kCollectCheckSeconds, [weak](float) {
            if (auto hero = std::dynamic_pointer_cast<PlayerAvatar>(weak.lock()))
                hero->jumps().checkCollisionWithCollectMonster();
        });
    }
}

void ActionMove::_on_doing() {
    if (!targetLayer_) {
        stop_action();
        return;
    }
    // The walker's tick holds it for the step.
    Actor* actor = liveActor();
    if (!actor) return;
    const auto pos = actor->getPos();
    // An actor whose speed fell to 0 would never arrive.
    if (!pos || (!actor->canMoveBySpeed() && !moveTime_)) {
        stop_action();
        return;
    }
    // Arrival is one layer pixel or less on each axis: off by (1, 1) counts, off by (1.5, 0) does
    // not.
    if (std::abs(pos->x - targetLayer_->x) <= 1.0f && std::abs(pos->y - targetLayer_->y) <= 1.0f) {
        if (waypoint_ + 1 >= waypointCount()) {
            needSendToServer_ = false;
            end_action();
            return;
        }
        // The excute_move below starts the new leg in this same step, so the actor does not wait a
        // frame at the corner.
        setWaypoint(waypoint_ + 1);
    }
    excute_move();
    // The actor's looks change only where the walk enters or leaves a
    // shielding tile: the buffs are not read every step (among thousands of
    // walkers each read is a wait for memory), nor the map's tile while the
    // walk stays on the tile of the last step. Whatever else sets the looks
    // sets them for where the actor stands, as this does.
    // The map is the one the shield test reads (the scene manager's game
    // scene), looked at without taking a hold of the scene: among thousands
    // of walkers each hold is a locked write.
    auto& scene = SceneManager::instance();
    const engine::Vec2 map = scene.GLPosToMapPos(pos->x, pos->y);
    const XGameScene* game = scene.getGameScene();
    const std::uint64_t onMap = game ? game->mapShown() : 0;
    // Also false for NaN, so a place that has no tile number is never converted to one.
    if (std::fabs(map.x) < kFarPixels && std::fabs(map.y) < kFarPixels) {
        const TilePos tile = SceneManager::pixels_to_tile(map.x, map.y);
        // The map is compared as well, since the same tile numbers on another map may be shielded
        // differently.
        if (shieldedShown_ && shieldMap_ == onMap && shieldTile_ && shieldTile_->x == tile.x &&
            shieldTile_->y == tile.y) {
            return;
        }
        shieldTile_ = tile;
    } else {
        shieldTile_.reset();
    }
    shieldMap_ = onMap;
    const bool shielded = scene.is_shield(pos->x, pos->y);
    // Going from one shielded tile to the next changes no looks.
    if (shieldedShown_ == shielded) return;
    shieldedShown_ = shielded;
    if (shielded) {
        actor->buffs().translucent();
    } else {
        actor->buffs().unTranslucent();
    }
}

void ActionMove::excute_move() {
    if (!needSendToServer_ || !targetMap_) return;
    auto actor = getEntity();
    if (!actor) return;
    // Cleared so that the leg is started once and not again on each step.
    needSendToServer_ = false;
    const auto pos = actor->getPos();
    // Without a position the leg counts as having no length.
    const engine::Vec2 from = pos ? SceneManager::instance().GLPosToMapPos(pos->x, pos->y) : *targetMap_;
    actor->start_move(targetMap_->x, targetMap_->y, legSeconds(from));
}

bool ActionMove::continueMove(float serverX, float serverY, float /*currX*/, float /*currY*/) {
    if (retryMoveCount_ <= 0 || waypointCount() < 2) return false;
    // The retry is spent and the actor's running actions are stopped even when the walk is still
    // on its first leg and the answer is false.
    --retryMoveCount_;
    auto actor = getEntity();
    if (actor) actor->rootStopAllActions();
    if (waypoint_ == 0 || !targetMap_) return false;
    // The waypoint before the current one, where this leg began: with waypoint_ at 2, the values
    // at 2 and 3.
    const float px = path_[(waypoint_ - 1) * 2];
    const float py = path_[(waypoint_ - 1) * 2 + 1];
    MoveCC::instance().sendMoveInfo(serverX, serverY, px, py);
    // After the pause the leg starts again from where the actor then stands, with its time
    // computed anew. stopWatches cancels the callback, which uses this action, when the walk ends
    // or fails.
    pauseCallback_.start(kRetrySeconds, [this](float) {
        auto walker = getEntity();
        if (!walker || !targetMap_ || isFinished()) return;
        const auto pos = walker->getPos();
        const engine::Vec2 from = pos ? SceneManager::instance().GLPosToMapPos(pos->x, pos->y) : *targetMap_;
        walker->start_move(targetMap_->x, targetMap_->y, legSeconds(from));
    });
    return true;
}

void ActionMove::stopWatches() {
    checkTimer_.stop();
    pauseCallback_.cancel();
    if (drewLines_) {
        drewLines_ = false;
        if (DebugLines* lines = lineLayer(false)) lines->clear();
    }
}

void ActionMove::_on_end() {
    stopWatches();
    auto actor = getEntity();
    // Only the client's own hero is told, and only of a completed walk; _on_fail leaves this out.
    if (auto* hero = dynamic_cast<PlayerAvatar*>(actor.get()); hero && EntityManager::instance().isPlayerAvatar(hero)) {
        hero->onMoveFinish();
    }
}

void ActionMove::_on_fail() {
    stopWatches();
}
