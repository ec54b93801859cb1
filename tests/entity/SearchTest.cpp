// Lookups, the nearest-target searches and changeTarget of the registry.
#include <gtest/gtest.h>

#include <cmath>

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
