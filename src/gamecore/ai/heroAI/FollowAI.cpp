/*
 * Picks one step per think and hands it on: runs go to the quest model, attacks to the pet model,
 * rests to the command facade. Distances are measured between layer positions, which become map
 * points just before a request and tiles for a run. Think does nothing until setMaster has stored
 * a handle. The flag that alternates attack and pause is kept when the target changes.
 */
#include "gamecore/ai/heroAI/FollowAI.h"

#include <cmath>

#include "common/utils/RandomDraw.h"
#include "common/utils/Utils.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/QuestRun.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "outside/PetConfig.h"
#include "outside/PetModel.h"
#include "outside/TeamModel.h"

namespace {

constexpr float kTile = 32.0f;
constexpr int kWalkSpread = 100;

// The hero runs to the tile under the map point through the quest model.
void runToMapPoint(engine::Vec2 map) {
    if (auto* quests = QuestRun::port.get()) {
        // The route finder takes tiles, so a map x of 100 gives 100 / 32 = 3.125 and then tile 3.
        quests->runToDest(std::floor(map.x / kTile), std::floor(map.y / kTile), {}, std::nullopt);
    }
}

}  // namespace

std::shared_ptr<PlayerAvatar> FollowAI::hero() const {
    // The hero must already be held by a shared_ptr, or shared_from_this throws.
    return std::static_pointer_cast<PlayerAvatar>(owner_.shared_from_this());
}

void FollowAI::enter() {
    owner_.setCanControl(false);
}

void FollowAI::exit() {
    owner_.setCanControl(true);
}

void FollowAI::setMaster(const std::shared_ptr<Entity>& master, float mapX, float mapY) {
    if (!master) {
        masterHandle_.reset();
        masterId_ = 0;
        return;
    }
    masterHandle_ = master->getHandle();
    // Kept beside the handle because the party request names the member by id, even once the
    // entity is gone.
    masterId_ = master->getID();
    runToMapPoint({mapX, mapY});
}

std::shared_ptr<Actor> FollowAI::getMaster() const {
    if (!masterHandle_) return nullptr;
    // An entity that is not an Actor gives none too, and think then treats the master as out of
    // view.
    return std::dynamic_pointer_cast<Actor>(EntityManager::instance().get_entity(*masterHandle_));
}

bool FollowAI::think() {
    if (!enabled_ || !masterHandle_) return false;
    const auto master = getMaster();
    if (!master) {
        // Out of view: the party feature brings the hero after it again.
        auto& team = TeamModel::instance();
        if (team.getFollowState()) team.requestFollowTeamMember(masterId_);
        return false;
    }

    auto target = master->getTarget();
    if (!target) target = owner_.getTarget();
    // A dead target of the master ends the choice for this think: the hero's own target is
    // cleared, not tried instead.
    if (target && target->isDead()) {
        owner_.setTarget(nullptr);
        target.reset();
    }

    if (target) {
        attack(target);
    } else {
        const auto from = owner_.getPos();
        const auto to = master->getPos();
        if (from && to && std::hypot(to->x - from->x, to->y - from->y) > kFollowDistance) {
            follow(*master);
        } else if (randomdraw::whole(1, kDrawMax) >= kRestFrom) {
            // 46 of the 50 draws get here; on the other 4, think still answers true with nothing
            // queued.
            rest(kIdleRest);
        }
    }
    return true;
}

void FollowAI::follow(const Actor& master) {
    const auto from = owner_.getPos();
    const auto to = master.getPos();
    if (!from || !to) return;
    const engine::Vec2 goal = Utils::calCanMoveShortestDistancePoint(*from, *to, kFollowShort);
    runToMapPoint(SceneManager::instance().GLPosToMapPos(goal.x, goal.y));
}

void FollowAI::rest(float seconds) {
    ActionCommond::rest(hero(), seconds);
}

void FollowAI::attack(const std::shared_ptr<Entity>& target) {
    if (!target) return;
    if (!hasAttack_) {
        // Set before the position is checked, so a target without a place still uses up the attack
        // turn.
        hasAttack_ = true;
        // A target without a place (its node not made yet) gets no request.
        if (const auto pos = target->getPos()) {
            const engine::Vec2 map = SceneManager::instance().GLPosToMapPos(pos->x, pos->y);
            PetModel::instance().reqUseSkill(PetConfig::getNormalAttackId(), target->getHandle(),
                                             static_cast<int>(map.x), static_cast<int>(map.y), 0);
        }
        rest(kAttackRest);
    } else {
        hasAttack_ = false;
        rest(kPauseRest);
    }
}

void FollowAI::walk() {
    const auto master = getMaster();
    const auto pos = master ? master->getPos() : std::nullopt;
    if (!pos) return;
    const engine::Vec2 map = SceneManager::instance().GLPosToMapPos(pos->x, pos->y);
    ActionCommond::move(hero(), map.x + static_cast<float>(randomdraw::whole(-kWalkSpread, kWalkSpread)),
                        map.y + static_cast<float>(randomdraw::whole(-kWalkSpread, kWalkSpread)));
}
