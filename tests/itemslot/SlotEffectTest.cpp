// The slot's particle frames: the laps' corners at their times (the eased
// legs 3t^2 - 2t^3), the two emitters of the dense frame, radius-mode
// particles circling their point of birth, and the trail kept in the
// panel's space.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/ActionInterval.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Layout.h"
#include "gamecore/systems/bag/view/SlotEffect.h"
#include "tests/itemslot/ItemSlotFixture.h"

namespace itemslottest {
namespace {

// Cases give runTo absolute times since the start of the test, so a list of checkpoints reads like
// the lap's timetable. The difference from the last checkpoint is what gets stepped.
class SlotEffects : public ItemSlotTest {
protected:
    // Runs to `seconds` after the start in steps of 0.05 s.
    void runTo(float seconds) {
        // Rounded, not truncated: a gap such as 1.7 - 1.0 may divide to just under 14 in float,
        // and losing a frame would miss the corner. Times should be multiples of 0.05, since
        // elapsed_ records the requested time, not the stepped one.
        const int frames = static_cast<int>(std::lround((seconds - elapsed_) / 0.05f));
        if (frames > 0) step(frames, 0.05f);
        elapsed_ = seconds;
    }
    static void expectAt(const engine::Node& node, float x, float y, const char* when) {
        EXPECT_NEAR(node.getPosition().x, x, 0.01f) << when;
        EXPECT_NEAR(node.getPosition().y, y, 0.01f) << when;
    }
    // Seconds already run through runTo. A direct call of step() does not count here, so a runTo
    // after one would overshoot.
    float elapsed_ = 0;
};

TEST_F(SlotEffects, TheFileFrameRunsTheRiseFirstLapRoundTheSlot) {
    auto panel = CreateSlotEffect3({250, 3, 3}, 96, 96);
    scene->addChild(panel);
    auto* emitter = slotEffect::emitterAt(*panel, 1);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->getLocalZOrder(), slotEffect::kEmitterZ);
    // The path below spans 96 units a side while the panel's own size is 82, so the corners cannot
    // be read off the content size.
    EXPECT_EQ(panel->getContentSize(), (engine::Size{82, 82}));
    expectAt(*emitter, 2, 5, "start");
    runTo(0.25f);
    // At 0.25 s of the 0.5 s climb t is 0.5, and 3 * 0.25 - 2 * 0.125 = 0.5 of the 96 units.
    expectAt(*emitter, 2, 5 + 48, "half the eased climb: half the height");
    runTo(0.5f);
    expectAt(*emitter, 2, 101, "0.5 s");
    runTo(1.0f);
    expectAt(*emitter, 98, 101, "1.0 s");
    runTo(1.7f);
    expectAt(*emitter, 98, 5, "1.7 s");
    runTo(2.4f);
    expectAt(*emitter, 2, 5, "2.4 s");
    // Two laps of 0.5 + 0.5 + 0.7 + 0.7 = 2.4 s, which shows that the lap repeats without
    // drifting.
    runTo(4.8f);
    expectAt(*emitter, 2, 5, "4.8 s");
    EXPECT_GT(emitter->getParticleCount(), 0u) << "the file's particles";
}

TEST_F(SlotEffects, TheEasedLegFollowsTheSmoothStep) {
    for (const float t : {0.1f, 0.3f, 0.5f, 0.8f}) {
        // With the control points at the start and at the end, the cubic reduces to the smooth
        // step: t = 0.3 gives 100 * (0.27 - 0.054) = 21.6.
        const engine::Vec2 p = engine::BezierBy::pointAt({{0, 0}, {0, 100}, {0, 100}}, t);
        EXPECT_NEAR(p.y, 100 * (3 * t * t - 2 * t * t * t), 1e-3) << t;
        EXPECT_FLOAT_EQ(p.x, 0);
    }
}

TEST_F(SlotEffects, TheDenseFrameStartsAtOppositeCornersWithLapsOfTheirOwn) {
    auto panel = CreateSlotEffect2({0, 200, 255}, 80, 60);
    scene->addChild(panel);
    auto* first = slotEffect::emitterAt(*panel, 1);
    auto* second = slotEffect::emitterAt(*panel, 2);
    ASSERT_TRUE(first && second);
    expectAt(*first, 0, 0, "first start");
    expectAt(*second, 80, 60, "second start");
    EXPECT_EQ(first->getConfig().totalParticles, 150);
    EXPECT_FLOAT_EQ(first->getConfig().startSize, 6);
    runTo(0.5f);
    expectAt(*second, 80, 0, "the fall-first lap goes down first");
    runTo(2.0f);
    expectAt(*second, 80, 60, "back at its corner after 2.0 s");
    EXPECT_NEAR(first->getPosition().y, 0, 0.01f) << "the first is on its last leg, along the bottom";
    // Still short of its corner at the moment the second is home, so the two laps differ in
    // length.
    EXPECT_GT(first->getPosition().x, 0.1f);
}

TEST_F(SlotEffects, TrailParticlesCircleTheirBirthPointAndStayInThePanel) {
    auto panel = CreateSlotEffect({255, 0, 0}, 96, 96);
    scene->addChild(panel);
    auto* emitter = slotEffect::emitterAt(*panel, 1);
    ASSERT_NE(emitter, nullptr);
    const auto& c = emitter->getConfig();
    EXPECT_EQ(c.totalParticles, 50);
    EXPECT_EQ(c.mode, engine::ParticleConfig::Mode::Radius);
    EXPECT_FLOAT_EQ(c.emissionRate, 50);
    EXPECT_FLOAT_EQ(c.startColor.r, 1.0f);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.0f);
    runTo(0.6f);
    // Also guards the front() calls below, which need a particle.
    ASSERT_GT(emitter->getParticleCount(), 10u);
    // Each particle on a circle of 3 to 5 round where it was born; the early
    // ones were born low on the left side, well below the emitter now.
    const engine::Vec2 here = emitter->getPosition();
    float lowest = 1e9f;
    for (const auto& p : emitter->getParticles()) {
        const float r = std::hypot(p.position.x - p.origin.x, p.position.y - p.origin.y);
        EXPECT_GE(r, 2.99f);
        EXPECT_LE(r, 5.01f);
        // Origins are relative to the emitter, so adding its position gives the height in the
        // panel's space.
        lowest = std::min(lowest, p.origin.y + here.y);
    }
    EXPECT_LT(lowest, 20.0f) << "a trail stays behind";

    // Moving the panel carries the trail: the particles are kept in its space.
    const engine::Vec2 before = emitter->getParticles().front().origin + emitter->getPosition();
    panel->setPosition(300, 200);
    step(1, 0.01f);
    // The sum cancels the emitter's own travel during the step. Particles kept in world space
    // would instead shift by the panel's move. The step is short so that the front particle is
    // still the same one.
    const engine::Vec2 after = emitter->getParticles().front().origin + emitter->getPosition();
    EXPECT_NEAR(after.x, before.x, 0.01f);
    EXPECT_NEAR(after.y, before.y, 0.01f);
}

TEST_F(SlotEffects, ParticleDescriptionsReadTheRadiusModeAndParentSpace) {
    engine::ParticleConfig c;
    ASSERT_TRUE(engine::ParticleSystem::parseConfig(
        R"({"emitterMode": "radius", "startRadius": 4, "startRadiusVar": 1, "endRadius": 8,
            "rotatePerSecond": 100, "positionType": "parent"})",
        c));
    EXPECT_EQ(c.mode, engine::ParticleConfig::Mode::Radius);
    EXPECT_FLOAT_EQ(c.endRadius, 8);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, 100);
    EXPECT_TRUE(c.parentSpace);
    // An unknown mode name and a string in place of a number must each fail the parse; what c
    // holds afterwards is not checked.
    EXPECT_FALSE(engine::ParticleSystem::parseConfig(R"({"emitterMode": "spiral"})", c));
    EXPECT_FALSE(engine::ParticleSystem::parseConfig(R"({"startRadius": "far"})", c));
}

}  // namespace
}  // namespace itemslottest
