/*
 * Lines up decorative monsters along a dash and knocks them away as the hero passes. A static list
 * owns the running shows; start adds one, fills its row and sets a timer that drives step. Each
 * step tests a single monster, the last in the waiting list, and the show ends by destroying its
 * monsters and erasing itself from the list. Knock effects sit in a second static list shared by
 * the shows, so they are not tied to the life of one show.
 */
#include "gamecore/action/DashShow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/utils/RandomDraw.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"

namespace {

std::vector<std::unique_ptr<DashShow>>& shows() {
    static std::vector<std::unique_ptr<DashShow>> running;
    return running;
}

// The knock-away effects still to play, with the monster each plays on: held
// here until the effect has played (or its monster has gone).
struct KnockEffect {
    // Weak, so a held effect does not keep its monster alive.
    std::weak_ptr<Actor> monster;
    std::shared_ptr<CsbFile> effect;
};
std::vector<KnockEffect>& knockEffects() {
    static std::vector<KnockEffect> held;
    return held;
}
void pruneKnockEffects() {
    std::erase_if(knockEffects(), [](const KnockEffect& k) {
        auto monster = k.monster.lock();
        if (monster && monster->isValid() && k.effect->isValid()) return false;
        k.effect->remove();
        return true;
    });
}

// The returned pointer shares ownership of the entity while pointing at its Actor part, so the
// entity stays alive as long as the caller holds it. Null for an unknown handle, an invalid entity
// or one that is no actor.
std::shared_ptr<Actor> liveActor(std::int64_t handle) {
    auto entity = EntityManager::instance().get_entity(handle);
    Actor* actor = entity && entity->isValid() ? entity->asActor() : nullptr;
    return actor ? std::shared_ptr<Actor>(entity, actor) : nullptr;
}

}  // namespace

void DashShow::start(const std::shared_ptr<PlayerAvatar>& hero, engine::Vec2 from, engine::Vec2 to) {
    if (!hero) return;
    std::unique_ptr<DashShow> show(new DashShow());
    show->hero_ = hero;
    show->place(from, to);
    // The show lives on the heap, so this pointer stays good when the list grows or the unique_ptr
    // moves. The timer is a member, so its callback belongs to the show it points at.
    DashShow* self = show.get();
    shows().push_back(std::move(show));
    self->timer_.start(0.0f, [self](float) { self->step(); });
}

std::size_t DashShow::runningCount() {
    return shows().size();
}

std::vector<std::int64_t> DashShow::monsterHandles() {
    std::vector<std::int64_t> out;
    for (const auto& show : shows()) out.insert(out.end(), show->made_.begin(), show->made_.end());
    return out;
}

DashShow::~DashShow() = default;

void DashShow::place(engine::Vec2 from, engine::Vec2 to) {
    auto& registry = EntityManager::instance();
    auto& scene = SceneManager::instance();
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::hypot(dx, dy);
    // Unit vector from the target back toward the start. Equal points give zero, and the whole row
    // then gathers around the target within the scatter.
    const engine::Vec2 back = length > 0.0f ? engine::Vec2{-dx / length, -dy / length} : engine::Vec2{0.0f, 0.0f};
    float d = kFirstGap;
    for (int i = 0; i < kMonsterCount; ++i) {
        // The gaps add up: draws of 60 and 70 put the first two monsters 110 and 180 pixels back.
        // A monster that could not be created still uses up its gap.
        d += static_cast<float>(randomdraw::whole(kStepMin, kStepMax));
        const engine::Vec2 at{to.x + back.x * d + static_cast<float>(randomdraw::whole(-kScatter, kScatter)),
                              to.y + back.y * d + static_cast<float>(randomdraw::whole(-kScatter, kScatter))};
        auto entity = registry.createMonsterInScene(EntityConfig::TYPE_MONSTER);
        if (!entity) continue;
        if (auto* monster = dynamic_cast<Monster*>(entity.get())) monster->setNeedFadeIn(false);
        const engine::Vec2 map = scene.GLPosToMapPos(at.x, at.y);
        entity->setMapPos(map.x, map.y);
        if (Actor* actor = entity->asActor()) actor->createModel(kMonsterModel, true);
        entity->onCreateFinish();
        waiting_.push_back(entity->getHandle());
        made_.push_back(entity->getHandle());
    }
}

void DashShow::step() {
    auto hero = hero_.lock();
    if (!hero || !hero->isValid()) {
        finish();
        return;
    }
    // Reached when place made no monster at all; the other paths finish as soon as they empty the
    // row.
    if (waiting_.empty()) {
        finish();
        return;
    }
    // The last one made stands furthest back, so the hero meets it first. Until it leaves the
    // list, the monsters behind it in the list are not tested.
    const std::int64_t handle = waiting_.back();
    auto monster = liveActor(handle);
    if (!monster || !monster->isModelLoadFinish()) {
        // Gone, or no model to show the knock: it is left out.
        waiting_.pop_back();
        // finish destroys this show, so no member may be used after it returns.
        if (waiting_.empty()) finish();
        return;
    }
    const auto heroAt = hero->getPos();
    const auto monsterAt = monster->getPos();
    // Without both positions the monster stays in the row and is tried again on the next step.
    if (!heroAt || !monsterAt) return;
    if (std::hypot(monsterAt->x - heroAt->x, monsterAt->y - heroAt->y) >= kHitDistance) return;
    // Taken off before the knock, so each monster is knocked at most once.
    waiting_.pop_back();
    knock(hero, handle);
    if (waiting_.empty()) finish();
}

void DashShow::knock(const std::shared_ptr<PlayerAvatar>& hero, std::int64_t handle) {
    auto monster = liveActor(handle);
    if (!monster) return;
    const engine::Vec2 heroAt = hero->getPos().value_or(engine::Vec2{});
    // A monster without a position borrows the hero's, which makes the difference below zero.
    const engine::Vec2 monsterAt = monster->getPos().value_or(heroAt);
    monster->startDead();
    if (const auto& model = monster->getModel()) model->playByName(fmt::format("hurt_{}", monster->getDirStr()), true);
    ActionCommond::hitFly(heroAt, monster);
    const auto& root = monster->getRoot();
    if (!root) return;
    const auto [path, action] = SkillConfig::getEffectCsbPath(kKnockEffect, 0);
    // atan2 measures from positive x; taking 90 off makes 0 point straight up. A monster directly
    // above the hero gives 0, one directly to the right gives -90.
    const float degrees =
        std::atan2(monsterAt.y - heroAt.y, monsterAt.x - heroAt.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
    std::weak_ptr<Actor> weak = monster;
    // Clearing ended effects before each new one keeps the shared list from growing with every
    // knock.
    pruneKnockEffects();
    auto effect = CsbFile::create(
        root.get(), path, [weak, action, degrees](const std::shared_ptr<CsbFile>& effect, int, std::optional<int>) {
            // The monster is captured weakly and checked again here, since it may have gone or
            // lost its model by the time the callback runs.
            auto target = weak.lock();
            if (!target || !target->isValid() || !target->getModel()) {
                effect->remove();
                return;
            }
            effect->setRotation3D(0.0f, 0.0f, degrees);
            effect->setPosition(0.0f, kKnockEffectHeight);
            effect->removeOnFinish();
            effect->playByName(action, false);
        });
    if (effect && effect->isValid()) knockEffects().push_back(KnockEffect{weak, effect});
}

void DashShow::finish() {
    timer_.stop();
    pruneKnockEffects();
    auto& registry = EntityManager::instance();
    // made_ keeps the knocked monsters as well, so they are destroyed here too; handles that no
    // longer lead to a live actor are skipped.
    for (const std::int64_t handle : made_) {
        if (liveActor(handle)) registry.destroy_entity(handle);
    }
    auto& running = shows();
    // The show goes last: nothing of it is touched after this.
    std::erase_if(running, [this](const std::unique_ptr<DashShow>& show) { return show.get() == this; });
}
