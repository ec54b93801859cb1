// The story dungeon a quest asked for: its id from the request until the
// hero has left it again, and the wave delay of its table row while the hero
// is inside. Entering is asked with (179, 28), leaving with (179, 29);
// neither message has a catalogue encoder: both are written on a packet.
// Game thread only.
#pragma once

#include <optional>

class QuestDungeon {
public:
    // Remembers the dungeon and asks to enter it.
    void enter(int fbid);
    // (179, 28) with the dungeon id as an unsigned 16-bit value (an id that
    // does not fit is logged and not sent).
    static void requestEnter(int fbid);
    // (179, 29), the header alone; forgets the wave delay.
    void requestQuit();

    const std::optional<int>& current() const { return fbid_; }
    // The hero has left the dungeon.
    void forget() { fbid_.reset(); }
    const std::optional<int>& waveDelay() const { return waveDelay_; }
    void setWaveDelay(std::optional<int> delay) { waveDelay_ = delay; }

private:
    std::optional<int> fbid_;
    std::optional<int> waveDelay_;
};
