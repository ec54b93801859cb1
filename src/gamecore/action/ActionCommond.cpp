#include "gamecore/action/ActionCommond.h"

#include "common/Log.h"
#include "gamecore/action/Actions.h"
#include "gamecore/entity/Actor.h"

namespace {

std::optional<ActionCommond::MoveOrder>& order() {
    static std::optional<ActionCommond::MoveOrder> o;
    return o;
}

bool usable(const std::shared_ptr<Actor>& actor) {
    return actor && actor->isValid();
}

}  // namespace

void ActionCommond::move(const std::shared_ptr<Entity>& entity, float mapX, float mapY) {
    if (!entity || !entity->isValid()) return;
    order() = MoveOrder{entity->getHandle(), mapX, mapY};
    Log::print("ActionCommond: walk of", entity->getHandle(), "to", mapX, mapY);
    if (Actor* actor = entity->asActor()) actor->add_action_queue({std::make_shared<ActionMove>(mapX, mapY)});
}

std::optional<ActionCommond::MoveOrder> ActionCommond::lastMoveOrder() {
    return order();
}

void ActionCommond::clearMoveOrder() {
    order().reset();
}

void ActionCommond::jump(const std::shared_ptr<Actor>& actor, float x, float y, int moveType, bool invincible,
                         std::vector<engine::Vec2> middlePoints, float delay) {
    if (!usable(actor)) return;
    actor->stopAllActions();
    ActionQueue queue;
    if (delay > 0.0f) queue.push_back(std::make_shared<ActionRest>(delay));
    queue.push_back(std::make_shared<ActionJump>(engine::Vec2{x, y}, moveType, invincible, std::move(middlePoints)));
    actor->add_action_queue(std::move(queue));
}

void ActionCommond::rapid(const std::shared_ptr<Actor>& actor, float x, float y, int moveType, bool invincible,
                          std::vector<engine::Vec2> /*middlePoints*/, float delay, bool monsterShow) {
    if (!usable(actor)) return;
    ActionQueue queue;
    if (delay > 0.0f) queue.push_back(std::make_shared<ActionRest>(delay));
    queue.push_back(std::make_shared<ActionRapid>(engine::Vec2{x, y}, moveType, invincible, monsterShow));
    actor->add_action_queue(std::move(queue));
}

void ActionCommond::skill(const std::shared_ptr<Actor>& actor, ActionSkill::Args args) {
    if (!usable(actor)) return;
    actor->add_action_queue({std::make_shared<ActionSkill>(std::move(args))});
}

void ActionCommond::hitFly(engine::Vec2 attackerScenePos, const std::shared_ptr<Actor>& actor) {
    if (!usable(actor)) return;
    actor->add_action_queue({std::make_shared<ActionHitFly>(attackerScenePos), std::make_shared<ActionDead>()});
}

void ActionCommond::dead(const std::shared_ptr<Actor>& actor) {
    if (!usable(actor)) return;
    actor->add_action_queue({std::make_shared<ActionDead>()});
}

void ActionCommond::hitBack(engine::Vec2 mapPos, const std::shared_ptr<Actor>& actor, float distance, bool dead,
                            float /*seconds*/) {
    if (!usable(actor)) return;
    // A victim that dies after the slide goes at the action table's hit-back speed.
    const float speed = dead ? static_cast<float>(ActionConfig::getHitBackConfig().speed) : ActionHurt::kSpeed;
    ActionQueue queue{std::make_shared<ActionHurt>(mapPos, distance, speed)};
    if (dead) queue.push_back(std::make_shared<ActionDead>());
    actor->add_action_queue(std::move(queue));
}

void ActionCommond::hitFloat(engine::Vec2 mapPos, const std::shared_ptr<Actor>& actor, float seconds) {
    if (!usable(actor)) return;
    actor->add_action_queue({std::make_shared<ActionFloat>(mapPos, seconds)});
}

void ActionCommond::jitter(const std::shared_ptr<Actor>& actor, float seconds) {
    if (!usable(actor)) return;
    actor->add_action_queue({std::make_shared<ActionJitter>(seconds)});
}
