// The skill texts of the advancement lines (ride line and pet line) lie
// outside the client, like their models. This stand-in forms them from the
// numbers, the same for both lines, so that the skill tip has something to
// show: a line skill has kTopLevel levels.
// stand-in: outside
#pragma once

#include <optional>
#include <string>

namespace yuling_skill {

inline constexpr int kTopLevel = 10;

// A level of a line skill: its effect and what reaches it.
struct LevelText {
    std::string desc;
    std::string updesc;
};

inline std::string mainDesc(int skillId) { return "进阶技能" + std::to_string(skillId); }
inline std::optional<LevelText> levelText(int /*skillId*/, int level) {
    if (level < 1 || level > kTopLevel) return std::nullopt;
    const std::string n = std::to_string(level);
    return LevelText{"技能效果" + n + "级", "进阶到" + n + "阶"};
}
inline std::string name(int skillId) { return "进阶技能" + std::to_string(skillId); }

}  // namespace yuling_skill
