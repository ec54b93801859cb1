// Kind tests by entity and by type id, the entity constants, and the position
// relations of the registry.
#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "tests/entity/EntityTest.h"
#include "tests/support/DungeonEntry.h"

namespace entitytest {
namespace {

using Kinds = EntityTest;

// Each row makes an entity of one type through the registry and puts every kind test to it, so a
// row pins the answers that must be false as well as the true ones. Kinds may overlap: type -4 is
// both a player's child and a child, while 16 is a child only, and 14 is a player and a mirror at
// once.
TEST_F(Kinds, EntityKindTestsByType) {
    struct Case {
        int type;
        // The rows below fill these by position, so a new kind needs its column at the same place
        // in every row.
        bool pet, playerChild, child, monster, npc, collect, player, mirror;
    };
    // Type 13 answers no to every test here, and so does 99, yet both must still give an entity
    // rather than null.
    const Case cases[] = {
        // type     pet    pChild child  monst  npc    coll   player mirror
        {-4, false, true, true, false, false, false, false, false},
        {-2, true, false, false, false, false, false, false, false},
        {-1, false, false, false, false, false, false, true, false},
        {0, false, false, false, false, false, false, true, false},
        {1, false, false, false, true, false, false, false, false},
        {2, false, false, false, false, true, false, false, false},
        {4, true, false, false, false, false, false, false, false},
        {12, false, false, false, false, false, true, false, false},
        {13, false, false, false, false, false, false, false, false},
        {14, false, false, false, false, false, false, true, true},
        {16, false, false, true, false, false, false, false, false},
        {99, false, false, false, false, false, false, false, false},
    };
    // Counts up with the rows, so no row asks the registry for a handle an earlier one took.
    std::int64_t handle = 1;
    for (const auto& c : cases) {
        auto e = registry().create_entity(handle++, c.type);
        ASSERT_NE(e, nullptr) << c.type;
        const Entity* p = e.get();
        EXPECT_EQ(EntityManager::isPet(p), c.pet) << c.type;
        EXPECT_EQ(EntityManager::isPlayerChild(p), c.playerChild) << c.type;
        EXPECT_EQ(EntityManager::isChild(p), c.child) << c.type;
        EXPECT_EQ(EntityManager::isMonster(p), c.monster) << c.type;
        EXPECT_EQ(EntityManager::isNPC(p), c.npc) << c.type;
        EXPECT_EQ(EntityManager::isCollectMonster(p), c.collect) << c.type;
        // Checked against the same column as isCollectMonster: the two tests must agree on every
        // type in the table.
        EXPECT_EQ(EntityManager::isCollectable(*e), c.collect) << c.type;
        EXPECT_EQ(EntityManager::isPlayer(p), c.player) << c.type;
        EXPECT_EQ(EntityManager::isMirror(*e), c.mirror) << c.type;
        EXPECT_FALSE(EntityManager::isTeleport(*e)) << c.type;
        EXPECT_FALSE(EntityManager::isEffect(*e)) << c.type;
    }
    // The tests that take a pointer must answer false for null. Those called with a reference
    // above have another signature and cannot join this list, whose elements must share one type.
    for (auto test :
         {EntityManager::isPet, EntityManager::isPlayerChild, EntityManager::isChild, EntityManager::isMonster,
          EntityManager::isNPC, EntityManager::isCollectMonster, EntityManager::isPlayer}) {
        EXPECT_FALSE(test(nullptr));
    }
}

TEST_F(Kinds, TypeIdFormsOfTheCoreAndOfTheRegistry) {
    // The client core's monster test takes collectables and display monsters in.
    for (int type = -4; type <= 99; ++type) {
        // Differs from the test by entity: for types 12 and 13 this form says yes, while
        // EntityManager::isMonster says no in the table above.
        EXPECT_EQ(EntityConfig::is_monster(type), type == 1 || type == 12 || type == 13) << type;
        EXPECT_EQ(EntityConfig::is_npc(type), type == 2) << type;
        EXPECT_EQ(EntityConfig::is_pet(type), type == 4) << type;
        // The registry's form also takes -2 as a pet, which the core's form just above refuses, so
        // the two are not interchangeable.
        EXPECT_EQ(EntityManager::is_pet(type), type == 4 || type == -2) << type;
        EXPECT_EQ(EntityManager::is_child(type), type == 16 || type == -4) << type;
        EXPECT_EQ(EntityManager::is_collectable(type), type == 12) << type;
    }
    EXPECT_TRUE(EntityManager::is_teleport(EntityConfig::TELEPORT));
    // Neither constant names a type the registry creates.
    EXPECT_EQ(registry().create_entity(1, EntityConfig::TELEPORT), nullptr);
    EXPECT_EQ(registry().create_entity(2, EntityConfig::EFEECT), nullptr);
}

// Female is the answer for whatever is not known to be male: a monster, and an avatar whose sex
// has not been set.
TEST_F(Kinds, FemaleUnlessAMalePlayer) {
    auto monster = registry().create_entity(1, EntityConfig::TYPE_MONSTER);
    EXPECT_TRUE(EntityManager::is_female(*monster));
    auto male = std::static_pointer_cast<Avatar>(registry().create_entity(2, EntityConfig::TYPE_AVATAR));
    EXPECT_TRUE(EntityManager::is_female(*male));  // no sex yet
    male->setSex(SEX::MALE);
    EXPECT_FALSE(EntityManager::is_female(*male));
    male->setSex(SEX::FEMALE);
    EXPECT_TRUE(EntityManager::is_female(*male));
}

TEST_F(Kinds, DirectionAndApproach) {
    // With no starting point the answer is RIGHT. Otherwise x alone decides: from 10 to 5 is LEFT,
    // while an equal x or a larger one is RIGHT, however far apart the heights are (0 and 99
    // here).
    EXPECT_EQ(EntityManager::getDirByTwoPos(std::nullopt, {5, 5}), OBJECT_DIR::RIGHT);
    EXPECT_EQ(EntityManager::getDirByTwoPos(engine::Vec2{10, 0}, {5, 99}), OBJECT_DIR::LEFT);
    EXPECT_EQ(EntityManager::getDirByTwoPos(engine::Vec2{5, 0}, {5, 99}), OBJECT_DIR::RIGHT);
    EXPECT_EQ(EntityManager::getDirByTwoPos(engine::Vec2{1, 0}, {5, 99}), OBJECT_DIR::RIGHT);

    // The offsets 30 and 40 put the two exactly 50 apart. A range of 50 is therefore just enough
    // and 49.9 is not, which pins the bound as inclusive.
    auto a = actor(1, EntityConfig::TYPE_MONSTER, 0, 0);
    auto b = actor(2, EntityConfig::TYPE_MONSTER, 30, 40);
    EXPECT_FALSE(EntityManager::needApproach(a.get(), b.get(), 50));
    EXPECT_TRUE(EntityManager::needApproach(a.get(), b.get(), 49.9));
    // With nobody to approach the answer is no, even for a range as short as 1.
    EXPECT_FALSE(EntityManager::needApproach(a.get(), nullptr, 1));
}

TEST_F(Kinds, TheHerosTargetAskedBeforeTheHeroExists) {
    auto monster = actor(1, EntityConfig::TYPE_MONSTER);
    // The question must be answerable with no hero in the registry, and the answer is then no, as
    // it is for a hero who has no target yet.
    EXPECT_FALSE(registry().isPlayerAvatarTarget(monster.get()));
    auto h = hero();
    EXPECT_FALSE(registry().isPlayerAvatarTarget(monster.get()));
    h->setTarget(monster);
    EXPECT_TRUE(registry().isPlayerAvatarTarget(monster.get()));
    // Asked while the hero does have a target, so null must not match by accident.
    EXPECT_FALSE(registry().isPlayerAvatarTarget(nullptr));
}

TEST_F(Kinds, CrossServerPlayersOnlyInTheirDungeons) {
    // The boss forbidden area's dungeon comes from its table (60); the relic
    // battle's from its model.
    ASSERT_EQ(shoulingjingdimodel::instance().getFubenId(), std::optional<int>(60));
    XianMoRelicModel::instance().setFubenId(9002);
    auto h = hero();
    // The hero and the other player differ in both platform and server id, so in the loops below
    // only the dungeon changes the answer.
    h->setPlatformId(1);
    h->setServerId(12);
    // The other player of another platform, as the server shows it after an
    // entry (an entry clears the scene's other entities).
    const auto otherPlayer = [this] {
        auto other = std::static_pointer_cast<Avatar>(registry().create_entity(5, EntityConfig::TYPE_AVATAR));
        other->setPlatformId(2);
        other->setServerId(13);
        return other;
    };

    for (int fuben : {0, 4000}) {  // no dungeon, an ordinary dungeon
        testsupport::enterScene(fuben);
        const auto other = otherPlayer();
        EXPECT_FALSE(registry().isCrossPlayer(other.get())) << fuben;
    }
    // Declared outside the loop because the avatar made in the last dungeon, 9002, is used again
    // by the checks after it.
    std::shared_ptr<Avatar> other;
    for (int fuben : {60, 9002}) {
        testsupport::enterScene(fuben);
        other = otherPlayer();
        EXPECT_TRUE(registry().isCrossPlayer(other.get())) << fuben;
        EXPECT_FALSE(registry().isCrossPlayer(h.get())) << "the hero is never a cross-server player";
    }
    // Same platform: only the login record's server id tells (none here, see
    // the login road's tests for one).
    other->setPlatformId(1);
    // Still in dungeon 9002 and with server ids 12 and 13 apart: on one platform, that difference
    // alone does not make a cross-server player.
    EXPECT_FALSE(registry().isCrossPlayer(other.get()));
    // Back to the foreign platform, so that the sect line below is written for a cross-server
    // player.
    other->setPlatformId(2);

    // The sect line shows the other-server prefix.
    other->onCreateFinish();
    other->initGuildTitle();
    other->updateGuildTitle("天剑 · 宗主", 1);
    EXPECT_EQ(other->getGuildLabel()->getString(), "[外服]  天剑 · 宗主");
    // The same ids and the same title in an ordinary dungeon: only the dungeon differs, and the
    // line gets the other prefix. The avatar is made anew because entering cleared the last one
    // from the scene.
    testsupport::enterScene(4000);
    other = otherPlayer();
    other->onCreateFinish();
    other->initGuildTitle();
    other->updateGuildTitle("天剑 · 宗主", 1);
    EXPECT_EQ(other->getGuildLabel()->getString(), "[仙宗]  天剑 · 宗主");
}

TEST_F(Kinds, EntityConstants) {
    EXPECT_EQ(EntityConfig::RapidDistance, 288);
    EXPECT_EQ(EntityConfig::RapidMinDistance, 64);
    EXPECT_EQ(OBJECT_DIR::STOP, 8);
    EXPECT_DOUBLE_EQ(EntityConfig::RIDEJUMPTIME, 0.35);
    // Only the order of these states is pinned, not their values: both NONE and HURT must stay
    // below HITFLY.
    EXPECT_LT(PHYSICS_STATE::NONE, PHYSICS_STATE::HITFLY);
    EXPECT_LT(PHYSICS_STATE::HURT, PHYSICS_STATE::HITFLY);
    // Every facing has a suffix in both tables, one the model files hold (1 to 5).
    for (int dir = OBJECT_DIR::UP; dir <= OBJECT_DIR::UP_LEFT; ++dir) {
        // The facing is the index into both tables, so adding or reordering facings means changing
        // both. An entry left at zero fails this lower bound.
        EXPECT_GE(PLAYER_RES_DIR[dir], 1);
        EXPECT_LE(PLAYER_RES_DIR[dir], 5);
        EXPECT_GE(RES_DIR[dir], 1);
        EXPECT_LE(RES_DIR[dir], 5);
    }
}

}  // namespace
}  // namespace entitytest
