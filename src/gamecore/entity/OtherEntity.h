// A non-player scene entity (monster, NPC, pet, collectable ...), as the
// entity-creation message carries it. When the entity registry already holds
// an entity of the handle, only the name, id, handle and type are read and
// `date` stays false; otherwise the whole record is read and `date` is true.
// Which optional groups follow is told by the entity configuration's type
// tests (pets; monsters, collectables and display monsters; NPCs).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "native/net/NetPacket.h"

struct OtherEntityAttris {
    std::int32_t entity_id = 0;
    std::string name;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t tx = 0;
    std::int32_t ty = 0;
    std::optional<std::int32_t> face;  // body; not kept for monsters and pets
    std::uint8_t dir = 0;
    std::optional<std::uint8_t> level;  // pets, monsters and NPCs only
    std::uint32_t hp = 0;
    std::uint32_t mp = 0;
    std::uint32_t maxHp = 0;
    std::uint32_t maxMp = 0;
    std::int16_t moveSpeed = 0;
    std::uint16_t attackSpeed = 0;
    std::uint32_t state = 0;
    std::uint8_t wing = 0;  // a monster's rank and attack kind, an NPC's task state
    std::int32_t func = 0;  // an NPC's function type
    std::int32_t attackSprite = 0;
    std::int32_t title = 0;
    std::int32_t pet_titile_id = 0;
    std::uint8_t is_new = 0;  // 1 newly appeared
    std::uint8_t new_type = 0;
    std::int16_t void_byte = 0;
    std::optional<std::uint64_t> master_handle;  // pets only
};

class OtherEntity {
public:
    // A record built without a packet: `date` false.
    OtherEntity() = default;
    explicit OtherEntity(native::NetPacket& pack);

    std::string name;                     // the text before the first backslash
    std::vector<std::string> name_table;  // all backslash-separated pieces
    std::int32_t entity_id = 0;
    std::int64_t entity_handle = 0;
    std::int32_t entity_type = 0;  // -2 for the hero's pet once its master handle is read
    OtherEntityAttris attris;
    std::optional<std::uint64_t> master_handle;
    bool is_pet = false;
    bool date = false;
};
