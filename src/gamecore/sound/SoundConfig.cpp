/*
 * Draws a login track and builds the path of a skill's sound; ids outside the fixed list get none.
 */
#include "gamecore/sound/SoundConfig.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "common/utils/RandomDraw.h"
#include "gamecore/config/SkillConfig.h"

namespace {

// The skills that have a sound.
constexpr std::array kSkillsWithSound{1, 2, 3, 4, 5, 6, 7, 8};

}  // namespace

const char* SoundConfig::getLoginMusic() {
    return randomdraw::whole(1, 2) == 1 ? login1 : login2;
}

std::optional<std::string> SoundConfig::getSkillSound(int skillId, int sex) {
    if (std::find(kSkillsWithSound.begin(), kSkillsWithSound.end(), skillId) == kSkillsWithSound.end()) {
        return std::nullopt;
    }
    // As a normal attack, skill 3 with sex 1 gives "sound/Game/3_1.mp3"; otherwise it gives
    // "sound/Game/3.mp3" and the sex is ignored.
    if (SkillConfig::isNormalAttackSkillId(skillId)) return fmt::format("sound/Game/{}_{}.mp3", skillId, sex);
    return fmt::format("sound/Game/{}.mp3", skillId);
}
