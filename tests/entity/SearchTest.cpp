// Lookups, the nearest-target searches and changeTarget of the registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/actions/ActionInterval.h"

#include "gamecore/entity/Monster.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/Child.h"
#include "gamecore/entity/player/Pet.h"
#include "tests/entity/EntityTest.h"

namespace entitytest {
namespace {

using Search = EntityTest;

const double kNoneDistance = std::sqrt(9999999.0);

TEST_F(Search, NoCandidateFindsNothing) {
    auto h = hero();
    EXPECT_EQ(registry().find_nearest_target(h.get()), nullptr);
    EXPECT_EQ(registry().find_nearest_target_by_type(h.get(), EntityConfig::TYPE_MONSTER), nullptr);
    auto [found, distance] = registry().find_nearest_target_by_id(h.get(), std::nullopt);
    EXPECT_EQ(found, nullptr);
    EXPECT_DOUBLE_EQ(distance, kNoneDistance);
    EXPECT_NEAR(distance, 3162.2775, 1e-4);
    EXPECT_EQ(registry().changeTarget(), nullptr);
}

TEST_F(Search, CandidatesBeyondTheCutOffAreNeverFound) {
    auto h = hero(100, 100);
    actor(1, EntityConfig::TYPE_MONSTER, 100 + 3163, 100);
    EXPECT_EQ(registry().find_nearest_target(h.get()), nullptr);
    EXPECT_EQ(registry().find_nearest_target_by_type(h.get(), EntityConfig::TYPE_MONSTER), nullptr);
    EXPECT_EQ(registry().find_nearest_target_by_id(h.get(), std::nullopt).first, nullptr);

    auto near = actor(2, EntityConfig::TYPE_MONSTER, 100, 100 + 3162);
    EXPECT_EQ(registry().find_nearest_target(h.get()), near);
    EXPECT_EQ(registry().find_nearest_target_by_type(h.get(), EntityConfig::TYPE_MONSTER), near);
    auto [found, distance] = registry().find_nearest_target_by_id(h.get(), std::nullopt);
    EXPECT_EQ(found, near);
    EXPECT_DOUBLE_EQ(distance, 3162.0);
}

TEST_F(Search, NearestAttackableTargetOfTheHero) {
    auto h = hero();
    actor(1, EntityConfig::TYPE_NPC, 1, 0);                                     // not a candidate kind
    registry().create_entity(2, EntityConfig::TYPE_COLLECTABLE)->setPos(2, 0);  // not an actor at all
    actor(3, EntityConfig::TYPE_MONSTER, 3, 0, std::nullopt);                   // no hit points yet
    auto dead = actor(4, EntityConfig::TYPE_MONSTER, 4, 0);
    dead->life().setDeadState(DEAD_STATE::DEADSTATE_READY);
    auto shielded = actor(5, EntityConfig::TYPE_MONSTER, 5, 0);
    std::static_pointer_cast<Monster>(shielded)->setDenyAttackedByActor(true);
    auto forbidden = actor(6, EntityConfig::TYPE_AVATAR, 6, 0);
    forbidden->setState(1u << ACTOR_STATE::esStateAttackedForbid);
    auto dying = actor(7, EntityConfig::TYPE_MIRROR, 7, 0);
    dying->setState(1u << ACTOR_STATE::esStateDeath);
    actor(8, EntityConfig::TYPE_PET, 8, 0);  // pets are no candidates
    auto display = actor(9, EntityConfig::TYPE_DISPLAY_MONSTER, 50, 0);
    auto mirror = actor(10, EntityConfig::TYPE_MIRROR, 60, 0);
    EXPECT_EQ(registry().find_nearest_target(h.get()), display);
    registry().destroy_entity(9);
    EXPECT_EQ(registry().find_nearest_target(h.get()), mirror);
    // Only an attacker that offers the hero's test finds anything.
    EXPECT_EQ(registry().find_nearest_target(mirror.get()), nullptr);
    EXPECT_EQ(registry().find_nearest_target(nullptr), nullptr);
}

TEST_F(Search, OfTwoEquallyNearTheFirstMetWins) {
    auto h = hero();
    auto a = actor(20, EntityConfig::TYPE_MONSTER, 30, 0);
    auto b = actor(21, EntityConfig::TYPE_MONSTER, -30, 0);
    // The registry's own order decides, whatever it is.
    std::shared_ptr<Entity> firstMet;
    for (const auto& [handle, entity] : registry().get_all_entity()) {
        if (entity == a || entity == b) {
            firstMet = entity;
            break;
        }
    }
    EXPECT_EQ(registry().find_nearest_target(h.get()), firstMet);
}

// A patrol's watch reads the registry's grid around the monster. Over a field
// of actors of both sides that move (placed anew, walked by an action of the
// root), go, come back under a freed handle and are cleared with the scene,
// the watch finds what the search over every entity finds whenever that lies
// within its reach, and nothing otherwise.
TEST_F(Search, AWatchWithinAReachFindsWhatTheWholeSearchFindsThere) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> coordinate(-1500.0f, 1500.0f);
    std::vector<std::shared_ptr<Actor>> field;
    std::int64_t nextHandle = 1;
    const auto add = [&](std::int64_t handle) {
        auto a = actor(handle, EntityConfig::TYPE_MONSTER, coordinate(random), coordinate(random));
        a->setCollisionGroup(handle % 3 == 0 ? COLLISION_GROUP::FRIEND : COLLISION_GROUP::ENEMY);
        field.push_back(a);
    };
    for (int i = 0; i < 300; ++i) add(nextHandle++);

    const auto compare = [&](const char* when) {
        int found = 0;
        for (std::size_t s = 0; s < field.size(); s += 7) {
            const Actor* searcher = field[s].get();
            const auto whole = registry().find_nearest_target_by_group(searcher, COLLISION_GROUP::FRIEND);
            for (const float reach : {0.5f, 120.0f, 301.0f, 700.0f, 5000.0f}) {
                const auto watched = registry().find_nearest_target_by_group(searcher, COLLISION_GROUP::FRIEND, reach);
                std::shared_ptr<Entity> expected;
                if (whole) {
                    const auto a = *searcher->getPos(), b = *whole->getPos();
                    if (std::hypot(a.x - b.x, a.y - b.y) <= reach) expected = whole;
                }
                ASSERT_EQ(watched, expected) << when << ": searcher " << searcher->getHandle() << ", reach " << reach;
                if (watched) ++found;
            }
        }
        EXPECT_GT(found, 20) << when << ": the field is dense enough to find something";
    };
    compare("placed");

    // Every third one placed anew, every fifth walked 400 px by its root.
    for (std::size_t i = 0; i < field.size(); i += 3) field[i]->setPos(coordinate(random), coordinate(random));
    for (std::size_t i = 1; i < field.size(); i += 5) {
        const auto at = *field[i]->getPos();
        field[i]->getRoot()->runAction(engine::MoveTo::create(1.0f, {at.x + 400.0f, at.y - 300.0f}));
    }
    advance(1.5f);
    compare("moved");

    // Some change sides where they stand, others fall back to the side of
    // their kind (monsters: the enemies).
    for (std::size_t i = 2; i < field.size(); i += 4) {
        const bool friendly = field[i]->getCollisionGroup() == COLLISION_GROUP::FRIEND;
        field[i]->setCollisionGroup(friendly ? COLLISION_GROUP::ENEMY : COLLISION_GROUP::FRIEND);
    }
    for (std::size_t i = 3; i < field.size(); i += 9) field[i]->setCollisionGroup(std::nullopt);
    compare("after changing sides");

    // A sixth leave; as many new ones come, some under the handles just freed.
    std::vector<std::shared_ptr<Actor>> staying;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (i % 6 == 2) {
            registry().destroy_entity(field[i]->getHandle());
        } else {
            staying.push_back(field[i]);
        }
    }
    field = staying;
    for (std::int64_t handle = 3; handle < 90; handle += 6) add(handle);
    for (int i = 0; i < 40; ++i) add(nextHandle++);
    compare("after leaving and coming");

    // A scene change clears the field; the next one starts empty.
    registry().remove_all_entity();
    field.clear();
    auto lone = actor(1, EntityConfig::TYPE_MONSTER, 0, 0);
    EXPECT_EQ(registry().find_nearest_target_by_group(lone.get(), COLLISION_GROUP::FRIEND, 5000.0f), nullptr);
    for (int i = 0; i < 200; ++i) add(nextHandle++);
    compare("in the next scene");
}

// A figure's side follows its kind when no side was set: a monster made a
// pet is watched for among the friends, at the place of its later steps.
TEST_F(Search, AWatchFindsAFigureOnTheSideOfItsNewKindWhereItSteps) {
    auto watcher = actor(1, EntityConfig::TYPE_MONSTER, 0, 0);
    auto figure = actor(2, EntityConfig::TYPE_MONSTER, 50, 0);
    const auto watch = [&](int group, float reach) {
        return registry().find_nearest_target_by_group(watcher.get(), group, reach);
    };
    EXPECT_EQ(watch(COLLISION_GROUP::ENEMY, 300.0f), figure);
    EXPECT_EQ(watch(COLLISION_GROUP::FRIEND, 300.0f), nullptr);
    figure->setEntityType(EntityConfig::TYPE_PET);
    EXPECT_EQ(watch(COLLISION_GROUP::ENEMY, 300.0f), nullptr);
    EXPECT_EQ(watch(COLLISION_GROUP::FRIEND, 300.0f), figure);
    // Steps within its cell, then into another one.
    figure->setPos(60, 0);
    EXPECT_EQ(watch(COLLISION_GROUP::FRIEND, 55.0f), nullptr);
    EXPECT_EQ(watch(COLLISION_GROUP::FRIEND, 65.0f), figure);
    figure->setPos(-700, 0);
    EXPECT_EQ(watch(COLLISION_GROUP::FRIEND, 300.0f), nullptr);
    EXPECT_EQ(watch(COLLISION_GROUP::FRIEND, 701.0f), figure);
    EXPECT_EQ(watch(COLLISION_GROUP::ENEMY, 701.0f), nullptr);
}

// A box of the registry's grid finds every entity standing in it, of every side, on
// its edges too; a box wider than the cells the grid has (a far zoom) or
// off any map reads the cells themselves.
TEST_F(Search, AGridBoxFindsWhatStandsInItOfEverySide) {
    auto h = hero(100.0f, 100.0f);
    auto wolf = actor(2, EntityConfig::TYPE_MONSTER, 612.0f, 356.0f);
    auto sage = actor(3, EntityConfig::TYPE_NPC, 5000.0f, -3000.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        engine::Rect box;
        std::vector<std::int64_t> found;
    } cases[] = {
        {{100.0f, 100.0f, 512.0f, 256.0f}, {kHeroHandle, 2}},
        {{100.5f, 100.0f, 511.5f, 256.0f}, {2}},
        {{0.0f, 0.0f, 50.0f, 50.0f}, {}},
        {{-1.0e7f, -1.0e7f, 2.0e7f, 2.0e7f}, {kHeroHandle, 2, 3}},
        {{-1.0e30f, -1.0e30f, 2.0e30f, 2.0e30f}, {kHeroHandle, 2, 3}},
        {{nan, nan, 10.0f, 10.0f}, {}},
    };
    for (const auto& c : cases) {
        std::vector<Entity*> within;
        registry().places().within(c.box, within);
        std::vector<std::int64_t> found;
        for (const Entity* e : within) found.push_back(e->getHandle());
        std::sort(found.begin(), found.end());
        std::vector<std::int64_t> expected = c.found;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected) << c.box.origin.x << "," << c.box.origin.y << " " << c.box.size.width << "x"
                                   << c.box.size.height;
    }
}

TEST_F(Search, ChangeTargetPrefersAPlayerOverANearerMonster) {
    auto h = hero();
    // A player the hero may attack: the hero free to fight, the player of level 50 or more.
    h->setPKMode(tagFreePkMode::fpFree);
    auto monster = actor(1, EntityConfig::TYPE_MONSTER, 10, 0);
    auto player = actor(2, EntityConfig::TYPE_AVATAR, 500, 0);
    player->setLevel(50);
    std::dynamic_pointer_cast<Avatar>(player)->updateNameColor();
    EXPECT_EQ(registry().changeTarget(), player);
    EXPECT_EQ(registry().find_nearest_target(h.get()), monster);
    // The current target is left out.
    h->setTarget(player);
    EXPECT_EQ(registry().changeTarget(), monster);
    registry().destroy_entity(1);
    EXPECT_EQ(registry().changeTarget(), nullptr);
}

TEST_F(Search, ByTypeAndByIdAskDifferentThings) {
    auto h = hero();
    // A collectable counts without hit points.
    auto collectable = registry().create_entity(1, EntityConfig::TYPE_COLLECTABLE);
    collectable->setPos(40, 0);
    EXPECT_EQ(registry().find_nearest_target_by_type(h.get(), EntityConfig::TYPE_COLLECTABLE), collectable);

    // A monster that cannot be attacked is skipped by type but found by id.
    auto guarded = actor(2, EntityConfig::TYPE_MONSTER, 10, 0);
    guarded->setID(3001);
    guarded->setCanAttack(false);
    EXPECT_EQ(registry().find_nearest_target_by_type(h.get(), EntityConfig::TYPE_MONSTER), nullptr);
    EXPECT_EQ(registry().find_nearest_target_by_id(h.get(), 3001).first, guarded);

    // A dead monster with hit points left: found by type only.
    auto dead = actor(3, EntityConfig::TYPE_MONSTER, 5, 0, 30);
    dead->setID(3001);
    dead->life().setDeadState(DEAD_STATE::DEADSTATE_DOING);
    EXPECT_EQ(registry().find_nearest_target_by_type(h.get(), EntityConfig::TYPE_MONSTER), dead);
    EXPECT_EQ(registry().find_nearest_target(h.get()), guarded);
    EXPECT_EQ(registry().find_nearest_target_by_id(h.get(), 3001).first, guarded);

    // By id: only that id, or every monster without one; 0 hit points is no target by type.
    auto other = actor(4, EntityConfig::TYPE_MONSTER, 2, 0, 0);
    other->setID(3002);
    EXPECT_EQ(registry().find_nearest_target_by_id(h.get(), 3002).first, other);
    EXPECT_EQ(registry().find_nearest_target_by_id(h.get(), std::nullopt).first, other);
    EXPECT_EQ(registry().find_nearest_target_by_id(h.get(), 3003).first, nullptr);
    EXPECT_EQ(registry().find_nearest_target_by_type(h.get(), EntityConfig::TYPE_MONSTER), dead);
}

TEST_F(Search, LookupsByHandleIdAndMaster) {
    auto h = hero();
    auto npc = registry().create_entity(1, EntityConfig::TYPE_NPC);
    npc->setID(40);
    auto pet = std::static_pointer_cast<Pet>(registry().create_entity(2, EntityConfig::TYPE_PET, 500));
    pet->setMasterHandle(500);
    auto ownPet = std::static_pointer_cast<Pet>(registry().create_entity(3, EntityConfig::TYPE_PLAYER_PET));
    ownPet->setMasterHandle(kHeroHandle);
    auto child = std::static_pointer_cast<Child>(registry().create_entity(4, EntityConfig::TYPE_PLAYER_CHILD));
    child->setMasterHandle(kHeroHandle);

    EXPECT_EQ(registry().getNpcById(40), npc);
    EXPECT_EQ(registry().getNpcById(41), nullptr);
    EXPECT_EQ(registry().findPetByMasterHandle(500), pet);
    EXPECT_EQ(registry().findPetByMasterHandle(kHeroHandle), ownPet);
    EXPECT_EQ(registry().findChildByMasterHandle(kHeroHandle), child);
    EXPECT_EQ(registry().findChildByMasterHandle(500), nullptr);

    registry().change_npc_state(1, NPC::NPC_FINISH);
    EXPECT_EQ(std::static_pointer_cast<NPC>(npc)->getNpcState(), NPC::NPC_FINISH);
    registry().change_npc_state(99, NPC::NPC_FINISH);  // no such entity: nothing

    EXPECT_TRUE(registry().isPlayerAvatar(h.get()));
    EXPECT_FALSE(registry().isPlayerAvatar(ownPet.get()));
    auto namesake = registry().create_entity(5, EntityConfig::TYPE_AVATAR);
    h->setName("英雄");
    namesake->setName("英雄");
    EXPECT_FALSE(registry().isPlayerAvatar(namesake.get()));
    EXPECT_FALSE(registry().isPlayerAvatar(nullptr));
    EXPECT_TRUE(EntityManager::isPlayerPet(ownPet.get()));
    EXPECT_FALSE(EntityManager::isPlayerPet(pet.get()));
    EXPECT_FALSE(EntityManager::isPlayerPet(nullptr));
}

TEST_F(Search, AnEntityExistsWhileTheRegistryHoldsItValid) {
    auto e = registry().create_entity(1, EntityConfig::TYPE_MONSTER);
    EXPECT_TRUE(registry().isEntityExist(e));
    registry().destroy_entity(1);
    EXPECT_FALSE(registry().isEntityExist(e));
    EXPECT_FALSE(registry().isEntityExist(nullptr));

    auto moved = registry().create_entity(2, EntityConfig::TYPE_MONSTER);
    moved->setHandle(3);
    EXPECT_FALSE(registry().isEntityExist(moved));
}

TEST_F(Search, HideAndShowAllMonstersTouchTheirModelsOnly) {
    auto monster = registry().create_entity(1, EntityConfig::TYPE_MONSTER);
    auto model = CsbFileAction::create(monster->getModelRoot().get(), "frame_res/csb/monster/1001/act_all.csb");
    monster->onModelLoadFinishCB(model);
    auto bare = registry().create_entity(2, EntityConfig::TYPE_MONSTER);
    registry().hide_all_monster();
    EXPECT_FALSE(model->isVisible());
    EXPECT_TRUE(monster->getRoot()->isVisible());
    EXPECT_TRUE(bare->getRoot()->isVisible());
    registry().show_all_monster();
    EXPECT_TRUE(model->isVisible());
}

}  // namespace
}  // namespace entitytest
