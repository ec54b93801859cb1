/*
 * Brings an actor near an NPC and then requests the talk. The approach picks its tile only in the
 * ready step, from where the actor stands by then, and hands that tile's centre to the base walk.
 * The ask looks its NPC up by name when it runs, not when it is created.
 */
#include "gamecore/action/ActionNpcVisit.h"

#include <cmath>
#include <limits>

#include "gamecore/action/QuestRun.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/scene/SceneManager.h"

ActionApproachStatic::ActionApproachStatic(Args args)
    : ActionMove(ActionMove::to(0.0f, 0.0f, args.actor)),
      tileX_(args.tile_x),
      tileY_(args.tile_y),
      distance_(args.distance) {}

bool ActionApproachStatic::_calculate_nearest_position() {
    chosen_.reset();
    auto actor = getEntity();
    const auto pos = actor ? actor->getPos() : std::nullopt;
    if (!pos) return false;
    auto& scene = SceneManager::instance();
    const engine::Vec2 map = scene.GLPosToMapPos(pos->x, pos->y);
    const int ax = static_cast<int>(std::floor(map.x / 32.0f));
    const int ay = static_cast<int>(std::floor(map.y / 32.0f));
    // Side 5 gives h = 2, offsets -2 to 2.
    const int h = (distance_ - 1) / 2;
    long best = std::numeric_limits<long>::max();
    for (int j = -h; j <= h; ++j) {
        for (int i = -h; i <= h; ++i) {
            const int x = tileX_ + i;
            const int y = tileY_ + j;
            // Tested before can_move, so the actor's own tile counts even if blocked; any tile
            // chosen earlier in the scan is dropped.
            if (x == ax && y == ay) {
                chosen_.reset();
                return true;
            }
            if (!scene.can_move(x, y)) continue;
            const long d = static_cast<long>(x - ax) * (x - ax) + static_cast<long>(y - ay) * (y - ay);
            // Squared distances suffice for comparing. From (10, 10) to a square around (14, 10),
            // tile (12, 10) wins with 4; were it blocked, (12, 9) would beat (12, 11) at 5.
            if (d < best) {
                best = d;
                chosen_ = {x, y};
            }
        }
    }
    return false;
}

void ActionApproachStatic::_on_ready() {
    if (!liveEntity()) return;
    if (_calculate_nearest_position()) {
        end_action();
        return;
    }
    if (!chosen_) {
        stop_action();
        return;
    }
    // Replaces the constructor's 0, 0 before the base searches its path; tile 12 becomes 12 * 32 +
    // 16 = 400.
    tMapX_ = static_cast<float>(chosen_->first * 32 + 16);
    tMapY_ = static_cast<float>(chosen_->second * 32 + 16);
    ActionMove::_on_ready();
}

ActionAsk::ActionAsk(std::string npcName) : npc_name(std::move(npcName)) {
    priority = ActionConfig::PRIORITY_NONE;
    can_break = false;
}

void ActionAsk::_on_doing() {
    const auto handle = EntityManager::instance().get_handler(npc_name);
    if (!handle) {
        stop_action();
        return;
    }
    if (auto* quests = QuestRun::port.get()) quests->talkToNpc(*handle);
    end_action();
}
