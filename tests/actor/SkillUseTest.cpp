// Skill use: the cast through the skill action, the female variants' events,
// events acting on another skill's hit records, client self-moves, self-moves,
// the hit-stop of heavy hits, ballistics, the hero's camera and colour-screen
// events, the end of the cast and the small animation operations.
#include <gtest/gtest.h>

#include "common/ui/UIManager.h"
#include "common/ui/XLogicScene.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Node.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/ActionSkill.h"
#include "gamecore/action/Actions.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/scene/SceneManager.h"
#include "tests/actor/ActorTest.h"
#include "tests/support/Settings.h"

namespace actortest {
namespace {

// The event scripts of the skills these cases cast: between them every kind
// of frame event the actor plays (the shipped table holds other rows).
constexpr const char* kEventScripts = R"({
"1": {"1": [{"type": "sceneScale", "scale": 0.01}]},
"2": {"1": [{"type": "selfMove"}], "2": [{"type": "hitBack"}, {"type": "sceneScale", "scale": 0.01}]},
"5": {"1": [{"type": "selfMove"}, {"type": "effect", "id": 801, "effectType": "selfEffect", "rotateType": "self", "dir": 0}],
      "2": [{"type": "hitBack"}, {"type": "effect", "id": 802, "effectType": "selfEffect"}], "3": [{"type": "hitFloat"}],
      "startEvent": [{"type": "effect", "id": 800, "effectType": "selfRootEffect"}]},
"6": {"1": [{"type": "clientSelfMove"}], "2": [{"type": "clientSelfMove"}],
      "3": [{"type": "shake", "time": 0.2, "range": 2}], "4": [{"type": "heavyHit"}]},
"8": {"1": [{"type": "randomEffect", "time": 5, "rangea": 100, "rangeb": 100, "posType": "target",
             "effectType": "mapEffect"}],
      "2": [{"type": "ballistic", "id": 10008, "moveSpeed": 600, "moveDistance": 400, "ypos": 50}],
      "3": [{"type": "bsj"}], "4": [{"type": "shadow", "id": 10009, "time": 0.5}], "5": [{"type": "sceneJitter"}],
      "6": [{"type": "startMotionBlur"}], "7": [{"type": "endMotionBlur"}],
      "8": [{"type": "jumpStart", "time": 400, "height": 80}], "9": [{"type": "jumpEnd", "time": 200}],
      "10": [{"type": "sceneColor", "startColor": [255, 0, 0], "endColor": [0, 0, 0], "time": 0.5}]},
"15": {"1": [{"type": "selfMove"}], "2": [{"type": "hitBack", "otherSkillId": 5}],
       "3": [{"type": "hitFloat", "otherSkillId": 5}]},
"1002": {"1": [{"type": "hitBack"}]}
})";

// Shared fixture for the casts. It replaces the event table with the scripts above, so the frame
// numbers and effect ids in the tests refer to those scripts.
class SkillUse : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        // The base set-up runs first; the table is swapped before any test body casts a skill.
        useTestTables(SkillConfig::kActionEventFile, kEventScripts);
    }

    // Queues a cast of the skill on the actor (no fixed duration: it ends
    // with the attack animation).
    static void cast(const std::shared_ptr<Actor>& a, int skillId, std::optional<engine::Vec2> movePos = std::nullopt,
                     std::optional<TargetInfo> target = std::nullopt) {
        // Move position and target stay empty unless a test gives them. Some events depend on
        // that: the ballistic, for one, is not launched without target info.
        ActionSkill::Args args;
        args.skill = skill(skillId, 0.0, 2.0);
        args.movePos = movePos;
        args.target = target;
        ActionCommond::skill(a, std::move(args));
    }

    std::shared_ptr<Avatar> player(std::int64_t handle, int sex, float x = 0, float y = 500) {
        // The static cast relies on the figure being created with TYPE_AVATAR; with another type
        // it would be undefined behaviour.
        auto p = std::static_pointer_cast<Avatar>(figure(handle, EntityConfig::TYPE_AVATAR, x, y));
        p->setSex(sex);
        return p;
    }
};

TEST_F(SkillUse, AFemalePlayersSkillFiveRunsTheEventsOfFifteen) {
    heroFigure(1000, 100);
    auto male = player(1, SEX::MALE);
    auto female = player(2, SEX::FEMALE);
    auto monster = figure(3, EntityConfig::TYPE_MONSTER);
    // All three cast skill 5. Only the female player is switched to the script of 15; the monster
    // goes by 5 just like the male player.
    for (const auto& a : std::vector<std::shared_ptr<Actor>>{male, female, monster}) cast(a, 5);
    run(3 * kFrame);
    // Skill 5's first event frame shows effect 801 on the caster; 15's shows none.
    EXPECT_NE(male->effects().get("801"), nullptr);
    EXPECT_NE(monster->effects().get("801"), nullptr);
    EXPECT_EQ(female->effects().get("801"), nullptr);
}

TEST_F(SkillUse, AnEventActsOnTheHitRecordsOfItsOtherSkill) {
    heroFigure(1000, 100);
    auto female = player(1, SEX::FEMALE, 100, 500);
    auto target = figure(2, EntityConfig::TYPE_MONSTER, 300, 500);
    auto bystander = figure(3, EntityConfig::TYPE_MONSTER, 300, 600);
    // Ordinary monsters of the table, which can be hit back.
    target->setID(10001);
    // Both get the same id, so the bystander could be hit as well. If it stays still, that is due
    // to the choice of records and not to its kind.
    bystander->setID(10001);
    // The two records are filed under different skills: the target under 5, the bystander under
    // 15. Casting 5 runs the events of 15, and these name 5 as their other skill, so the target is
    // the one to be hit.
    female->skills().setAttackingTarget(5, target, {400, 500});
    female->skills().setAttackingTarget(15, bystander, {400, 400});
    cast(female, 5);
    // Skill 15's third event frame floats the targets reported for skill 5.
    run(4 * kFrame);
    EXPECT_TRUE(runs<ActionFloat>(*target));
    EXPECT_EQ(target->life().getPhysicsState(), PHYSICS_STATE::HITFLY);
    // The record filed under the skill whose script is running is left alone, as both hit events
    // name the other skill.
    EXPECT_EQ(currentAction(*bystander), "");
    run(0.5f);
    // A float is in place: the reported point does not move the target.
    EXPECT_NEAR(target->getPos()->x, 300.0f, 0.01f);
    // The float puts the physics state back when it ends; a state left at HITFLY would refuse
    // later hit-backs.
    EXPECT_EQ(target->life().getPhysicsState(), PHYSICS_STATE::NONE);
}

TEST_F(SkillUse, ClientSelfMovesTakeTheirListInOrderAndSkipOtherTypes) {
    auto a = figure(1, EntityConfig::TYPE_MONSTER, 100, 500);
    // The facing gives the dash its direction: 64 px to the right takes x from 100 to 164 and
    // leaves y alone.
    a->setDir(OBJECT_DIR::RIGHT);
    cast(a, 6);
    // Four frames are enough to pass the first two event frames, each of which asks for one client
    // self-move.
    run(4 * kFrame);
    // Entry 1 (a 64 px dash) moved the counter on; entry 2 (type 2) kept it.
    EXPECT_EQ(a->skills().getSelfMoveIndex(), 2);
    run(0.3f);
    EXPECT_NEAR(a->getPos()->x, 164.0f, 0.01f);
    EXPECT_FLOAT_EQ(a->getPos()->y, 500.0f);
}

TEST_F(SkillUse, ASelfMoveGoesToTheMovePositionUnlessTheCasterIsThere) {
    auto a = figure(1, EntityConfig::TYPE_MONSTER, 100, 500);
    cast(a, 2, engine::Vec2{100, 524});  // map (100, 524) is where it stands
    run(3 * kFrame);
    // A move of zero length starts no action at all, so nothing runs on the root.
    EXPECT_EQ(a->getRoot()->getNumberOfRunningActions(), 0u);
    // The first cast has to be over before the next is queued.
    run(0.5f);

    cast(a, 2, engine::Vec2{200, 500});  // 100 px at 500 px/s
    // The dash takes 100 / 500 = 0.2 s; the remaining 0.05 s cover the frames before the event
    // that starts it.
    run(0.25f);
    EXPECT_NEAR(a->getPos()->x, 200.0f, 0.01f);
}

TEST_F(SkillUse, AHeavyHitStopsTheCasterOnlyWhenATargetLives) {
    auto caster = figure(1, EntityConfig::TYPE_MONSTER, 100, 500);
    auto target = figure(2, EntityConfig::TYPE_MONSTER, 200, 500);
    auto gone = figure(3, EntityConfig::TYPE_MONSTER, 200, 600);
    // The record is made while the target exists and the entity is then destroyed, so the skill
    // still has a hit record but no living target behind it.
    caster->skills().setAttackingTarget(6, gone, {200, 400});
    registry().destroy_entity(3);
    cast(caster, 6);
    run(6 * kFrame);  // past the fourth event frame
    const int frame = caster->getModel()->getNode()->getCurrentFrame();
    run(2 * kFrame);
    // The animation goes on, which shows that the heavy hit did not hold the caster.
    EXPECT_GT(caster->getModel()->getNode()->getCurrentFrame(), frame);

    run(1.0f);  // past the skill's 950 ms cast time
    caster->skills().setAttackingTarget(6, target, {200, 500});
    cast(caster, 6);
    run(6 * kFrame);
    EXPECT_EQ(currentAction(*target), "ActionJitter");
    // The hold is seen on the animation frame: it is unchanged after 0.1 s and has moved on after
    // another 0.2 s, so the stop ends by itself.
    const int held = caster->getModel()->getNode()->getCurrentFrame();
    run(0.1f);
    EXPECT_EQ(caster->getModel()->getNode()->getCurrentFrame(), held);
    run(0.2f);
    EXPECT_GT(caster->getModel()->getNode()->getCurrentFrame(), held);
}

TEST_F(SkillUse, TheCastEndsWithTheAttackAnimation) {
    auto a = figure(1, EntityConfig::TYPE_MONSTER);
    auto target = figure(2, EntityConfig::TYPE_MONSTER, 100, 0);
    // The actor needs its own record of the skill, since the cooldown is read from there. The 4.0
    // expected below comes from this record and not from the 2.0 that cast() passes.
    a->setSkills({{2, skill(2, 0.0, 4.0)}});
    a->skills().setAttackingTarget(2, target, {100, 1000});
    cast(a, 2);
    run(2 * kFrame);
    EXPECT_TRUE(a->isUsingSkill());
    // Moving is refused as long as the cast lasts.
    EXPECT_FALSE(a->canMove());
    EXPECT_DOUBLE_EQ(a->skills().getSkillById(2)->cd, 4.0);
    EXPECT_EQ(a->getDoingAction(), "attack1");
    run(0.4f);
    EXPECT_FALSE(a->isUsingSkill());
    EXPECT_EQ(currentAction(*a), "");
    // The end of the cast also clears the skill's hit records, so the next cast does not strike
    // the old targets again.
    EXPECT_EQ(a->skills().getAttackingTargets(2), nullptr);
    // A later attack animation raises events that run nothing.
    a->skills().setAttackingTarget(2, target, {100, 1000});
    // This plays the attack animation without a cast. The record just added gives a hit event
    // something to act on, so the target's empty queue shows that no event ran.
    a->doAttack();
    run(0.2f);
    EXPECT_EQ(currentAction(*target), "");
}

TEST_F(SkillUse, ACastWithoutABodyModelFails) {
    // This helper gives no body model, so there is no attack animation that could carry the cast.
    auto a = actor(1, EntityConfig::TYPE_MONSTER);
    a->onCreateFinish();
    auto target = figure(2, EntityConfig::TYPE_MONSTER);
    a->skills().setAttackingTarget(5, target, {0, 0});
    cast(a, 5);
    run(2 * kFrame);
    EXPECT_FALSE(a->isUsingSkill());
    // A cast that fails drops its hit records as well, just like one that ends normally.
    EXPECT_EQ(a->skills().getAttackingTargets(5), nullptr);
}

TEST_F(SkillUse, LoopedSkillsPlayTheirAnimationLooped) {
    auto a = figure(1, EntityConfig::TYPE_MONSTER);
    cast(a, 189);
    run(2 * kFrame);
    EXPECT_TRUE(a->getModel()->getLoop());
    // The looped cast is cut short here so that the next one starts from idle.
    a->stopAllActions();
    run(2 * kFrame);  // idle again
    // The same actor is used again on purpose: the loop flag must be set anew for each cast and
    // not be left on from the skill before.
    cast(a, 2);
    run(2 * kFrame);
    EXPECT_FALSE(a->getModel()->getLoop());
}

TEST_F(SkillUse, BallisticsNeedTargetInfoAndLeaveInFrontOfTheCaster) {
    auto a = figure(1, EntityConfig::TYPE_MONSTER, 100, 500);
    // Without target info the second event frame launches nothing, although the script holds a
    // ballistic there.
    cast(a, 8);
    run(4 * kFrame);
    EXPECT_TRUE(Ballistic::live().empty());
    run(0.5f);

    // The target lies straight above the caster, with the same x and a higher y, which makes the
    // expected rotation 0.
    cast(a, 8, std::nullopt, TargetInfo{100, 700, 100, std::nullopt});
    run(4 * kFrame);
    ASSERT_EQ(Ballistic::live().size(), 1u);
    const auto launch = Ballistic::live().front();
    EXPECT_EQ(launch->getRecord().id, 10008);
    EXPECT_NEAR(launch->getRecord().rotate, 0.0f, 0.01f);  // straight up
    const auto size = a->getEntityModelSize();
    // The launch point is one model width to the right of the caster and half the model height up,
    // not the caster's own position.
    EXPECT_NEAR(launch->getFrom().x, 100.0f + size.width, 0.01f);
    EXPECT_NEAR(launch->getFrom().y, 500.0f + size.height / 2, 0.01f);
    ASSERT_NE(launch->getRoot(), nullptr);
    EXPECT_EQ(launch->getRoot()->getParent(), SceneManager::instance().getSceneEffectRoot());
    // The event may be still running or already have exploded by now, so both counts are added and
    // either will do.
    EXPECT_GT(BSJ::runningCount() + BSJ::explosions().size(), 0u);
    EXPECT_EQ(RandomEffect::liveCount(), 1u);
}

TEST_F(SkillUse, CameraEventsBelongToTheHerosOwnSkills) {
    // The camera zooms through the logic scene root, looking at the map's middle.
    auto root = XLogicScene::create();
    SceneCamera::instance().lookAt(1000, 500);
    // The zoom sequence the frames bring, stepping until one plays (or the cast's first frames are over).
    auto zoomWithin = [this](int frames) {
        // The loop stops at the first zoom it sees. The zoom's steps last only 0.01 to 0.02 s, so
        // stepping on for a fixed number of frames could miss it.
        for (int i = 0; i < frames && !SceneCamera::instance().getPlayingZoom(); ++i) step(1, kFrame);
        return SceneCamera::instance().getPlayingZoom();
    };

    // A monster casts the very same skill first, so the missing zoom is due to the caster and not
    // to the script.
    auto monster = figure(1, EntityConfig::TYPE_MONSTER);
    cast(monster, 1);
    EXPECT_FALSE(zoomWithin(3).has_value());

    auto h = heroFigure();
    cast(h, 1);
    const auto zoom = zoomWithin(3);
    ASSERT_TRUE(zoom.has_value());
    EXPECT_EQ(zoom->factors.size(), 2u);
    // The factors match the script's scale of 0.01: 1 - 0.01 = 0.99 and 1 + 0.01 / 4 = 1.0025.
    EXPECT_FLOAT_EQ(zoom->factors[0], 0.99f);
    EXPECT_FLOAT_EQ(zoom->factors[1], 1.0025f);
    EXPECT_FLOAT_EQ(zoom->durations[0], 0.02f);
    EXPECT_FLOAT_EQ(zoom->durations[2], 0.01f);

    // The camera is cleared so that the zoom just seen cannot be taken for a new one in the last
    // check.
    SceneCamera::instance().fini();
    // With this setting at 0 even the hero's own skill leaves the camera alone.
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_6, 0);
    run(0.5f);
    cast(h, 1);
    EXPECT_FALSE(zoomWithin(3).has_value());
}

// The UI root of the window manager on the test scene.
class SceneColor : public SkillUse {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the scene handed to the window manager below
        // is created there.
        SkillUse::SetUp();
        UIManager::instance().reset();
        UIManager::instance().switchScene(scene.get());
    }
    void TearDown() override {
        // The tear-down goes the other way round: the window manager was given a raw pointer to
        // the scene, so it is reset before the base class cleans up.
        UIManager::instance().reset();
        SkillUse::TearDown();
    }
};

TEST_F(SceneColor, TheHerosColourEventPutsTheColourScreenOnTheUiRoot) {
    // For this test skill 1 gets a colour event in place of the zoom, and no other skill has a
    // script.
    useTestTables(SkillConfig::kActionEventFile, R"({"1": {"1": [
        {"type": "sceneColor", "startColor": [255, 0, 0], "endColor": [0, 0, 255], "time": 0.5}]}})");
    engine::Node* root = UIManager::instance().get_ui_root();
    auto monster = figure(1, EntityConfig::TYPE_MONSTER);
    // The monster's cast must leave the UI root without a colour screen, so the layer found later
    // can only come from the hero.
    cast(monster, 1);
    run(3 * kFrame);
    EXPECT_EQ(root->getChildByName(UIManager::kColorScreenName), nullptr);

    auto h = heroFigure();
    cast(h, 1);
    run(3 * kFrame);
    auto layer = std::dynamic_pointer_cast<engine::LayerColor>(root->getChildByName(UIManager::kColorScreenName));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), UIManager::kColorScreenZOrder);
    EXPECT_EQ(layer->getOpacity(), 100);
    // After three frames of a half-second change from red to blue, some red must still be left.
    EXPECT_GT(layer->getColor().r, 0);
    // The colour turns to the end colour over the event's time, then goes.
    run(0.6f);
    EXPECT_EQ(root->getChildByName(UIManager::kColorScreenName), nullptr);
    // The shared pointer keeps the layer alive after its removal from the root, which is why its
    // last colour can still be read.
    EXPECT_EQ(layer->getColor(), engine::Color3B(0, 0, 255));
    EXPECT_EQ(layer->getOpacity(), 100);
}

TEST_F(SkillUse, AttackNamesTakeTheIndexAndTheDirectionSuffix) {
    auto a = figure(1, EntityConfig::TYPE_AVATAR);
    a->setDir(OBJECT_DIR::RIGHT);
    a->doAttack();
    EXPECT_EQ(a->getDoingAction(), "attack1");
    // The doing action is the bare name, while the model plays it with the direction added: RIGHT
    // gives the suffix _3.
    EXPECT_EQ(a->getModel()->getPlayingAction(), std::optional<std::string>("attack1_3"));
    a->doAttack(2);
    EXPECT_EQ(a->getModel()->getPlayingAction(), std::optional<std::string>("attack2_3"));
    // Setting the doing action only changes the name; the model goes on with the attack it was
    // playing.
    a->setDoingAction("hurt");
    EXPECT_EQ(a->getModel()->getPlayingAction(), std::optional<std::string>("attack2_3"));
}

TEST_F(SkillUse, ResetPosFacesRightWithoutAFacingAndMayKeepTheQueue) {
    auto a = figure(1, EntityConfig::TYPE_MONSTER);
    a->resetPos(300, 400);
    // The actor had no facing before, so RIGHT is filled in. A facing that is already set is kept,
    // as the LEFT below shows.
    EXPECT_EQ(a->getDir(), OBJECT_DIR::RIGHT);
    // The arguments are map coordinates: map y 400 becomes scene y 1024 - 400 = 624.
    EXPECT_EQ(a->getPos(), (engine::Vec2{300, 624}));
    a->add_action_queue({std::make_shared<ActionJitter>(1.0f)});
    run(kFrame);
    a->setDir(OBJECT_DIR::LEFT);
    // The third argument keeps the queued actions, so the jitter survives the jump. Without it the
    // queue is emptied.
    a->resetPos(100, 400, true);
    EXPECT_EQ(a->getDir(), OBJECT_DIR::LEFT);
    EXPECT_EQ(currentAction(*a), "ActionJitter");
    a->resetPos(100, 400);
    EXPECT_EQ(currentAction(*a), "");
}

TEST_F(SkillUse, HitBackNeedsAnActorThatCanBeHitBack) {
    // A pet answers the actor's rule; monsters answer their table's.
    auto a = figure(1, EntityConfig::TYPE_PET);
    EXPECT_TRUE(a->canHitBack());
    // Being hurt does not rule out another hit-back, but being in the air does.
    a->life().setPhysicsState(PHYSICS_STATE::HURT);
    EXPECT_TRUE(a->canHitBack());
    a->life().setPhysicsState(PHYSICS_STATE::HITFLY);
    EXPECT_FALSE(a->canHitBack());
    // The physics state is put back first, so that from here on only the dead state decides. READY
    // still allows a hit-back, DOING no longer does.
    a->life().setPhysicsState(PHYSICS_STATE::NONE);
    a->life().setDeadState(DEAD_STATE::DEADSTATE_READY);
    EXPECT_TRUE(a->canHitBack());
    a->life().setDeadState(DEAD_STATE::DEADSTATE_DOING);
    EXPECT_FALSE(a->canHitBack());
}

TEST_F(SkillUse, AHitBackPushesOrdinaryMonstersAndNeverAnElite) {
    // An empty monster id means setID is not called at all, which is a case of its own and not the
    // same as id 0.
    struct Case {
        const char* what;
        std::optional<int> monsterId;
        bool pushed;
    };
    const Case cases[] = {
        {"ordinary", 10001, true},
        {"ordinary, DenyHitBack true", 10006, false},
        {"elite, DenyHitBack false", 10002, false},
        {"boss", 10003, false},
        {"world boss", 10004, false},
        {"never given an id", std::nullopt, false},
    };
    // Each round takes two new handles, one for the caster and one for the target, so no actor
    // meets an entity of an earlier round.
    std::int64_t handle = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto caster = figure(handle++, EntityConfig::TYPE_PET, 100, 500);
        auto target = figure(handle++, EntityConfig::TYPE_MONSTER, 300, 500);
        if (c.monsterId) target->setID(*c.monsterId);
        // The recorded point is where a pushed target ends up: x goes from 300 to 500. A target
        // that cannot be pushed stays at 300.
        caster->skills().setAttackingTarget(1002, target, {500, 500});
        cast(caster, 1002);
        // Skill 1002's first event frame pushes its hit records back.
        run(3 * kFrame);
        // The hurt action is checked while the push is still going on; the position is read only
        // after the 0.6 s that let it finish.
        EXPECT_EQ(runs<ActionHurt>(*target), c.pushed);
        run(0.6f);
        EXPECT_NEAR(target->getPos()->x, c.pushed ? 500.0f : 300.0f, 0.01f);
    }
}

}  // namespace
}  // namespace actortest
