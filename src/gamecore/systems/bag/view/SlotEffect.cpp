/*
 * Builds slot border effects from particle emitters moved by endless action sequences. Each Create
 * function makes a panel, places one or two named emitters in it and starts a lap on each. The
 * emitter settings come from trailConfig or from a particle file, while the path comes from
 * riseFirstLap or fallFirstLap. The returned panel holds the emitters as children, and emitterAt
 * finds them again by name.
 */
#include "gamecore/systems/bag/view/SlotEffect.h"

#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Layout.h"

namespace {

constexpr float kPanelSize = 82.0f;

// The trail emitter set up in code: radius mode, each particle circling
// its point of birth, born in the panel's space so the moving emitter
// leaves a trail.
engine::ParticleConfig trailConfig(engine::Color3B color, int particles, float startSize, float startSizeVar) {
    engine::ParticleConfig c;
    c.totalParticles = particles;
    c.duration = -1.0f;
    c.life = 1.0f;
    c.lifeVar = 0.0f;
    // The rate is the particle count divided by the life, so births balance deaths at the full
    // count: 50 particles living 1 s need 50 births a second.
    c.emissionRate = static_cast<float>(particles) / c.life;
    c.mode = engine::ParticleConfig::Mode::Radius;
    c.startRadius = 4.0f;
    c.startRadiusVar = 1.0f;
    c.endRadius = -1.0f;
    c.rotatePerSecond = 100.0f;
    c.rotatePerSecondVar = 0.0f;
    c.angle = 90.0f;
    c.angleVar = 0.0f;
    c.positionVar = {0.0f, 0.0f};
    // Colour components go from 0..255 to 0..1: 51 becomes 0.2 and 255 becomes 1.
    c.startColor = {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1.0f};
    c.startColorVar = {0.0f, 0.0f, 0.0f, 1.0f};
    c.endColor = {1.0f, 1.0f, 1.0f, 0.1f};
    c.endColorVar = {1.0f, 1.0f, 1.0f, 0.2f};
    c.startSize = startSize;
    c.startSizeVar = startSizeVar;
    c.endSize = 3.0f;
    c.additive = false;
    c.parentSpace = true;
    c.texture = slotEffect::kPointTexture;
    return c;
}

// The leg starts and ends slowly: after a quarter of its time it has covered 3/16 - 2/64, about
// 0.16 of its length.
engine::FiniteTimeActionPtr eased(float duration, engine::Vec2 by) {
    // Control points at the leg's start and end: a straight, eased move.
    return engine::BezierBy::create(duration, {{0.0f, 0.0f}, by, by});
}

engine::FiniteTimeActionPtr even(float duration, engine::Vec2 by) {
    return engine::MoveBy::create(duration, by);
}

// The four moves add up to zero, so each lap starts where the last one did; changing one leg
// without its opposite makes the emitter drift further away with every lap. The durations add up
// to kRiseLap, which is written separately and has to follow them.
void riseFirstLap(engine::Node& emitter, float w, float h) {
    emitter.runAction(engine::RepeatForever::create(engine::Sequence::create({
        eased(0.5f, {0.0f, h}),
        even(0.5f, {w, 0.0f}),
        eased(0.7f, {0.0f, -h}),
        even(0.7f, {-w, 0.0f}),
    })));
}

// The same rectangle walked from the opposite corner; these moves also have to cancel out, and
// their times add up to kFallLap.
void fallFirstLap(engine::Node& emitter, float w, float h) {
    emitter.runAction(engine::RepeatForever::create(engine::Sequence::create({
        eased(0.5f, {0.0f, -h}),
        even(0.5f, {-w, 0.0f}),
        eased(0.5f, {0.0f, h}),
        even(0.5f, {w, 0.0f}),
    })));
}

std::shared_ptr<engine::Layout> panel() {
    auto p = engine::Layout::create();
    p->setContentSize({kPanelSize, kPanelSize});
    // The path depends on the caller's width and height, not on the panel: from x = 2 a width of
    // 82 reaches 84. Clipping would cut off such a trail.
    p->setClippingEnabled(false);
    return p;
}

std::shared_ptr<engine::ParticleSystem> place(engine::Layout& p, std::shared_ptr<engine::ParticleSystem> emitter,
                                              engine::Vec2 at, int index) {
    emitter->setPosition(at);
    // emitterAt builds the same name from the index, so the two have to change together.
    emitter->setName("emitter" + std::to_string(index));
    p.addChild(emitter, slotEffect::kEmitterZ);
    return emitter;
}

}  // namespace

engine::ParticleSystem* slotEffect::emitterAt(const engine::Layout& panel, int index) {
    // The cast gives null both for a missing child and for a child that is no particle system. The
    // pointer owns nothing; the panel keeps the emitter.
    return dynamic_cast<engine::ParticleSystem*>(panel.getChildByName("emitter" + std::to_string(index)).get());
}

std::shared_ptr<engine::Layout> CreateSlotEffect(engine::Color3B color, float width, float height) {
    auto p = panel();
    auto emitter = place(*p, engine::ParticleSystem::create(trailConfig(color, 50, 8.0f, 1.0f)), {2, 5}, 1);
    riseFirstLap(*emitter, width, height);
    return p;
}

std::shared_ptr<engine::Layout> CreateSlotEffect2(engine::Color3B color, float width, float height) {
    auto p = panel();
    auto first = place(*p, engine::ParticleSystem::create(trailConfig(color, 150, 6.0f, 0.0f)), {0, 0}, 1);
    riseFirstLap(*first, width, height);
    // The second emitter starts at the far corner. After 1 s both have crossed to each other's
    // start, then the unequal laps (2.4 s and 2.0 s) pull them apart until they meet their starts
    // together again after 12 s.
    auto second = place(*p, engine::ParticleSystem::create(trailConfig(color, 150, 6.0f, 0.0f)), {width, height}, 2);
    fallFirstLap(*second, width, height);
    return p;
}

std::shared_ptr<engine::Layout> CreateSlotEffect3(engine::Color3B /*color*/, float width, float height) {
    auto p = panel();
    auto emitter = place(*p, engine::ParticleSystem::create(slotEffect::kParticleFile), {2, 5}, 1);
    riseFirstLap(*emitter, width, height);
    return p;
}
