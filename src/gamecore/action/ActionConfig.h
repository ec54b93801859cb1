// The shared numbers of the actions: the queue priorities and the action
// states, and the action data tables under res/data/config/action/ that are
// not skill event scripts (those belong to SkillConfig):
//   actionConfig.json   reaction numbers, hurt colour, cast times, looping casts
//   effectColor.json    hue offset of normal-attack effects per weapon model
//   preloadConfig.json  effects preloaded for the hero, per sex
//
// Each table is read once, when a reader first needs it, and kept until
// reload(). A missing or broken file is logged and reads as empty; a row that
// does not have the table's shape is logged and left out. The three fixed
// records of actionConfig (hitFly, hitBack, hurtColor) fall back to their
// built-in values, with one log line, when the file lacks them.
// Game thread only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

class Actor;

class ActionConfig {
public:
    ActionConfig() = delete;

    // ---- queue priorities: a new queue competes with the running action by these ----

    static constexpr int PRIORITY_NONE = 0;  // also the priority of an empty queue
    static constexpr int PRIORITY_ONE = 1;
    static constexpr int PRIORITY_TWO = 2;
    static constexpr int PRIORITY_THREE = 3;

    // ---- action states ----

    static constexpr int ACTION_READY = 0;  // created, not started
    static constexpr int ACTION_DOING = 1;  // running
    static constexpr int ACTION_FAIL = 2;   // stopped before completion (terminal)
    static constexpr int ACTION_END = 3;    // completed (terminal)

    // ---- actionConfig ----

    static constexpr const char* kFile = "res/data/config/action/actionConfig.json";
    static constexpr const char* kEffectColorFile = "res/data/config/action/effectColor.json";
    static constexpr const char* kPreloadFile = "res/data/config/action/preloadConfig.json";

    // A speed in pixels per second and a range of whole pixels (both ends in).
    struct Motion {
        double speed = 0.0;
        int low = 0;
        int high = 0;
        bool operator==(const Motion&) const = default;
    };

    // The hit-fly speed and flight distance range.
    static const Motion& getHitFlyConfig();
    // The hit-back speed of a victim that dies after the slide (the range is
    // not used).
    static const Motion& getHitBackConfig();
    // r, g, b, a as fractions: added to a body model while it flashes on a hit.
    static const std::array<float, 4>& getHurtColor();
    // The cast time of a skill in milliseconds; none for a skill that ends
    // with its animation.
    static std::optional<int> getSkillTime(int skillId);
    // Whether the caster's body animation loops while the skill is in use.
    static bool getNeedRepeat(int skillId);

    // ---- reactions ----

    // The fall time in seconds from a height in pixels (100 px to the metre,
    // g = 10 m/s^2): sqrt(height / 500); 0 for a height of 0 or less.
    static float getFloatTime(float height);
    // The pose of a floating victim: "shouji2" for every actor.
    static std::string getFloatAnimationName(const Actor& actor);
    // The lying poses: "shouji6" to "shouji9" for players, "shouji3" otherwise.
    static std::vector<std::string> getLieAnimationName(const Actor& actor);
    // How far a hit moves a floating victim (pixels).
    struct HitInFloat {
        float x = 0.0f;
        float y = 0.0f;
    };
    static HitInFloat getHitInFloatConfig() { return {150.0f, 200.0f}; }

    // ---- effectColor ----

    // The hue offset in degrees of a weapon model in the group (1, the only
    // group shipped), or none.
    static std::optional<int> getEffectColor(int weaponModelId, int group = 1);

    // ---- preloadConfig ----

    // The effect ids to preload for a hero of the sex (0 male, 1 female), in
    // order; empty for a sex without a row (logged once).
    static const std::vector<int>& getPreloadConfig(int sex);

    // Forgets every table read (tests point the resource root elsewhere).
    static void reload();
};
