/*
 * Turns an old and a new value into floating texts, effects and a sound, each call working from
 * its arguments alone. The two outlets of a fight-value change, the effect and the tower tip, are
 * tested separately, so either can appear without the other.
 */
#include "gamecore/entity/player/HeroChangeShow.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/player/HeroProgress.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/sound/SoundManager.h"

namespace {

// A change written for a floating text: a rise with its "+".
std::string signedText(std::int64_t change) {
    // The minus comes from the number itself: 12 gives "+12", -12 gives "-12" and 0 gives "0".
    return change > 0 ? fmt::format("+{}", change) : fmt::format("{}", change);
}

// The UI effect of a level-up over the screen, and its hero effect.
constexpr int kLevelUpScreenEffect = 5;
constexpr int kLevelUpHeroEffect = 34;
constexpr int kLevelUpEffectZ = 999;

}  // namespace

void HeroChangeShow::levelUp() {
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    EffectManage::playUIEffect(UIManager::instance().get_ui_root(), kLevelUpScreenEffect, 0.5f * screen.width,
                               0.8f * screen.height, kLevelUpEffectZ);
    SoundManager::instance().playEffect(SoundConfig::levelup);
    EffectManage::playUIEffect(hero_.getRoot().get(), kLevelUpHeroEffect, 0.0f, 80.0f, kLevelUpEffectZ);
}

void HeroChangeShow::maxHp(std::int64_t old, std::int64_t maxHp) {
    // Equal values are not filtered here; they would float "0".
    TextEffect::FlowAttr(hero_.getHandle(), "hp", TextEffect::FLOW_COLOR_TYPE_ATTR_R, signedText(maxHp - old));
}

bool HeroChangeShow::attribute(const char* prefix, std::optional<std::int32_t> old, std::int32_t v) {
    // A first value has nothing to be compared with, so the setter goes on without a text.
    if (!old) return true;
    if (*old == v) return false;
    // Widened to 64 bits before the subtraction, so far-apart 32-bit values cannot overflow.
    TextEffect::FlowAttr(hero_.getHandle(), prefix, TextEffect::FLOW_COLOR_TYPE_GREEN,
                         signedText(static_cast<std::int64_t>(v) - *old));
    return true;
}

void HeroChangeShow::fightValue(std::int64_t old, std::int64_t value) {
    const std::int64_t change = value - old;
    // Both limits are strict and falls count too: a change of 5 shows nothing, one of -6 does.
    if (GameModel::instance().getGamePassTime() > kFightEffectAfterSeconds && std::llabs(change) > kFightEffectMinChange) {
        EffectManage::createFightValueEffect(old, value);
    }
    auto* progress = HeroProgress::port.get();
    // The signed change keeps falls out: 1000 to 1100 asks the tower, 1000 to 1099 does not. The
    // null test must stay before towerTipDue.
    if (change >= kTowerTipMinRise && progress && progress->towerTipDue(value)) progress->startTowerTip();
}
