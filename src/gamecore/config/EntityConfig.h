// The entity constants: the type table that names the class of every entity
// type id, the named type ids, the mount states and the movement and display
// constants shared by the entity, action and scene code.
//
// The type table lives in code, beside the classes it names: a row may only
// name a class that exists. Ids without a row (3, 6, 17 to 97) and rows that
// name no entity class of the client create nothing.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "gamecore/scene/SceneConfig.h"

class EntityConfig {
public:
    EntityConfig() = delete;

    // ---- named type ids ----

    static constexpr int TYPE_PLAYER_CHILD = -4;
    static constexpr int TYPE_XIANNV = -3;
    static constexpr int TYPE_PLAYER_PET = -2;
    static constexpr int TYPE_PLAYER_AVATAR = -1;
    static constexpr int TYPE_AVATAR = 0;
    static constexpr int TYPE_MONSTER = 1;
    static constexpr int TYPE_NPC = 2;
    // No row in the type table.
    static constexpr int TYPE_MOVING_NPC = 3;
    static constexpr int TYPE_PET = 4;
    static constexpr int TYPE_TELEPORT = 9;
    static constexpr int TYPE_COLLECTABLE = 12;
    static constexpr int TYPE_DISPLAY_MONSTER = 13;
    static constexpr int TYPE_MIRROR = 14;
    static constexpr int TYPE_SHOW_Avatar = 15;
    static constexpr int TYPE_CHILD = 16;
    static constexpr int TYPE_FABAO = 98;
    static constexpr int DropItem = 99;

    // The teleport gate and effect kinds that the kind tests compare with:
    // their rows name no entity class, so no created entity carries them.
    static constexpr int TELEPORT = TYPE_TELEPORT;
    static constexpr int EFEECT = 11;

    // ---- mounts, movement and display ----

    // Half of the jump onto or off a mount, in seconds.
    static constexpr double RIDEJUMPTIME = 0.35;
    static constexpr int MOUNT_STATE_NONE = 0;
    static constexpr int MOUNT_STATE_RIDE = 1;
    static constexpr int MOUNT_STATE_FLYING = 2;
    // The dash range the hero adds to a skill's range: 9 tiles (the server
    // allows 10; one is kept as a margin).
    static constexpr int RapidDistance = 9 * SceneConfig::LOGIC_TILE_WIDTH;
    // Below this excess over the skill range the hero walks instead of dashing.
    static constexpr int RapidMinDistance = 2 * SceneConfig::LOGIC_TILE_WIDTH;
    static constexpr int DEFAULT_MODEL_HALF_HEIGHT = 60;
    static constexpr int DELAY_SHOW_WING = 2;
    static constexpr int JUMP_CD = 10;
    static constexpr int JUMP_SANJIE_CD = 1;
    // The actions during which a player's wing shows (names as the figure
    // plays them, "mount_" first while riding): standing and walking. Any
    // other action (attacks, hurts, jumps, death) folds the wing away.
    static bool isWingAction(std::string_view action);

    // ---- the type table ----

    // ENTITY_TYPE: type id -> class name.
    static const std::map<int, std::string_view>& ENTITY_TYPE();
    // The class name of a type id; nothing for an id without a row.
    static std::optional<std::string_view> className(int type);

    // ---- type tests of the client core ----

    // Monsters, collectables and display monsters.
    static constexpr bool is_monster(int type) {
        return type == TYPE_MONSTER || type == TYPE_COLLECTABLE || type == TYPE_DISPLAY_MONSTER;
    }
    static constexpr bool is_npc(int type) { return type == TYPE_NPC; }
    // Another player's pet only (the hero's own pet is TYPE_PLAYER_PET).
    static constexpr bool is_pet(int type) { return type == TYPE_PET; }
};
