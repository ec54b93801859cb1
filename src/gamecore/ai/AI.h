// The decision maker of a creature that acts on its own (the hero's
// auto-fight and follow, the hero's pet and child). It lives on the
// creature's ActionManager (setAI), knows its creature itself and is asked
// once per frame while the creature is idle: think() answers true when it has
// taken over for this step (usually by queueing actions), and then the
// creature's own idle step is skipped for the frame. The manager owns its AI,
// so an AI holds its creature weakly.
// Game thread only.
#pragma once

#include <optional>

class AI {
public:
    virtual ~AI() = default;
    // One decision for the idle creature; true when it took over.
    virtual bool think() = 0;
};

// The hero's AIs also hear when the hero attaches and leaves them and which
// dungeon stage the hero is in (none: the first).
class HeroAI : public AI {
public:
    virtual void enter() {}
    virtual void exit() {}
    virtual void setStage(std::optional<int> stage) {}
};
