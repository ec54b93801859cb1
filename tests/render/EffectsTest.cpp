// Particle emitters, frame-action sprites and skeleton figures.
#include <gtest/gtest.h>

#include "engine/animation/DragonBoneHelper.h"
#include "engine/animation/XAnimateSprite.h"
#include "engine/render/ParticleSystem.h"
#include "tests/render/RenderTest.h"

namespace {

using namespace engine;
using rendertest::RenderTest;

class EffectsTest : public RenderTest {};

// An emitter whose particles get no speed of their own. The cap of 1000 is far above what the
// tests at 10 a second reach, so only rate and life decide the counts there.
ParticleConfig steady(float rate, float life) {
    ParticleConfig c;
    c.totalParticles = 1000;
    c.emissionRate = rate;
    c.life = life;
    c.speed = 0;
    return c;
}

TEST_F(EffectsTest, ParticlesAreBornAtTheRate) {
    auto p = ParticleSystem::create(steady(10, 100));
    scene->addChild(p);
    // One second at 10 a second gives 10 particles, and the half second after it 5 more. With a
    // life of 100 s none dies, so the emitted, living and drawn counts agree.
    step(60, 1.0f / 60.0f);
    EXPECT_EQ(p->getEmittedCount(), 10u);
    step(30, 1.0f / 60.0f);
    EXPECT_EQ(p->getEmittedCount(), 15u);
    EXPECT_EQ(p->getParticleCount(), 15u);
    EXPECT_EQ(rec().lastFrame().size(), 15u);
}

TEST_F(EffectsTest, ParticlesDieAtTheEndOfTheirLife) {
    auto p = ParticleSystem::create(steady(10, 0.5f));
    scene->addChild(p);
    step(20, 0.1f);
    // Born every 0.1 s, each lives 0.5 s: five alive at a time.
    EXPECT_EQ(p->getParticleCount(), 5u);
    p->stopSystem();
    // 0.6 s without births outlasts the 0.5 s life of the youngest particle.
    step(6, 0.1f);
    EXPECT_EQ(p->getParticleCount(), 0u);
}

TEST_F(EffectsTest, ParticleCapAndDurationLimitEmission) {
    auto c = steady(100, 100);
    // At 100 a second the first step of 0.1 s alone is due 10 particles, more than the cap allows.
    // They live 100 s, so all seven are still there when the emission has ended after 0.5 s.
    c.totalParticles = 7;
    c.duration = 0.5f;
    auto p = ParticleSystem::create(c);
    p->setAutoRemoveOnFinish(true);
    scene->addChild(p);
    step(10, 0.1f);
    EXPECT_EQ(p->getParticleCount(), 7u);
    EXPECT_FALSE(p->isActive());

    auto brief = steady(10, 0.2f);
    // Births end at 0.3 s and the last particle is gone about 0.2 s later, well within the second
    // stepped below. The local pointer keeps the emitter readable after it has left the scene.
    brief.duration = 0.3f;
    auto q = ParticleSystem::create(brief);
    q->setAutoRemoveOnFinish(true);
    scene->addChild(q);
    step(10, 0.1f);
    EXPECT_EQ(q->getParent(), nullptr);
}

TEST_F(EffectsTest, GravityPullsFreeParticles) {
    auto c = steady(1000, 10);
    // The rate makes a birth due in the first 0.01 s, and the cap holds the emitter to a single
    // particle that can be followed by index 0.
    c.totalParticles = 1;
    c.gravity = {0, -100};
    auto p = ParticleSystem::create(c);
    p->setPosition(50, 500);
    scene->addChild(p);
    step(1, 0.01f);
    ASSERT_EQ(p->getParticleCount(), 1u);
    const float y0 = p->getParticles()[0].position.y;
    // Free particles stay in the world when the emitter moves.
    p->setPosition(400, 100);
    step(10, 0.1f);
    // A pull of 100 over one second moves a particle from rest by about 50, so 40 leaves room for
    // the error of stepping. The unchanged x shows that the particle did not follow the emitter to
    // 400.
    EXPECT_LT(p->getParticles()[0].position.y, y0 - 40);
    EXPECT_NEAR(p->getParticles()[0].position.x, 50, 1e-3);
}

TEST_F(EffectsTest, ParticleDescriptionsAreReadFromFiles) {
    auto p = ParticleSystem::create("test/particles.plist");
    const auto& c = p->getConfig();
    EXPECT_EQ(c.totalParticles, 50);
    EXPECT_FLOAT_EQ(c.emissionRate, 10);
    EXPECT_FLOAT_EQ(c.life, 2);
    EXPECT_EQ(c.gravity, (Vec2{0, -10}));
    EXPECT_TRUE(c.additive);
    EXPECT_EQ(c.texture, "test/red.png");

    ParticleConfig out;
    enginetest::LogCapture log;
    // In turn: a root that is not an object, text for a number, a vector with one component, an
    // unknown word and JSON that breaks off.
    for (const char* bad : {"[]", "{\"life\": \"long\"}", "{\"gravity\": [1]}", "{\"positionType\": \"odd\"}", "{"}) {
        EXPECT_FALSE(ParticleSystem::parseConfig(bad, out)) << bad;
    }
}

// ---- XAnimateSprite ----

struct Seen {
    AnimateEvent kind;
    int frame;
    std::string name;
    bool operator==(const Seen&) const = default;
};

class XAnimateTest : public RenderTest {
protected:
    std::shared_ptr<XAnimateSprite> make() {
        auto s = XAnimateSprite::create();
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(s->initWithActionJson("test/sheet.plist", "test/actions.json"));
        // The listener is in place before any test plays an action, so the start event is recorded
        // too. It writes into the fixture through this.
        s->setFrameEventListener([this](AnimateEvent k, const AnimateFrameEvent& e) {
            seen.push_back({k, e.frameIndex, e.name});
        });
        scene->addChild(s);
        return s;
    }
    std::vector<Seen> seen;
};

TEST_F(XAnimateTest, ReportsStartFrameEventsAndEndInOrder) {
    auto s = make();
    s->playAction(0, false);
    EXPECT_TRUE(seen.empty());  // nothing during the call
    step(1, 0.05f);
    EXPECT_EQ(seen, (std::vector<Seen>{{AnimateEvent::eFrameStart, 0, ""}}));
    step(4, 0.05f);  // 0.25 s: frame 2 with its event
    EXPECT_EQ(s->getCurrentFrameIndex(), 2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], (Seen{AnimateEvent::eFrameEvent, 2, "hit"}));
    step(3, 0.05f);  // 0.4 s: the last frame has had its time
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].kind, AnimateEvent::eFrameEnd);
    EXPECT_FALSE(s->isPlaying());
    // Pins the enumerator's number as well, so putting another one before it fails here.
    EXPECT_EQ(static_cast<int>(AnimateEvent::eFrameEnd), 2);
}

TEST_F(XAnimateTest, ALongFrameSkipsNoEvent) {
    auto s = make();
    s->playAction(0, false);
    // A single step longer than the whole 0.4 s action: each event still has to arrive, once and
    // in order.
    step(1, 1.0f);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, AnimateEvent::eFrameStart);
    EXPECT_EQ(seen[1], (Seen{AnimateEvent::eFrameEvent, 2, "hit"}));
    EXPECT_EQ(seen[2].kind, AnimateEvent::eFrameEnd);
}

TEST_F(XAnimateTest, LoopedPlaysStartAgainAndNeverEnd) {
    auto s = make();
    s->playAction(0, true);
    // 0.9 s lies past the third start at 0.8 s and short of a fourth at 1.2 s.
    step(9, 0.1f);
    int starts = 0;
    for (const auto& e : seen) {
        EXPECT_NE(e.kind, AnimateEvent::eFrameEnd);
        if (e.kind == AnimateEvent::eFrameStart) ++starts;
    }
    EXPECT_EQ(starts, 3);  // at 0, 0.4 and 0.8 s
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(XAnimateTest, TheListenerMayRemoveTheSpriteAtTheEnd) {
    auto s = make();
    std::weak_ptr<XAnimateSprite> weak = s;
    // This replaces the listener set by make. It holds the sprite weakly: a shared pointer kept
    // inside the sprite's own listener would form a cycle, and the sprite would never expire.
    s->setFrameEventListener([weak](AnimateEvent k, const AnimateFrameEvent&) {
        if (k == AnimateEvent::eFrameEnd) {
            if (auto me = weak.lock()) me->removeFromParent(true);
        }
    });
    s->playAction(0, false);
    // Gives up the test's own reference, so that removal from the scene inside the callback can
    // free the sprite.
    s.reset();
    step(10, 0.1f);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(XAnimateTest, AnUnknownActionStartsAndEndsAtOnce) {
    enginetest::LogCapture log;
    auto s = make();
    // Looping is asked for, yet an action that is not there still reports its end, so a caller
    // waiting for the end is not left waiting.
    s->playAction(42, true);
    step(1);
    EXPECT_EQ(seen, (std::vector<Seen>{{AnimateEvent::eFrameStart, 0, ""}, {AnimateEvent::eFrameEnd, 0, ""}}));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(XAnimateTest, NumberedFrameNamesAndMissingFramesAreNotErrors) {
    enginetest::LogCapture log;
    auto s = make();
    const auto* a = s->getAction(1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->frames,
              (std::vector<std::string>{"test/missing_00001.png", "test/missing_00002.png", "test/missing_00003.png"}));
    // Missing pictures do not stop the play, which runs to its end event. The renderer notes them
    // as missing textures and the error log stays empty.
    s->playAction(1, false);
    step(5, 0.05f);
    EXPECT_EQ(seen.back().kind, AnimateEvent::eFrameEnd);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(rec().missingTextures().empty());
}

TEST_F(XAnimateTest, AMissingActionFileIsReportedAndPlaysEmpty) {
    enginetest::LogCapture log;
    auto s = XAnimateSprite::create();
    EXPECT_FALSE(s->initWithActionJson("test/sheet.plist", "test/no_actions.json"));
    scene->addChild(s);
    s->playAction(0);
    int ends = 0;
    // Set after playAction and still in time, since events are reported from the next step on and
    // not during the call. The comparison adds 1 for an end and 0 for other events.
    s->setFrameEventListener([&](AnimateEvent k, const AnimateFrameEvent&) { ends += k == AnimateEvent::eFrameEnd; });
    step(1);
    EXPECT_EQ(ends, 1);
}

// ---- DragonBoneHelper ----

TEST_F(EffectsTest, SkeletonFiguresPlayByNameWithLoopsAndEvents) {
    // The figure is added to the given parent by create itself, so no addChild follows.
    auto figure = DragonBoneHelper::create(scene.get(), {300, 200}, "test/figure_ske.json", "test/figure_tex.json");
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->getParent(), scene.get());
    EXPECT_EQ(figure->getPosition(), (Vec2{300, 200}));
    EXPECT_EQ(figure->getAnimationNames(), (std::vector<std::string>{"idle", "attack"}));
    EXPECT_EQ(figure->getContentSize(), (Size{16, 16}));  // the atlas's first sub-texture

    std::vector<std::pair<DragonBoneEventType, std::string>> events;
    figure->setEventListener([&](DragonBoneEventType t, const std::string& n) { events.emplace_back(t, n); });
    ASSERT_TRUE(figure->play("attack"));  // 10 frames at 20 a second, twice
    // One loop takes 10 / 20 = 0.5 s, so these steps finish the first of two. The end of the
    // second reports Complete alone, without another LoopComplete, which leaves three events in
    // all.
    step(5, 0.1f);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, DragonBoneEventType::Start);
    EXPECT_EQ(events[1].first, DragonBoneEventType::LoopComplete);
    step(5, 0.1f);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2], std::make_pair(DragonBoneEventType::Complete, std::string("attack")));
    EXPECT_FALSE(figure->isPlaying());

    EXPECT_TRUE(figure->playIdle());
    figure->setSpeed(2);
    // 2 s of steps at double speed play 4 s of animation.
    step(20, 0.1f);
    EXPECT_TRUE(figure->isPlaying());
    EXPECT_EQ(figure->getCompletedLoops(), 4);
    figure->stop("attack");  // not the one playing
    EXPECT_TRUE(figure->isPlaying());
    figure->stop();
    EXPECT_FALSE(figure->isPlaying());
    EXPECT_FALSE(figure->play("fly"));
}

TEST_F(EffectsTest, SkeletonFiguresWithMissingFilesAreAPlaceholder) {
    enginetest::LogCapture log;
    // Missing files still give a usable node rather than null: it has a size of 100 by 100,
    // refuses to play, and draws one quad that follows its opacity.
    auto figure = DragonBoneHelper::create(scene.get(), {0, 0}, "agentres/none_ske.json", "agentres/none_tex.json");
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->getContentSize(), (Size{100, 100}));
    EXPECT_FALSE(figure->playIdle());
    figure->setOpacity(128);
    step(1);
    ASSERT_EQ(rec().lastFrame().size(), 1u);
    EXPECT_EQ(rec().lastFrame()[0].quad.color.a, 128);
    EXPECT_EQ(rec().lastFrame()[0].quad.rect.size, (Size{100, 100}));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(rec().missingTextures().empty());
}

}  // namespace
