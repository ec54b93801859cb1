// Other players (0, 4), human monsters (0, 52), robot looks (0, 63), new
// names (0, 40) and the server's movement messages (0, 1), (0, 8), (0, 9),
// (0, 15), (0, 23): the messages come from the loopback game-server peer
// through the network session to the scene model, on the village map; what
// the client sends back ((1, 1), (1, 7)) is read at the peer.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionMove.h"
#include "gamecore/action/Actions.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/AvatarAuras.h"
#include "gamecore/entity/player/AvatarMounts.h"
#include "gamecore/entity/player/AvatarNames.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/entity/player/PlayerMirror.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/JumpPoint.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"
#include "tests/state/StateTest.h"
#include "tools/devserver/DevRobots.h"

namespace {

using statetest::Body;

// Builds server messages field by field, delivers them through the session, and checks the
// resulting entities, their queued actions and the replies. PlayerOnWire, MirrorOnWire and
// teleport() produce the bytes; the Players fixture delivers them, advances time in frames and
// looks up the entity by its handle. A message usually only queues an action, so tests either
// inspect the queue with running() or step frames and compare positions through at(). The entity
// registry and the scene manager are singletons, so scene, jump points and companions must be set
// before the message that depends on them.
constexpr int kVillage = 1001;
constexpr int kHiddenIdentityFuben = 35;
constexpr std::int64_t kHero = 0x7000000000000123LL;
// Map pixels count y downwards and node positions count it upwards, so this height converts one to
// the other: map y 784 is node y 752.
constexpr float kMapHeight = 1536.0f;
constexpr float kFrame = 1.0f / 60.0f;

// One (0, 4) as the server writes it; the defaults are a player standing at
// tile (40, 24) with no entry movement.
struct PlayerOnWire {
    std::int32_t id = 300001;
    std::int64_t handle = 8001;
    // A tile is 32 px wide and adding 16 gives its centre, so tile 40 is x 1296 and tile 24 is y
    // 784.
    std::int32_t x = 40 * 32 + 16;
    std::int32_t y = 24 * 32 + 16;
    std::int32_t targetX = 0;
    std::int32_t targetY = 0;
    std::uint32_t hp = 900;
    std::uint32_t maxHp = 1000;
    // The wire value is not a speed in pixels: getMoveSpeed() gives 64000 divided by it, so 400
    // means 160 px/s and a larger value means slower.
    std::uint16_t moveSpeed = 400;
    std::uint8_t sex = SEX::FEMALE;
    std::uint8_t job = 2;
    std::int16_t level = 33;
    std::int32_t model = 2002;
    std::int32_t weapon = 1002;
    std::int32_t wing = 3001;
    std::uint16_t mount = 0;
    std::int32_t flyingMount = 0;
    std::int32_t yingji = 0;
    std::int32_t zhanqi = 0;
    std::int32_t title = 0;
    std::int32_t social = 5;
    std::uint16_t icon = 12;
    std::uint16_t attackSpeed = 950;
    std::uint32_t fight = 123456;
    std::uint8_t dir = OBJECT_DIR::LEFT;
    std::uint32_t state = 0;
    std::int32_t modeWord = (2 << 16) | 1;
    std::int32_t guildId = 66;
    std::int32_t teamId = 77;
    std::int16_t headTitle = 3;
    std::int16_t realm = 4;
    std::int8_t activityCamp = 2;
    std::int32_t fabao = 0;
    std::uint8_t bornType = MoveType::mtOther;
    std::int32_t lingqi = 0;
    std::int32_t jianqiao = 0;
    std::int32_t transform = 0;
    std::string name = "紫嫣\\不用";
    std::string guildName = "青云宗";
    std::string guildTitle = "长老";
    // (id, level) of buffs without components.
    std::vector<std::pair<std::int32_t, std::int32_t>> buffs;
    std::int32_t serverId = 2;
    std::int32_t platformId = 9;
    std::int8_t guildCamp = 1;
    std::int32_t specialTitle = 0;

    // The fields carry no tags, so order and width are the format: moving or resizing one shifts
    // everything after it. The u8(0) after the handle and the u32(0xFFFFFF) after bornType are
    // written as constants and have no member here.
    Body body() const {
        Body b;
        b.i32(id).i64(handle).u8(0).i32(x).i32(y).i32(targetX).i32(targetY).u32(hp).u32(maxHp).u16(moveSpeed);
        b.u8(sex).u8(job).i16(level).i32(model).i32(weapon).i32(wing).u16(mount).i32(flyingMount).i32(yingji);
        b.i32(zhanqi).i32(title).i32(social).u16(icon).u16(attackSpeed).u32(fight).u8(dir).u32(state);
        b.i32(modeWord).i32(guildId).i32(teamId).i16(headTitle).i16(realm).i8(activityCamp).i32(fabao);
        b.u8(bornType).u32(0xFFFFFF).i32(lingqi).i32(jianqiao).i32(transform).str(name).str(guildName);
        b.str(guildTitle).u8(static_cast<std::uint8_t>(buffs.size()));
        // Each record takes 4 + 4 + 4 + 4 + 1 = 17 bytes, a size the malformed-message test counts
        // back over. The count before it is a single byte, so a list beyond 255 entries would
        // wrap.
        for (const auto& [buffId, level] : buffs) b.i32(buffId).i32(level).u32(30000).u32(0).u8(0);
        b.i32(serverId).i32(platformId).i8(guildCamp).i32(specialTitle);
        return b;
    }
};

// One (0, 52); the defaults are a mirror on foot at tile (10, 20).
struct MirrorOnWire {
    std::int32_t id = 50001;
    std::int64_t handle = 8501;
    // Unlike the player message, this one carries tile indices, not pixels; the receiver turns
    // them into the centre of the tile.
    std::int32_t tileX = 10;
    std::int32_t tileY = 20;
    std::int32_t model = 2001;
    std::uint32_t maxHp = 5000;
    std::uint16_t moveSpeed = 500;
    std::uint8_t sex = SEX::MALE;
    std::uint8_t job = 1;
    std::int16_t level = 40;
    std::uint8_t camp = 3;
    std::int32_t weapon = 1002;
    std::int32_t wing = 0;
    std::int32_t mount = 0;
    std::int32_t flyingMount = 0;
    std::uint8_t dir = OBJECT_DIR::RIGHT;
    std::string name = "镜像\\整个";

    // Only max HP is sent, with no current HP, and the mounts are i32 here although the player
    // message sends its ground mount as u16.
    Body body() const {
        Body b;
        b.i32(id).i64(handle).i32(tileX).i32(tileY).i32(model).u32(maxHp).u16(moveSpeed).u8(sex).u8(job);
        b.i16(level).u8(camp).i32(weapon).i32(wing).i32(mount).i32(flyingMount).u8(dir).str(name);
        return b;
    }
};

// (0, 23) fields.
Body teleport(std::int64_t handle, int x, int y, int tx, int ty, int dir, int moveType) {
    // The handle takes eight bytes as elsewhere, but coordinates are squeezed into 16 bits, so
    // values outside 0 to 65535 would wrap silently.
    return Body()
        .u64(static_cast<std::uint64_t>(handle))
        .u16(static_cast<std::uint16_t>(x))
        .u16(static_cast<std::uint16_t>(y))
        .u16(static_cast<std::uint16_t>(tx))
        .u16(static_cast<std::uint16_t>(ty))
        .u8(static_cast<std::uint8_t>(dir))
        .u8(static_cast<std::uint8_t>(moveType));
}

// Puts a hero into the village before each test and offers two ways to get entities: player() and
// mirror() go through a real message, while monster() and companion() create them directly in the
// registry, for tests that are about what happens to them later.
class Players : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        // The movement requests the actions send go out through MoveCC's
        // encoders; its answers are not needed here.
        hero()->setHp(100);
        hero()->setName("青云子");
        // As on the wire, 400 stands for 160 px/s.
        hero()->setMoveSpeed(400);
        serverEnters(0, kVillage);
    }
    void TearDown() override {
        PacketDispatcher::reset();
        StateTest::TearDown();
    }

    static EntityManager& registry() { return EntityManager::instance(); }
    static std::shared_ptr<PlayerAvatar> hero() { return registry().get_player_avatar(); }

    // A missing entity and one of another type both end as null here, because the cast of a null
    // pointer is null. The failure is only recorded, so callers that go on to use the figure
    // should assert on it. The returned pointer also keeps the figure readable after the registry
    // has dropped it.
    std::shared_ptr<Avatar> player(const PlayerOnWire& p) {
        receive(4, p.body());
        auto avatar = std::dynamic_pointer_cast<Avatar>(registry().get_entity(p.handle));
        EXPECT_NE(avatar, nullptr);
        return avatar;
    }
    std::shared_ptr<PlayerMirror> mirror(const MirrorOnWire& m) {
        receive(52, m.body());
        auto figure = std::dynamic_pointer_cast<PlayerMirror>(registry().get_entity(m.handle));
        EXPECT_NE(figure, nullptr);
        return figure;
    }
    std::shared_ptr<Actor> monster(std::int64_t handle, float mapX, float mapY) {
        auto entity = registry().create_entity(handle, EntityConfig::TYPE_MONSTER);
        entity->setMapPos(mapX, mapY);
        // 800 gives 64000 / 800 = 80 px/s, the speed the walking tests calculate with.
        entity->asActor()->setMoveSpeed(800);
        entity->onCreateFinish();
        return std::dynamic_pointer_cast<Actor>(entity);
    }
    std::shared_ptr<Actor> companion(std::int64_t handle, int type) {
        auto entity = registry().create_entity(handle, type);
        entity->setMapPos(1040, 784);
        entity->onCreateFinish();
        // The registry must know the companion as the hero's pet or child; creating it with that
        // type does not register it here. Any other type is created and left unregistered.
        if (type == EntityConfig::TYPE_PLAYER_PET) registry().set_player_pet(handle);
        if (type == EntityConfig::TYPE_PLAYER_CHILD) registry().set_player_child(handle);
        return std::dynamic_pointer_cast<Actor>(entity);
    }

    // Advances in whole frames of 1/60 s until the sum reaches s, so it can overshoot by up to a
    // frame. Checks on positions after a walk therefore need a tolerance or a target already
    // reached.
    void seconds(float s) {
        for (float t = 0; t < s; t += kFrame) step(1, kFrame);
    }
    // Searches the whole log, so once an error is logged this stays true until log->clear().
    bool banner() const { return log->contains("PacketDispatcher Error Begin--sid=0"); }

    // Looks at the current action or, if there is none, at the waiting one, since a freshly queued
    // action only becomes current on a tick. The result is null for an empty queue and for an
    // action of another kind, and a waiting action behind a current one is not seen. The pointer
    // is borrowed: it lasts only while something, usually the queue, holds the action.
    template <typename Kind>
    static Kind* running(const Actor& actor) {
        const auto& queue = actor.getActionManager();
        const auto& action = queue.getCurrAction() ? queue.getCurrAction() : queue.getWaitingAction();
        return dynamic_cast<Kind*>(action.get());
    }
    static engine::Vec2 layer(float mapX, float mapY) { return {mapX, kMapHeight - mapY}; }
    // Where the entity's node stands, in map pixels (a walk moves the node).
    static engine::Vec2 at(const Entity& e) {
        // Undoes the flip of layer(), and falls back to the stored map position when the entity
        // has no node position.
        const auto pos = e.getPos();
        return pos ? engine::Vec2{pos->x, kMapHeight - pos->y} : engine::Vec2{e.getMapX(), e.getMapY()};
    }
};

// ---- other players ----------------------------------------------------------------

TEST_F(Players, AnotherPlayerTakesEveryFieldOfTheMessage) {
    PlayerOnWire p;
    // These members default to zero, so distinct non-zero values show that each one is read and
    // lands in its own place.
    p.yingji = 4;
    p.zhanqi = 5;
    p.title = 11;
    p.specialTitle = 12;
    p.transform = 0;
    auto a = player(p);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getEntityType(), EntityConfig::TYPE_AVATAR);
    EXPECT_EQ(a->getID(), 300001);
    EXPECT_EQ(a->getName(), "紫嫣") << "the first part of the display name";
    EXPECT_EQ(a->getMapX(), 40 * 32 + 16);
    EXPECT_EQ(a->getPos(), layer(40 * 32 + 16, 24 * 32 + 16));
    EXPECT_EQ(a->getHp(), 900);
    EXPECT_EQ(a->getMaxHp(), 1000);
    // With 400 on the wire this is 160 px/s.
    EXPECT_EQ(a->getMoveSpeed(), 64000 / 400);
    EXPECT_EQ(a->getSex(), SEX::FEMALE);
    EXPECT_EQ(a->getJob(), 2);
    EXPECT_EQ(a->getLevel(), 33);
    EXPECT_EQ(a->getDir(), OBJECT_DIR::LEFT);
    EXPECT_EQ(a->getModelId(), 2002);
    EXPECT_EQ(a->getWeaponModelId(), 1002);
    EXPECT_EQ(a->getWingModelId(), 3001);
    EXPECT_EQ(a->auras().yingjiModelID(), 4);
    EXPECT_EQ(a->auras().zhanqiModelID(), 5);
    EXPECT_EQ(a->getHeadTitle(), 3);
    EXPECT_EQ(a->getJingjie(), 4);
    EXPECT_EQ(a->getGuildName(), "青云宗");
    EXPECT_EQ(a->getGuildTitle(), "长老");
    EXPECT_EQ(a->getGuildCamp(), 1);
    EXPECT_EQ(a->names().chenghaoId(), 11);
    EXPECT_EQ(a->names().specialChenghaoId(), 12);
    EXPECT_EQ(a->getSocial(), 5);
    EXPECT_EQ(a->getIconID(), 12);
    EXPECT_EQ(a->stats().getAttackSpeed(), 950);
    EXPECT_EQ(a->getFightValue(), 123456);
    EXPECT_EQ(a->getPKMode(), 2) << "the high 16 bits of the mode word; the low 1 is not the mode";
    EXPECT_EQ(a->getGuildId(), 66);
    EXPECT_EQ(a->getTeamId(), 77);
    EXPECT_EQ(a->getFubenCamp(), 2);
    EXPECT_EQ(a->getServerId(), 2);
    EXPECT_EQ(a->getPlatformId(), 9);
    EXPECT_TRUE(a->getIsCreateFinish());
    EXPECT_TRUE(a->isTicking());
    EXPECT_TRUE(a->isIdle()) << "target (0, 0): no walk and no jump";
    // The wait would expose a movement that starts only on a later frame.
    seconds(0.5f);
    EXPECT_EQ(at(*a).x, 40 * 32 + 16) << "it stands where it came";
    EXPECT_FALSE(banner());
}

TEST_F(Players, ASecondPlayerMessageForTheHandleReplacesTheFirst) {
    // The first figure is held here so that its validity can still be checked once the registry
    // has given its handle to the second.
    auto first = player(PlayerOnWire{});
    PlayerOnWire again;
    again.name = "若雪";
    auto second = player(again);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->isValid());
    EXPECT_EQ(second->getName(), "若雪");
}

TEST_F(Players, WhereIdentitiesHideAPlayerIsMaskedButKeepsItsState) {
    // The scene comes before the message, because the figure is masked while it is built from that
    // message.
    serverEnters(kHiddenIdentityFuben, kVillage);
    ASSERT_TRUE(SceneManager::instance().needHideIdentity());
    PlayerOnWire p;
    p.title = 11;
    auto a = player(p);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getName(), "蒙面人");
    EXPECT_EQ(a->getModelId(), Avatar::kHiddenBodyModel);
    EXPECT_EQ(a->getWeaponModelId(), Avatar::kHiddenWeaponModel);
    EXPECT_EQ(a->getGuildName(), "") << "its guild is not shown";
    EXPECT_EQ(a->names().chenghaoId(), std::nullopt) << "nor its titles";
    EXPECT_EQ(a->getHp(), 900);
    EXPECT_EQ(a->getLevel(), 33);
    // Hit points, level and mode are not part of the disguise, so they must arrive unchanged.
    EXPECT_EQ(a->getPKMode(), 2);
}

TEST_F(Players, ThePlayersBuffsComeAMomentAfterItAndNotForAPlayerGoneMeanwhile) {
    PlayerOnWire p;
    p.buffs = {{1, 1}, {2, 3}};
    auto a = player(p);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->buffs().getBuff().empty()) << "not at once";
    // The margin of 0.05 s covers the rounding of frame steps around the delay.
    seconds(GameSceneModel::kAppearBuffDelay + 0.05f);
    ASSERT_EQ(a->buffs().getBuff().size(), 2u);
    EXPECT_EQ(a->buffs().getBuff().at(2).buffLV, 3);

    PlayerOnWire gone;
    gone.handle = 8002;
    gone.buffs = {{1, 1}};
    auto b = player(gone);
    // The figure leaves the registry while its buffs are still due. The pointer b keeps the object
    // alive, so the test can see that the delayed step added nothing to it.
    registry().destroy_entity(gone.handle);
    seconds(GameSceneModel::kAppearBuffDelay + 0.05f);
    EXPECT_TRUE(b->buffs().getBuff().empty());
}

// Away from jump points a player born walking walks in, any other stands.
TEST_F(Players, APlayerBornWalkingWalksInToItsTargetAndAnyOtherStands) {
    PlayerOnWire walker;
    walker.bornType = MoveType::mtMove;
    walker.targetX = 44 * 32 + 16;
    walker.targetY = 24 * 32 + 16;
    auto a = player(walker);
    ASSERT_NE(a, nullptr);
    auto* walk = running<ActionMove>(*a);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->getMapTarget(), (engine::Vec2{44 * 32 + 16, 24 * 32 + 16}));
    // From x 1296 to 1424 is 128 px, which takes 0.8 s, so the walk is over well within this time.
    seconds(1.5f);
    EXPECT_NEAR(at(*a).x, 44 * 32 + 16, 1.0) << "128 px at 160 px/s";

    // The target is copied from the walker, so only bornType differs: a target alone does not
    // start a walk.
    PlayerOnWire stander = walker;
    stander.handle = 8002;
    stander.bornType = MoveType::mtOther;
    auto b = player(stander);
    EXPECT_TRUE(b->isIdle());
    // A target with a coordinate of 0 is no target.
    PlayerOnWire half = walker;
    half.handle = 8003;
    half.targetY = 0;
    EXPECT_TRUE(player(half)->isIdle());
}

// A target less than 7 tiles from a jump point's centre on both axes, where
// the jump point has middle points: the player appears at its target and
// jumps through them to where it stands; at 7 tiles it walks in.
TEST_F(Players, APlayerNearAJumpPointJumpsInAndOneFartherWalksIn) {
    JumpPoint point;
    point.id = 12;
    point.center_x = 30.0f;
    point.center_y = 24.0f;
    point.middlePoints = {{34, 24}};
    // Installed before the players arrive, since the choice between jumping and walking is made on
    // the appearance message. Centres and middle points are in tiles, while the message carries
    // pixels.
    SceneManager::instance().setCurrSceneJumpPoints(JumpPointTable{{point.id, point}});

    PlayerOnWire near;
    near.bornType = MoveType::mtMove;
    // Pixel 36 * 32 + 16 = 1168 lies in tile 36, which is 6 from the centre at 30 and so inside
    // the limit; y is on the centre's own row.
    near.targetX = (30 + 6) * 32 + 16;
    near.targetY = 24 * 32 + 16;
    auto a = player(near);
    ASSERT_NE(a, nullptr);
    auto* jump = running<ActionJump>(*a);
    ASSERT_NE(jump, nullptr) << "6 tiles away: it jumps in";
    EXPECT_EQ(jump->getMoveType(), MoveType::mtJumpPoint);
    EXPECT_EQ(jump->getMiddlePoints(), point.middlePoints);

    PlayerOnWire far = near;
    far.handle = 8002;
    // Tile 37 is exactly 7 away on x. The limit is strict, so this player walks although its y
    // distance is 0.
    far.targetX = (30 + 7) * 32 + 16;
    auto b = player(far);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(running<ActionJump>(*b), nullptr);
    EXPECT_NE(running<ActionMove>(*b), nullptr) << "7 tiles away: it walks in";
}

TEST_F(Players, AMalformedPlayerMessageLeavesNothingBehindAndPlayGoesOn) {
    PlayerOnWire p;
    p.buffs = {{1, 1}};
    const std::vector<std::uint8_t> whole = p.body().bytes();
    std::vector<std::uint8_t> tooManyBuffs = whole;
    // The buff count comes before the buff record (17 bytes) and the four
    // closing fields (13 bytes).
    tooManyBuffs[tooManyBuffs.size() - 13 - 17 - 1] = 250;
    // Sixty bytes end inside the flying mount: the fields up to the ground mount fill 57 bytes and
    // the next four-byte field would need 61.
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + 60);
    // The last four bytes are specialTitle, so everything up to there can be read and only the
    // final field is missing.
    const std::vector<std::uint8_t> noTail(whole.begin(), whole.end() - 4);
    using Bytes = std::vector<std::uint8_t>;
    for (const Bytes* bytes : std::initializer_list<const Bytes*>{&tooManyBuffs, &cut, &noTail}) {
        // Without clearing, the error logged for one broken message would satisfy the check for
        // the next.
        log->clear();
        receive(4, Body().raw(*bytes));
        EXPECT_TRUE(banner()) << log->text();
        // The handle stands near the start and is readable in all three cases, so this shows that
        // no half-built figure stays registered.
        EXPECT_EQ(registry().get_entity(p.handle), nullptr);
    }
    // The same handle is used again with intact bytes, which shows that a rejected message does
    // not stop later ones from being handled.
    EXPECT_NE(player(p), nullptr);
}

// ---- human monsters and robot looks ---------------------------------------------

TEST_F(Players, AHumanMonsterStandsOnItsTilesCentre) {
    auto m = mirror(MirrorOnWire{});
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getEntityType(), EntityConfig::TYPE_MIRROR);
    // Tile 10 becomes 10 * 32 + 16 = 336, and tile 20 becomes 656.
    EXPECT_EQ(m->getMapX(), 336);
    EXPECT_EQ(m->getMapY(), 656);
    EXPECT_EQ(m->getID(), 50001);
    EXPECT_EQ(m->getHp(), 5000) << "its HP is its max HP";
    EXPECT_EQ(m->getMaxHp(), 5000);
    EXPECT_EQ(m->getFubenCamp(), 3);
    EXPECT_EQ(m->getLevel(), 40);
    EXPECT_EQ(m->getJob(), 1);
    EXPECT_EQ(m->getDir(), OBJECT_DIR::RIGHT);
    EXPECT_EQ(m->getName(), "镜像\\整个") << "the name is used whole";
    EXPECT_EQ(m->getModelId(), 2001);
    EXPECT_EQ(m->getWeaponModelId(), 1002);
    EXPECT_EQ(m->getMountState(), EntityConfig::MOUNT_STATE_NONE);
    EXPECT_TRUE(m->getIsCreateFinish());
}

TEST_F(Players, AHumanMonsterWithAMountRidesAndWithOnlyAFlyingMountFliesAtOnce) {
    MirrorOnWire rider;
    // With both mounts given, the ground mount decides and the figure rides; the flying mount only
    // counts when the other is 0.
    rider.mount = 7;
    rider.flyingMount = 8;
    auto a = mirror(rider);
    EXPECT_EQ(a->getMountState(), EntityConfig::MOUNT_STATE_RIDE);
    EXPECT_FALSE(a->isDoingRideAction()) << "without the ride show";
    MirrorOnWire flyer;
    flyer.handle = 8502;
    flyer.flyingMount = 8;
    auto b = mirror(flyer);
    EXPECT_EQ(b->getMountState(), EntityConfig::MOUNT_STATE_FLYING);
    EXPECT_EQ(b->mounts().faqiId(), 8);
}

TEST_F(Players, RobotLooksChangeTheStoredModelsAndRideWithTheShow) {
    auto m = mirror(MirrorOnWire{});
    ASSERT_NE(m, nullptr);
    // Writes the handle of the default mirror, a one-byte count, then a one-byte kind and a
    // two-byte model for each entry. Model 0 takes a mount away.
    const auto looks = [&](std::vector<std::pair<int, int>> entries) {
        Body b;
        b.i64(MirrorOnWire{}.handle).u8(static_cast<std::uint8_t>(entries.size()));
        for (auto [kind, model] : entries) b.u8(static_cast<std::uint8_t>(kind)).u16(static_cast<std::uint16_t>(model));
        receive(63, b);
    };
    looks({{1, 0}});
    EXPECT_EQ(m->getMountState(), EntityConfig::MOUNT_STATE_NONE) << "no mount, not riding: nothing";
    // Kind 3 sets the wing and kind 4 the weapon. The entry of kind 9 changes nothing checked
    // here, but it must not cause an error or stop the others.
    looks({{3, 3005}, {4, 1003}, {9, 42}});
    EXPECT_EQ(m->getWingModelId(), 3005);
    EXPECT_EQ(m->getWeaponModelId(), 1003);
    looks({{1, 6}});
    EXPECT_EQ(m->getMountModelId(), 6);
    EXPECT_EQ(m->getMountState(), EntityConfig::MOUNT_STATE_RIDE);
    // Time passes between the changes so that mounting up is not still in progress when the next
    // message arrives.
    seconds(2.0f);
    looks({{1, 0}});
    EXPECT_EQ(m->getMountState(), EntityConfig::MOUNT_STATE_NONE) << "dismounts";
    seconds(2.0f);
    // Kind 11 is the flying mount, separate from the ground mount of kind 1, so its removal below
    // is sent with kind 11 too.
    looks({{11, 9}});
    EXPECT_EQ(m->mounts().faqiId(), 9);
    EXPECT_EQ(m->getMountState(), EntityConfig::MOUNT_STATE_FLYING);
    seconds(2.0f);
    looks({{11, 0}});
    EXPECT_EQ(m->getMountState(), EntityConfig::MOUNT_STATE_NONE) << "lands";
    EXPECT_FALSE(banner());
}

TEST_F(Players, RobotLooksWithMoreEntriesThanBytesChangeNothing) {
    auto m = mirror(MirrorOnWire{});
    receive(63, Body().i64(MirrorOnWire{}.handle).u8(200).u8(3).u16(3005));
    EXPECT_TRUE(banner()) << log->text();
    // One complete entry for wing 3005 was present, yet the wing keeps its default 0: entries are
    // not applied one by one before the message has proved readable.
    EXPECT_EQ(m->getWingModelId(), 0);
}

TEST_F(Players, ANewNameIsUsedWholeAndAnUnknownHandleIsIgnored) {
    auto a = player(PlayerOnWire{});
    receive(40, Body().u64(PlayerOnWire{}.handle).str("新名\\字"));
    // In contrast to the name in the appearance message, which is cut at the backslash, this one
    // keeps it.
    EXPECT_EQ(a->getName(), "新名\\字");
    receive(40, Body().u64(424242).str("无人"));
    // A handle without an entity is an ordinary case and not a protocol error.
    EXPECT_FALSE(banner());
}

// ---- movement ----------------------------------------------------------------------

TEST_F(Players, AHeroCorrectionPlacesAStandingHeroAndTurnsTheCameraToIt) {
    receive(1, Body().i32(kVillage).i32(1200).i32(900));
    EXPECT_EQ(hero()->getMapX(), 1200);
    EXPECT_EQ(hero()->getMapY(), 900);
    const auto centre = SceneCamera::instance().getViewCentre();
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 1200, 1.0);
    // The camera works in node coordinates, so map y 900 is expected as 1536 - 900 = 636.
    EXPECT_NEAR(centre->y, kMapHeight - 900, 1.0);
}

TEST_F(Players, AHeroCorrectionDuringALongWalkIsLeftToTheWalk) {
    // Round the house: a path of more than two waypoints.
    ActionCommond::move(hero(), 38 * 32 + 16, 35 * 32 + 16);
    // One frame turns the queued walk into the current action, which the lookup below reads
    // directly.
    step(1, kFrame);
    // Holding the action keeps it alive, so the raw pointer can be compared and read later even if
    // the queue were to drop it.
    const auto held = std::dynamic_pointer_cast<ActionMove>(hero()->getActionManager().getCurrAction());
    ASSERT_NE(held, nullptr);
    ActionMove* walk = held.get();
    ASSERT_GT(walk->waypointCount(), 2u);
    // Past its first leg: the correction of a first leg puts the hero there.
    for (int i = 0; i < 600 && walk->currentWaypoint() == 0; ++i) step(1, kFrame);
    // The loop above gives up after 600 frames, 10 s of play, so this catches a hero that never
    // reached its first waypoint.
    ASSERT_GE(walk->currentWaypoint(), 1u);
    const float x = at(*hero()).x;
    receive(1, Body().i32(kVillage).i32(100).i32(100));
    EXPECT_NEAR(at(*hero()).x, x, 32.0) << "not put at the server's point";
    EXPECT_EQ(running<ActionMove>(*hero()), walk);
    // The correction is not ignored: it costs the walk one of its retries and marks it to start
    // again, while the same action object stays in the queue.
    EXPECT_EQ(walk->retriesLeft(), ActionMove::kRetries - 1);
    EXPECT_TRUE(walk->isRestartPending());
}

TEST_F(Players, AnotherEntityWalksFromWhereItStandsInTheServersLegTime) {
    auto m = monster(5001, 1040, 784);
    // The server has it 100 px to the left: a leg of 200 px at 80 px/s is 2.5 s.
    receive(9, Body().i64(5001).i32(940).i32(784).i32(1140).i32(784));
    auto* walk = running<ActionMove>(*m);
    ASSERT_NE(walk, nullptr);
    ASSERT_TRUE(walk->getMoveTime());
    // The leg time comes from the server's start point 940, not from the monster's own 1040: 200
    // px at 80 px/s is 2.5 s.
    EXPECT_NEAR(*walk->getMoveTime(), 200.0f / (64000 / 800), 0.01);
    seconds(1.0f);
    EXPECT_NEAR(at(*m).x, 1040 + 40, 2.0) << "from its own place, 100 px in the leg's 2.5 s instead of 1.25 s";
    // Together with the second already run this makes 3.5 s, past the end of the leg. The time is
    // read from the action before the stepping begins, since the finished walk may then leave the
    // queue.
    seconds(*walk->getMoveTime());
    EXPECT_NEAR(at(*m).x, 1140, 1.0);
}

TEST_F(Players, ALegThatEndsWhereItStartsStopsTheEntityDeadOrAlive) {
    auto m = monster(5001, 1040, 784);
    ActionCommond::move(m, 1300, 784);
    seconds(0.3f);
    ASSERT_TRUE(m->isMoving());
    // Start and end are both 1100, so the message asks for no distance. It must cancel the walk
    // towards 1300 that is under way.
    receive(9, Body().i64(5001).i32(1100).i32(784).i32(1100).i32(784));
    // The position is read only after a tick, so that the stop has taken effect and any later
    // change counts as a movement.
    step(1, kFrame);
    const float x = at(*m).x;
    seconds(0.3f);
    EXPECT_FALSE(m->isMoving());
    EXPECT_EQ(at(*m).x, x) << "it stays where it stopped";
    EXPECT_EQ(running<ActionMove>(*m), nullptr) << "no move queued";

    auto dead = monster(5002, 1040, 700);
    // The state is set directly, after creation, so the refused walk depends on nothing but the
    // dead state.
    dead->life().setDeadState(DEAD_STATE::DEADSTATE_DONE);
    receive(9, Body().i64(5002).i32(1040).i32(700).i32(1200).i32(700));
    EXPECT_EQ(running<ActionMove>(*dead), nullptr) << "the dead do not walk";
}

TEST_F(Players, AStopAtAPointPlacesTheLivingOnly) {
    auto m = monster(5001, 1040, 784);
    ActionCommond::move(m, 1300, 784);
    seconds(0.3f);
    // After 0.3 s at 80 px/s the monster is near x 1064 anyway. The y of 800 is what shows the
    // placement, because the walk runs along y 784.
    receive(8, Body().i64(5001).i32(1064).i32(800));
    // The stopped walk leaves the queue at the next tick.
    seconds(0.3f);
    EXPECT_FALSE(m->isMoving());
    EXPECT_EQ(at(*m), (engine::Vec2{1064, 800}));
    auto dead = monster(5002, 1040, 700);
    dead->life().setDeadState(DEAD_STATE::DEADSTATE_DONE);
    receive(8, Body().i64(5002).i32(1200).i32(700));
    // It keeps its old place, whereas a placement through (0, 23) does move the dead.
    EXPECT_EQ(at(*dead).x, 1040);
}

TEST_F(Players, AStopInPlaceStopsOthersButNeverTheHero) {
    ActionCommond::move(hero(), 1300, 784);
    auto m = monster(5001, 1040, 700);
    ActionCommond::move(m, 1300, 700);
    seconds(0.3f);
    ASSERT_TRUE(hero()->isMoving());
    // The hero is moving when its own handle arrives, so a stop that took effect would show at
    // once or in the checks that follow.
    receive(15, Body().i64(kHero));
    EXPECT_TRUE(hero()->isMoving()) << "the hero's stops are its own";
    receive(15, Body().i64(5001));
    // The stop of another entity shows after a tick, which is why a frame passes before the check.
    step(1, kFrame);
    EXPECT_FALSE(m->isMoving());
}

// ---- jumps, dashes and placements --------------------------------------------------

TEST_F(Players, ASkillJumpOfAnotherPlayerDashesThereAndEndsTheProtectedState) {
    auto a = player(PlayerOnWire{});
    // Forgets the requests sent while the scene was set up, so the count at the end covers this
    // jump alone.
    capture->clearSent();
    receive(23, teleport(PlayerOnWire{}.handle, 1296, 784, 1400, 800, OBJECT_DIR::RIGHT, MoveType::mtSkillJump));
    // A player's skill jump shows as a dash.
    auto* jump = running<ActionRapid>(*a);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->getMoveType(), MoveType::mtSkillJump);
    EXPECT_FALSE(jump->isInvincible()) << "only the hero's jumps are";
    EXPECT_EQ(capture->sentOf(1, 7).size(), 1u);
}

TEST_F(Players, AJumpPointRouteOfTheHeroGoesToItsPetOnceAndNotToItsChild) {
    auto pet = companion(6001, EntityConfig::TYPE_PLAYER_PET);
    auto child = companion(6002, EntityConfig::TYPE_PLAYER_CHILD);
    capture->clearSent();
    receive(23, teleport(kHero, 1040, 784, 1400, 800, OBJECT_DIR::RIGHT, MoveType::mtJumpPoint));
    auto* heroJump = running<ActionJump>(*hero());
    ASSERT_NE(heroJump, nullptr);
    EXPECT_TRUE(heroJump->isInvincible());
    EXPECT_TRUE(heroJump->getMiddlePoints().empty()) << "no jump point of the map is known yet";
    // The route the hero's jump point gave, kept for its companions.
    const std::vector<engine::Vec2> route{{36, 20}, {40, 22}};
    // Set by hand because the hero's own jump found no jump point and so has no route to pass on.
    // It is stored on the hero, and the first companion jump that uses it takes it away.
    hero()->setJumpPointArgs(route);

    receive(23, teleport(6001, 1040, 784, 1400, 800, OBJECT_DIR::RIGHT, MoveType::mtJumpPoint));
    auto* petJump = running<ActionJump>(*pet);
    ASSERT_NE(petJump, nullptr);
    EXPECT_EQ(petJump->getMiddlePoints(), route);
    EXPECT_FALSE(petJump->isInvincible());
    // The pet has to jump first for this check to mean anything, since the child would otherwise
    // find the route still there.
    receive(23, teleport(6002, 1040, 784, 1400, 800, OBJECT_DIR::RIGHT, MoveType::mtJumpPoint));
    auto* childJump = running<ActionJump>(*child);
    ASSERT_NE(childJump, nullptr);
    EXPECT_TRUE(childJump->getMiddlePoints().empty()) << "the pet took the route";
    // One request each for the hero, the pet and the child.
    EXPECT_EQ(capture->sentOf(1, 7).size(), 3u) << "each jump ends the protected state";
}

TEST_F(Players, ADashIsTheHerosConsentAPlayersDashAndNothingForAMonster) {
    auto m = monster(5001, 1040, 700);
    receive(23, teleport(5001, 1040, 700, 1200, 700, OBJECT_DIR::RIGHT, MoveType::mtRapid));
    EXPECT_TRUE(m->isIdle());
    EXPECT_EQ(at(*m).x, 1040);

    // Another player's dash.
    auto a = player(PlayerOnWire{});
    // The start point is the tile centre where the default player already stands, so the dash
    // begins from its own place.
    receive(23, teleport(PlayerOnWire{}.handle, 1296, 784, 1400, 784, OBJECT_DIR::RIGHT, MoveType::mtRapid));
    auto* dash = running<ActionRapid>(*a);
    ASSERT_NE(dash, nullptr);
    EXPECT_EQ(dash->getMoveType(), MoveType::mtRapid);
    EXPECT_FALSE(dash->isInvincible());

    receive(23, teleport(kHero, 1040, 784, 1200, 800, OBJECT_DIR::RIGHT, MoveType::mtRapid));
    // For the hero the message does not queue an action. It leaves a permission with the target,
    // which the code that runs the hero's dash can pick up.
    const auto& consent = hero()->jumps().canStartJump();
    ASSERT_TRUE(consent);
    EXPECT_TRUE(consent->flag);
    EXPECT_EQ(consent->tx, 1200);
    EXPECT_EQ(consent->ty, 800);
    EXPECT_TRUE(hero()->isIdle()) << "the hero's own dash starts it";
}

TEST_F(Players, OtherMoveTypesPlaceTheEntityAndACompanionJumpsAfterAPause) {
    auto m = monster(5001, 1040, 700);
    m->life().setDeadState(DEAD_STATE::DEADSTATE_DONE);
    for (int type : {MoveType::mtOther, MoveType::mtMove, 77}) {
        // The target x contains the type, so each pass has its own goal, 1177 for type 77, and a
        // place left over from the pass before cannot satisfy the check.
        receive(23, teleport(5001, 1040, 700, 1100 + type, 720, OBJECT_DIR::DOWN_LEFT, type));
        EXPECT_EQ(at(*m), (engine::Vec2{static_cast<float>(1100 + type), 720})) << "the dead too; type " << type;
        EXPECT_EQ(m->getDir(), OBJECT_DIR::DOWN_LEFT);
    }
    auto pet = companion(6001, EntityConfig::TYPE_PLAYER_PET);
    receive(23, teleport(6001, 1040, 784, 1200, 784, OBJECT_DIR::RIGHT, MoveType::mtOther));
    // Right after the message the pause may be current or still waiting, and both count. The jump
    // is queued behind it and is not visible yet.
    EXPECT_NE(dynamic_cast<ActionRest*>(pet->getActionManager().getCurrAction().get())
                  ? pet->getActionManager().getCurrAction().get()
                  : running<ActionRest>(*pet),
              nullptr);
    // Long enough for the pause to run out and the jump to take its place at the head of the
    // queue.
    seconds(0.4f);
    EXPECT_NE(running<ActionJump>(*pet), nullptr) << "the jump after the pause";
}

// ---- the development server's robot -------------------------------------------

TEST_F(Players, TheDevelopmentServersRobotWalksInAndStrolls) {
    // Sends the bytes the development server itself builds, instead of a body from the structs
    // above, so its encoder is checked against the client's reader. settle() lets them arrive
    // before the lookup.
    capture->peer.send(devserver::robotAppearance(1232, 784, 1136, 848));
    settle();
    auto robot = std::dynamic_pointer_cast<Avatar>(registry().get_entity(devserver::kRobotHandle));
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->getName(), devserver::kRobotName);
    EXPECT_NE(running<ActionMove>(*robot), nullptr) << "it walks in";
    seconds(2.0f);
    // The last two arguments of robotAppearance are the point it walks to, and it gets there
    // within the two seconds.
    EXPECT_NEAR(at(*robot).x, 1136, 1.0);
    EXPECT_NEAR(at(*robot).y, 848, 1.0);
    // Continues from the point just reached to 64 px further left, the kind of leg that makes the
    // robot stroll; only its start is checked.
    receive(9, Body().i64(static_cast<std::int64_t>(devserver::kRobotHandle)).i32(1136).i32(848).i32(1072).i32(848));
    EXPECT_NE(running<ActionMove>(*robot), nullptr);
    EXPECT_FALSE(banner());
}

}  // namespace
