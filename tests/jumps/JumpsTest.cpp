// Jumps and dashes the server granted, as the jump commands queue and the
// actions show them: the dash styles and their times, the legs and hops of a
// jump point, the shared jump animation, the flying-sword flight at its
// place in the first scene, the hero's landing work and protected state, the
// rests in front of a jump, the dash show with its decorative monsters, and
// the teleport show with its trembling picture. Against the loopback
// game-server peer, which records the requests the client sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineGlobal.h"
#include "engine/render/Sprite.h"
#include "gamecore/action/ActionJumps.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionTeleport.h"
#include "gamecore/action/Actions.h"
#include "gamecore/action/DashShow.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/scene/SceneManager.h"
#include "tests/hero/HeroTest.h"

namespace {

using herotest::HeroTest;

// Every test starts from the same point of the jump animation toggle and must leave no dash show
// running behind it.
class Jumps : public HeroTest {
protected:
    // The base fixture comes first, then the map, because the positions in the tests are map
    // points turned into scene points. The toggle is static and outlasts a single test, so the
    // loop turns it to a known side. Without this the "jump1" and "jump2" checks would depend on
    // which tests ran before.
    void SetUp() override {
        HeroTest::SetUp();
        showMap();
        // The next jump plays "jump2": the client's one toggle has just given "jump1".
        while (ActionJump::nextJumpAnimation() != "jump1") {
        }
    }

    void TearDown() override {
        // A show still running ends once the hero has gone.
        registry().fini(false);
        // The shows end in a frame step and not in the call that empties the registry, so frames
        // must run before the count is read.
        run(2 * kFrame);
        EXPECT_EQ(DashShow::runningCount(), 0u);
        HeroTest::TearDown();
    }

    // Another player at a map point, with a body model.
    std::shared_ptr<Actor> playerAt(std::int64_t handle, float mapX, float mapY) {
        // Tests speak in map pixels, while figure() takes scene coordinates, so the point is
        // converted here.
        const auto at = scenePos(mapX, mapY);
        return figure(handle, EntityConfig::TYPE_AVATAR, at.x, at.y);
    }

    // How many (1, 7) the client sent since the last forget().
    int protectedStateEnds() {
        // Counts recorded moves with sub-number 7; other moves in between do not disturb the
        // count. Call forget() before the action under test, or earlier sends are counted too.
        int n = 0;
        for (const auto& f : sentMoves()) n += f.sub == 7 ? 1 : 0;
        return n;
    }

    // The creature's scene position converted back to map pixels, the inverse of scenePos(). A
    // creature without a position is read as standing at the scene's zero point.
    static engine::Vec2 mapPos(const Actor& a) {
        const auto pos = a.getPos().value_or(engine::Vec2{});
        return SceneManager::instance().GLPosToMapPos(pos.x, pos.y);
    }

    // The hero riding mount 1002 (offset 36, shipped) with its model at the
    // mount offset.
    std::shared_ptr<PlayerAvatar> ridingHero() {
        // An empty oldRoot means the working directory is still the one that holds the shipped
        // resources.
        const auto shipped =
            (oldRoot.empty() ? std::filesystem::path(".") : oldRoot) / "res/ui/frame_res/csb/player/mount";
        // The recursive copy makes the last directory itself but not its parents, so those are
        // made first.
        std::filesystem::create_directories(dir.path() / "res/ui/frame_res/csb/player");
        std::filesystem::copy(shipped, dir.path() / "res/ui/frame_res/csb/player/mount",
                              std::filesystem::copy_options::recursive);
        auto hero = heroAt(200, 496);
        hero->setMountModelId(1002);
        // The mount model appears only after its load delay, hence the extra 0.2 s. The ride state
        // and the offset are set after that, when there is a model to ride.
        run(Avatar::kMountLoadDelay + 0.2f);
        EXPECT_NE(hero->getMountModel(), nullptr);
        hero->setMountState(EntityConfig::MOUNT_STATE_RIDE);
        // Moves the model root to the mount offset, the 36 px that the mount fade test expects
        // before and after its jump.
        hero->updateMountOffset();
        return hero;
    }

    // The first scene (a world scene) with the fixture's map shown again.
    // The scene manager's entry of the flying-jump scene, or of a dungeon
    // held in it, then the test's map of it.
    static void enterFirstScene(int fuben = 0) {
        // The map is shown after the scene is entered, so that the fixture's map is the one in
        // place when the jump starts. A fuben of 0 is the world scene, any other value a dungeon
        // held in it.
        SceneManager::instance().enter_scene(fuben, ActionCommond::kFlyingJumpScene, 3000, 496, 0, true);
        showMap();
    }
};

// The dash picks one of two styles by itself, so the test repeats the same dash until both have
// come up. The cap of 64 tries ends the loop if one style stays away, and the last check then
// fails.
TEST_F(Jumps, AnotherPlayersDashOf760PxTakesItsStylesTime) {
    auto other = playerAt(7, 200, 496);
    // Indexed by the style number, 1 or 2; slot 0 is not used.
    bool seen[3] = {false, false, false};
    for (int tries = 0; tries < 64 && !(seen[1] && seen[2]); ++tries) {
        // The previous try ended at 960, so without this reset the next dash would have no
        // distance to cover.
        other->setPos(scenePos(200, 496).x, scenePos(200, 496).y);
        const auto target = scenePos(960, 496);
        ActionCommond::jump(other, target.x, target.y, MoveType::mtRapid, false);
        run(kFrame);
        auto dash = current<ActionRapid>(*other);
        ASSERT_NE(dash, nullptr);
        const int style = dash->getStyle();
        ASSERT_TRUE(style == 1 || style == 2) << style;
        seen[style] = true;
        // 760 px in 0.95 s is 800 px/s for style 1; 760 px in 0.4 s is 1900 px/s for style 2.
        EXPECT_NEAR(dash->getSeconds().value_or(0.0f), style == 1 ? 0.95f : 0.4f, 1e-4f);
        EXPECT_EQ(other->getDoingAction(), style == 1 ? "jump1" : "jump2");
        // One frame has already run, so this stops two frames short of the dash's end. The five
        // frames after it then go three frames past the end.
        run((style == 1 ? 0.95f : 0.4f) - 3 * kFrame);
        EXPECT_NE(current<ActionRapid>(*other), nullptr) << "still dashing, style " << style;
        // Over at its time (the queue lets it go at its next step).
        run(5 * kFrame);
        EXPECT_EQ(current<ActionRapid>(*other), nullptr) << "style " << style;
        EXPECT_NEAR(mapPos(*other).x, 960.0f, 0.5f);
    }
    EXPECT_TRUE(seen[1] && seen[2]) << "both styles come up";
}

// The same 400 px move is given to different creatures. The choice between ActionRapid and
// ActionJump rests on the move type together with the kind of creature: mtRapid is a dash for a
// player but a jump for a pet, and mtSkillJump is a dash for the hero but a jump for a monster.
TEST_F(Jumps, TheMoveTypeAndTheCreaturePickTheAction) {
    struct Case {
        const char* what;
        // An EntityConfig type, or -1 for the hero, who is made by heroAt() and not by figure().
        int type;
        int moveType;
        bool dash;
    };
    const Case cases[] = {
        {"the hero's jump skill is a dash", -1, MoveType::mtSkillJump, true},
        {"another player's dash", EntityConfig::TYPE_AVATAR, MoveType::mtRapid, true},
        {"a jump point of a player is a jump", EntityConfig::TYPE_AVATAR, MoveType::mtJumpPoint, false},
        {"a monster's jump skill is a jump", EntityConfig::TYPE_MONSTER, MoveType::mtSkillJump, false},
        {"a pet's dash is a jump", EntityConfig::TYPE_PET, MoveType::mtRapid, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<Actor> a = c.type == -1 ? std::shared_ptr<Actor>(heroAt(200, 496)) : playerAt(30, 200, 496);
        if (c.type != -1) {
            // The player made above only held the handle. It has to go before a creature of the
            // wanted type can be made under the same handle 30.
            registry().destroy_entity(30);
            const auto at = scenePos(200, 496);
            a = figure(30, c.type, at.x, at.y);
        }
        ASSERT_NE(a, nullptr);
        const auto target = scenePos(600, 496);
        ActionCommond::jump(a, target.x, target.y, c.moveType, false);
        run(kFrame);
        if (c.dash) {
            auto dash = current<ActionRapid>(*a);
            ASSERT_NE(dash, nullptr);
            // Only the hero's jump skill has a fixed style. Another player's dash may take either
            // one, so its style is left unchecked.
            if (c.moveType == MoveType::mtSkillJump) {
                EXPECT_EQ(dash->getStyle(), 2);
            }
        } else {
            EXPECT_NE(current<ActionJump>(*a), nullptr);
        }
        a->stopAllActions();
        // Frees handle 30 for the next case.
        if (c.type != -1) registry().destroy_entity(30);
    }
}

// The legs run 206 to 656, 656 to 976 and 976 to 2176, all at 600 px/s. Each leg has its own
// duration and its own hop, so the model comes down at both middle points and not only at the
// target.
TEST_F(Jumps, AJumpPointWithTwoMiddlePointsLeapsThreeLegsEachWithItsHop) {
    // Middle tiles (20, 15) and (30, 15): centres (656, 496) and (976, 496).
    // Legs of 450 px (0.75 s), 320 px and 1200 px (2 s).
    auto other = playerAt(8, 206, 496);
    const auto target = scenePos(2176, 496);
    // Middle points are passed as tiles and turned into tile centres: tile 20 gives 20 * 32 + 16 =
    // 656.
    ActionCommond::jump(other, target.x, target.y, MoveType::mtJumpPoint, false, {{20, 15}, {30, 15}});
    run(kFrame);
    auto jump = current<ActionJump>(*other);
    ASSERT_NE(jump, nullptr);
    ASSERT_EQ(jump->getLegs().size(), 3u);
    const float seconds[] = {0.75f, 320.0f / 600.0f, 2.0f};
    // The hop is 200 px for each second of the leg, up to 300. 0.75 s gives 150, while 2 s would
    // give 400 and is held at 300.
    const float hops[] = {150.0f, 320.0f / 3.0f, 300.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(jump->getLegs()[i].duration, seconds[i], 1e-4f);
        EXPECT_NEAR(ActionJump::hopHeight(seconds[i]), hops[i], 1e-3f);
    }
    EXPECT_NEAR(SceneManager::instance().GLPosToMapPos(jump->getLegs()[1].start.x, jump->getLegs()[1].start.y).x,
                656.0f, 1e-3f);
    // The highest point of the model root over each leg.
    std::vector<float> highest;
    // The frames of a leg are rounded to the nearest whole number, which keeps each window on its
    // own leg. A shift of a frame does no harm, since the top lies in the middle of a leg. The
    // height is read from the model root because the hop lifts the model above the creature's
    // ground position.
    for (float legSeconds : seconds) {
        float top = 0.0f;
        for (int f = 0; f < static_cast<int>(legSeconds / kFrame + 0.5f); ++f) {
            run(kFrame);
            top = std::max(top, other->getModelRoot()->getPosition().y);
        }
        highest.push_back(top);
    }
    EXPECT_NEAR(highest[0], 150.0f, 1.0f);
    EXPECT_NEAR(highest[1], 320.0f / 3.0f, 1.0f);
    EXPECT_NEAR(highest[2], 300.0f, 1.0f) << "a 2 s leg hops at the cap";
    // The action leaves the queue a step or so after its time is up.
    run(3 * kFrame);
    EXPECT_EQ(current<ActionJump>(*other), nullptr);
    EXPECT_NEAR(mapPos(*other).x, 2176.0f, 0.5f);
    EXPECT_FLOAT_EQ(other->getModelRoot()->getPosition().y, 0.0f);
}

// One toggle serves all players. After SetUp() the order is jump2 for the other player, jump1 for
// the hero and jump2 for the other player again. The pet's move in between takes no turn, or the
// last check would see "jump1".
TEST_F(Jumps, PlayersShareOneJumpAnimationToggleAndAPetRunsWithoutAHop) {
    auto other = playerAt(9, 200, 496);
    auto hero = heroAt(200, 600);
    auto target = scenePos(400, 496);
    ActionCommond::jump(other, target.x, target.y, MoveType::mtJumpPoint, false);
    run(kFrame);
    EXPECT_EQ(other->getDoingAction(), "jump2") << "the client's first jump";
    target = scenePos(400, 600);
    ActionCommond::jump(hero, target.x, target.y, MoveType::mtJumpPoint, false);
    run(kFrame);
    EXPECT_EQ(hero->getDoingAction(), "jump1") << "the second one, whoever jumps";

    const auto at = scenePos(200, 700);
    auto pet = figure(10, EntityConfig::TYPE_PET, at.x, at.y);
    target = scenePos(500, 700);
    ActionCommond::jump(pet, target.x, target.y, MoveType::mtRapid, false);
    run(kFrame);
    EXPECT_EQ(pet->getDoingAction(), "run");
    float top = 0.0f;
    // Samples the root over the whole run. The position check below shows that the pet did arrive,
    // so a height of 0 does not come from a move that failed to start.
    for (int f = 0; f < 40; ++f) {
        run(kFrame);
        top = std::max(top, pet->getModelRoot()->getPosition().y);
    }
    EXPECT_FLOAT_EQ(top, 0.0f) << "a pet's dash keeps its feet on the ground";
    EXPECT_NEAR(mapPos(*pet).x, 500.0f, 0.5f);

    run(0.5f);
    ActionCommond::jump(other, scenePos(200, 496).x, scenePos(200, 496).y, MoveType::mtJumpPoint, false);
    run(kFrame);
    EXPECT_EQ(other->getDoingAction(), "jump2") << "the pet's jump used no toggle";
}

// The 600 px jump takes 1 s. The mount fades out in its first 0.1 s and starts to fade in at the
// landing, not before.
TEST_F(Jumps, ARidingHerosMountFadesForTheJumpPointAndBackAtTheLanding) {
    auto hero = ridingHero();
    ASSERT_FLOAT_EQ(hero->getModelRoot()->getPosition().y, 36.0f);
    // Asks the hero for the mount model at each call, so no pointer to the model is kept across
    // frames.
    auto mountOpacity = [&] { return hero->getMountModel()->getSprite()->getOpacity(); };

    const auto target = scenePos(800, 496);
    ActionCommond::jump(hero, target.x, target.y, MoveType::mtJumpPoint, false);
    run(0.1f + kFrame);
    EXPECT_EQ(mountOpacity(), 0) << "gone in 0.1 s";
    // About 1.1 s after the start: the jump is over and the fade-in has been running for some 0.1
    // s, so the opacity is above 0 but need not be full.
    run(1.0f);
    EXPECT_EQ(current<ActionJump>(*hero), nullptr);
    EXPECT_GT(mountOpacity(), 0) << "fading in again at the landing";
    // On a mount the hop starts from and returns to 36, not 0.
    EXPECT_FLOAT_EQ(hero->getModelRoot()->getPosition().y, 36.0f) << "the model stands at the mount offset";
    run(0.6f);
    EXPECT_EQ(mountOpacity(), 255);
}

TEST_F(Jumps, ARidingHerosDashGoesOnFootAndAsksToLeaveTheMount) {
    auto hero = ridingHero();
    ASSERT_NE(hero->getMountModel(), nullptr);
    // Drops what mounting may have sent, so that the bytes below come from the dash alone.
    capture->clearSent();
    const auto target = scenePos(600, 496);
    ActionCommond::jump(hero, target.x, target.y, MoveType::mtSkillJump, false);
    run(kFrame);
    ASSERT_NE(current<ActionRapid>(*hero), nullptr);
    EXPECT_FALSE(hero->getMountModel()->isVisible());
    // The mount is drawn with a model and a mask model, and both have to be hidden.
    EXPECT_FALSE(hero->getMountMaskModel()->isVisible());
    // The request under (1, 20) carries a single byte, 0.
    EXPECT_EQ(capture->bytesOf(1, 20), std::vector<int>{0});
    run(0.5f);
    EXPECT_EQ(current<ActionRapid>(*hero), nullptr);
    EXPECT_FALSE(hero->getMountModel()->isVisible()) << "the dash does not show the mount again";
}

// The place lies at map x 3184. The distance counts on both sides and the limit is strict: 223 px
// flies, 224 px does not. All of the conditions must hold at once, so each of the other cases
// breaks just one of them.
TEST_F(Jumps, TheFlyingJumpBelongsToTheHeroInItsPlaceOfTheFirstScene) {
    struct Case {
        const char* what;
        // Offset in map pixels from the flight's place at x 3184.
        float dx;
        bool hero;
        int fuben;
        bool flies;
    };
    const Case cases[] = {
        {"223 px off: the flight", 223, true, 0, true},
        {"224 px off: a plain jump", 224, true, 0, false},
        {"223 px left of it", -223, true, 0, true},
        {"another player there: a plain jump", 223, false, 0, false},
        {"in a dungeon: a plain jump", 223, true, 5, false},
    };
    auto hero = heroAt(0, 496);
    auto other = playerAt(11, 0, 496);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Entered again for each case, because the dungeon number is part of the case.
        enterFirstScene(c.fuben);
        const std::shared_ptr<Actor> who = c.hero ? std::shared_ptr<Actor>(hero) : other;
        const auto at = scenePos(3184 + c.dx, 496);
        who->setPos(at.x, at.y);
        const auto target = scenePos(2500, 496);
        ActionCommond::jump(who, target.x, target.y, MoveType::mtJumpPoint, false);
        run(kFrame);
        EXPECT_EQ(runs<ActionJumpFly>(*who), c.flies);
        // Exactly one of the two actions runs, so a refused flight must still give a plain jump.
        EXPECT_EQ(current<ActionJump>(*who) != nullptr, !c.flies);
        who->stopAllActions();
    }
    // The scene manager is a singleton, so the dungeon of the last case is left again before the
    // test ends.
    enterFirstScene();
}

// No sword file is written here, so the flight waits for a sword that does not come. The guard
// ends it at about 7 s, between the checks at 6.9 s and 7.1 s, and still puts the hero on the
// target, so a missing resource cannot leave the hero stuck.
TEST_F(Jumps, TheFlightEndsByItsGuardWhenTheSwordNeverLoads) {
    enterFirstScene();
    auto hero = heroAt(3300, 496);
    const auto target = scenePos(2300, 496);
    ActionCommond::jump(hero, target.x, target.y, MoveType::mtJumpPoint, true);
    run(kFrame);
    ASSERT_TRUE(runs<ActionJumpFly>(*hero));
    run(6.9f);
    EXPECT_TRUE(runs<ActionJumpFly>(*hero));
    run(0.2f);
    EXPECT_FALSE(runs<ActionJumpFly>(*hero));
    EXPECT_NEAR(mapPos(*hero).x, 2300.0f, 0.01f);
}

TEST_F(Jumps, TheFlightGlidesOnTheSwordAndLandsOnTheTarget) {
    // A small sword file with just the two animations, each of 30 frames at 60 fps, which is 0.5
    // s.
    std::filesystem::create_directories(dir.path() / "res/ui/scene_effect/csd");
    nativetest::writeAll((dir.path() / "res/ui/scene_effect/csd/feijian.json").string(),
                         R"({"root":{"kind":"Node","name":"root","children":[]},)"
                         R"("timeline":{"fps":60,"animations":[{"name":"feijian_act","start":0,"end":29},)"
                         R"({"name":"feijian_fly","start":30,"end":59}],"events":[]}})");
    enterFirstScene();
    auto hero = heroAt(3300, 496);
    // Control is taken away beforehand, so the check at the end can show that the landing gave it
    // back.
    hero->setCanControl(false);
    const auto start = scenePos(3300, 496);
    // 1200 px to the target: 400 along the first curve, the glide to 600
    // from the start, the last 600 along the second curve.
    const auto target = scenePos(2100, 496);
    ActionCommond::jump(hero, target.x, target.y, MoveType::mtJumpPoint, false);
    run(kFrame);
    ASSERT_TRUE(runs<ActionJumpFly>(*hero));
    // The shared pointer keeps the action readable while the frames run, even if the queue lets go
    // of it.
    auto fly = std::dynamic_pointer_cast<ActionJumpFly>(hero->getActionManager().getCurrAction());
    EXPECT_NEAR(fly->getDistance(), 1200.0f, 0.01f);
    // Wait for the sword, then follow the flight from its start.
    for (int f = 0; f < 60 && !(fly->getSword() && fly->getSword()->isLoaded()); ++f) run(kFrame);
    ASSERT_TRUE(fly->getSword() && fly->getSword()->isLoaded());
    // The times below count from the loaded sword, as the steps add up: 0.4 s on the first curve,
    // 0.85 s on the sword, 2.85 s at the end of the glide and 3.7 s after the landing.
    run(0.4f);
    EXPECT_GT(hero->getPos()->y, start.y + 200.0f) << "up along the first curve";
    run(0.45f);
    EXPECT_NEAR(hero->getPos()->y, start.y, 20.0f) << "on the sword";
    EXPECT_EQ(fly->getSword()->getScaleX(), -1.0f) << "the sword turned at 0.75 s";
    run(2.0f);
    // The second curve always takes the last 600 px, so with a distance of 1200 the glide ends
    // 1200 - 600 = 600 px from the start. The tolerance of 30 px allows for the moment of
    // sampling.
    EXPECT_NEAR(hero->getPos()->x, start.x - 600.0f, 30.0f) << "glided to d - 600 from the start";
    EXPECT_TRUE(runs<ActionJumpFly>(*hero));
    run(0.85f);
    EXPECT_FALSE(runs<ActionJumpFly>(*hero));
    EXPECT_NEAR(hero->getPos()->x, target.x, 0.01f);
    EXPECT_NEAR(hero->getPos()->y, target.y, 0.01f);
    EXPECT_TRUE(hero->getCanControl()) << "the pending release ran at the landing";
}

// The server is told once for each jump or dash of the hero, whether it lands or is cut short. If
// a stopped jump sent nothing, the protected state would stay open. A jump of another player sends
// nothing from this client.
TEST_F(Jumps, TheHerosProtectedStateEndsWhenItsJumpOrDashEndsOrFails) {
    struct Case {
        const char* what;
        bool hero;
        int moveType;
        bool interrupted;
        int ends;
    };
    const Case cases[] = {
        {"the hero's jump lands", true, MoveType::mtJumpPoint, false, 1},
        {"the hero's jump is stopped", true, MoveType::mtJumpPoint, true, 1},
        {"the hero's dash lands", true, MoveType::mtSkillJump, false, 1},
        {"the hero's dash is stopped", true, MoveType::mtSkillJump, true, 1},
        {"another player's jump is not the client's to end", false, MoveType::mtJumpPoint, false, 0},
    };
    auto hero = heroAt(200, 496);
    auto other = playerAt(12, 200, 600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<Actor> who = c.hero ? std::shared_ptr<Actor>(hero) : other;
        hero->setCanControl(false);
        // Each case starts where the one before it left the creature, so the target is taken
        // relative to that point and the way stays 300 px.
        const auto from = who->getPos().value_or(engine::Vec2{});
        forget();
        ActionCommond::jump(who, from.x + 300.0f, from.y, c.moveType, true);
        run(0.1f);
        if (c.interrupted) who->stopAllActions();
        // A 300 px jump takes 0.5 s and 0.1 s has run, so 0.6 s more is enough to land. After a
        // stop, two frames let the queue settle.
        run(c.interrupted ? 2 * kFrame : 0.6f);
        EXPECT_EQ(who->getActionManager().getCurrAction(), nullptr);
        EXPECT_EQ(protectedStateEnds(), c.ends);
        // Control was taken from the hero above. Only the hero's own action gives it back; another
        // player's jump leaves it off.
        EXPECT_EQ(hero->getCanControl(), c.hero);
    }
}

// The same 300 px jump is made twice onto a shield tile, first stopped on the way and then
// completed. Only the second may make the hero translucent.
TEST_F(Jumps, TheLandingWorkRunsOnlyAfterACompletedJump) {
    // Tiles (15..16, 15) are shield tiles: the hero lands see-through.
    showMap();
    auto map = testsupport::plainMap(kColumns, kRows);
    // Tile 15 covers pixels 480 to 511 on both axes, so the target (500, 496) lies on it.
    map.grid.fillRect(15, 15, 16, 15, native::MapGrid::kWalkable | native::MapGrid::kShield);
    ASSERT_TRUE(testsupport::showMap(map));
    auto hero = heroAt(200, 496);
    const auto target = scenePos(500, 496);
    ActionCommond::jump(hero, target.x, target.y, MoveType::mtJumpPoint, false);
    run(0.2f);
    hero->stopAllActions();
    // Waits past the 0.5 s the whole jump would have taken, so landing work that was merely
    // delayed would show up here.
    run(0.6f);
    EXPECT_FALSE(hero->buffs().isTranslucent()) << "a stopped jump drops its landing work";

    // The stopped jump left the hero part of the way along, so it goes back to the start for a
    // full jump.
    hero->setPos(scenePos(200, 496).x, scenePos(200, 496).y);
    ActionCommond::jump(hero, target.x, target.y, MoveType::mtJumpPoint, false);
    run(0.6f);
    EXPECT_TRUE(hero->buffs().isTranslucent());
}

// The rest and the jump are two actions in the queue, and the rest looks at what the creature is
// doing when it starts. Idle, it waits its time; otherwise it ends at once and the jump follows.
TEST_F(Jumps, ARestInFrontOfAJumpWaitsOnlyOnAnIdleCreature) {
    const auto at = scenePos(200, 496);
    auto pet = figure(13, EntityConfig::TYPE_PET, at.x, at.y);
    pet->setMoveSpeed(500);
    const auto target = scenePos(500, 496);

    // Standing idle: the jump starts 0.3 s later.
    ActionCommond::jump(pet, target.x, target.y, MoveType::mtJumpPoint, false, {}, 0.3f);
    run(kFrame);
    EXPECT_EQ(currentAction(*pet), "ActionRest");
    // A little over 0.25 s in all, still short of the 0.3 s rest; the next 0.1 s crosses it.
    run(0.25f);
    EXPECT_EQ(currentAction(*pet), "ActionRest");
    run(0.1f);
    EXPECT_EQ(currentAction(*pet), "ActionJump");
    run(1.0f);

    // Running: the rest is dropped, the jump starts at the next step.
    pet->doAction("run");
    ActionCommond::jump(pet, at.x, at.y, MoveType::mtJumpPoint, false, {}, 0.3f);
    run(kFrame);
    EXPECT_EQ(pet->getActionManager().getCurrAction(), nullptr) << "the rest went at once";
    // Dropping the rest also puts the creature back to idle, for the one frame before the jump
    // begins.
    EXPECT_EQ(pet->getDoingAction(), "idle");
    run(kFrame);
    EXPECT_EQ(currentAction(*pet), "ActionJump");
    run(1.0f);

    // A rest of 0 on an idle creature ends in its first running step.
    ActionCommond::rest(pet, 0.0f);
    run(kFrame);
    // The first step only starts the rest, so even a rest of 0 is the current action for one
    // frame.
    EXPECT_EQ(currentAction(*pet), "ActionRest");
    run(kFrame);
    EXPECT_EQ(pet->getActionManager().getCurrAction(), nullptr);
}

// A hero below level 35 gets the show on this 1000 px dash. The monsters exist only on the client
// for the length of the show, so the registry must hold the same number of entities before and
// after.
TEST_F(Jumps, TheDashShowKnocksItsMonstersAwayAndClearsThemAllAtItsEnd) {
    auto hero = heroAt(200, 496);
    hero->setLevel(34);
    const auto start = scenePos(200, 496);
    const auto target = scenePos(1200, 496);
    const std::size_t before = registry().entityCount();
    hero->jumpTo(1200, 496, MoveType::mtJumpPoint2, false, {}, 0.0f, 3);
    // The monsters are made within jumpTo() itself, so their handles can be read before a frame
    // has run.
    const auto handles = DashShow::monsterHandles();
    ASSERT_EQ(handles.size(), 10u);
    EXPECT_EQ(registry().entityCount(), before + 10);
    // In creation order from the target back toward the start, each 50 to 80
    // px further back, scattered by up to 30 px on each axis.
    float previous = 0.0f;
    for (std::size_t i = 0; i < handles.size(); ++i) {
        SCOPED_TRACE(i);
        auto m = registry().get_entity(handles[i]);
        ASSERT_NE(m, nullptr);
        EXPECT_GT(handles[i], EntityManager::kMonsterInSceneFirstHandle);
        const auto at = m->getPos().value_or(engine::Vec2{});
        const float back = target.x - at.x;
        // The 50 px in front are the gap to the target. The first monster is thus 70 to 160 px
        // back, the tenth 520 to 880 px.
        const float least = 50.0f + 50.0f * static_cast<float>(i + 1) - 30.0f;
        const float most = 50.0f + 80.0f * static_cast<float>(i + 1) + 30.0f;
        EXPECT_GE(back, least);
        EXPECT_LE(back, most);
        EXPECT_LE(std::fabs(at.y - start.y), 30.0f);
        if (i > 0) {
            // Two neighbours may be scattered in opposite directions, 30 px each, so a later
            // monster can stand slightly nearer to the target than the one before it. The bound
            // allows for those 60 px.
            EXPECT_GT(back, previous - 60.0f);
        }
        previous = back;
    }
    // Every monster shows its model but the fifth, which is left out.
    for (std::size_t i = 0; i < handles.size(); ++i) {
        // One monster stays without a model, so that the show must also pass and clear a monster
        // that has nothing to display.
        if (i != 4) giveModel(std::dynamic_pointer_cast<Actor>(registry().get_entity(handles[i])));
    }
    run(kFrame);
    auto dash = current<ActionRapid>(*hero);
    ASSERT_NE(dash, nullptr);
    EXPECT_EQ(dash->getSpeed(), ActionRapid::kShowSpeed);
    EXPECT_EQ(dash->getStyle(), 2);
    // Halfway: the monsters the hero passed are dying, the others wait.
    run(0.5f);
    int dying = 0;
    for (const auto handle : handles) {
        auto m = registry().get_entity(handle);
        ASSERT_NE(m, nullptr) << "nothing goes before the show ends";
        // A monster counts once it is dead or thrown into the air, since a hit monster may be in
        // either state at the moment of sampling.
        if (m->isDead() || m->asActor()->life().getPhysicsState() == PHYSICS_STATE::HITFLY) ++dying;
    }
    // The scatter is random, so only a range is certain: some monsters have been passed, but not
    // all ten.
    EXPECT_GE(dying, 2);
    EXPECT_LE(dying, 9);
    run(0.6f);
    EXPECT_EQ(DashShow::runningCount(), 0u);
    // Every handle must be gone, including the monster without a model and those hit last.
    for (const auto handle : handles) EXPECT_EQ(registry().get_entity(handle), nullptr) << handle;
    EXPECT_EQ(registry().entityCount(), before);
}

// 35 is the first level without the show; the test above has it at 34. The dash stays but runs at
// 1000 px/s, and no monsters are made.
TEST_F(Jumps, AHeroOfLevel35DashesSlowlyWithoutTheShow) {
    auto hero = heroAt(200, 496);
    hero->setLevel(35);
    const std::size_t before = registry().entityCount();
    hero->jumpTo(1200, 496, MoveType::mtJumpPoint2, false, {}, 0.0f, 3);
    EXPECT_EQ(registry().entityCount(), before);
    EXPECT_EQ(DashShow::runningCount(), 0u);
    run(kFrame);
    auto dash = current<ActionRapid>(*hero);
    ASSERT_NE(dash, nullptr);
    EXPECT_NEAR(dash->getSeconds().value_or(0.0f), 1.0f, 1e-4f) << "1000 px at 1000 px/s";
    // A dash through a plain dash point goes at 1900 px/s.
    hero->stopAllActions();
    hero->setPos(scenePos(200, 496).x, scenePos(200, 496).y);
    // The same call with 2 as its last argument in place of 3. The way is 950 px, and 950 / 1900
    // gives 0.5 s.
    hero->jumpTo(1150, 496, MoveType::mtJumpPoint2, false, {}, 0.0f, 2);
    run(kFrame);
    dash = current<ActionRapid>(*hero);
    ASSERT_NE(dash, nullptr);
    EXPECT_NEAR(dash->getSeconds().value_or(0.0f), 0.5f, 1e-4f);
}

// The phases follow one another: the hero rises for 0.8 s, the picture stays for 2 s, the hero
// comes down by 3.8 s, and then the entry is announced. Control stays off from the start to the
// landing.
TEST_F(Jumps, TheTeleportShowRisesTremblesItsPictureAndAnnouncesTheEntry) {
    auto hero = heroAt(400, 400);
    int requests = 0;
    int entries = 0;
    auto listener =
        CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish, [&](engine::EventCustom*) { ++entries; });
    // The teleport takes the request as a callback, so the counter shows both when it is made and
    // that it is made once.
    ActionCommond::teleport([&] { ++requests; });
    run(0.75f);
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(TeleportPicture::current(), nullptr);
    EXPECT_FALSE(hero->getCanControl());
    // 0.85 s in all, just past the top of the rise.
    run(0.1f);
    EXPECT_EQ(requests, 1) << "the request at the top, 0.8 s";
    ASSERT_NE(TeleportPicture::current(), nullptr);
    const engine::Vec2 centre{WIN_SIZE.width / 2.0f, WIN_SIZE.height / 2.0f};
    float widest = 0.0f;
    // Checks every frame up to about 2.75 s, just inside the picture's 2 s. The picture is fetched
    // anew each time, as it may go in any frame.
    for (int f = 0; f < static_cast<int>(1.9f / kFrame); ++f) {
        run(kFrame);
        auto picture = TeleportPicture::current();
        ASSERT_NE(picture, nullptr) << "shown for 2 s, frame " << f;
        const auto at = picture->getPosition();
        // Keeps the largest offset from the screen centre on either axis. It must be above 0 to be
        // a tremble and may not exceed 6 px.
        widest = std::max({widest, std::fabs(at.x - centre.x), std::fabs(at.y - centre.y)});
    }
    EXPECT_LE(widest, 6.0f);
    EXPECT_GT(widest, 0.0f) << "it trembles";
    run(0.2f);
    EXPECT_EQ(TeleportPicture::current(), nullptr) << "gone at about 2.8 s";
    EXPECT_FALSE(hero->getCanControl());
    // 3.85 s in all, just past the landing.
    run(0.9f);
    EXPECT_TRUE(hero->getCanControl()) << "landed at 3.8 s";
    EXPECT_FLOAT_EQ(hero->getModelRoot()->getPosition().y, 0.0f);
    // The finish event may come a few frames after the landing, so it is counted only now.
    run(3 * kFrame);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(requests, 1);
}

}  // namespace
