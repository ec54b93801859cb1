// The hero message (0, 3), its cross-server form (0, 54) and the property
// lists (0, 6) and (0, 7), read against the property tables: the hero's,
// the other players' and the entity table.
//
// A property list carries a count and (index, value) pairs. An index without
// a row carries a value whose width nobody can tell, so the list is read no
// further; a list whose count promises more entries than its bytes hold is
// read as far as the bytes go. In both cases the rows read before stay set,
// the message's remaining fields are not read, one line is logged, and the
// hero's change event still goes out with what was applied.
#include <fmt/format.h>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/utils/Utils.h"
#include "gamecore/action/StickInput.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/HeroProgress.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/GameSceneModelWire.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"
#include "outside/XianMoModel.h"

namespace {

// Bytes a value of the wire type takes; 0 for a type that carries none.
std::size_t wireWidth(std::string_view wire) {
    if (wire == "int" || wire == "uint" || wire == "float") return 4;
    if (wire == "double") return 8;
    return 0;
}

// A value of the wire type: what the setter gets, and what the change map
// reports. A type of no known width reads nothing and passes no value.
struct WireValue {
    Actor::PropertyValue setterValue = 0;
    Value reported;
};

std::optional<WireValue> readWireValue(native::NetPacket& packet, std::string_view wire) {
    if (wire == "int") {
        const std::int32_t v = packet.readInt();
        return WireValue{v, Value(v)};
    }
    if (wire == "uint") {
        const std::uint32_t v = packet.readUInt();
        return WireValue{v, Value(v)};
    }
    if (wire == "float") {
        const float v = packet.readFloat();
        return WireValue{static_cast<Actor::PropertyValue>(v), Value(v)};
    }
    if (wire == "double") {
        const std::uint64_t v = packet.readUint64();
        return WireValue{static_cast<Actor::PropertyValue>(v), Value(v)};
    }
    return std::nullopt;
}

// The table of an entity's property lists.
const std::vector<Actor::PropertyRow>& tableOf(const Entity& entity) {
    if (EntityManager::instance().isPlayerAvatar(&entity)) return PlayerAvatar::PLAYER_AVATAR_PROPERTYS();
    if (EntityManager::isPlayer(&entity)) return Avatar::PLAYER_PROPERTYS();
    return Actor::GAMEOBJECT_PROPERTYS();
}

bool inXianMoFightDungeon() {
    const int fuben = SceneManager::instance().get_cur_fuben();
    const auto& xianmo = XianMoModel::instance();
    return fuben != 0 && (fuben == xianmo.getfightFBid() || fuben == xianmo.getQuestfightFBid());
}

// The hero message: new (0, 3) or cross-server (0, 54).
void readHeroMessage(native::NetPacket& packet, bool newHero) {
    auto& registry = EntityManager::instance();
    const std::int64_t handle = scenewire::entityKey(Value(packet.readUint64()));
    const std::uint16_t dataLength = packet.readWord();

    std::shared_ptr<PlayerAvatar> hero;
    if (newHero) {
        hero = registry.create_player_avatar(handle);
        if (!hero) return;
        if (auto* stick = StickInput::port.get()) stick->drive(hero);
    } else {
        hero = registry.get_player_avatar();
        if (!hero) {
            Log::logWarn("GameSceneModel: a cross-server hero message before the hero exists; ignored");
            return;
        }
        const std::int64_t oldHandle = hero->getHandle();
        hero->setHandle(handle);
        registry.set_player_avatar_handle(handle);
        // The camera follows by handle: it goes on following the hero.
        auto& camera = SceneCamera::instance();
        if (camera.getTarget() == oldHandle && oldHandle != handle) camera.add_target(handle);
    }
    if (dataLength == 0) return;

    const auto& rows = PlayerAvatar::PLAYER_AVATAR_PROPERTYS();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto value = readWireValue(packet, rows[i].type);
        if (value) hero->onPropertyChange(static_cast<int>(i + 1), value->setterValue, rows[i].setter);
    }
    // The rows end with no property message: a level among them is not a
    // level change of a later message.
    hero->experience().setLevelChange(false);

    const std::string name = scenewire::readDisplayName(packet).shown();
    hero->reserves().setCreateTime(static_cast<std::int64_t>(packet.readUInt()) + MINI_DATE_TIME_BASE);
    if (newHero) hero->setName(name);
    hero->setGuildName("");
    hero->setPlatformId(packet.readInt());
    hero->updateHeadJingjie(hero->getJingjie().value_or(0));
    if (auto* progress = HeroProgress::port.get()) progress->levelTips(hero->getLevel().value_or(0));
    if (newHero) {
        // The first scene entry may have come before the hero existed: a new
        // hero stands where its position rows put it, not at the layer's
        // origin. Later entries place it themselves.
        hero->setMapPos(hero->getMapX(), hero->getMapY());
        hero->onCreateFinish();
    }
}

}  // namespace

Value::Map GameSceneModel::readEntityChangedProperties(const std::shared_ptr<Entity>& entity,
                                                       native::NetPacket& packet) {
    Value::Map changes;
    if (!entity) return changes;
    Actor* actor = entity->asActor();
    const auto& table = tableOf(*entity);
    const int count = packet.readByte();
    for (int entry = 0; entry < count; ++entry) {
        if (packet.remaining() < 1) {
            Log::logWarn(fmt::format("GameSceneModel: a property list promises {} entries and holds {}", count, entry));
            break;
        }
        const int rowNumber = packet.readByte() + 1;
        const Actor::PropertyRow* row = Actor::rowIn(table, rowNumber);
        if (!row) {
            Log::logWarn(fmt::format("GameSceneModel: property index {} has no row; the list is read no further",
                                     rowNumber - 1));
            break;
        }
        if (packet.remaining() < wireWidth(row->type)) {
            Log::logWarn(fmt::format("GameSceneModel: a property list ends inside its entry {} ({})", entry, row->name));
            break;
        }
        const auto value = readWireValue(packet, row->type);
        if (!value) continue;
        if (actor) actor->onPropertyChange(rowNumber, value->setterValue, row->setter);
        changes[row->name] = value->reported;
    }

    if (EntityManager::instance().isPlayerAvatar(entity.get())) {
        CustomEventHelper::dispatchEvent(CustomEvent::HeroPropChange, changes);
        if (auto hero = EntityManager::instance().get_player_avatar()) hero->experience().setLevelChange(false);
    }
    // In the immortal-demon fight dungeons the camp mark follows the name.
    if (changes.contains("fubenCamp") && inXianMoFightDungeon() && entity->getName()) {
        entity->setName(*entity->getName());
    }
    return changes;
}

// ---- handlers ---------------------------------------------------------------------

void GameSceneModel::createPlayerAvatar(const ProtocolArgs& args) {
    readHeroMessage(args.pack(), true);
}

void GameSceneModel::crossServerUpdatePlayerAvatar(const ProtocolArgs& args) {
    readHeroMessage(args.pack(), false);
}

// Handle (uint64), then the property list, which is not read for a handle
// the registry does not hold.
void GameSceneModel::onPlayerPropertyChanged(const ProtocolArgs& args) {
    auto& packet = args.pack();
    auto entity = heldEntity(Value(packet.readUint64()));
    if (entity) readEntityChangedProperties(entity, packet);
}

// The hero's property list; nothing before the hero exists.
void GameSceneModel::onHeroPropertyChanged(const ProtocolArgs& args) {
    auto hero = EntityManager::instance().get_player_avatar();
    if (hero) readEntityChangedProperties(hero, args.pack());
}
