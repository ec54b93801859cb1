// The decision maker of an actor that acts on its own (the hero's auto-fight,
// pets, children). The action manager asks it only while its actor is idle;
// when it queues something (answers true) the actor's own idle step is
// skipped for that frame. The concrete minds come with the AI of each kind.
#pragma once

class Actor;

class AI {
public:
    virtual ~AI() = default;
    // One decision for an idle actor; true when it gave the actor something to do.
    virtual bool think(Actor& actor, float dt) = 0;
};
