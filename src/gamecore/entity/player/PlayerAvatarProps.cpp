// The hero's properties and currencies: its property table, the money types
// with the money check, and the setters whose values the HUD, the floating
// texts, the level-up notifications, the feature gating and the other
// players' name colours follow.
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FeatureGates.h"
#include "gamecore/entity/Notices.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/entity/player/HeroProgress.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "outside/YunYingModel.h"

namespace {

#define HERO_PROPERTY_ROW(field, wire, setter) FIGURE_PROPERTY_ROW(PlayerAvatar, field, wire, setter)

const std::vector<Actor::PropertyRow>& rows() {
    static const std::vector<Actor::PropertyRow> table = {PLAYER_AVATAR_PROPERTY_ROWS(HERO_PROPERTY_ROW)};
    return table;
}

#undef HERO_PROPERTY_ROW

void hudProp(std::string_view name) {
    if (auto* hud = HeroHud::port.get()) hud->showProperty(name);
}

void hudExp(std::uint64_t exp, std::uint64_t maxExp) {
    if (auto* hud = HeroHud::port.get()) hud->showExp(exp, maxExp);
}

void chatLine(std::string_view text) {
    if (auto* notices = Notices::port.get()) notices->chatLine(text);
}

// A change written for a floating text: a rise with its "+".
std::string signedText(std::int64_t change) {
    return change > 0 ? fmt::format("+{}", change) : fmt::format("{}", change);
}

// The UI effect of a level-up over the screen, and its hero effect.
constexpr int kLevelUpScreenEffect = 5;
constexpr int kLevelUpHeroEffect = 34;
constexpr int kLevelUpEffectZ = 999;
// A yuanbao amount above which the operational events re-check their dot.
constexpr std::int64_t kYuanBaoRedPointAbove = 10;

}  // namespace

// ---- the property table ----

const std::vector<Actor::PropertyRow>& PlayerAvatar::PLAYER_AVATAR_PROPERTYS() {
    return rows();
}

const Actor::PropertyRow* PlayerAvatar::heroPropertyRow(int rowNumber) {
    return rowIn(rows(), rowNumber);
}

// ---- money ----

std::optional<std::int64_t> PlayerAvatar::getMoneyByType(int type) const {
    switch (type) {
        case kMoneyBindCoin:
            return bindCoin_;
        case kMoneyNoBindCoin:
            return noBindCoin_;
        case kMoneyBindYuanBao:
            return bindYuanBao_;
        case kMoneyNoBindYuanBao:
            return noBindYuanBao_;
        case kMoneyGuildContribution: {
            const auto* progress = HeroProgress::port.get();
            return progress ? progress->sectContribution() : std::nullopt;
        }
        case kMoneyZhanGong:
            return zhanGong_;
        case kMoneyRenown:
            return renown_;
        case kMoneyJingPo:
            return getjingPo();
        case kMoneyHonor:
            return honor_;
        default:
            return std::nullopt;
    }
}

bool PlayerAvatar::checkMoneyEnough(int type, std::int64_t amount, std::optional<bool> showTips) const {
    const auto have = getMoneyByType(type);
    // Nothing to compare: no amount of this type, or none known yet.
    if (!have) return false;
    if (*have >= amount) return true;
    if (showTips == true) {
        if (type == kMoneyNoBindYuanBao) {
            showRechargeOffer();
        } else if (type == kMoneyBindCoin) {
            chatLine("铜币不足");
        } else if (type == kMoneyBindYuanBao) {
            chatLine("绑元不足");
        }
    } else if (!showTips && type == kMoneyNoBindYuanBao) {
        showRechargeOffer();
    }
    return false;
}

void PlayerAvatar::showRechargeOffer() {
    if (auto* progress = HeroProgress::port.get()) progress->offerRecharge();
}

// ---- currencies ----

void PlayerAvatar::setBindYuanBao(std::int64_t v) {
    bindYuanBao_ = v;
    hudProp("bindyuanbao");
}

void PlayerAvatar::setNoBindYuanBao(std::int64_t v) {
    const auto old = noBindYuanBao_;
    noBindYuanBao_ = v;
    hudProp("yuanbao");
    if (!old) {
        // The first value (the hero's creation) is announced whole.
        chatLine(fmt::format("你获得{}元宝", v));
    } else if (v > *old) {
        chatLine(fmt::format("你获得{}元宝", v - *old));
        if (v > kYuanBaoRedPointAbove) YunYingModel::instance().checkShowRedPoint();
    }
}

void PlayerAvatar::setLiLian(std::int64_t v) {
    liLian_ = v;
    if (auto* progress = HeroProgress::port.get()) progress->liLianChanged();
}

void PlayerAvatar::setAngerValue(std::int64_t v) {
    angerValue_ = v;
    if (auto* hud = HeroHud::port.get()) hud->showAnger(v);
}

// ---- experience ----

void PlayerAvatar::setExpH(std::int64_t v) {
    const std::uint64_t high = static_cast<std::uint32_t>(v);
    const std::uint64_t exp = (high << 32) + expL_.value_or(0);
    if (exp_) {
        const auto now = static_cast<std::int64_t>(exp);
        const auto before = static_cast<std::int64_t>(*exp_);
        // Across a level-up of this message the gain is what was left of the
        // old level plus what stands in the new one.
        const std::int64_t gain =
            levelChange_ ? static_cast<std::int64_t>(maxExp_.value_or(0)) - before + now : now - before;
        TextEffect::FlowAttr(getHandle(), "exp", TextEffect::FLOW_COLOR_TYPE_ATTR_P, signedText(gain));
    }
    expH_ = static_cast<std::uint32_t>(high);
    exp_ = exp;
    if (maxExp_) hudExp(exp, *maxExp_);
    if (auto* progress = HeroProgress::port.get()) progress->expChanged(exp);
}

void PlayerAvatar::setMaxExpH(std::int64_t v) {
    const std::uint64_t high = static_cast<std::uint32_t>(v);
    maxExpH_ = static_cast<std::uint32_t>(high);
    maxExp_ = (high << 32) + maxExpL_.value_or(0);
    if (exp_) hudExp(*exp_, *maxExp_);
}

// ---- level, hit points, combat attributes ----

void PlayerAvatar::setLevel(int level) {
    const auto old = getLevel();
    const bool levelUp = old && level > *old;
    if (levelUp) {
        const engine::Size screen = engine::Director::instance().getVisibleSize();
        EffectManage::playUIEffect(UIManager::instance().get_ui_root(), kLevelUpScreenEffect, 0.5f * screen.width,
                                   0.8f * screen.height, kLevelUpEffectZ);
        SoundManager::instance().playEffect(SoundConfig::levelup);
        EffectManage::playUIEffect(getRoot().get(), kLevelUpHeroEffect, 0.0f, 80.0f, kLevelUpEffectZ);
    }
    // The hero's own name colour does not follow its level.
    Actor::setLevel(level);
    auto* progress = HeroProgress::port.get();
    if (progress && (!old || level != *old)) progress->levelChanged(level);
    if (progress && levelUp) progress->leveledUp(level);
    if (old) {
        if (progress) progress->levelReached(level);
    } else if (auto* hud = HeroHud::port.get()) {
        hud->refreshSkillPanel();
    }
    hudProp("level");
    levelChange_ = true;
}

void PlayerAvatar::setHp(std::int64_t hp) {
    const bool had = getHp().has_value();
    // Stored first, so the head bar shows the new value; the revive rule
    // reads the old one inside the store.
    Actor::setHp(hp);
    if (had) updateHPBar(getHp(), getMaxHp());
    hudProp("hp");
}

void PlayerAvatar::setMaxHp(std::int64_t maxHp) {
    const auto old = getMaxHp();
    if (old) {
        if (*old == maxHp) return;
        TextEffect::FlowAttr(getHandle(), "hp", TextEffect::FLOW_COLOR_TYPE_ATTR_R, signedText(maxHp - *old));
    }
    Actor::setMaxHp(maxHp);
    if (old) updateHPBar();
    hudProp("maxHp");
}

bool PlayerAvatar::flowAttributeChange(const char* prefix, std::optional<std::int32_t> old, std::int32_t v) {
    if (!old) return true;
    if (*old == v) return false;
    TextEffect::FlowAttr(getHandle(), prefix, TextEffect::FLOW_COLOR_TYPE_GREEN,
                         signedText(static_cast<std::int64_t>(v) - *old));
    return true;
}

void PlayerAvatar::setAttack(std::int32_t v) {
    if (flowAttributeChange("atk", stats().getAttack(), v)) Actor::setAttack(v);
}

void PlayerAvatar::setDefence(std::int32_t v) {
    if (flowAttributeChange("def", stats().getDefence(), v)) Actor::setDefence(v);
}

void PlayerAvatar::setCriticalStrikesRate(std::int32_t v) {
    if (flowAttributeChange("cri", stats().getCriticalStrikesRate(), v)) Actor::setCriticalStrikesRate(v);
}

void PlayerAvatar::setDodgeRate(std::int32_t v) {
    if (flowAttributeChange("dodge", stats().getDodgeRate(), v)) Actor::setDodgeRate(v);
}

void PlayerAvatar::setSunderArmorRate(std::int32_t v) {
    if (flowAttributeChange("break", stats().getSunderArmorRate(), v)) Actor::setSunderArmorRate(v);
}

void PlayerAvatar::setHit(std::int32_t v) {
    if (flowAttributeChange("hit", stats().getHit(), v)) Actor::setHit(v);
}

void PlayerAvatar::setTenacity(std::int32_t v) {
    if (flowAttributeChange("tenacity", stats().getTenacity(), v)) Actor::setTenacity(v);
}

// ---- fight value and the tower tip ----

void PlayerAvatar::setFightValue(std::int64_t value) {
    if (const auto old = getFightValue()) {
        const std::int64_t change = value - *old;
        if (GameModel::instance().getGamePassTime() > kFightEffectAfterSeconds &&
            std::llabs(change) > kFightEffectMinChange) {
            EffectManage::createFightValueEffect(*old, value);
        }
        const auto* progress = HeroProgress::port.get();
        if (change >= kTowerTipMinRise && progress && progress->towerTipDue(value)) startTowerTip();
    }
    Avatar::setFightValue(value);
    hudProp("fightValue");
}

void PlayerAvatar::startTowerTip() {
    if (auto* progress = HeroProgress::port.get()) progress->startTowerTip();
}

// ---- HUD-only setters ----

void PlayerAvatar::setVIP(int vip) {
    Avatar::setVIP(vip);
    hudProp("vip");
}

void PlayerAvatar::setSex(int sex) {
    Avatar::setSex(sex);
    if (auto* hud = HeroHud::port.get()) hud->showSex(sex);
}

void PlayerAvatar::setIconID(int id) {
    Avatar::setIconID(id);
    if (auto* hud = HeroHud::port.get()) hud->showHead(id);
}

// ---- feature-open words ----

void PlayerAvatar::applyFeatureWord(std::optional<std::uint32_t>& word, std::int64_t v, int first, int last) {
    const auto bits = static_cast<std::uint32_t>(v);
    if (word && *word == bits) return;
    const auto previous = word;
    word = bits;
    if (auto* gates = FeatureGates::port.get()) gates->openWordChanged(bits, first, last, previous);
}

void PlayerAvatar::setSystemOpenL(std::int64_t v) {
    applyFeatureWord(systemOpenL_, v, 0, 31);
}

void PlayerAvatar::setSystemOpenH(std::int64_t v) {
    applyFeatureWord(systemOpenH_, v, 32, 63);
}

// ---- the other players' name colours ----
// The figure's setters store the value (the hero's own name colour does not
// follow them); a change recolours everybody else.

void PlayerAvatar::setPKMode(int mode) {
    const auto old = getPKMode();
    Avatar::setPKMode(mode);
    if (old && *old != mode) EntityManager::instance().updatePlayerNameColor();
    if (auto* hud = HeroHud::port.get()) hud->showPkMode(mode);
}

void PlayerAvatar::setTeamId(std::int64_t id) {
    const auto old = getTeamId();
    Avatar::setTeamId(id);
    if (old && *old != id) EntityManager::instance().updatePlayerNameColor();
}

void PlayerAvatar::setGuildName(std::string name) {
    const bool changed = !getGuildName().empty() && getGuildName() != name;
    Avatar::setGuildName(std::move(name));
    if (changed) EntityManager::instance().updatePlayerNameColor();
}

void PlayerAvatar::setFubenCamp(int camp) {
    const auto old = getFubenCamp();
    Avatar::setFubenCamp(camp);
    if (old && *old != camp) EntityManager::instance().updatePlayerNameColor();
}
