// The records that actors exchange with the world protocol, the actions and
// the presentation code: the aim of a skill, a buff as the server sends it,
// one result of a skill hit, an HP change, and a floating combat label.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

class Actor;
class AttachedEffect;

// The point a skill aims at: a scene position, the model height of the aimed
// entity (100 when only a point is known) and that entity's handle.
struct TargetInfo {
    float x = 0.0f;
    float y = 0.0f;
    float height = 100.0f;
    std::optional<std::int64_t> targetEntityHandle;
};

// A counter of a buff (type 8 feeds the boss-buff window).
struct BuffCounter {
    std::uint8_t bufftype = 0;
    std::uint32_t change = 0;
    std::uint32_t maxnumber = 0;
};

// A buff an actor carries, built by the world protocol; the actor adds the
// looping effect it shows for it.
struct BuffRecord {
    std::int32_t buffId = 0;
    std::int32_t buffLV = 0;
    // Time left in milliseconds, as the server sent it.
    std::uint32_t endTime = 0;
    std::uint32_t startTime = 0;
    // End time in seconds of server time (endTime itself while the clock is unknown).
    double endtimeStamp = 0.0;
    std::vector<BuffCounter> arr;
    std::shared_ptr<AttachedEffect> effect;
};

// Hurt bits of a skill result.
inline constexpr std::uint16_t HURT_CRITICAL = 1;
inline constexpr std::uint16_t HURT_DEAD = 2;
inline constexpr std::uint16_t HURT_HITFLY = 4;
inline constexpr std::uint16_t HURT_HITBACK = 8;
inline constexpr std::uint16_t HURT_DODGE = 16;
inline constexpr std::uint16_t HURT_BREAK = 32;
inline constexpr std::uint16_t HURT_DOUBLE = 128;
inline constexpr std::uint16_t HURT_COMBO = 256;

// A property value as read from the wire: int and uint rows arrive whole,
// double rows (unsigned 64 bits) keep their bits in the signed value.
using ActorPropertyValue = std::int64_t;
using ActorPropertySetter = void (*)(Actor& actor, ActorPropertyValue value);
// A row of a property table: the property name, its wire type and setter.
struct ActorPropertyRow {
    const char* name;
    const char* type;
    ActorPropertySetter setter;
};

// One result of a skill-result message for the hurt actor.
struct HurtInfo {
    // Hit points after this result and those it took.
    std::uint32_t hp = 0;
    std::uint32_t lostHp = 0;
    // Hurt bits, HURT_* below.
    std::uint16_t hurtState = 0;
    std::uint16_t skillId = 0;
    std::uint8_t skillLevel = 1;
    // Which of the skill's ranges hit, from 0.
    std::uint8_t rangeIndex = 0;
    std::int64_t attackerHandle = 0;
    // Position of this result among the actor's results in the message, from 1.
    int resultIndex = 1;
    // Map position of the actor after the hit.
    std::uint16_t resultX = 0;
    std::uint16_t resultY = 0;
    // The attacker's map position as the message carries it.
    engine::Vec2 attackerPos;
    std::uint32_t chaosDamage = 0;
};

// What the HP logic of an actor shows for a hit or a plain HP change.
struct HPChange {
    std::shared_ptr<Actor> attacker;
    std::int64_t hp = 0;
    std::optional<engine::Vec2> attackerPos;  // scene
    std::int64_t change = 0;                  // above 0 heals
    bool critical = false;
    bool dodge = false;
    bool breakArmor = false;
    bool hurtBack = false;
    bool doubleHurt = false;
    bool combo = false;
    std::optional<int> colourType;
    bool fabao = false;
    bool jointSkill = false;
    bool godSpell = false;
    bool infiniteGlove = false;
};

// A floating combat label waiting in an actor's queue.
struct BattleLabel {
    std::optional<std::string> prefix;
    int colourType = 0;
    std::string text;
};
