// The skill effect objects on the actor fixture (headless director, scene
// layers, registry, the shipped effect layouts): which effects show, where
// they sit and how they turn, the hero's cache and the timed ends, the
// ballistic's flight, and the ghost, trail, rain and burst.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>

#include "common/utils/RandomDraw.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "gamecore/action/Bearing.h"
#include "gamecore/customshader/shader_helper.h"
#include "gamecore/effect/BSJ2.h"
#include "gamecore/effect/Baqi.h"
#include "gamecore/effect/PlayOnce.h"
#include "gamecore/effect/PloygonEffect.h"
#include "gamecore/effect/SelfShadow.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/main/view/Joystick.h"
#include "tests/actor/ActorTest.h"
#include "tests/support/Settings.h"

namespace skilleffectstest {
namespace {

using actortest::ActorTest;

// Builds the smallest "effect" record the tests need. Delay, time and position type keep their
// defaults, and a test that depends on one of them sets it on the returned copy.
SkillEvent effectRecord(int id, const char* effectType, const char* rotateType = "self") {
    SkillEvent e;
    e.type = "effect";
    e.id = id;
    e.effectType = effectType;
    e.rotateType = rotateType;
    e.dir = 0;
    return e;
}

class SkillEffects : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        // The play-once effects live outside the fixture object, so what an earlier test left
        // running is stopped before this one starts, and again in TearDown.
        playonce::stopAll();
    }
    void TearDown() override {
        // An empty source takes the place of the one a test has set. The burst test's lambda
        // refers to a local counter of that test, so it must not be called once the test has
        // returned.
        randomdraw::setSource({});
        playonce::stopAll();
        ActorTest::TearDown();
    }

    // In both settings 0 hides and 1 shows. Number 12 governs the hero's effects and 15 those of
    // other players; a monster's effects depend on neither.
    static void settings(int heroEffects, int otherEffects) {
        testsupport::storeSetting(12, heroEffects);
        testsupport::storeSetting(15, otherEffects);
    }

    // The hero and another player with the body and weapon models, who casts
    // the ghosts.
    std::shared_ptr<Avatar> ghostCaster(int body, int weapon) {
        // The caster stands at the origin, so the ghost positions expected in the tests can be
        // read directly as distances from it. The hero is set up because effects need one that has
        // finished its creation.
        heroFigure(0, 500);
        auto caster = std::static_pointer_cast<Avatar>(figure(2, EntityConfig::TYPE_AVATAR, 0, 0));
        caster->setModelID(body);
        caster->setWeaponModelId(weapon);
        return caster;
    }
    // A "shadow" record turned by 30 degrees, of six frames of "attack3".
    static SkillEvent shadowRecord(double distance) {
        // The distance is used twice by a ghost: as the gap between the caster and its start, and
        // as how far it flies beyond the target.
        SkillEvent record;
        record.type = "shadow";
        record.rotate = 30;
        record.distance = distance;
        record.frameList = SkillEvent::FrameList{"attack3", 0, 6};
        return record;
    }

    // Six other players on screen.
    void crowd() {
        // Handles 100 to 105 keep clear of the small ones the tests give their own actors. The
        // assertion confirms that six players are enough to switch the crowd rule on; when it
        // fails, it leaves this helper but not the calling test.
        for (int i = 0; i < 6; ++i) figure(100 + i, EntityConfig::TYPE_AVATAR, 50.0f * i, 300);
        ASSERT_TRUE(EntityManager::instance().forceHideOtherAvatarEffect(nullptr));
    }

    // An effect file of its own action name ("<id>_0") under the test layouts.
    void writeEffectFile(const std::string& relative, int id) {
        // The directories are made first because an output stream does not create them. The stream
        // is a temporary, so the file is written and closed by the end of the statement, before
        // any effect can load it. Frames 0 to 14 at 30 a second make an animation of about half a
        // second.
        const auto path = dir.path() / "res/ui" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << R"({"version": 1, "root": {"kind": "Node", "name": "e", "children": [{"kind": "Node",)"
                            << R"( "name": "Node", "children": [{"kind": "Sprite", "name": "Sprite_1"}]}]},)"
                            << R"( "timeline": {"fps": 30, "animations": [{"name": ")" << id
                            << R"(_0", "start": 0, "end": 14}]}})";
    }
};

// ---- which effects show ----

TEST_F(SkillEffects, TheSettingsTheAlwaysShownIdAndTheCrowdRuleDecideInThatOrder) {
    auto hero = heroFigure(0, 500);
    auto other = figure(2, EntityConfig::TYPE_AVATAR, 200, 500);
    auto monster = figure(3, EntityConfig::TYPE_MONSTER, 400, 500);
    // With both settings off, whatever still shows does so for another reason: the owner is a
    // monster, or the id is the one exempt from the settings.
    settings(0, 0);
    const auto plain = effectRecord(801, "selfRootEffect");
    const auto always = effectRecord(Effect::kAlwaysShownId, "selfRootEffect");
    EXPECT_EQ(Effect::create(plain, hero), nullptr) << "the hero's effects are off";
    EXPECT_EQ(Effect::create(plain, other), nullptr) << "other players' effects are off";
    EXPECT_NE(Effect::create(plain, monster), nullptr) << "a monster's effects always show";
    EXPECT_NE(Effect::create(always, hero), nullptr);
    EXPECT_NE(Effect::create(always, other), nullptr);

    // The settings are turned on again before the crowd arrives, so that a missing effect can only
    // come from the crowd rule. That rule is the stronger one: it also stops the id that passes
    // the settings, though not the hero's effects.
    settings(1, 1);
    crowd();
    EXPECT_EQ(Effect::create(always, other), nullptr) << "the crowd rule holds for id 2010 too";
    EXPECT_EQ(Effect::create(plain, monster), nullptr) << "and for monsters";
    EXPECT_NE(Effect::create(effectRecord(802, "selfRootEffect"), hero), nullptr) << "never for the hero";
}

TEST_F(SkillEffects, NothingShowsBeforeTheHeroHasFinishedItsCreation) {
    // The same record and monster are tried three times: without a hero, with a hero still being
    // created, and with a finished one. Only the hero's state differs, so it alone decides the
    // result.
    auto monster = figure(3, EntityConfig::TYPE_MONSTER, 400, 500);
    EXPECT_EQ(Effect::create(effectRecord(801, "selfRootEffect"), monster), nullptr);
    auto h = hero(0, 500);
    EXPECT_EQ(Effect::create(effectRecord(801, "selfRootEffect"), monster), nullptr);
    h->onCreateFinish();
    EXPECT_NE(Effect::create(effectRecord(801, "selfRootEffect"), monster), nullptr);
}

TEST_F(SkillEffects, RecordsThatCannotBePlacedCreateNothing) {
    heroFigure(0, 500);
    auto monster = figure(3, EntityConfig::TYPE_MONSTER, 400, 500);
    auto bare = actor(4, EntityConfig::TYPE_MONSTER, 100, 500);  // no body model yet
    struct Case {
        const char* what;
        SkillEvent record;
        std::shared_ptr<Actor> actor;
        std::optional<TargetInfo> target;
    };
    auto target = effectRecord(801, "mapEffect");
    target.posTypeName = "target";
    // This record also takes its place from the target, and its case supplies target info, so the
    // missing actor is the one thing left to stop it: a turn toward the target needs a point to
    // turn from.
    auto turning = effectRecord(801, "mapEffect", "target");
    turning.posTypeName = "target";
    // Each row spoils one condition and keeps the others valid, so a failure message points at the
    // check that let the record through.
    const Case cases[] = {
        {"an unknown effect type", effectRecord(801, "skyEffect"), monster, std::nullopt},
        {"an unknown rotate type", effectRecord(801, "mapEffect", "spin"), monster, std::nullopt},
        {"a target placement without target info", target, monster, std::nullopt},
        {"a self effect without an actor", effectRecord(801, "selfRootEffect"), nullptr, std::nullopt},
        {"a self effect before the body model", effectRecord(801, "selfEffect"), bare, std::nullopt},
        {"a turn toward the target without an actor", turning, nullptr, TargetInfo{10, 10, 100, std::nullopt}},
    };
    for (const auto& c : cases) EXPECT_EQ(Effect::create(c.record, c.actor, c.target), nullptr) << c.what;
    // A refused record must leave no half-built effect behind in the live list, where it would be
    // counted and kept.
    EXPECT_EQ(Effect::liveCount(), 0u);
}

// ---- placement, turn and mirror ----

TEST_F(SkillEffects, RaisedAndLoweredIdsSitWhereTheyShould) {
    auto hero = heroFigure(0, 500);
    auto monster = figure(3, EntityConfig::TYPE_MONSTER, 400, 500);
    // The effect is placed by the target info alone, which is why a null actor is accepted. Its y
    // is the target's 400 raised by 120, in the coordinates of the role effect layer.
    auto raised = effectRecord(10033, "roleEffect");
    raised.posTypeName = "target";
    auto atTarget = Effect::create(raised, nullptr, TargetInfo{300, 400, 100, std::nullopt});
    ASSERT_NE(atTarget, nullptr) << "a warning effect needs no caster";
    EXPECT_EQ(atTarget->getRoot()->getParent(), SceneManager::instance().getRoleEffectRoot());
    EXPECT_EQ(atTarget->getRoot()->getPosition(), (engine::Vec2{300, 520}));

    // This id sits 15 px below the head root. Its parent is the monster's model root, so its
    // position is local to the monster and it moves along with it.
    auto head = effectRecord(3005, "selfRootEffect");
    head.posType = Effect::POS_TYPE_SELF_TOP;
    auto onHead = Effect::create(head, monster);
    ASSERT_NE(onHead, nullptr);
    EXPECT_EQ(onHead->getRoot()->getParent(), monster->getModelRoot().get());
    EXPECT_FLOAT_EQ(onHead->getRoot()->getPositionY(), monster->getHeadRoot()->getPositionY() - 15.0f);

    // At half height the effect becomes a child of the body model's node, 60 px up in that node's
    // own coordinates. It is also entered among the actor's effects, under its id written as a
    // string.
    auto half = effectRecord(801, "selfEffect");
    half.posType = Effect::POS_TYPE_SELF_HALF;
    auto inBody = Effect::create(half, monster);
    ASSERT_NE(inBody, nullptr);
    EXPECT_EQ(inBody->getRoot()->getParent(), monster->getModel()->getNode().get());
    EXPECT_EQ(inBody->getRoot()->getPosition(), (engine::Vec2{0, 60}));
    EXPECT_EQ(monster->effects().get("801"), inBody) << "another actor's self effect is its entry";

    // A ground effect hangs in the scene's effect layer and takes the actor's scene position, (0,
    // 500) here. Not being a child of the hero, it does not move with him.
    auto ground = Effect::create(effectRecord(801, "mapEffect"), hero);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->getRoot()->getParent(), SceneManager::instance().getSceneEffectRoot());
    EXPECT_EQ(ground->getRoot()->getPosition(), (engine::Vec2{0, 500}));
}

TEST_F(SkillEffects, ATargetTurnFollowsTheBearingAndAGroundEffectMirrorsWithItsActor) {
    heroFigure(0, 500);
    auto monster = figure(3, EntityConfig::TYPE_MONSTER, 400, 500);
    auto turned = effectRecord(801, "mapEffect", "target");
    // Bearings run clockwise from up while an unrotated picture points right, so the rotation is
    // the bearing less 90. The target lies 200 px straight below the monster: bearing 180,
    // rotation 90.
    auto toward = Effect::create(turned, monster, TargetInfo{400, 300, 100, std::nullopt});  // straight down
    ASSERT_NE(toward, nullptr);
    // The effect object exists at once but its file is loaded afterwards, so two frames pass
    // before the file's node is looked at.
    run(2 * kFrame);
    ASSERT_NE(toward->getFile(), nullptr);
    EXPECT_NEAR(toward->getFile()->getNode()->getRotation(), 90.0f, 0.01f);  // bearing 180 - 90
    EXPECT_FLOAT_EQ(toward->getFile()->getScaleX(), 1.0f) << "a turned effect is not mirrored";

    // The model is flipped before the effect is created. With rotate type "self" the effect takes
    // over the model's horizontal mirroring, where the one turned toward the target kept a scale
    // of 1.
    monster->getModel()->setScaleX(-1.0f);
    auto mirrored = Effect::create(effectRecord(802, "mapEffect"), monster);
    ASSERT_NE(mirrored, nullptr);
    run(2 * kFrame);
    ASSERT_NE(mirrored->getFile(), nullptr);
    EXPECT_FLOAT_EQ(mirrored->getFile()->getScaleX(), -1.0f);
}

TEST_F(SkillEffects, ADelayedEffectWaitsHiddenAndAnUntimedOneEndsWithItsAnimation) {
    heroFigure(0, 500);
    auto monster = figure(3, EntityConfig::TYPE_MONSTER, 400, 500);
    auto delayed = effectRecord(801, "selfRootEffect");
    // The delay is in milliseconds: 300 means that the effect is still waiting after 0.1 s and
    // playing after 0.4 s.
    delayed.delay = 300;
    auto effect = Effect::create(delayed, monster);
    ASSERT_NE(effect, nullptr);
    run(0.1f);
    ASSERT_NE(effect->getFile(), nullptr);
    EXPECT_FALSE(effect->getFile()->isVisible());
    // No action and an empty action name both count as not playing. The file is already loaded at
    // this point, so it is the delay that holds the animation back.
    EXPECT_FALSE(effect->getFile()->getPlayingAction().has_value() &&
                 !effect->getFile()->getPlayingAction()->empty());
    run(0.3f);
    EXPECT_TRUE(effect->getFile()->isVisible());
    EXPECT_EQ(effect->getFile()->getPlayingAction(), std::optional<std::string>("801_0"));
    // One second has now passed since the creation. The delay of 0.3 s and the half second of
    // animation fit into it, so the effect has ended by itself and has also removed its entry from
    // the monster.
    run(0.6f);  // 15 frames at 30 a second
    EXPECT_TRUE(effect->isDestroyed());
    EXPECT_EQ(monster->effects().get("801"), nullptr);
}

// ---- the hero's cache ----

TEST_F(SkillEffects, ATimedHeroEffectUsedAgainIsHiddenAtItsEarlierEnd) {
    auto hero = heroFigure(0, 500);
    auto timed = effectRecord(801, "selfRootEffect");
    // The time is in milliseconds, so the first use ends at 2.0 s and the second, made at 1.0 s,
    // would on its own end at 3.0 s.
    timed.time = 2000;
    auto first = Effect::create(timed, hero);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hero->keptEffects().find(801), first);
    run(1.0f);
    auto second = Effect::create(timed, hero);
    EXPECT_EQ(second, first) << "the cached effect is replayed";
    // The clock stands at 1.9 s here and at 2.1 s after the next run, on either side of the first
    // use's end. Using the effect again does not cancel that earlier end.
    run(0.9f);
    EXPECT_TRUE(first->isVisible());
    run(0.2f);
    EXPECT_FALSE(first->isVisible()) << "hidden 1 s after the second use, by the first use's end";
    EXPECT_FALSE(first->isDestroyed()) << "a cached effect waits for its next use";
    EXPECT_EQ(hero->effects().get("801"), nullptr) << "the hero keeps it in its cache, not as an entry";
}

TEST_F(SkillEffects, TheOneFileIdsAreBuiltAnewForTheHeroAndGoAtTheirEnd) {
    // The layout is written before the first create so that the load finds it. The animation in it
    // lasts half a second, which the run of 1 s below outlasts.
    writeEffectFile("frame_res/csb/effect/10101/10101_0.json", 10101);
    auto hero = heroFigure(0, 500);
    auto first = Effect::create(effectRecord(10101, "selfRootEffect"), hero);
    ASSERT_NE(first, nullptr);
    // An effect that cannot be cached is not entered among the hero's kept effects, so the second
    // use has nothing to replay and builds its own object. Each of the two then destroys itself at
    // its end instead of waiting hidden.
    EXPECT_FALSE(first->canCacheEffect());
    EXPECT_EQ(hero->keptEffects().find(10101), nullptr);
    auto second = Effect::create(effectRecord(10101, "selfRootEffect"), hero);
    EXPECT_NE(second, first);
    // The local pointers keep both objects alive past their end, which is what allows their
    // destroyed state to be asked for afterwards.
    run(1.0f);
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_TRUE(second->isDestroyed());
}

TEST_F(SkillEffects, AMissingEffectFileShowsNothingAndBreaksNothing) {
    heroFigure(0, 500);
    auto monster = figure(3, EntityConfig::TYPE_MONSTER, 400, 500);
    auto effect = Effect::create(effectRecord(99999, "mapEffect"), monster);
    // Creation succeeds even though the file does not exist, because loading comes later. The
    // caller gets an object whose file stays null, so code that uses getFile() has to allow for
    // that.
    ASSERT_NE(effect, nullptr);
    run(0.5f);
    EXPECT_EQ(effect->getFile(), nullptr) << "never loaded";
    EXPECT_FALSE(effect->isDestroyed());
    // Together with the 0.5 s already run this is past the limit whatever its value. The effect
    // then gives up waiting and leaves the live list.
    run(Effect::kLoadLimitSeconds);
    EXPECT_TRUE(effect->isDestroyed()) << "an empty node does not stay for ever";
    EXPECT_EQ(Effect::liveCount(), 0u);
}

// ---- the ballistic ----

TEST_F(SkillEffects, ABallisticFliesItsDistanceAtItsSpeedAndGoesOnArrival) {
    auto hero = heroFigure(0, 500);
    auto other = figure(2, EntityConfig::TYPE_AVATAR, 200, 500);
    crowd();  // the crowd rule does not hold for ballistics
    auto* ground = SceneManager::instance().getSceneEffectRoot();
    // The record flies 600 px at 1200 px per second, hence 0.5 s, along bearing 90. That bearing
    // is to the right, so the picture needs no rotation.
    Ballistic::Record record{10008, 1200.0f, 90.0f, 600.0f, 0.0f};  // to the right
    auto ballistic = Ballistic::create(ground, record, 100, 200, 0, 0, other);
    ASSERT_NE(ballistic, nullptr);
    EXPECT_FLOAT_EQ(ballistic->getFlightSeconds(), 0.5f);
    run(2 * kFrame);
    ASSERT_TRUE(ballistic->isFlying()) << "a fresh load flies";
    EXPECT_NEAR(ballistic->getFile()->getNode()->getRotation(), 0.0f, 0.01f);
    // In 0.2 s it covers 240 px and stands near 100 + 240 = 340. The wide window of 300 to 500
    // allows for the two frames before and for the load, and still lies well short of the end at
    // 700.
    run(0.2f);
    EXPECT_GT(ballistic->getRoot()->getPositionX(), 300.0f);
    EXPECT_LT(ballistic->getRoot()->getPositionX(), 500.0f);
    // The flight's 0.5 s and two frames have now been run in all, so the ballistic has arrived,
    // destroyed itself and left the live list.
    run(0.3f);
    EXPECT_TRUE(ballistic->isDestroyed());
    EXPECT_TRUE(Ballistic::live().empty());

    // The node now waits in the file cache: a second one flies at once.
    auto again = Ballistic::create(ground, record, 100, 200, 0, 0, other);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isFlying());

    // Unlike the crowd rule, the setting for other players' effects does hold for ballistics.
    settings(1, 0);
    EXPECT_EQ(Ballistic::create(ground, record, 100, 200, 0, 0, other), nullptr) << "other players' effects off";

    // The hero casts this one because the setting just stored would refuse it for the other
    // player. The object is created and waits for a file that does not come.
    Ballistic::Record missing{99999, 1200.0f, 90.0f, 600.0f, 0.0f};
    auto lost = Ballistic::create(ground, missing, 100, 200, 0, 0, hero);
    ASSERT_NE(lost, nullptr);
    run(1.0f);
    EXPECT_FALSE(lost->isFlying());
    // The wait has its own limit. Without it, a ballistic whose file is missing would never start
    // flying and so never reach the arrival that removes it.
    run(Ballistic::kLoadLimitSeconds);
    EXPECT_TRUE(lost->isDestroyed()) << "a file that never loads leaves nothing behind";
}

// ---- the ghost ----

TEST_F(SkillEffects, TheGhostsBearingWrapsAndMirrorsPast180) {
    // The bearing is the sum of both angles brought into 0 to 360: 350 + 20 = 370 becomes 10, and
    // -90 becomes 270. Mirroring begins above 180, so exactly 180 stays unmirrored.
    struct Case {
        float cast;
        float rotate;
        float bearing;
        float mirror;
    };
    for (const auto& c : {Case{170, 30, 200, -1}, Case{-90, 0, 270, -1}, Case{10, 20, 30, 1}, Case{350, 20, 10, 1},
                          Case{180, 0, 180, 1}}) {
        EXPECT_FLOAT_EQ(Shadow::bearingOf(c.cast, c.rotate), c.bearing) << c.cast << " + " << c.rotate;
        EXPECT_FLOAT_EQ(Shadow::mirrorOf(Shadow::bearingOf(c.cast, c.rotate)), c.mirror) << c.cast;
    }
}

TEST_F(SkillEffects, TheGhostFliesAcrossTheTargetAndGoes) {
    auto caster = ghostCaster(1001, 1001);
    SkillEvent record = shadowRecord(100);
    // The target is 300 px straight above the caster and 100 high. Half of that height, 50, is
    // added to y at both the start and the end of the flight: the start is 100 + 50 = 150.
    const TargetInfo target{0, 300, 100, std::nullopt};
    auto* layer = SceneManager::instance().getEntityNode();
    auto ghost = Shadow::create(layer, record, caster, target, 0.0f, 0.0f);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->getParent(), layer);
    EXPECT_EQ(ghost->getLocalZOrder(), Shadow::kZOrder);
    // Starts 100 px from the caster toward the target, half the height up.
    EXPECT_NEAR(ghost->getPositionX(), 0.0f, 0.01f);
    EXPECT_NEAR(ghost->getPositionY(), 150.0f, 0.01f);
    // By 1.05 s the flight is over and the ghost rests at its end point. The further second below
    // is enough for it to leave its layer.
    run(1.05f);
    // Ends 100 px past the target along bearing 30.
    const double b = 30.0 * std::numbers::pi / 180.0;
    // Sine belongs to x and cosine to y because the bearing is measured clockwise from up. Bearing
    // 30 gives x = 50 and y = 300 + 86.6 + 50 = 436.6.
    EXPECT_NEAR(ghost->getPositionX(), 100.0 * std::sin(b), 0.5);
    EXPECT_NEAR(ghost->getPositionY(), 300.0 + 100.0 * std::cos(b) + 50.0, 0.5);
    run(1.0f);
    EXPECT_EQ(ghost->getParent(), nullptr) << "gone after its rest";

    // Cast along 170: the ghost's bearing is 200, so it is mirrored, and
    // it flies along 200 past the target.
    auto turned = Shadow::create(layer, record, caster, target, 170.0f, 0.0f);
    ASSERT_NE(turned, nullptr);
    // The children are reached by index, so their order matters here: the trail is turned to 200 -
    // 90 = 110, while the body and the weapon are flipped instead.
    ASSERT_EQ(turned->getChildrenCount(), 3u);  // foot trail, body, weapon
    EXPECT_FLOAT_EQ(turned->getChildren()[0]->getRotation(), 110.0f);
    EXPECT_FLOAT_EQ(turned->getChildren()[1]->getScaleX(), -1.0f);
    EXPECT_FLOAT_EQ(turned->getChildren()[2]->getScaleX(), -1.0f);
    run(1.05f);
    const double b200 = 200.0 * std::numbers::pi / 180.0;
    // Bearing 200 points down and to the left, which gives x = -34.2 and y = 300 - 94 + 50 = 256.
    EXPECT_NEAR(turned->getPositionX(), 100.0 * std::sin(b200), 0.5);
    EXPECT_NEAR(turned->getPositionY(), 300.0 + 100.0 * std::cos(b200) + 50.0, 0.5);

    // With isLocate it starts at the caster and keeps the cast's own bearing.
    record.isLocate = true;
    auto located = Shadow::create(layer, record, caster, target, 0.0f, 0.0f);
    ASSERT_NE(located, nullptr);
    EXPECT_EQ(located->getPosition(), (engine::Vec2{0, 50}));
    EXPECT_FLOAT_EQ(located->getChildren()[0]->getRotation(), -60.0f) << "the trail follows the rotated bearing";
    run(1.05f);
    EXPECT_NEAR(located->getPositionX(), 0.0f, 0.5f);
    EXPECT_NEAR(located->getPositionY(), 450.0f, 0.5f);

    record.frameList.reset();
    EXPECT_EQ(Shadow::create(layer, record, caster, target, 0.0f, 0.0f), nullptr) << "no frame list";
    // The frame list is put back before the next refusal is tried, so that each call lacks one
    // thing only. The weapon model can go last because nothing after it needs one.
    record.frameList = SkillEvent::FrameList{"attack3", 0, 6};
    EXPECT_EQ(Shadow::create(layer, record, caster, std::nullopt, 0.0f, 0.0f), nullptr) << "no target info";
    caster->setWeaponModelId(0);
    EXPECT_EQ(Shadow::create(layer, record, caster, target, 0.0f, 0.0f), nullptr) << "no weapon model";
}

// The ghost of a body and weapon the map's figures wear shows them: each part
// plays its model's frames of the action in the resource direction of the
// ghost's bearing, and the foot trail shows its streak.
TEST_F(SkillEffects, TheGhostShowsTheCastersBodyAndWeaponInTheActionsFrames) {
    auto caster = ghostCaster(2001, 1001);
    const SkillEvent record = shadowRecord(80);
    auto& frames = engine::SpriteFrameCache::getInstance();
    // With the record's 30 degrees these casts give the bearings 30, 130 and 230, the last of them
    // mirrored, so the frames are checked on both sides of 180.
    for (const float cast : {0.0f, 100.0f, 200.0f}) {
        SCOPED_TRACE(cast);
        auto ghost = Shadow::create(SceneManager::instance().getEntityNode(), record, caster,
                                    TargetInfo{0, 300, 100, std::nullopt}, cast, 0.0f);
        ASSERT_NE(ghost, nullptr);
        ASSERT_EQ(ghost->getChildrenCount(), 3u);
        auto* foot = dynamic_cast<engine::Sprite*>(ghost->getChildren()[0].get());
        ASSERT_NE(foot, nullptr);
        EXPECT_EQ(foot->getSpriteFrame(), frames.getSpriteFrameByName(Shadow::kFootTrail)) << "the trail's streak";
        // A name that is not in the cache yields a null frame, and two nulls would compare equal.
        // The frame must therefore also be shown to exist.
        EXPECT_NE(foot->getSpriteFrame(), nullptr);
        const float bearing = Shadow::bearingOf(cast, 30.0f);
        // The direction code counts from 1 and the table from 0, hence the subtraction. The table
        // turns the facing direction into the one whose pictures are used.
        const int r = PLAYER_RES_DIR[static_cast<std::size_t>(Bearing::dirByDeg(bearing).first - 1)];
        const std::vector<std::pair<const char*, int>> parts = {{"human", 2001}, {"weapon", 1001}};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            auto* part = dynamic_cast<engine::Sprite*>(ghost->getChildren()[i + 1].get());
            ASSERT_NE(part, nullptr);
            const auto& [kind, model] = parts[i];
            // The frame number carries the direction in its ten-thousands: direction 3 starts at
            // 30000, and its third frame is 30002.
            const auto first = frames.getSpriteFrameByName(Shadow::frameName(kind, model, "attack3", r, 10000 * r));
            ASSERT_NE(first, nullptr) << kind << ": the model's frames of the action are loaded";
            EXPECT_EQ(part->getSpriteFrame(), first) << kind << " starts on the first frame of direction " << r;
        }
        // Half way through the action's 0.2 s the parts show a later frame of it.
        run(0.1f);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            auto* part = dynamic_cast<engine::Sprite*>(ghost->getChildren()[i + 1].get());
            const auto& [kind, model] = parts[i];
            bool later = false;
            // Any of the frames 1 to 5 will do, because which one is showing after 0.1 s depends
            // on how the steps fall. Frame 0 is left out: a part still showing it would not have
            // moved on.
            for (int n = 1; n < 6; ++n) {
                later = later || part->getSpriteFrame() ==
                                     frames.getSpriteFrameByName(Shadow::frameName(kind, model, "attack3", r, 10000 * r + n));
            }
            EXPECT_TRUE(later) << kind << " plays on through the action";
        }
        // This outlasts the ghost's flight and rest, so the next cast begins without the old ghost
        // in the layer.
        run(2.0f);
    }
}

// ---- the trail ----

TEST_F(SkillEffects, ATrailWithoutAnEndTimeTakesItsGhostsAwayAtItsEnd) {
    heroFigure(0, 500);
    auto a = figure(3, EntityConfig::TYPE_MONSTER, 100, 500);
    auto* ground = SceneManager::instance().getSceneEffectRoot();
    // The first time limits how long new ghosts are made, the second when the trail itself ends.
    // With both at 0.5 s the last ghosts get no time to fade.
    auto trail = SelfShadow::create(ground, {0.5f, 0.5f}, a);
    ASSERT_NE(trail, nullptr);
    // The test enters the trail among the actor's effects itself, so that the check at the end can
    // show that the trail removes its entry when it ends.
    a->effects().set(SelfShadow::kEffectKey, trail);
    // The node is held separately so that its parent can still be asked for once the trail has
    // been destroyed.
    auto node = trail->getNode();
    EXPECT_EQ(node->getParent(), ground);
    step(45, 0.01f);
    EXPECT_GT(trail->ghostsShown(), 0u);
    // The clock is now at 0.52 s. Ghosts were made at 0.07, 0.14 and so on up to 0.49 s, which
    // makes seven, and none of them has faded out yet.
    step(7, 0.01f);
    EXPECT_EQ(trail->ghostsShown(), 7u) << "one every 0.07 s while less than 0.5 s have passed";
    step(8, 0.01f);  // the tick at 0.56 s ends it
    EXPECT_TRUE(trail->isDestroyed());
    EXPECT_EQ(node->getParent(), nullptr) << "the ghosts go with the trail node at once";
    EXPECT_EQ(a->effects().get(SelfShadow::kEffectKey), nullptr);
}

TEST_F(SkillEffects, ALaterEndTimeLetsTheGhostsFade) {
    heroFigure(0, 500);
    auto a = figure(3, EntityConfig::TYPE_MONSTER, 100, 500);
    // New ghosts stop at 0.5 s but the trail stays until 1.5 s, which leaves a second for the last
    // ones to fade.
    auto trail = SelfShadow::create(SceneManager::instance().getSceneEffectRoot(), {0.5f, 1.5f}, a);
    ASSERT_NE(trail, nullptr);
    step(130, 0.01f);
    EXPECT_FALSE(trail->isDestroyed());
    EXPECT_EQ(trail->ghostsShown(), 0u) << "each ghost faded out on its own";
    // This takes the clock from 1.3 s to 1.6 s, past the end time and the first tick after it,
    // which falls at 22 * 0.07 = 1.54 s.
    step(30, 0.01f);
    EXPECT_TRUE(trail->isDestroyed());
}

TEST_F(SkillEffects, ATrailEndsWhenItsActorLeaves) {
    heroFigure(0, 500);
    auto a = figure(3, EntityConfig::TYPE_MONSTER, 100, 500);
    // With 5 s for both times, the trail cannot run out during the 0.2 s of this test.
    auto trail = SelfShadow::create(SceneManager::instance().getSceneEffectRoot(), {5.0f, 5.0f}, a);
    ASSERT_NE(trail, nullptr);
    step(10, 0.01f);
    // The local pointer still holds the actor, so the object itself lives on. The trail must end
    // because the actor left the manager, not because its memory was released.
    EntityManager::instance().destroy_entity(3);
    step(10, 0.01f);
    EXPECT_TRUE(trail->isDestroyed());
}

// ---- the rain ----

TEST_F(SkillEffects, ARainOfFiveSecondsHasSeventeenTicksOfOneToThreeDrops) {
    heroFigure(0, 500);
    auto caster = figure(3, EntityConfig::TYPE_MONSTER, 100, 500);
    SkillEvent record;
    record.type = "randomEffect";
    // A rain's time is in seconds, unlike that of an "effect" record, which is in milliseconds.
    record.time = 5;
    record.rangea = 100;
    record.rangeb = 50;
    auto rain = RandomEffect::create(caster, record, TargetInfo{400, 300, 100, std::nullopt});
    ASSERT_NE(rain, nullptr);
    // 200 steps of 0.03 s make 6 s, past the rain's 5. The drops per tick are drawn at random, so
    // only their bounds can be checked: 17 * 1 = 17 and 17 * 3 = 51.
    step(200, 0.03f);
    EXPECT_FALSE(rain->isRaining());
    EXPECT_EQ(rain->ticks(), 17);
    EXPECT_GE(rain->drops(), 17);
    EXPECT_LE(rain->drops(), 51);
    EXPECT_EQ(RandomEffect::liveCount(), 0u);
    EXPECT_EQ(RandomEffect::create(caster, record, std::nullopt), nullptr) << "no target info";
}

TEST_F(SkillEffects, RainDropsLieInsideTheEllipse) {
    // The third argument is the height within the ellipse and the fourth a draw from 0 to 1 that
    // picks x across the width at that height. At the top and the bottom the width is zero, so the
    // draw has no effect; in the middle it spans -100 to 100.
    EXPECT_EQ(RandomEffect::dropOffset(100, 50, 50, 0.9f), (engine::Vec2{0, 50})) << "at the top: the target's x";
    EXPECT_EQ(RandomEffect::dropOffset(100, 50, -50, 0.1f), (engine::Vec2{0, -50}));
    EXPECT_EQ(RandomEffect::dropOffset(100, 50, 0, 0.0f), (engine::Vec2{-100, 0}));
    EXPECT_EQ(RandomEffect::dropOffset(100, 50, 0, 1.0f), (engine::Vec2{100, 0}));
    EXPECT_EQ(RandomEffect::dropOffset(100, 0, 0, 0.5f).y, 0.0f) << "a flat ellipse divides by nothing";
}

TEST_F(SkillEffects, TheRainFollowsTheCastersSex) {
    heroFigure(0, 500);
    auto woman = std::static_pointer_cast<Avatar>(figure(2, EntityConfig::TYPE_AVATAR));
    woman->setSex(1);
    auto man = std::static_pointer_cast<Avatar>(figure(4, EntityConfig::TYPE_AVATAR));
    man->setSex(0);
    // A monster has no sex to go by but still gets a complete set of values, so the caller need
    // not treat it separately.
    auto monster = figure(3, EntityConfig::TYPE_MONSTER);
    EXPECT_EQ(RandomEffect::idsFor(*woman).sword, 10035);
    EXPECT_EQ(RandomEffect::idsFor(*man).rain, 10032);
    EXPECT_EQ(RandomEffect::idsFor(*monster).swordHeight, 240.0f);
}

// ---- the burst ----

TEST_F(SkillEffects, ABurstAlwaysMakesTenExplosionsInTheirBands) {
    heroFigure(0, 500);
    auto caster = figure(3, EntityConfig::TYPE_MONSTER, 300, 400);
    int draws = 0;
    // The first twenty draws of a tick say "nothing", then every one fires.
    randomdraw::setSource([&draws](int low, int high) {
        // A draw from 1 to 100 fires above 25, so 25 and 26 test both sides of the border. Every
        // other draw returns its lower bound, which makes the positions below predictable.
        if (low == 1 && high == 100) return ++draws <= 20 ? 25 : 26;
        return low;
    });
    // The burst ignores the settings.
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_1, 0);
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_4, 0);
    BSJ::start(caster);
    // The first 2 s are spent on draws that do not fire. The following 3 s are enough for all ten
    // explosions, after which the burst counts as finished.
    step(20, 0.1f);
    EXPECT_TRUE(BSJ::explosions().empty());
    step(30, 0.1f);
    ASSERT_EQ(BSJ::explosions().size(), 10u);
    EXPECT_EQ(BSJ::runningCount(), 0u);
    for (std::size_t k = 0; k < 10; ++k) {
        // A band may list its two bounds in either order. The smaller one is expected because the
        // random source returns the low end.
        const auto [a, b] = BSJ::kBands[k];
        EXPECT_EQ(BSJ::explosions()[k].y, static_cast<float>(std::min(a, b))) << k;
    }
    EXPECT_EQ(BSJ::getCentre(), (engine::Vec2{300, 400}));
}

TEST_F(SkillEffects, ASecondBurstMovesTheExplosionsToCome) {
    heroFigure(0, 500);
    auto first = figure(3, EntityConfig::TYPE_MONSTER, 300, 400);
    auto second = figure(4, EntityConfig::TYPE_MONSTER, 900, 100);
    // The centre is shared by all running bursts. Starting the second moves it for both, yet the
    // first is not stopped and goes on making its explosions around the new point.
    BSJ::start(first);
    BSJ::start(second);
    EXPECT_EQ(BSJ::getCentre(), (engine::Vec2{900, 100}));
    EXPECT_EQ(BSJ::runningCount(), 2u);
}

// ---- the shows nothing starts ----

TEST_F(SkillEffects, TheSwordDanceGoesRoundUntilItsParentGoes) {
    // The show hangs under a parent of its own here, so that the parent can be removed later
    // without touching the scene's layer.
    auto parent = engine::Node::create();
    SceneManager::instance().getSceneEffectRoot()->addChild(parent);
    auto show = BSJ2::start(parent.get());
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->getNode()->getParent(), parent.get());
    EXPECT_EQ(show->swordCount(), static_cast<std::size_t>(BSJ2::kSwords));
    EXPECT_EQ(show->getPhase(), BSJ2::Phase::Ring);
    // The checks fall at 0.45 s, 1.15 s and 3.15 s after the start, each inside a different part
    // of the round: the dance, the strike, and the ring of the next round.
    run(0.45f);
    EXPECT_EQ(show->getPhase(), BSJ2::Phase::Dance);
    run(0.7f);
    EXPECT_EQ(show->getPhase(), BSJ2::Phase::Strike);
    run(2.0f);
    EXPECT_EQ(show->getPhase(), BSJ2::Phase::Ring) << "the show starts over";
    EXPECT_EQ(show->swordCount(), static_cast<std::size_t>(BSJ2::kSwords)) << "with a new set of swords";
    parent->removeFromParent();
    // The show notices the removal while frames run, so a short run is needed before its node is
    // gone. The local pointer keeps the object itself alive for the check.
    run(0.1f);
    EXPECT_EQ(show->getNode(), nullptr) << "it stops with its parent";
    EXPECT_EQ(BSJ2::start(nullptr), nullptr);
}

TEST_F(SkillEffects, TheAuraShowsEveryTenSecondsUntilDestroyed) {
    auto a = figure(3, EntityConfig::TYPE_MONSTER);
    auto model = CsbFileAction::create(a->getModelRoot().get(), actortest::kFigure);
    // Constructing the aura hides the model and switches its sprite to additive blending. From
    // then on the model is visible only when the aura shows it.
    Baqi aura(model, a);
    EXPECT_FALSE(model->isVisible());
    EXPECT_EQ(model->getSprite()->getBlendMode(), engine::BlendMode::AdditiveByDestinationAlpha);
    run(9.9f);
    EXPECT_FALSE(model->isVisible()) << "not shown before ten seconds";
    run(0.2f);
    EXPECT_TRUE(model->isVisible());
    aura.destroy();
    // The model is hidden by hand after the aura is destroyed, so that another showing would be
    // noticed. The run then passes the 20 s mark, where the next one would have been due.
    model->setVisible(false);
    run(10.0f);
    EXPECT_FALSE(model->isVisible()) << "a destroyed aura shows no more";
    // An event with no fields set and a null third argument are accepted, and an object still
    // comes back.
    EXPECT_NE(PloygonEffect::create(a, SkillEvent{}, nullptr), nullptr);
}

// ---- the weapon's hue and the shipped rows ----

TEST_F(SkillEffects, AHueTintsTheEffectsSprite) {
    heroFigure(0, 500);
    auto monster = figure(3, EntityConfig::TYPE_MONSTER, 400, 500);
    // The hue is given at creation but can act only on a loaded sprite, hence the two frames. It
    // works through the shader program set on the sprite, so the program's name is what shows that
    // the tint was applied.
    auto effect = Effect::create(effectRecord(801, "mapEffect"), monster, std::nullopt, 90.0f);
    ASSERT_NE(effect, nullptr);
    run(2 * kFrame);
    ASSERT_NE(effect->getFile(), nullptr);
    const auto& sprite = effect->getFile()->getSprite();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getGLProgramState(), nullptr);
    EXPECT_EQ(sprite->getGLProgramState()->getProgramName(), shader_helper::kAdjustHSV);
    EXPECT_EQ(ActionConfig::getEffectColor(1008), std::optional<int>(150));
}

TEST_F(SkillEffects, TheShippedGhostRowReadsItsFrames) {
    const auto& scripts = SkillConfig::getActionEvent();
    // at() throws when the skill or the frame is missing, so a changed table fails the test here
    // instead of leading to a search through an empty list.
    const auto& three = scripts.at(3).frames.at(1);
    auto ghost = std::find_if(three.begin(), three.end(), [](const SkillEvent& e) { return e.type == "shadow"; });
    ASSERT_NE(ghost, three.end());
    EXPECT_EQ(ghost->rotate, std::optional<double>(30));
    ASSERT_TRUE(ghost->frameList.has_value());
    EXPECT_EQ(ghost->frameList->folder, "attack3");
    EXPECT_EQ(ghost->frameList->count, 6);
    for (const auto& [id, entry] : scripts) {
        for (const auto& e : entry.startEvent) {
            // The rotate type is optional in a record, but creating an effect depends on a known
            // one. Going through every skill catches a start event that would have none.
            if (e.type == "effect") {
                EXPECT_TRUE(e.rotateType.has_value()) << "skill " << id;
            }
        }
    }
}

// ---- the ghost's facing ----

TEST(JoystickDirections, EightCodesClockwiseFromUpInFortyFiveDegreeSectors) {
    // Each code covers 45 degrees centred on its own direction: 22.4 still belongs to up, 337.4 to
    // code 8 around 315, and 350 to up again. Angles outside one turn are wrapped first, so -90
    // counts as 270 and 720 as 0.
    struct Case {
        double degrees;
        int code;
    };
    for (const auto& c : {Case{0, 1}, Case{22.4, 1}, Case{45, 2}, Case{90, 3}, Case{135, 4}, Case{180, 5},
                          Case{200, 5}, Case{225, 6}, Case{270, 7}, Case{315, 8}, Case{337.4, 8}, Case{350, 1},
                          Case{-90, 7}, Case{720, 1}}) {
        EXPECT_EQ(Joystick::getDirByDeg(c.degrees).first, c.code) << c.degrees;
    }
}

}  // namespace
}  // namespace skilleffectstest
