// The command facade that builds actors' action queues: walks, jumps and
// dashes, skill casts, and the hit reactions and the death.
//
// The walk of a map tap is also kept as the last walk order, which the
// client's tools and tests read.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Types.h"
#include "gamecore/action/ActionSkill.h"

class Actor;
class Entity;

class ActionCommond {
public:
    ActionCommond() = delete;

    struct MoveOrder {
        std::int64_t handle = 0;
        float mapX = 0.0f;
        float mapY = 0.0f;
        bool operator==(const MoveOrder&) const = default;
    };

    // Puts a walk to the map position (pixels) on the entity's action queue.
    static void move(const std::shared_ptr<Entity>& entity, float mapX, float mapY);
    // The last walk order.
    static std::optional<MoveOrder> lastMoveOrder();
    static void clearMoveOrder();

    // Stops the actor and queues an optional rest, then a jump to the scene point.
    static void jump(const std::shared_ptr<Actor>& actor, float x, float y, int moveType, bool invincible,
                     std::vector<engine::Vec2> middlePoints = {}, float delay = 0.0f);
    // Queues an optional rest and a dash to the scene point (slower with the monster show).
    static void rapid(const std::shared_ptr<Actor>& actor, float x, float y, int moveType, bool invincible,
                      std::vector<engine::Vec2> middlePoints = {}, float delay = 0.0f, bool monsterShow = false);
    // Queues a skill cast.
    static void skill(const std::shared_ptr<Actor>& actor, ActionSkill::Args args);
    // Queues the flight away from the attacker (scene position), then the death.
    static void hitFly(engine::Vec2 attackerScenePos, const std::shared_ptr<Actor>& actor);
    static void dead(const std::shared_ptr<Actor>& actor);
    // Queues the hurt slide to the map position and, with the dead flag, the
    // death (the slide then goes at the action table's hit-back speed).
    static void hitBack(engine::Vec2 mapPos, const std::shared_ptr<Actor>& actor, float distance, bool dead,
                        float seconds);
    static void hitFloat(engine::Vec2 mapPos, const std::shared_ptr<Actor>& actor, float seconds);
    // Queues the tremble; a queue offered while it runs is taken behind it.
    static void jitter(const std::shared_ptr<Actor>& actor, float seconds);
};
