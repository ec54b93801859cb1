/*
 * Decodes an entity-creation packet field by field, so the order of the reads is the wire layout
 * and must not change. The name, id, handle and type come first, because the registry lookup on
 * the handle decides whether the rest is read. EntityConfig's type tests then settle which
 * optional fields are taken from the packet and which are kept.
 */
#include "gamecore/entity/OtherEntity.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/struct/BuffStruct.h"

namespace {

std::vector<std::string> splitAtBackslash(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find('\\', start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return pieces;
}

}  // namespace

OtherEntity::OtherEntity(native::NetPacket& pack) {
    const std::string fullName = pack.readString();
    name_table = splitAtBackslash(fullName);
    name = name_table.front();
    entity_id = pack.readInt();
    entity_handle = pack.readInt64();
    entity_type = pack.readInt();
    attris.entity_id = entity_id;
    attris.name = name;

    // On this exit is_pet also keeps its default, since the type tests come later.
    if (EntityManager::instance().get_entity(entity_handle)) {
        Log::print("实体已经创建" + std::string(61, '.'));
        date = false;
        return;
    }

    const int type = entity_type;
    is_pet = EntityConfig::is_pet(type);
    const bool monster = EntityConfig::is_monster(type);
    const bool npc = EntityConfig::is_npc(type);

    attris.x = pack.readInt();
    attris.y = pack.readInt();
    attris.tx = pack.readInt();
    attris.ty = pack.readInt();
    const std::int32_t body = pack.readInt();
    // The body is read for every type to keep the later reads aligned.
    if (!monster && !is_pet) attris.face = body;
    attris.dir = pack.readByte();
    // Reading this byte for other types would shift hp and everything after it.
    if (is_pet || monster || npc) attris.level = pack.readByte();
    attris.hp = pack.readUInt();
    attris.mp = pack.readUInt();
    attris.maxHp = pack.readUInt();
    attris.maxMp = pack.readUInt();
    attris.moveSpeed = pack.readShort();
    attris.attackSpeed = pack.readWord();
    attris.state = pack.readUInt();
    pack.readUInt();  // name colour, not kept
    attris.wing = pack.readByte();
    attris.func = pack.readInt();
    attris.attackSprite = pack.readInt();
    attris.title = pack.readInt();
    attris.pet_titile_id = pack.readInt();
    attris.is_new = pack.readByte();
    attris.new_type = pack.readByte();
    attris.void_byte = pack.readShort();
    if (is_pet) {
        master_handle = pack.readUint64();
        attris.master_handle = master_handle;
        entity_type = -2;
    }
    const std::uint8_t buffs = pack.readByte();
    // Decoded just to move the packet past the buffs.
    for (std::uint8_t i = 0; i < buffs; ++i) [[maybe_unused]] const BuffStruct dropped(pack);
    const std::uint8_t effects = pack.readByte();
    // Seven bytes are skipped for each effect: one, two and four.
    for (std::uint8_t i = 0; i < effects; ++i) {
        pack.readByte();
        pack.readWord();
        pack.readUInt();
    }
    date = true;
}
