// What the world shows through the HUD ("mainWin"): the hero panel, the
// combat corner (skills, cooldowns, anger, the auto-fight switch) and the
// boss target panel. The world announces; the HUD feature draws. Without the
// HUD window every call shows nothing.
//
// A port (docs/layering.md): the HUD feature answers, installed at start-up.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/Port.h"

class HeroHud {
public:
    static inline Port<HeroHud> port{"HeroHud"};

    virtual bool isOpen() const = 0;

    // ---- the hero panel ----
    // One property of the hero shown again ("hp", "level", "yuanbao", ...).
    virtual void showProperty(std::string_view name) = 0;
    virtual void showExp(std::uint64_t exp, std::uint64_t maxExp) = 0;
    virtual void showSex(int sex) = 0;
    virtual void showHead(int iconId) = 0;
    virtual void showPkMode(int mode) = 0;

    // ---- the combat corner ----
    virtual void showAnger(std::int64_t value) = 0;
    // The skill buttons drawn again from the hero's skills.
    virtual void refreshSkillPanel() = 0;
    // The skill buttons shown (a dungeon entry).
    virtual void showSkillPanel() = 0;
    virtual void playSkillCooldown(int skillId, double seconds, std::optional<int> percent) = 0;
    virtual void playJumpCooldown(double seconds, int percent) = 0;
    // The transformation button's cooldown for the transformation id.
    virtual void showTransformCooldown(int transformId) = 0;
    virtual void startAutoFight() = 0;
    virtual void stopAutoFight() = 0;

    // ---- the boss target panel ----
    // Shown with the boss's name, health and level, or hidden (show false).
    virtual void showBossHpBar(bool show, std::optional<std::string_view> name, std::optional<std::int64_t> hp,
                               std::optional<std::int64_t> maxHp, std::optional<int> level) = 0;

protected:
    ~HeroHud() = default;
};
