// What the hero's own pet and child share: the server is told each walking
// leg (the companion move (1, 4)) before the companion walks it, and a
// companion keeps a live target.
#pragma once

#include <memory>

class Actor;
class Entity;

// Sends the companion move from where the companion stands (its scene
// position in map pixels) to the map point; nothing while it has no position.
void reportCompanionLeg(const Actor& companion, float mapX, float mapY);
// Takes the target (also none) only while the companion has none or its
// target is dead: a live target stays.
void offerCompanionTarget(Actor& companion, const std::shared_ptr<Entity>& target);
// Forgets the companion's target when it is that entity.
void forgetCompanionTarget(Actor& companion, const Entity* entity);
