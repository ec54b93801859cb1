#include "gamecore/sound/SoundConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <random>

#include "gamecore/systems/role/config/SkillConfig.h"

namespace {

// The skills that have a sound: the heroes' normal attacks and skills, male
// (1 to 8) and female (11 to 18).
constexpr std::array<int, 16> kSkillSounds = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18};

}  // namespace

const char* SoundConfig::getLoginMusic() {
    static std::mt19937 draw(std::random_device{}());
    return std::uniform_int_distribution<int>(1, 2)(draw) == 1 ? "sound/Sounds/5.mp3" : "sound/Sounds/13.mp3";
}

std::optional<std::string> SoundConfig::getSkillSound(int skillId, int sex) {
    if (std::find(kSkillSounds.begin(), kSkillSounds.end(), skillId) == kSkillSounds.end()) return std::nullopt;
    if (SkillConfig::getSkillType(skillId) == SkillConfig::SKILL_TYPE_NORMAL) {
        return fmt::format("sound/Game/{}_{}.mp3", skillId, sex);
    }
    return fmt::format("sound/Game/{}.mp3", skillId);
}
