/*
 * Joins each pair of words when the high one arrives, then floats the gain and redraws the HUD.
 * The low word has to be stored first, or the total is built with an older one or 0. The HUD is
 * drawn only once both totals are known.
 */
#include "gamecore/entity/player/HeroExperience.h"

#include <fmt/format.h>

#include "gamecore/effect/TextEffect.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/entity/player/HeroProgress.h"

namespace {

void hudExp(std::uint64_t exp, std::uint64_t maxExp) {
    if (auto* hud = HeroHud::port.get()) hud->showExp(exp, maxExp);
}

}  // namespace

void HeroExperience::setExpH(std::int64_t v) {
    // The cast keeps the lower 32 bits, so a negative value cannot spill into the upper half. High
    // 1 and low 5 give 4294967301.
    const std::uint64_t high = static_cast<std::uint32_t>(v);
    const std::uint64_t exp = (high << 32) + expL_.value_or(0);
    if (exp_) {
        const auto now = static_cast<std::int64_t>(exp);
        // With 900 of 1000 before and 50 now, a level-up gains 1000 - 900 + 50 = 150. This needs
        // maxExp_ to still hold the old level's maximum.
        const auto before = static_cast<std::int64_t>(*exp_);
        // Across a level-up of this message the gain is what was left of the
        // old level plus what stands in the new one.
        const std::int64_t gain =
            levelChange_ ? static_cast<std::int64_t>(maxExp_.value_or(0)) - before + now : now - before;
        TextEffect::FlowAttr(hero_.getHandle(), "exp", TextEffect::FLOW_COLOR_TYPE_ATTR_P,
                             gain > 0 ? fmt::format("+{}", gain) : fmt::format("{}", gain));
    }
    expH_ = static_cast<std::uint32_t>(high);
    exp_ = exp;
    if (maxExp_) hudExp(exp, *maxExp_);
    if (auto* progress = HeroProgress::port.get()) progress->expChanged(exp);
}

void HeroExperience::setMaxExpH(std::int64_t v) {
    const std::uint64_t high = static_cast<std::uint32_t>(v);
    maxExpH_ = static_cast<std::uint32_t>(high);
    maxExp_ = (high << 32) + maxExpL_.value_or(0);
    if (exp_) hudExp(*exp_, *maxExp_);
}
