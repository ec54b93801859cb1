// The actors' frame tick: one list of the ticking actors that the director's
// scheduler steps every frame, in the order they started ticking (see
// ActorTicks.cpp). In a crowd of thousands a frame then walks that list, not
// a schedule entry, its owner record and its function for every actor.
// Game thread only.
#pragma once

#include <cstddef>
#include <cstdint>

class Actor;

class ActorTicks {
public:
    // An actor's place in the list: its slot, and the round of the list it
    // joined (a new scheduler starts a new one).
    struct Place {
        static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        std::size_t slot = kNone;
        std::uint64_t round = 0;
    };

    // The actor ticks from the next pass on (nothing without a scheduler).
    static void join(Actor& actor);
    // The actor ticks no more (nothing when it does not tick).
    static void leave(Actor& actor);

private:
    class List;
    static Place& placeOf(Actor& actor);
    static void fetchAhead(const Actor& actor, int step);
};
