// The start of a transformation skill (an event-table entry marked as a god
// skill) on the hero: its start effects play once on the hero and its shakes
// shake the camera (after their delay, when the screen-shake setting is on
// when they are due). Owned by the hero (PlayerAvatar::useGodSkillId). Game
// thread only.
#pragma once

#include <memory>
#include <vector>

#include "common/helpers/Callback.h"

class Actor;
class CsbFileEffect;

class HeroGodShow {
public:
    explicit HeroGodShow(Actor& hero) : hero_(hero) {}
    HeroGodShow(const HeroGodShow&) = delete;
    HeroGodShow& operator=(const HeroGodShow&) = delete;

    // Nothing for a skill that is no god skill.
    void play(int skillId);

private:
    Actor& hero_;
    // The shakes waiting for their delay (finished ones are dropped as new
    // ones come).
    std::vector<std::unique_ptr<Callback>> shakes_;
    // The start effects while they play (removed ones are dropped likewise).
    std::vector<std::shared_ptr<CsbFileEffect>> effects_;
};
