// Creatures and objects coming into view (0, 2) and leaving it (0, 5): the
// messages come from the loopback game-server peer through the network
// session to the scene model, which builds the entities through the registry
// on the village map, and takes them out again at once, a moment later or by
// their own death.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/render/Label.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionMove.h"
#include "gamecore/action/Actions.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Collectable.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/player/Child.h"
#include "gamecore/entity/player/Pet.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/bossbuff/model/bossbuffmodel.h"
#include "gamecore/systems/god_spell/model/GodSpellModel.h"
#include "gamecore/systems/snowman/view/KillSnowBossWin.h"
#include "native/net/ClientSocketProxy.h"
#include "tests/state/StateTest.h"

namespace {

using statetest::Body;

// Passed to serverEnters() as its second argument, with 0 or kHiddenIdentityFuben as the first.
// The village stays the map in both cases, so the tile positions in Spawn hold for every test
// here.
constexpr int kVillage = 1001;
constexpr int kHiddenIdentityFuben = 35;
// A handle that needs more than 32 bits, so a handle cut to 32 bits on its way would no longer
// match. It fits a signed 64-bit integer, so the casts to the unsigned master field keep its
// value.
constexpr std::int64_t kHero = 0x7000000000000123LL;
constexpr float kFrame = 1.0f / 60.0f;

// One entry of the buff list in a (0, 2). The field order here is also the order in which
// Spawn::body() writes them.
struct BuffOnWire {
    std::int32_t id = 1;
    std::int32_t level = 1;
    // Milliseconds still to run, not a point in time: 30000 ends up as the server time plus 30.0
    // seconds in the buff record.
    std::uint32_t endMs = 30000;
    std::uint32_t startMs = 0;
    // (type, change, maximum)
    std::vector<std::tuple<std::int8_t, std::int32_t, std::int32_t>> components;
};

// One (0, 2) as the server writes it; the defaults are a level-12 wolf
// standing still at tile (45, 30).
struct Spawn {
    // May carry a second part after a backslash. Companions show it as their master's name, while
    // a monster drops it.
    std::string name = "狼";
    std::int32_t id = 10001;
    std::int64_t handle = 5001;
    std::uint8_t type = EntityConfig::TYPE_MONSTER;
    // Map positions are pixels: 45 * 32 + 16 = 1456 is the middle of tile 45, and 30 * 32 + 16 =
    // 976 the middle of row 30. The target repeats these values, so the default creature has
    // nowhere to walk.
    std::int32_t x = 45 * 32 + 16;
    std::int32_t y = 30 * 32 + 16;
    std::int32_t targetX = 45 * 32 + 16;
    std::int32_t targetY = 30 * 32 + 16;
    std::int32_t model = 1001;
    std::uint8_t dir = OBJECT_DIR::DOWN;
    std::uint16_t level = 12;
    std::uint32_t hp = 250;
    std::uint32_t maxHp = 300;
    std::uint16_t moveSpeed = 800;
    std::uint16_t attackSpeed = 900;
    std::uint32_t state = 0;
    // Decides whether the target matters: mtMove queues a walk to it, mtOther leaves the creature
    // idle.
    std::uint8_t showType = MoveType::mtOther;
    std::uint32_t camp = 2;
    std::uint32_t zhouYin = 0;
    // Handle of the owner; 0 means that there is none. It is unsigned here although handles are
    // signed elsewhere, hence the casts in the tests.
    std::uint64_t master = 0;
    std::int32_t guild = 77;
    std::vector<BuffOnWire> buffs;
    std::uint8_t effects = 0;

    // Writes the fields in wire order. The message has no field names or offsets, so a swapped or
    // resized field shifts everything behind it. AMalformedAppearanceLeavesNothingBehind also
    // counts bytes back from the end, so a change to the tail must be made there too.
    Body body() const {
        Body b;
        b.str(name).i32(id).i64(handle).u8(type).i32(x).i32(y).i32(targetX).i32(targetY).i32(model).u8(dir);
        // Gates and collectables end after the direction; the creature fields, buffs and effects
        // do not exist for them.
        if (type == EntityConfig::TYPE_TELEPORT || type == EntityConfig::TYPE_COLLECTABLE) return b;
        b.u16(level).u32(hp).u32(maxHp).u16(moveSpeed).u16(attackSpeed).u32(state);
        b.u32(0xFF00FF).u8(1).i32(0).u8(1).u8(showType).u32(camp).u32(zhouYin).u64(master).i32(guild);
        // The count is a single byte, so more than 255 buffs would wrap. The component count below
        // is a signed byte and holds at most 127.
        b.u8(static_cast<std::uint8_t>(buffs.size()));
        for (const auto& buff : buffs) {
            b.i32(buff.id).i32(buff.level).u32(buff.endMs).u32(buff.startMs);
            b.i8(static_cast<std::int8_t>(buff.components.size()));
            for (const auto& [t, change, max] : buff.components) b.i8(t).i32(change).i32(max);
        }
        // With no effects this count is the last byte of the message and the buff count of a
        // creature without buffs is the one before it.
        b.u8(effects);
        // Each effect takes five bytes: one for the first value and two for each of the others.
        for (int i = 0; i < effects; ++i) b.u8(1).u16(2005).u16(10);
        return b;
    }
};

// Fixture that plays the server's side. A test fills in a Spawn, appear() or leaves() sends it and
// waits until the client has handled it, and the test then looks at the registry, the models or
// the log. Delayed effects need seconds() to move the game on.
class Appear : public statetest::StateTest {
protected:
    // The order matters: hero() is dereferenced, so playInTheScene() has to come first. The hero
    // is given its hit points and name before the server moves it into the village.
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        hero()->setHp(100);
        hero()->setName("青云子");
        serverEnters(0, kVillage);
    }
    // The models are singletons that outlive a test, so whatever a test noted in them is cleared
    // here, or the next test would start with an old boss handle or monster list. The base class
    // is torn down last.
    void TearDown() override {
        PacketDispatcher::reset();
        bossbuffmodel::instance().fini();
        GodSpellModel::instance().setEntityHandle(std::nullopt);
        GodSpellModel::instance().setShownMonsters({});
        GameModel::instance().fini();
        StateTest::TearDown();
    }

    static EntityManager& registry() { return EntityManager::instance(); }
    // Looks the hero up on each call instead of keeping it, because a test may reset the registry.
    static std::shared_ptr<PlayerAvatar> hero() { return registry().get_player_avatar(); }

    // Every message sent so far has been handled once a marker entity sent
    // after them is there; the marker goes again.
    void settle() {
        // Reserved for settle(): a test entity with this handle would be replaced and then
        // destroyed. The marker is a plain monster without buffs or master, so it claims neither
        // the boss display nor the god spell.
        static constexpr std::int64_t kMarker = 999999;
        Spawn marker;
        marker.handle = kMarker;
        capture->peer.send(0, 2, marker.body().bytes());
        // A fatal failure here only leaves settle(); the calling test goes on and reports its own
        // failures as well.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return registry().get_entity(kMarker) != nullptr; }));
        // Removed directly in the registry, not by a (0, 5), so entity counts stay exact and the
        // snowman window does not take the marker for a departing monster.
        registry().destroy_entity(kMarker);
    }

    // Returns what the registry holds under the handle once the message is handled, which is null
    // when the message was dropped or refused.
    std::shared_ptr<Entity> appear(const Spawn& s) {
        capture->peer.send(0, 2, s.body().bytes());
        settle();
        return registry().get_entity(s.handle);
    }
    template <typename Kind>
    std::shared_ptr<Kind> appearAs(const Spawn& s) {
        // Null both when nothing appeared and when the entity is of another class. The check is
        // not fatal, so callers assert on the result before using it.
        auto kind = std::dynamic_pointer_cast<Kind>(appear(s));
        EXPECT_NE(kind, nullptr) << "type " << int(s.type);
        return kind;
    }

    // The message holds nothing but the handle. On return the departure has been handled, but a
    // delayed removal may still be pending.
    void leaves(std::int64_t handle) {
        capture->peer.send(0, 5, Body().i64(handle).bytes());
        settle();
    }

    // Runs the game in frames of 1/60 second, not in one large step, so timers and movement
    // advance as in play. The sum is a float and may run one frame over; the tests therefore leave
    // margins such as 0.1 seconds.
    void seconds(float s) {
        for (float t = 0; t < s; t += kFrame) step(1, kFrame);
    }

    // Sees everything logged since the last clear, so a test that expects an error more than once
    // must clear the log in between.
    bool banner() const { return log->contains("PacketDispatcher Error Begin--sid=0"); }
};

// ---- appearance ------------------------------------------------------------------

TEST_F(Appear, AMonsterTakesTheFieldsOfTheMessageAndItsLevelInItsName) {
    Spawn s;
    // The C++ escape puts one backslash on the wire. Only the part before it is shown, followed by
    // the level.
    s.name = "狼\\不用";
    auto m = appearAs<Monster>(s);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getName(), "狼(12级)");
    EXPECT_EQ(m->getNameLabel()->getString(), "狼(12级)");
    EXPECT_EQ(m->getEntityType(), EntityConfig::TYPE_MONSTER);
    EXPECT_EQ(m->getID(), 10001);
    EXPECT_EQ(m->getLevel(), 12);
    EXPECT_EQ(m->getHp(), 250);
    EXPECT_EQ(m->getMaxHp(), 300);
    // The message's value is a divisor: 64000 / 800 gives a speed of 80, so a larger number on the
    // wire means a slower creature.
    EXPECT_EQ(m->getMoveSpeed(), 64000 / 800);
    EXPECT_EQ(m->stats().getAttackSpeed(), 900);
    EXPECT_EQ(m->getFubenCamp(), 2);
    EXPECT_EQ(m->stats().getLingdiGuildId(), 77);
    EXPECT_EQ(m->getDir(), OBJECT_DIR::DOWN);
    EXPECT_EQ(m->getMapX(), 45 * 32 + 16);
    // The scene counts y upwards while the map counts it downwards: 976 on the map becomes 1536 -
    // 976 = 560 here.
    EXPECT_EQ(m->getPos(), (engine::Vec2{45 * 32 + 16, 1536 - (30 * 32 + 16)}));
    EXPECT_EQ(m->getModelId(), 1001);
    // Loading may or may not be over by now, so either state is accepted; what counts is that it
    // was started.
    EXPECT_TRUE(m->getLoadingModel() || m->isModelLoadFinish()) << "a low-level hero sees monsters load at once";
    EXPECT_TRUE(m->getIsCreateFinish());
    EXPECT_TRUE(m->isTicking());
    EXPECT_TRUE(m->isIdle()) << "a show type other than a walk queues nothing";
    EXPECT_FALSE(banner());
}

TEST_F(Appear, TheServersNameIsNeverAFormat) {
    Spawn s;
    // Holds both printf and brace placeholders. They must come out as they are, with the level
    // suffix built around them.
    s.name = "%s%d%n{}";
    EXPECT_EQ(appear(s)->getName(), "%s%d%n{}(12级)");
}

TEST_F(Appear, ASecondAppearanceWithTheSameHandleReplacesTheFirst) {
    // Keeps the first entity alive after the registry lets go of it, so that isValid() can still
    // be asked below.
    auto first = appear(Spawn{});
    ASSERT_NE(first, nullptr);
    Spawn again;
    again.name = "赤眼狼王";
    again.id = 10002;
    again.level = 20;
    auto second = appear(again);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->isValid()) << "the first entity is destroyed";
    EXPECT_EQ(second->getName(), "赤眼狼王(20级)");
    EXPECT_EQ(registry().entityCount(), 2u) << "the hero and the new one";
}

TEST_F(Appear, AWalkInWalksToTheTarget) {
    Spawn s;
    s.showType = MoveType::mtMove;
    // Three tiles to the right of the start, which is 96 pixels; y stays the same.
    s.targetX = 48 * 32 + 16;
    auto m = appearAs<Monster>(s);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->isIdle());
    seconds(0.2f);
    EXPECT_TRUE(m->isMoving());
    seconds(4.0f);
    EXPECT_NEAR(m->getPos()->x, 48 * 32 + 16, 1.0) << "it arrived";
}

TEST_F(Appear, PetsAndChildrenOfTheHeroBecomeItsOwnAndShowTheirMastersName) {
    struct Case {
        std::uint8_t type;
        std::uint64_t master;
        int expectedType;
    };
    // Each type is tried with the hero as master and with a stranger. Only the hero's companions
    // change to the player types; the stranger's handle differs from kHero in its low digits
    // alone, so a comparison of the upper half would fail here.
    const std::vector<Case> cases = {
        {EntityConfig::TYPE_PET, static_cast<std::uint64_t>(kHero), EntityConfig::TYPE_PLAYER_PET},
        {EntityConfig::TYPE_PET, 0x7000000000000999ULL, EntityConfig::TYPE_PET},
        {EntityConfig::TYPE_CHILD, static_cast<std::uint64_t>(kHero), EntityConfig::TYPE_PLAYER_CHILD},
        {EntityConfig::TYPE_CHILD, 0x7000000000000999ULL, EntityConfig::TYPE_CHILD},
    };
    // Every companion gets a handle of its own, 6001 to 6005, because a repeated one would replace
    // the entity before it.
    std::int64_t handle = 6000;
    for (const auto& c : cases) {
        Spawn s;
        s.handle = ++handle;
        s.type = c.type;
        s.master = c.master;
        // Companion first, then master; shown the other way round, as master的companion. The
        // master's name comes from the message, so it appears for the stranger's companions too.
        s.name = "小白\\青云子";
        s.model = 5001;
        s.zhouYin = 0;
        auto e = appear(s);
        ASSERT_NE(e, nullptr) << int(c.type);
        EXPECT_EQ(e->getEntityType(), c.expectedType) << int(c.type);
        EXPECT_EQ(e->getName(), "青云子的小白") << "no level suffix for a companion";
        EXPECT_EQ(e->getModelId(), 5001);
        const bool own = c.expectedType != c.type;
        if (c.type == EntityConfig::TYPE_PET) {
            EXPECT_EQ(std::dynamic_pointer_cast<Pet>(e)->getMasterHandle(), static_cast<std::int64_t>(c.master));
            // The hero's own pet from the first case is still registered when the stranger's
            // arrives, so this also shows that the stranger's did not take its place.
            EXPECT_EQ(registry().get_player_pet() == e, own);
        } else {
            EXPECT_EQ(std::dynamic_pointer_cast<Child>(e)->getMasterHandle(), static_cast<std::int64_t>(c.master));
            EXPECT_EQ(registry().get_player_child() == e, own);
        }
    }
    // A companion without a master's name shows its own.
    Spawn lone;
    lone.handle = ++handle;
    lone.type = EntityConfig::TYPE_PET;
    lone.name = "小黑";
    EXPECT_EQ(appear(lone)->getName(), "小黑");
}

TEST_F(Appear, BeforeTheHeroExistsNothingWithoutAMasterIsTheHeros) {
    // Without a hero the hero's handle is 0, the same value as the master of a creature that has
    // none. A plain comparison of the two would make every such creature the hero's.
    registry().reset();
    ASSERT_EQ(registry().get_player_avatar_handle(), 0) << "the hero's handle before there is a hero";
    GodSpellModel::instance().setShownMonsters({10009});
    Spawn pet;
    pet.type = EntityConfig::TYPE_PET;
    pet.master = 0;
    EXPECT_EQ(appear(pet)->getEntityType(), EntityConfig::TYPE_PET);
    EXPECT_NE(registry().get_player_pet_handle(), pet.handle);
    // Its id is on the shown list but its master is 0, so it must not be noted as the hero's god
    // spell monster.
    Spawn array;
    array.handle = 5002;
    array.id = 10009;
    appear(array);
    EXPECT_EQ(GodSpellModel::instance().getEntityHandle(), std::nullopt);
}

TEST_F(Appear, WhereIdentitiesHideAPetIsAnAnonymousPetInModel1000AndAChildKeepsItsModel) {
    serverEnters(kHiddenIdentityFuben, kVillage);
    ASSERT_TRUE(SceneManager::instance().needHideIdentity());
    Spawn pet;
    pet.handle = 6101;
    pet.type = EntityConfig::TYPE_PET;
    pet.name = "小白\\青云子";
    pet.model = 5001;
    auto p = appear(pet);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getName(), "萌宠");
    EXPECT_EQ(p->getModelId(), 1000);

    // Copied from the pet, so it has the same name and model 5001. The different outcome below
    // comes from the type alone.
    Spawn child = pet;
    child.handle = 6102;
    child.type = EntityConfig::TYPE_CHILD;
    child.zhouYin = 7001;
    auto c = std::dynamic_pointer_cast<Child>(appear(child));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getName(), "孩子");
    EXPECT_EQ(c->getModelId(), 5001);
    EXPECT_EQ(c->getZhouYinModelId(), 7001);
}

TEST_F(Appear, AnNpcTakesNameAndModelFromTheNpcTable) {
    Spawn s;
    s.type = EntityConfig::TYPE_NPC;
    // Has a row in the NPC table, which wins over both the name and the model of the message.
    s.id = 1;
    s.name = "路人";
    s.model = 9999;
    auto n = appearAs<NPC>(s);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getName(), "村长");
    EXPECT_EQ(n->getModelId(), 2001);

    // Without a table row the message's name and model stay.
    s.handle = 5002;
    s.id = 404;
    auto unknown = appear(s);
    EXPECT_EQ(unknown->getName(), "路人");
    EXPECT_EQ(unknown->getModelId(), 9999);
}

TEST_F(Appear, OnlyTheBossShieldBuffIsApplied_AMomentAfterTheAppearance) {
    // A known server time, since the end of a buff is calculated from it.
    GameModel::instance().setServerTime(1000.0);
    Spawn s;
    // Only the last entry is kept: the first has no component of type 8, and the second has one
    // but carries id 0.
    s.buffs = {
        BuffOnWire{3, 1, 20000, 0, {{6, 10, 10}}},
        BuffOnWire{0, 1, 20000, 0, {{8, 1, 1}}},  // id 0: dropped
        BuffOnWire{2, 1, 30000, 5, {{5, 1, 1}, {8, 500, 1000}}},
    };
    // Adds ten bytes behind the buffs. They must be read to the end, which the missing error
    // banner at the close confirms.
    s.effects = 2;
    auto m = appearAs<Monster>(s);
    ASSERT_NE(m, nullptr);
    // The boss handle is set while the message is handled, before the buff itself reaches the
    // monster.
    EXPECT_EQ(bossbuffmodel::instance().getBossHandle(), s.handle) << "the shield display follows the monster";
    EXPECT_TRUE(m->buffs().getBuff().empty()) << "not yet";
    seconds(0.15f);
    ASSERT_EQ(m->buffs().getBuff().size(), 1u);
    const BuffRecord& shield = m->buffs().getBuff().begin()->second;
    EXPECT_EQ(shield.buffId, 2);
    // 30000 milliseconds are 30.0 seconds from now; the start value of 5 does not shift the end.
    EXPECT_DOUBLE_EQ(shield.endtimeStamp, GameModel::instance().getServerTimeStamp() + 30.0);
    // The buff is kept whole: the type 5 component stays at index 0 and the shield's 500 of 1000
    // at index 1.
    ASSERT_EQ(shield.arr.size(), 2u);
    EXPECT_EQ(shield.arr[1].change, 500u);
    EXPECT_EQ(shield.arr[1].maxnumber, 1000u);
    EXPECT_FALSE(banner());
}

TEST_F(Appear, ABuffOfAMonsterGoneBeforeItsMomentIsNotApplied) {
    Spawn s;
    s.buffs = {BuffOnWire{2, 1, 30000, 0, {{8, 500, 1000}}}};
    // The pointer outlives the removal, so the buff list can still be read after the moment has
    // passed.
    auto m = appearAs<Monster>(s);
    leaves(s.handle);
    seconds(0.2f);
    EXPECT_TRUE(m->buffs().getBuff().empty());
    EXPECT_FALSE(banner());
}

TEST_F(Appear, ObjectsCarryNoCreatureFields) {
    Spawn gather;
    gather.type = EntityConfig::TYPE_COLLECTABLE;
    gather.id = 10005;
    gather.name = "灵草";
    auto c = appearAs<Collectable>(gather);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getID(), 10005);
    EXPECT_EQ(c->getName(), "灵草") << "no level for an object";
    // getMapY() returns the message's y as sent, not the flipped scene value.
    EXPECT_EQ(c->getMapY(), 30 * 32 + 16);

    // A teleport gate has no class here: the message is read and dropped.
    Spawn gate;
    gate.type = EntityConfig::TYPE_TELEPORT;
    gate.handle = 5003;
    EXPECT_EQ(appear(gate), nullptr);
    EXPECT_FALSE(banner());
}

TEST_F(Appear, TheHerosGodSpellMonsterIsNoted) {
    GodSpellModel::instance().setShownMonsters({10009});
    Spawn s;
    s.id = 10009;
    // A model of 0 makes the client take the model from the monster's table row, here 1009.
    s.model = 0;
    // The id on the shown list is not enough; the hero must be the master as well.
    s.master = static_cast<std::uint64_t>(kHero);
    auto m = appear(s);
    EXPECT_EQ(GodSpellModel::instance().getEntityHandle(), s.handle);
    EXPECT_EQ(m->getModelId(), 1009) << "an array monster without a model wears its table row's (阵灵's)";
    leaves(s.handle);
    EXPECT_EQ(GodSpellModel::instance().getEntityHandle(), std::nullopt) << "cleared when it goes";
}

// Counts larger than the bytes that follow, and messages cut short: the
// error banner, no entity, and the next message is handled as usual.
TEST_F(Appear, AMalformedAppearanceLeavesNothingBehind) {
    Spawn buffs;
    buffs.buffs = {BuffOnWire{2, 1, 30000, 0, {{8, 500, 1000}}}};
    std::vector<std::uint8_t> tooManyBuffs = Spawn{}.body().bytes();
    // The default body ends with the buff count and the effect count, so the former is second from
    // the end. It promises 200 buffs with one byte left.
    tooManyBuffs[tooManyBuffs.size() - 2] = 200;  // the buff count
    std::vector<std::uint8_t> tooManyComponents = buffs.body().bytes();
    // Behind the component count come one component of 1 + 4 + 4 = 9 bytes and the effect count,
    // ten bytes together, which puts it eleventh from the end. It now promises 100 components
    // where one follows.
    tooManyComponents[tooManyComponents.size() - 11] = 100;  // the component count
    std::vector<std::uint8_t> tooManyEffects = Spawn{}.body().bytes();
    tooManyEffects.back() = 250;
    const std::vector<std::uint8_t> whole = Spawn{}.body().bytes();
    // The fields after the name alone take 85 bytes in a default Spawn, so 40 bytes end the
    // message partway.
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + 40);

    using Bytes = std::vector<std::uint8_t>;
    for (const Bytes* bytes : std::initializer_list<const Bytes*>{&tooManyBuffs, &tooManyComponents, &tooManyEffects, &cut}) {
        // Cleared in each round, so that the banner must come from this message and not from the
        // one before. The marker in settle() arriving shows that the stream is still read
        // correctly.
        log->clear();
        capture->peer.send(0, 2, *bytes);
        settle();
        EXPECT_TRUE(banner()) << log->text();
        EXPECT_EQ(registry().get_entity(Spawn{}.handle), nullptr);
    }
    EXPECT_NE(appear(Spawn{}), nullptr) << "play goes on";
}

// ---- disappearance ---------------------------------------------------------------

TEST_F(Appear, ALiveMonsterGoesAtOnceAndItsBossBarsHide) {
    Spawn s;
    // The type 8 component makes this monster the one the boss display follows; without it there
    // would be nothing to hide.
    s.buffs = {BuffOnWire{2, 1, 30000, 0, {{8, 500, 1000}}}};
    auto m = appear(s);
    ASSERT_EQ(bossbuffmodel::instance().getBossHandle(), s.handle);
    leaves(s.handle);
    EXPECT_EQ(registry().get_entity(s.handle), nullptr);
    EXPECT_FALSE(m->isValid());
    EXPECT_TRUE(m->isNotifyDestroy());
    EXPECT_EQ(bossbuffmodel::instance().getBossHandle(), std::nullopt);
}

TEST_F(Appear, ADeadMonsterGoesByItsDeathAndAtTheLatestSixSecondsLater) {
    Spawn dying;
    auto m = appearAs<Monster>(dying);
    // Starts a death that runs its course and removes the monster itself, unlike the one below,
    // which is put straight into the final state.
    m->startDead();
    Spawn lying;
    lying.handle = 5002;
    auto stuck = appearAs<Monster>(lying);
    stuck->life().setDeadState(DEAD_STATE::DEADSTATE_DONE);  // dead, and nothing removes it

    leaves(dying.handle);
    leaves(lying.handle);
    EXPECT_NE(registry().get_entity(dying.handle), nullptr) << "left to its death";
    EXPECT_NE(registry().get_entity(lying.handle), nullptr);
    seconds(Monster::kDelayDeadSeconds + 0.1f);
    EXPECT_EQ(registry().get_entity(dying.handle), nullptr) << "its death removed it";
    EXPECT_NE(registry().get_entity(lying.handle), nullptr);
    // Together with the wait above this makes kDelayDestroySeconds + 0.1 seconds since the
    // departures, just past the limit.
    seconds(Entity::kDelayDestroySeconds - Monster::kDelayDeadSeconds);
    EXPECT_EQ(registry().get_entity(lying.handle), nullptr) << "the backstop";
    EXPECT_FALSE(stuck->isValid());
}

TEST_F(Appear, AJumpingPlayerAndADeadMirrorGoOneSecondLater) {
    // Tile (40, 24) in scene coordinates: x = 1280 and y = 1536 - 768 = 768.
    const engine::Vec2 landing{40 * 32, 1536 - 24 * 32};
    auto jumping = registry().create_entity(7001, EntityConfig::TYPE_AVATAR);
    jumping->asActor()->add_action_queue(
        {std::make_shared<ActionJump>(landing, MoveType::mtJumpPoint, false, std::vector<engine::Vec2>{})});
    // One frame lets the queued jump become the current action, which the next check confirms.
    step(1, kFrame);
    ASSERT_NE(dynamic_cast<ActionJump*>(jumping->asActor()->getActionManager().getCurrAction().get()), nullptr);
    // About to jump: nothing runs and the jump waits.
    auto waiting = registry().create_entity(7002, EntityConfig::TYPE_AVATAR);
    waiting->asActor()->getActionManager().set_waiting_queue(
        {std::make_shared<ActionJump>(landing, MoveType::mtJumpPoint, false, std::vector<engine::Vec2>{})});
    // The last three are told apart by type and state: a dead mirror is kept for a while, but a
    // dead avatar and a standing one are not.
    auto mirror = registry().create_entity(7003, EntityConfig::TYPE_MIRROR);
    mirror->asActor()->life().setDeadState(DEAD_STATE::DEADSTATE_DONE);
    auto deadPlayer = registry().create_entity(7004, EntityConfig::TYPE_AVATAR);
    deadPlayer->asActor()->life().setDeadState(DEAD_STATE::DEADSTATE_DONE);
    auto standing = registry().create_entity(7005, EntityConfig::TYPE_AVATAR);

    for (std::int64_t h = 7001; h <= 7005; ++h) leaves(h);
    EXPECT_EQ(registry().get_entity(7004), nullptr) << "a dead player that is no mirror goes at once";
    EXPECT_EQ(registry().get_entity(7005), nullptr);
    for (std::int64_t h : {7001, 7002, 7003}) EXPECT_NE(registry().get_entity(h), nullptr) << h;
    // All three removals were asked for before this wait, so one delay covers them.
    seconds(GameSceneModel::kLateRemovalDelay + 0.1f);
    for (std::int64_t h : {7001, 7002, 7003}) EXPECT_EQ(registry().get_entity(h), nullptr) << h;
    EXPECT_FALSE(banner());
}

TEST_F(Appear, ALateRemovalLeavesANewcomerUnderTheSameHandle) {
    auto mirror = registry().create_entity(7003, EntityConfig::TYPE_MIRROR);
    mirror->asActor()->life().setDeadState(DEAD_STATE::DEADSTATE_DONE);
    // The dead mirror stays for the moment, and its removal is pending when the newcomer takes
    // over the handle.
    leaves(7003);
    Spawn newcomer;
    newcomer.handle = 7003;
    auto m = appear(newcomer);
    seconds(GameSceneModel::kLateRemovalDelay + 0.1f);
    // The pending removal must be tied to the entity and not just to its handle, or it would take
    // away the monster that now uses 7003.
    EXPECT_EQ(registry().get_entity(7003), m);
}

TEST_F(Appear, TheSnowmanWindowHearsAMonsterLeave) {
    UIManager::instance().showWindow(KillSnowBossWin::kWindowName);
    auto win = std::dynamic_pointer_cast<KillSnowBossWin>(UIManager::instance().find_window(KillSnowBossWin::kWindowName));
    ASSERT_NE(win, nullptr);
    Spawn npc;
    npc.type = EntityConfig::TYPE_NPC;
    npc.id = 1;
    npc.handle = 5004;
    appear(npc);
    leaves(npc.handle);
    // The NPC was really there and left, so it is its kind that keeps the panel open, not an
    // unknown handle.
    EXPECT_TRUE(win->isBossPanelShown()) << "an NPC is no monster";
    appear(Spawn{});
    leaves(Spawn{}.handle);
    EXPECT_FALSE(win->isBossPanelShown());
}

// The window hears the departures only while it is open: a closed one that
// something still holds is left alone.
TEST_F(Appear, AClosedSnowmanWindowHearsNoMoreDepartures) {
    UIManager::instance().showWindow(KillSnowBossWin::kWindowName);
    // The test's own reference keeps the window object alive after it is hidden, so its panel can
    // still be examined.
    auto win = std::dynamic_pointer_cast<KillSnowBossWin>(UIManager::instance().find_window(KillSnowBossWin::kWindowName));
    ASSERT_NE(win, nullptr);
    UIManager::instance().hide_window(KillSnowBossWin::kWindowName);
    ASSERT_EQ(UIManager::instance().find_window(KillSnowBossWin::kWindowName), nullptr);
    appear(Spawn{});
    leaves(Spawn{}.handle);
    // Still shown means that the departure did not reach it; an open window hides the panel on the
    // same messages.
    EXPECT_TRUE(win->isBossPanelShown());
}

TEST_F(Appear, AnUnknownHandleLeavingChangesNothing) {
    appear(Spawn{});
    const std::size_t count = registry().entityCount();
    // Drops what the appearance logged, so any error found below belongs to the departure.
    log->clear();
    leaves(424242);
    EXPECT_EQ(registry().entityCount(), count);
    EXPECT_FALSE(log->contains("ERROR")) << log->text();
    EXPECT_FALSE(banner());
}

}  // namespace
