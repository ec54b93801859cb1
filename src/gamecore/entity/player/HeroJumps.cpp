/*
 * Watches where the hero stands and turns it into jumps, teleports and the collect panel. The poll
 * timer runs the monster and jump-point checks, while the teleport check is a separate call. What
 * was last found is held, so that standing still does not trigger it again. Jumps from points and
 * from the skill both pass through readyToJump, which locks control and asks for invincibility,
 * and the jump itself is requested only once that is granted. The dash goes its own way without
 * this lock.
 */
#include "gamecore/entity/player/HeroJumps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/utils/Utils.h"
#include "gamecore/action/QuestRun.h"
#include "gamecore/control/MoveCC.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FeatureAnswers.h"
#include "gamecore/entity/Notices.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"

namespace {

// One width serves both axes, so tiles are treated as square.
constexpr auto kTile = static_cast<float>(SceneConfig::LOGIC_TILE_WIDTH);

bool inSanjieScene() {
    const auto* answers = FeatureAnswers::port.get();
    const auto scene = answers ? answers->sanjieScene() : std::nullopt;
    return scene && *scene == SceneManager::instance().get_cur_scene();
}

// Floor, not truncation: with truncation a position just below 0 would land in tile 0 instead of
// -1.
int tileOf(float pixels) {
    return static_cast<int>(std::floor(pixels / kTile));
}

}  // namespace

// ---- where the hero stands ----

void HeroJumps::checkCollisionWithJumpPoint() {
    const auto pos = hero_.getPos();
    if (!pos) return;
    auto& scene = SceneManager::instance();
    const engine::Vec2 p = scene.GLPosToMapPos(pos->x, pos->y);
    if (jumpPoint_) {
        if (jumpPoint_->data.containsMapPoint(p.x, p.y)) return;
        // Out of the held box: one that the hero landed in starts at once.
        jumpPoint_.reset();
        // Goes only one level deep, since nothing is held now.
        checkCollisionWithJumpPoint();
        return;
    }
    for (const XSceneObject* object : scene.getMapObjects()) {
        if (object->getObjectType() <= 0) continue;
        auto data = SceneManager::parseJumpPointData(object->getObjectData());
        if (!data || !data->containsMapPoint(p.x, p.y)) continue;
        // Copied out before data is moved into the held point, and captured by value because the
        // callback may run later.
        const int tx = data->target_x;
        const int ty = data->target_y;
        // Held even when the preparation is refused: the hero tries this jump
        // point again only after leaving its box.
        jumpPoint_ = HeldJumpPoint{object->getObjectID(), std::move(*data)};
        readyToJump(
            [tx, ty](bool granted) {
                if (!granted) return;
                MoveCC::instance().reqJump(SceneManager::instance().get_cur_scene(), tx, ty, MoveType::mtJumpPoint);
            },
            false);
        return;
    }
}

void HeroJumps::checkCollisionWithTransport() {
    const auto pos = hero_.getPos();
    if (!pos) return;
    auto& scene = SceneManager::instance();
    const engine::Vec2 p = scene.GLPosToMapPos(pos->x, pos->y);
    // Teleports are placed in tiles and the hero in map pixels, so the tile is scaled first. The
    // range is a square around the point, its edge excluded.
    const auto inRange = [p](const SceneTeleport& t) {
        return std::fabs(static_cast<float>(t.pos.x) * kTile - p.x) < kTeleportRange &&
               std::fabs(static_cast<float>(t.pos.y) * kTile - p.y) < kTeleportRange;
    };
    // Leaving one teleport only clears it; another in range is found by the next call, unlike jump
    // points, which are searched again at once.
    if (teleport_) {
        if (!inRange(*teleport_)) teleport_.reset();
        return;
    }
    for (const SceneTeleport& t : SceneConfig::getTeleport(scene.get_cur_scene())) {
        if (!inRange(t)) continue;
        // Held before the request, so repeated checks inside the range send it once.
        teleport_ = t;
        MoveCC::instance().reqTeleport(t.pos.x, t.pos.y, MoveCC::kTransportPointKind);
        return;
    }
}

void HeroJumps::checkCollisionWithCollectMonster() {
    const auto pos = hero_.getPos();
    if (!pos) return;
    std::shared_ptr<Entity> nearest;
    float best = 0.0f;
    const auto& registry = EntityManager::instance();
    for (const std::int64_t handle : registry.get_collect_monster_handles()) {
        const auto entity = registry.get_entity(handle);
        if (!entity || !EntityManager::isCollectMonster(entity.get())) continue;
        const auto at = entity->getPos();
        if (!at) continue;
        const float dx = at->x - pos->x;
        const float dy = at->y - pos->y;
        // The square range filters first, then the squared distance picks the nearest; on a tie
        // the first one found stays.
        if (std::fabs(dx) > kCollectRange || std::fabs(dy) > kCollectRange) continue;
        const float d2 = dx * dx + dy * dy;
        if (!nearest || d2 < best) {
            nearest = entity;
            best = d2;
        }
    }
    auto* quests = QuestRun::port.get();
    if (!nearest) {
        if (quests) quests->hideCollectPanel();
        currentMonster_.reset();
        return;
    }
    // The held pointer is weak and keeps no monster alive. Once it has expired it is null and
    // cannot equal the nearest, so the panel is shown again.
    if (nearest == currentMonster_.lock()) return;
    currentMonster_ = nearest;
    if (quests) quests->showCollectPanel(nearest->getHandle());
}

void HeroJumps::checkCollision() {
    if (!collisionTimer_) collisionTimer_ = std::make_unique<Timer>();
    // The timer is the hero's: it stops when the hero goes.
    collisionTimer_->start(kCollisionPollInterval, [this](float) {
        checkCollisionWithCollectMonster();
        checkCollisionWithJumpPoint();
    });
}

void HeroJumps::stopCheckCollision() {
    // The held jump point stays, so polling that starts again inside its box does not ask for the
    // same jump.
    if (collisionTimer_) collisionTimer_->stop();
}

// ---- jumps ----

void HeroJumps::readyToJump(JumpReadyCallback callback, bool stopFirst) {
    // The follow AI keeps control locked while it runs the hero, jumps included.
    if (!hero_.getCanControl() && hero_.aiSwitch().getAIType() != HeroAISwitch::HERO_FOLLOW) {
        // A refusal is reported through the same callback, so a caller has one place to handle it.
        if (callback) callback(false);
        return;
    }
    if (stopFirst) hero_.stopMove();
    // Locked before the request goes out: while the answer is awaited, a second preparation is
    // refused by the test above, unless the follow AI runs.
    hero_.setCanControl(false);
    MoveCC::instance().reqInvincible(std::move(callback));
}

double HeroJumps::jumpAngleOfDirection(int dir) {
    // Directions are steps of 45 degrees, wrapped to -180 up to but not including 180: 2 gives 90,
    // 4 gives -180 and 6 gives -90.
    double degrees = dir * 45.0;
    if (degrees >= 180.0) degrees -= 360.0;
    return degrees * std::numbers::pi / 180.0;
}

std::function<void()> HeroJumps::skillJumpCB() {
    const auto pos = hero_.getPos();
    const auto dir = hero_.getDir();
    std::optional<MovePoint> landing;
    if (pos && dir && *dir >= OBJECT_DIR::UP && *dir <= OBJECT_DIR::UP_LEFT) {
        landing = Utils::calCanMovePoint(*pos, jumpAngleOfDirection(*dir), kSkillJumpDistance);
    }
    // A landing exists only when the position does, so testing it first also guards the use of
    // pos. Moving far enough on one axis is sufficient.
    const bool possible = landing && (std::fabs(landing->point.x - pos->x) > kSkillJumpMinOffset ||
                                      std::fabs(landing->point.y - pos->y) > kSkillJumpMinOffset);
    if (!possible) {
        if (inSanjieScene()) {
            if (auto* notices = Notices::port.get()) notices->centerNotice(kNoJumpDirectionNotice);
        }
        // The empty function tells trySkillJump to stop before control is locked or a quest is
        // halted.
        return {};
    }
    const engine::Vec2 point = landing->point;
    // The grant may come after the hero has gone, so the jump holds it weakly. The landing point
    // is fixed now and not worked out again at the grant.
    std::weak_ptr<Entity> weak = hero_.weak_from_this();
    return [weak, point] {
        auto hero = std::dynamic_pointer_cast<PlayerAvatar>(weak.lock());
        if (!hero) return;
        auto& scene = SceneManager::instance();
        const engine::Vec2 map = scene.GLPosToMapPos(point.x, point.y);
        MoveCC::instance().reqJump(scene.get_cur_scene(), tileOf(map.x), tileOf(map.y), MoveType::mtSkillJump);
        const double cooldown = inSanjieScene() ? JUMP_SANJIE_CD : static_cast<double>(EntityConfig::JUMP_CD);
        // Remembers which cooldown applied, as canUseJumpSkill picks its rule by it.
        hero->jumps().specialJumpCd_ = cooldown;
        if (auto* hud = HeroHud::port.get()) hud->playJumpCooldown(cooldown, 100);
        hero->jumps().setJumpSkillTimeStamp(cooldown);
    };
}

void HeroJumps::setJumpSkillTimeStamp(double cooldown) {
    // The stamp serves the same-second test, the remaining seconds are what countDown lowers.
    jumpSkillStamp_ = GameModel::instance().getServerTimeStamp();
    skillJumpCD_ = cooldown;
}

bool HeroJumps::canUseJumpSkill() const {
    // An exact comparison works here because the constant was stored unchanged.
    if (specialJumpCd_ == JUMP_SANJIE_CD) {
        if (skillJumpCD_ <= 0.0) return true;
        if (auto* notices = Notices::port.get()) notices->centerNotice(kJumpCoolingNotice);
        return false;
    }
    if (!jumpSkillStamp_) return true;
    // Server seconds: two skill jumps in the same second are one too many.
    const double now = std::floor(GameModel::instance().getServerTimeStamp());
    // Stamped at 12.1, a try at 12.9 is refused even with no cooldown left; at 13.0 it passes once
    // the cooldown is 0.
    return skillJumpCD_ <= 0.0 && now != std::floor(*jumpSkillStamp_);
}

void HeroJumps::trySkillJump(bool fromButton) {
    // Tested before the cooldown, so a hero who cannot jump anyway gets no cooling notice.
    if (hero_.isDoingRideAction() || !hero_.getCanControl() || !hero_.canAddAction()) return;
    if (fromButton && !canUseJumpSkill()) return;
    auto jump = skillJumpCB();
    if (!jump) return;
    // The quest run stops only after a landing was found; a hopeless try leaves it running.
    if (auto* quests = QuestRun::port.get(); quests && quests->isDoingTask()) quests->stopAI();
    readyToJump(
        [jump = std::move(jump)](bool granted) {
            // Cooldown and stamp are set inside jump, so a refused request costs the player
            // nothing.
            if (granted) jump();
        },
        true);
}

void HeroJumps::countDown(double dt) {
    // Held at 0, so a long frame cannot leave a negative rest.
    skillJumpCD_ = std::max(skillJumpCD_ - dt, 0.0);
}

// ---- the dash ----

bool HeroJumps::approachJump(const std::shared_ptr<Entity>& target, float distance) {
    if (!target || target->isDead()) return false;
    const auto from = hero_.getPos();
    const auto to = target->getPos();
    if (!from || !to) return false;
    auto& scene = SceneManager::instance();
    const auto tileAt = [&](engine::Vec2 layer) {
        const engine::Vec2 map = scene.GLPosToMapPos(layer.x, layer.y);
        return std::pair<int, int>{tileOf(map.x), tileOf(map.y)};
    };
    const auto ownTile = tileAt(*from);
    engine::Vec2 aim = Utils::calShortestDistancePoint(*from, *to, distance);
    auto aimTile = tileAt(aim);
    // An aim in the hero's own tile counts as a failure, like a blocked one, and leads to the
    // second try.
    if (aimTile == ownTile || !scene.can_move(aimTile.first, aimTile.second)) {
        // The second try stops 64 closer to the target but at least one tile from it: a distance
        // of 200 becomes 136 unless a tile is wider.
        aim = Utils::calCanMoveShortestDistancePoint(*from, *to, std::max(kTile, distance - 64.0f));
        aimTile = tileAt(aim);
        // Nothing walkable short of the target: a dash where the hero stands
        // would go nowhere, so none is asked.
        if (aimTile == ownTile || !scene.can_move(aimTile.first, aimTile.second)) return false;
    }
    const engine::Vec2 aimMap = scene.GLPosToMapPos(aim.x, aim.y);
    // The dash is sent in map pixels, while reqJump takes tiles. True means only that it was asked
    // for.
    MoveCC::instance().reqRapid(aimMap.x, aimMap.y);
    return true;
}
