/*
 * Plays one opening effect at a target, then scatters drops over an ellipse around it on a
 * repeating timer. The timer holds only a weak pointer, so the shared set keeps a running object
 * alive when the caller lets go. Ticks add up the elapsed time until stop ends the timer and
 * leaves the set.
 */
#include "gamecore/effect/RandomEffect.h"

#include <cmath>
#include <set>

#include "common/utils/RandomDraw.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/effect/PlayOnce.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/scene/SceneManager.h"

namespace {

std::set<std::shared_ptr<RandomEffect>>& raining() {
    static std::set<std::shared_ptr<RandomEffect>> rains;
    return rains;
}

void playAt(int effectId, engine::Vec2 at) {
    auto [path, action] = SkillConfig::getEffectCsbPath(effectId, 0);
    playonce::play(SceneManager::instance().getSceneEffectRoot(), path, action, at);
}

}  // namespace

const RandomEffect::Ids& RandomEffect::idsFor(const Entity& caster) {
    const auto* avatar = dynamic_cast<const Avatar*>(&caster);
    // Casters that are not avatars, or have no sex set, get the male ids.
    return avatar && avatar->hasSex() && avatar->getSex() == 1 ? kFemaleIds : kMaleIds;
}

// Picks x on the ellipse's chord at height y, with unit 0 to 1 running left to right. For ranges
// 100 and 50, y 30 gives m = 80, and unit 0.25 gives x = -40. A zero rangeb leaves x at 0.
engine::Vec2 RandomEffect::dropOffset(float rangea, float rangeb, int y, float unit) {
    float m = 0.0f;
    if (rangeb > 0.0f) {
        const float ratio = static_cast<float>(y) / rangeb;
        m = rangea * std::sqrt(std::max(0.0f, 1.0f - ratio * ratio));
    }
    return {-m + 2.0f * m * unit, static_cast<float>(y)};
}

std::shared_ptr<RandomEffect> RandomEffect::create(const std::shared_ptr<Entity>& entity, const SkillEvent& record,
                                                   const std::optional<TargetInfo>& target) {
    if (!entity || !target || !showsEffectOf(entity.get())) return nullptr;
    auto rain = std::make_shared<RandomEffect>();
    rain->ids_ = idsFor(*entity);
    rain->centre_ = {target->x, target->y};
    rain->time_ = static_cast<float>(record.time.value_or(0.0));
    rain->rangea_ = static_cast<float>(std::max(0.0, record.rangea.value_or(0.0)));
    // Clamped at zero so that tick never draws y between reversed bounds.
    rain->rangeb_ = static_cast<float>(std::max(0.0, record.rangeb.value_or(0.0)));
    rain->raining_ = true;
    playAt(rain->ids_.sword, {rain->centre_.x, rain->centre_.y + rain->ids_.swordHeight});
    std::weak_ptr<RandomEffect> weak = rain;
    rain->timer_.start(kInterval, [weak](float dt) {
        if (auto self = weak.lock()) self->tick(dt);
    });
    raining().insert(rain);
    return rain;
}

void RandomEffect::tick(float dt) {
    elapsed_ += dt;
    ++ticks_;
    const int count = randomdraw::whole(1, 3);
    const int half = static_cast<int>(rangeb_);
    for (int i = 0; i < count; ++i) {
        const int y = randomdraw::whole(-half, half);
        const engine::Vec2 offset = dropOffset(rangea_, rangeb_, y, randomdraw::fraction(0.0f, 1.0f));
        playAt(ids_.rain, {centre_.x + offset.x, centre_.y + offset.y + ids_.rainHeight});
        ++drops_;
    }
    // Tested after the drops, so even a zero time gives one round.
    if (elapsed_ >= time_) stop();
}

void RandomEffect::stop() {
    if (!raining_) return;
    raining_ = false;
    timer_.stop();
    // The erase may release the last reference, so no member is touched after it.
    if (auto it = raining().find(shared_from_this()); it != raining().end()) raining().erase(it);
}

std::size_t RandomEffect::liveCount() {
    return raining().size();
}

void RandomEffect::stopAll() {
    // A copy, because stop erases from the set itself.
    auto all = raining();
    for (const auto& rain : all) rain->stop();
    raining().clear();
}
