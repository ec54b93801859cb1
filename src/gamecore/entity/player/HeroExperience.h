// The hero's experience towards the next level: the server sends each value
// as two 32-bit words, low then high; exp = high * 2^32 + low, formed when
// the high word arrives (a low word alone changes nothing yet). A new value
// floats its gain over the hero, shows on the HUD and is told to the
// features. Owned by the hero (PlayerAvatar::experience()). Game thread only.
#pragma once

#include <cstdint>
#include <optional>

class Entity;

class HeroExperience {
public:
    explicit HeroExperience(const Entity& hero) : hero_(hero) {}
    HeroExperience(const HeroExperience&) = delete;
    HeroExperience& operator=(const HeroExperience&) = delete;

    void setExpL(std::int64_t v) { expL_ = static_cast<std::uint32_t>(v); }
    void setExpH(std::int64_t v);
    void setMaxExpL(std::int64_t v) { maxExpL_ = static_cast<std::uint32_t>(v); }
    void setMaxExpH(std::int64_t v);
    std::optional<std::uint64_t> getExp() const { return exp_; }
    std::optional<std::uint64_t> getMaxExp() const { return maxExp_; }
    // True from a level value to the end of the message that brought it:
    // across a level-up the gain counts what was left of the old level.
    void setLevelChange(bool changed) { levelChange_ = changed; }
    bool getLevelChange() const { return levelChange_; }

private:
    const Entity& hero_;
    std::optional<std::uint32_t> expL_;
    std::optional<std::uint32_t> expH_;
    std::optional<std::uint64_t> exp_;
    std::optional<std::uint32_t> maxExpL_;
    std::optional<std::uint32_t> maxExpH_;
    std::optional<std::uint64_t> maxExp_;
    bool levelChange_ = false;
};
