// The walking legs of the hero's own pet and child: the server is told each
// leg (the companion move (1, 4)) before the companion walks it.
#pragma once

class Actor;

// Sends the companion move from where the companion stands (its scene
// position in map pixels) to the map point; nothing while it has no position.
void reportCompanionLeg(const Actor& companion, float mapX, float mapY);
