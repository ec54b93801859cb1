// The scene model's other players (0, 4), human monsters (0, 52), robot looks
// (0, 63) and new names (0, 40).
//
// (0, 4) and (0, 52) are read whole before anything is built, so a message
// cut short leaves no half-made figure behind (only the entity the handle
// held before is gone, as with a complete message). The counts they carry
// are held against the bytes left before anything is reserved for them.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/action/ActionCommond.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerMirror.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/GameSceneModelWire.h"
#include "gamecore/scene/SceneManager.h"
#include "native/net/NetPacket.h"

namespace {

// The name every player shows where the scene hides identities.
constexpr const char* kMaskedName = "蒙面人";
// A player arriving by a jump point lets its mount fade out this fast.
constexpr float kJumpInMountFade = 0.1f;

// One look entry of (0, 63): kind (1) and model id (2).
constexpr std::size_t kLookEntryBytes = 3;
// The look kinds of (0, 63).
constexpr int kLookMount = 1;
constexpr int kLookWing = 3;
constexpr int kLookWeapon = 4;
constexpr int kLookFlyingMount = 11;

// (0, 4) as read from the wire.
struct OtherPlayer {
    std::int32_t id = 0;
    std::int64_t handle = 0;
    float x = 0;
    float y = 0;
    float targetX = 0;
    float targetY = 0;
    std::int64_t hp = 0;
    std::int64_t maxHp = 0;
    std::int32_t moveSpeed = 0;
    int sex = 0;
    int job = 0;
    int level = 0;
    std::int32_t model = 0;
    std::int32_t weapon = 0;
    std::int32_t wing = 0;
    std::int32_t mount = 0;
    std::int32_t flyingMount = 0;
    std::int32_t yingji = 0;
    std::int32_t zhanqi = 0;
    std::int32_t title = 0;
    std::int32_t social = 0;
    std::int32_t icon = 0;
    std::int32_t attackSpeed = 0;
    std::int64_t fightValue = 0;
    int dir = OBJECT_DIR::STOP;
    std::uint32_t state = 0;
    int pkMode = 0;
    std::int32_t guildId = 0;
    std::int32_t teamId = 0;
    int headTitle = 0;
    int realm = 0;
    int activityCamp = 0;
    std::int32_t fabao = 0;
    int bornType = 0;
    std::int32_t lingqi = 0;
    std::int32_t jianqiao = 0;
    std::int32_t transform = 0;
    std::string name;
    std::string guildName;
    std::string guildTitle;
    std::vector<BuffRecord> buffs;
    std::int32_t serverId = 0;
    std::int32_t platformId = 0;
    int guildCamp = 0;
    std::int32_t specialTitle = 0;
};

// The PK mode rides in the high 16 bits of the mode word; the low half (a
// VIP mark) is not used.
int pkModeOf(std::int32_t modeWord) {
    return static_cast<int>((static_cast<std::uint32_t>(modeWord) >> 16) & 0xFFFFu);
}

// Fields 3 to 40, after the id and the handle.
void readHead(native::NetPacket& p, OtherPlayer& o) {
    p.readByte();  // arrived by teleport: not used
    o.x = static_cast<float>(p.readInt());
    o.y = static_cast<float>(p.readInt());
    o.targetX = static_cast<float>(p.readInt());
    o.targetY = static_cast<float>(p.readInt());
    o.hp = p.readUInt();
    o.maxHp = p.readUInt();
    o.moveSpeed = p.readWord();
    o.sex = p.readByte();
    o.job = p.readByte();
    o.level = p.readShort();
    o.model = p.readInt();
    o.weapon = p.readInt();
    o.wing = p.readInt();
    o.mount = p.readWord();
    o.flyingMount = p.readInt();
    o.yingji = p.readInt();
    o.zhanqi = p.readInt();
    o.title = p.readInt();
    o.social = p.readInt();
    o.icon = p.readWord();
    o.attackSpeed = p.readWord();
    o.fightValue = p.readUInt();
    o.dir = scenewire::readDirection(p);
    o.state = p.readUInt();
    o.pkMode = pkModeOf(p.readInt());
    o.guildId = p.readInt();
    o.teamId = p.readInt();
    o.headTitle = p.readShort();
    o.realm = p.readShort();
    o.activityCamp = p.readChar();
    o.fabao = p.readInt();
    o.bornType = scenewire::readMoveType(p);
    p.readUInt();  // name colour: not used
    o.lingqi = p.readInt();
    o.jianqiao = p.readInt();
    o.transform = p.readInt();
    o.name = scenewire::readDisplayName(p).shown();
}

// Fields 41 to 47.
void readTail(native::NetPacket& p, OtherPlayer& o) {
    o.guildName = p.readString();
    o.guildTitle = p.readString();
    o.buffs = scenewire::readBuffList(p, scenewire::CountWidth::Unsigned, GameModel::instance().getServerTimeStamp());
    o.serverId = p.readInt();
    o.platformId = p.readInt();
    o.guildCamp = p.readChar();
    o.specialTitle = p.readInt();
}

// The looks: the masked ones where the scene hides identities, else the
// player's own, in the order the figure expects them.
void setLooks(Avatar& a, const std::shared_ptr<Entity>& entity, const OtherPlayer& o) {
    if (SceneManager::instance().needHideIdentity()) {
        EntityManager::instance().useMaskModel(entity);
        a.setName(kMaskedName);
        return;
    }
    a.setName(o.name);
    a.setModelID(o.model);
    a.setWeaponModelId(o.weapon);
    a.setMountModelId(o.mount);
    a.setWingModelId(o.wing);
    a.setFaqiModelId(o.flyingMount);
    a.setYingjiModelID(o.yingji);
    a.setZhanqiModelID(o.zhanqi);
    a.setFabaoModelID(o.fabao);
    a.setHeadTitle(o.headTitle);
    a.setJingjie(o.realm);
    a.setLingqiId(o.lingqi);
    a.setTransformId(o.transform);
    a.setJianqiaoModelId(o.jianqiao);
    a.setGuildName(o.guildName);
    a.setGuildCamp(o.guildCamp);
    a.setGuildTitle(o.guildTitle);
    a.setChenghaoId(o.title);
    a.setSpecialChenghaoId(o.specialTitle);
}

void setPlayerFields(Avatar& a, const std::shared_ptr<Entity>& entity, const OtherPlayer& o) {
    a.setPlatformId(o.platformId);
    a.setServerId(o.serverId);
    a.setID(o.id);
    a.setMapPos(o.x, o.y);
    a.setHp(o.hp);
    a.setMaxHp(o.maxHp);
    a.setMoveSpeed(o.moveSpeed);
    a.setSex(o.sex);
    a.setJob(o.job);
    a.setLevel(o.level);
    a.setDir(o.dir);
    setLooks(a, entity, o);
    a.setSocial(o.social);
    a.setIconID(o.icon);
    a.setAttackSpeed(o.attackSpeed);
    a.setFightValue(o.fightValue);
    a.setState(o.state);
    a.setPKMode(o.pkMode);
    a.setGuildId(o.guildId);
    a.setTeamId(o.teamId);
    a.setFubenCamp(o.activityCamp);
}

// The entry movement: a jump in from a jump point near the target, or a
// walk in to the target; nothing without a target.
void enterMovement(Avatar& a, const std::shared_ptr<Entity>& entity, const OtherPlayer& o) {
    if (o.targetX <= 0 || o.targetY <= 0) return;
    if (auto jumpPoint = GameSceneModel::jumpPointAt(o.targetX, o.targetY);
        jumpPoint && !jumpPoint->middlePoints.empty()) {
        a.setMapPos(o.targetX, o.targetY);
        a.setJumpPointArgs(jumpPoint->middlePoints);
        if (a.getMountModelId() > 0) a.mountFadeOut(kJumpInMountFade);
        a.jumpTo(o.x, o.y, MoveType::mtJumpPoint, false, std::move(jumpPoint->middlePoints));
        return;
    }
    if (o.bornType == MoveType::mtMove) ActionCommond::move(entity, o.targetX, o.targetY);
}

// (0, 52) as read from the wire.
struct HumanMonster {
    std::int32_t id = 0;
    std::int64_t handle = 0;
    int tileX = 0;
    int tileY = 0;
    std::int32_t model = 0;
    std::int64_t maxHp = 0;
    std::int32_t moveSpeed = 0;
    int sex = 0;
    int job = 0;
    int level = 0;
    int camp = 0;
    std::int32_t weapon = 0;
    std::int32_t wing = 0;
    std::int32_t mount = 0;
    std::int32_t flyingMount = 0;
    int dir = OBJECT_DIR::STOP;
    std::string name;
};

HumanMonster readHumanMonster(native::NetPacket& p) {
    HumanMonster m;
    m.id = p.readInt();
    m.handle = p.readInt64();
    m.tileX = p.readInt();
    m.tileY = p.readInt();
    m.model = p.readInt();
    m.maxHp = p.readUInt();
    m.moveSpeed = p.readWord();
    m.sex = p.readByte();
    m.job = p.readByte();
    m.level = p.readShort();
    m.camp = p.readByte();
    m.weapon = p.readInt();
    m.wing = p.readInt();
    m.mount = p.readInt();
    m.flyingMount = p.readInt();
    m.dir = scenewire::readDirection(p);
    m.name = p.readString();
    return m;
}

// Mounts at once, without the ride show.
void mountAtOnce(Avatar& a, int mountState) {
    a.setMountState(mountState);
    a.ride(false, std::nullopt, std::nullopt, mountState);
}

// A ride transition with the show, from one mount state to another.
void rideWithShow(Avatar& a, int from, int to) {
    a.setMountState(to);
    a.ride(true, std::nullopt, from, to);
}

// One look of (0, 63) on a figure.
void applyLook(Avatar& a, int kind, int model) {
    switch (kind) {
        case kLookMount:
            a.setMountModelId(model);
            if (model > 0 && a.getMountState() == EntityConfig::MOUNT_STATE_NONE) {
                rideWithShow(a, EntityConfig::MOUNT_STATE_NONE, EntityConfig::MOUNT_STATE_RIDE);
            } else if (model == 0 && a.isRiding()) {
                rideWithShow(a, EntityConfig::MOUNT_STATE_RIDE, EntityConfig::MOUNT_STATE_NONE);
            }
            break;
        case kLookWing:
            a.setWingModelId(model);
            break;
        case kLookWeapon:
            a.setWeaponModelId(model);
            break;
        case kLookFlyingMount:
            a.setFaqiModelId(model);
            if (model > 0 && a.getMountState() == EntityConfig::MOUNT_STATE_NONE) {
                rideWithShow(a, EntityConfig::MOUNT_STATE_NONE, EntityConfig::MOUNT_STATE_FLYING);
            } else if (model == 0 && a.isFlying()) {
                rideWithShow(a, EntityConfig::MOUNT_STATE_FLYING, EntityConfig::MOUNT_STATE_NONE);
            }
            break;
        default:
            break;
    }
}

}  // namespace

// (0, 4), raw: another player comes into view.
void GameSceneModel::createPlayer(const ProtocolArgs& args) {
    native::NetPacket& p = args.pack();
    auto& registry = EntityManager::instance();
    OtherPlayer o;
    o.id = p.readInt();
    o.handle = p.readInt64();
    readHead(p, o);
    // A second appearance under the same handle replaces the first.
    if (registry.get_entity(o.handle)) registry.destroy_entity(o.handle);
    readTail(p, o);

    auto entity = registry.create_entity(o.handle, EntityConfig::TYPE_AVATAR);
    auto* avatar = dynamic_cast<Avatar*>(entity.get());
    if (!avatar) return;
    setPlayerFields(*avatar, entity, o);
    avatar->onCreateFinish();
    avatar->updateHeadJingjie(o.realm);
    avatar->updateNameColor();

    // A moment after the creation, in the order they came.
    if (!o.buffs.empty()) applyBuffsLater(entity, std::move(o.buffs));
    enterMovement(*avatar, entity, o);
}

// (0, 52), raw: a monster in a player's form, standing on a tile's centre.
void GameSceneModel::create_human_monster(const ProtocolArgs& args) {
    const HumanMonster m = readHumanMonster(args.pack());
    auto& registry = EntityManager::instance();
    if (registry.get_entity(m.handle)) registry.destroy_entity(m.handle);
    auto entity = registry.create_entity(m.handle, EntityConfig::TYPE_MIRROR);
    auto* mirror = dynamic_cast<PlayerMirror*>(entity.get());
    if (!mirror) return;
    mirror->setID(m.id);
    const engine::Vec2 at = SceneManager::tile_to_pixels(m.tileX, m.tileY);
    mirror->setMapPos(at.x, at.y);
    mirror->setModelID(m.model);
    mirror->setHp(m.maxHp);
    mirror->setMaxHp(m.maxHp);
    mirror->setFubenCamp(m.camp);
    mirror->setMoveSpeed(m.moveSpeed);
    mirror->setSex(m.sex);
    mirror->setDir(m.dir);
    mirror->setState(0);
    mirror->setWeaponModelId(m.weapon);
    mirror->setWingModelId(m.wing);
    mirror->setMountModelId(m.mount);
    mirror->setFaqiModelId(m.flyingMount);
    mirror->setJob(m.job);
    mirror->setLevel(m.level);
    mirror->setName(m.name);
    if (m.mount > 0) {
        mountAtOnce(*mirror, EntityConfig::MOUNT_STATE_RIDE);
    } else if (m.flyingMount > 0) {
        mountAtOnce(*mirror, EntityConfig::MOUNT_STATE_FLYING);
    }
    mirror->onCreateFinish();
    mirror->updateNameColor();
}

// (0, 63), raw: handle (int64), the entry count (uint8), then per entry the
// look kind (uint8) and the model id (uint16). The looks are not read for a
// handle the registry does not hold, nor for an entity that is no figure.
void GameSceneModel::robotChangeAttr(const ProtocolArgs& args) {
    native::NetPacket& p = args.pack();
    auto* figure = dynamic_cast<Avatar*>(heldEntity(Value(p.readInt64())).get());
    if (!figure) return;
    const std::size_t count = p.readCount<std::uint8_t>(kLookEntryBytes);
    for (std::size_t i = 0; i < count; ++i) {
        const int kind = p.readByte();
        const int model = p.readWord();
        applyLook(*figure, kind, model);
    }
}

// (0, 40): handle, name; the name is used whole.
void GameSceneModel::entity_change_name(const ProtocolArgs& args) {
    if (auto entity = heldEntity(args.at(0))) entity->setName(args.asString(1));
}
