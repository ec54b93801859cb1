// The hero's properties: its property table (whose currency, experience,
// reserve, open-word and cell rows write into the hero's parts) and the
// figure's setters whose values the HUD, the floating texts, the level-up
// notifications and the other players' name colours follow.
#include <memory>

#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/entity/player/HeroProgress.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/PlayerPropertyRows.h"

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

}  // namespace

// ---- the property table ----

const std::vector<Actor::PropertyRow>& PlayerAvatar::PLAYER_AVATAR_PROPERTYS() {
    return rows();
}

const Actor::PropertyRow* PlayerAvatar::heroPropertyRow(int rowNumber) {
    return rowIn(rows(), rowNumber);
}

// ---- level, hit points, combat attributes ----

void PlayerAvatar::setLevel(int level) {
    const auto old = getLevel();
    const bool levelUp = old && level > *old;
    if (levelUp) changeShow_.levelUp();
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
    experience_.setLevelChange(true);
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
        changeShow_.maxHp(*old, maxHp);
    }
    Actor::setMaxHp(maxHp);
    if (old) updateHPBar();
    hudProp("maxHp");
}

void PlayerAvatar::setAttack(std::int32_t v) {
    if (changeShow_.attribute("atk", stats().getAttack(), v)) Actor::setAttack(v);
}

void PlayerAvatar::setDefence(std::int32_t v) {
    if (changeShow_.attribute("def", stats().getDefence(), v)) Actor::setDefence(v);
}

void PlayerAvatar::setCriticalStrikesRate(std::int32_t v) {
    if (changeShow_.attribute("cri", stats().getCriticalStrikesRate(), v)) Actor::setCriticalStrikesRate(v);
}

void PlayerAvatar::setDodgeRate(std::int32_t v) {
    if (changeShow_.attribute("dodge", stats().getDodgeRate(), v)) Actor::setDodgeRate(v);
}

void PlayerAvatar::setSunderArmorRate(std::int32_t v) {
    if (changeShow_.attribute("break", stats().getSunderArmorRate(), v)) Actor::setSunderArmorRate(v);
}

void PlayerAvatar::setHit(std::int32_t v) {
    if (changeShow_.attribute("hit", stats().getHit(), v)) Actor::setHit(v);
}

void PlayerAvatar::setTenacity(std::int32_t v) {
    if (changeShow_.attribute("tenacity", stats().getTenacity(), v)) Actor::setTenacity(v);
}

// ---- fight value ----

void PlayerAvatar::setFightValue(std::int64_t value) {
    if (const auto old = getFightValue()) changeShow_.fightValue(*old, value);
    Avatar::setFightValue(value);
    hudProp("fightValue");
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
