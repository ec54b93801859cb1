// What the player sees when the hero's values change: the level-up effects
// and sound, the floating change of the maximum HP and of the seven combat
// attributes, the fight-value effect and the climbing tower's tip after a
// large rise. Owned by the hero (PlayerAvatar's setters use it); it keeps no
// values of its own, it compares the old value with the new. Game thread
// only.
#pragma once

#include <cstdint>
#include <optional>

class PlayerAvatar;

class HeroChangeShow {
public:
    // Seconds of play after which a fight-value change shows its effect,
    // and the least change that shows it.
    static constexpr double kFightEffectAfterSeconds = 10.0;
    static constexpr std::int64_t kFightEffectMinChange = 5;
    // The least fight-value rise that may start the tower tip.
    static constexpr std::int64_t kTowerTipMinRise = 100;

    explicit HeroChangeShow(PlayerAvatar& hero) : hero_(hero) {}
    HeroChangeShow(const HeroChangeShow&) = delete;
    HeroChangeShow& operator=(const HeroChangeShow&) = delete;

    // The level-up effects over the screen and the hero, and the sound.
    void levelUp();
    // A changed maximum HP floats its change over the hero (red); nothing
    // for the first value.
    void maxHp(std::int64_t old, std::int64_t maxHp);
    // A combat attribute's change: floats it (green, "+" for a rise) when a
    // value was stored, and says whether the setter goes on (not for an
    // unchanged value).
    bool attribute(const char* prefix, std::optional<std::int32_t> old, std::int32_t v);
    // A fight-value change after the first: its effect (after 10 s of play,
    // |change| > 5) and the tower tip (a rise of 100 or more the tower
    // finds due).
    void fightValue(std::int64_t old, std::int64_t value);

private:
    PlayerAvatar& hero_;
};
