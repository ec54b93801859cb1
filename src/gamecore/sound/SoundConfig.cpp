#include "gamecore/sound/SoundConfig.h"

#include <algorithm>
#include <array>
#include <random>

#include <fmt/format.h>

#include "gamecore/systems/role/config/SkillConfig.h"

namespace {

// The skills that have a sound.
constexpr std::array kSkillsWithSound{1, 2, 3, 4, 5, 6, 7, 8};

}  // namespace

const char* SoundConfig::getLoginMusic() {
    static std::mt19937 draw(std::random_device{}());
    return std::uniform_int_distribution<int>(1, 2)(draw) == 1 ? "sound/Sounds/5.mp3" : "sound/Sounds/13.mp3";
}

std::optional<std::string> SoundConfig::getSkillSound(int skillId, int sex) {
    if (std::find(kSkillsWithSound.begin(), kSkillsWithSound.end(), skillId) == kSkillsWithSound.end()) {
        return std::nullopt;
    }
    if (SkillConfig::isNormalAttackSkillId(skillId)) return fmt::format("sound/Game/{}_{}.mp3", skillId, sex);
    return fmt::format("sound/Game/{}.mp3", skillId);
}
