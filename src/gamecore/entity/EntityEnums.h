// The enumerations that entities share with their callers and with the game
// server. Every numeric value is fixed here once; docs/protocol.md lists the
// ones that travel on the wire so that any peer uses the same numbers.
//
// Each enumeration is a struct of named integer constants, because the values
// are compared with plain numbers from messages and tables.
#pragma once

#include <array>
#include <string_view>

// Facing, clockwise from up; the direction byte of the entity messages.
struct OBJECT_DIR {
    static constexpr int UP = 0;
    static constexpr int UP_RIGHT = 1;
    static constexpr int RIGHT = 2;
    static constexpr int DOWN_RIGHT = 3;
    static constexpr int DOWN = 4;
    static constexpr int DOWN_LEFT = 5;
    static constexpr int LEFT = 6;
    static constexpr int UP_LEFT = 7;
    // No direction.
    static constexpr int STOP = 8;
};

// How an entity moves in a jump or teleport, or arrives when it is created.
// Sent in the hero's jump request (1, 6) and read from the creation messages
// (0, 2), (0, 4) and the teleport message (0, 23).
struct MoveType {
    static constexpr int mtMove = 0;
    static constexpr int mtJumpPoint = 1;
    static constexpr int mtJumpPoint2 = 2;
    static constexpr int mtRapid = 3;
    static constexpr int mtSkillJump = 4;
    static constexpr int mtOther = 5;
};

// Bit numbers, counted from 0, in an actor's 32-bit state word as the server
// sends it.
// Riding (2) and flying (17) are the mount bits of player figures; no other
// meaning may share them.
struct ACTOR_STATE {
    static constexpr int esStateBattle = 0;
    static constexpr int esPkState = 1;
    static constexpr int esStateRide = 2;
    static constexpr int esStateDeath = 3;
    static constexpr int esStateTransfom = 4;
    static constexpr int esStateYewaiBoss = 5;
    static constexpr int esStateAttackedForbid = 6;
    static constexpr int esStateFlying = 17;

    static constexpr bool has(unsigned stateWord, int bit) { return ((stateWord >> bit) & 1u) != 0; }
};

// The sides of a fight: attack boxes and searches of one group look for the
// actors of another.
struct COLLISION_GROUP {
    static constexpr int NONE = 0;
    static constexpr int FRIEND = 1;
    static constexpr int ENEMY = 2;
};

// An actor's physical reaction to hits. A hit pushes back only while the
// state is at most HURT.
struct PHYSICS_STATE {
    static constexpr int NONE = 0;
    static constexpr int HURT = 1;
    static constexpr int HITFLY = 2;
};

// The dead states of an actor: "dead" means anything but DEADSTATE_NONE.
struct DEAD_STATE {
    static constexpr int DEADSTATE_NONE = 0;
    static constexpr int DEADSTATE_READY = 1;
    static constexpr int DEADSTATE_DOING = 2;
    static constexpr int DEADSTATE_DONE = 3;
};

// Direction suffixes of figure animation names ("run_3"). The model files
// hold five variants, 1 (up) to 5 (down); the left-hand facings show the
// right-hand variant mirrored, so LEFT names the same variant as RIGHT.
// Suffix 0 serves the flying-mount idle and the show animations.
struct RES_DIR_DEF {
    static constexpr int SHOW = 0;
    static constexpr int UP = 1;
    static constexpr int RIGHT_UP = 2;
    static constexpr int RIGHT = 3;
    static constexpr int RIGHT_DOWN = 4;
    static constexpr int DOWN = 5;
    static constexpr int LEFT = RIGHT;
};

// OBJECT_DIR -> suffix for players, pets and children: five variants.
inline constexpr std::array<int, 8> PLAYER_RES_DIR = {
    RES_DIR_DEF::UP,   RES_DIR_DEF::RIGHT_UP,   RES_DIR_DEF::RIGHT, RES_DIR_DEF::RIGHT_DOWN,
    RES_DIR_DEF::DOWN, RES_DIR_DEF::RIGHT_DOWN, RES_DIR_DEF::LEFT,  RES_DIR_DEF::RIGHT_UP,
};
// OBJECT_DIR -> suffix for the other actors (monsters, NPCs): a facing away
// from the viewer or one facing it.
inline constexpr std::array<int, 8> RES_DIR = {
    RES_DIR_DEF::RIGHT_UP,   RES_DIR_DEF::RIGHT_UP,   RES_DIR_DEF::RIGHT_UP, RES_DIR_DEF::RIGHT_DOWN,
    RES_DIR_DEF::RIGHT_DOWN, RES_DIR_DEF::RIGHT_DOWN, RES_DIR_DEF::RIGHT_UP, RES_DIR_DEF::RIGHT_UP,
};

// Monster kinds of the monster table's column monsterType.
struct MONSTER_TYPE {
    static constexpr int NORMAL = 0;
    static constexpr int ELITE = 1;
    static constexpr int BOSS = 2;
    static constexpr int WORLD_BOSS = 3;
    static constexpr int COLLECTABLE = 4;
};

// Advancement kinds; each also names the model folder of its show models.
// The sword sheath is kind 8 and has no member.
struct UPSTEP_TYPE {
    static constexpr int MOUNT = 1;
    static constexpr int WING = 2;
    static constexpr int WEAPON = 3;
    static constexpr int PET = 4;
    static constexpr int FAQI = 5;
    static constexpr int ZHANQI = 6;
    static constexpr int YINGJI = 7;

    // The model folder of a kind ("mount", ..., "jianqiao" for 8); empty for others.
    static constexpr std::string_view folder(int kind) {
        switch (kind) {
            case MOUNT:
                return "mount";
            case WING:
                return "wing";
            case WEAPON:
                return "weapon";
            case PET:
                return "pet";
            case FAQI:
                return "flyingmount";
            case ZHANQI:
                return "zhanqi";
            case YINGJI:
                return "yingji";
            case 8:
                return "jianqiao";
            default:
                return {};
        }
    }
};

// A character's sex as the server sends it.
struct SEX {
    static constexpr int MALE = 0;
    static constexpr int FEMALE = 1;
};

// A player's PK mode as the server sends it; any other value is the free mode.
struct tagFreePkMode {
    static constexpr int fpPeaceful = 0;
    static constexpr int fpGuild = 1;
    static constexpr int fpTCW = 2;
    static constexpr int fpFree = 3;
};
