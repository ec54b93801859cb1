// The combat values the server sends about an actor that nothing on the actor
// shows: attack, defence and the rates, the elemental attacks, the renewals,
// the status word and the territory's guild. The role windows read the
// hero's; the hero shows its own rising (PlayerAvatar). Owned by its actor
// (Actor::stats()). Unset values stay unset until the server sends one.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>

// Holds one optional 32-bit number per value; a setter replaces that number whole and the matching
// getter hands back a copy of the optional. Nothing is computed, clamped or compared, and no
// setter touches a second field or tells anyone, so values may arrive in any order and a reader
// has to ask again to see a change. The setters take a plain integer, so a value once set can be
// overwritten but not returned to unset.
class ActorStats {
public:
    using Value = std::optional<std::int32_t>;

    // Zero counts as set: after setMaxMp(0) the getter returns an optional that holds 0, while
    // before any call it returns an empty one. A reader that falls back with value_or(0) loses
    // that difference.
    void setMaxMp(std::int32_t v) { maxMp_ = v; }
    Value getMaxMp() const { return maxMp_; }
    void setAttack(std::int32_t v) { attack_ = v; }
    Value getAttack() const { return attack_; }
    void setDefence(std::int32_t v) { defence_ = v; }
    Value getDefence() const { return defence_; }
    void setCriticalStrikesRate(std::int32_t v) { criticalStrikesRate_ = v; }
    Value getCriticalStrikesRate() const { return criticalStrikesRate_; }
    void setDodgeRate(std::int32_t v) { dodgeRate_ = v; }
    Value getDodgeRate() const { return dodgeRate_; }
    void setSunderArmorRate(std::int32_t v) { sunderArmorRate_ = v; }
    Value getSunderArmorRate() const { return sunderArmorRate_; }
    void setHit(std::int32_t v) { hit_ = v; }
    Value getHit() const { return hit_; }
    void setTenacity(std::int32_t v) { tenacity_ = v; }
    Value getTenacity() const { return tenacity_; }
    void setHitPower(std::int32_t v) { hitPower_ = v; }
    Value getHitPower() const { return hitPower_; }
    void setTenacityPower(std::int32_t v) { tenacityPower_ = v; }
    Value getTenacityPower() const { return tenacityPower_; }
    void setAttackReduction(std::int32_t v) { attackReduction_ = v; }
    Value getAttackReduction() const { return attackReduction_; }
    void setAttackAppend(std::int32_t v) { attackAppend_ = v; }
    Value getAttackAppend() const { return attackAppend_; }
    void setHpRenew(std::int32_t v) { hpRenew_ = v; }
    Value getHpRenew() const { return hpRenew_; }
    void setMpRenew(std::int32_t v) { mpRenew_ = v; }
    Value getMpRenew() const { return mpRenew_; }
    void setAttackSpeed(std::int32_t v) { attackSpeed_ = v; }
    Value getAttackSpeed() const { return attackSpeed_; }
    // The word is replaced, not merged: setStatus(1) followed by setStatus(4) leaves 4, not 5.
    void setStatus(std::int32_t v) { status_ = v; }
    Value getStatus() const { return status_; }
    // The elemental attacks stand apart from attack_; setting one leaves the attack value as it
    // was, and no total is kept.
    void setAttackMetal(std::int32_t v) { attackMetal_ = v; }
    Value getAttackMetal() const { return attackMetal_; }
    void setAttackWood(std::int32_t v) { attackWood_ = v; }
    Value getAttackWood() const { return attackWood_; }
    void setAttackWater(std::int32_t v) { attackWater_ = v; }
    Value getAttackWater() const { return attackWater_; }
    void setAttackFire(std::int32_t v) { attackFire_ = v; }
    Value getAttackFire() const { return attackFire_; }
    void setAttackEarth(std::int32_t v) { attackEarth_ = v; }
    Value getAttackEarth() const { return attackEarth_; }
    // No id has a special meaning here; a 0 is stored and returned as a set value like any other.
    void setLingdiGuildId(std::int32_t id) { lingdiGuildId_ = id; }
    Value getLingdiGuildId() const { return lingdiGuildId_; }

private:
    // Each field starts empty through the default constructor of std::optional, so the class needs
    // no constructor of its own.
    Value maxMp_;
    Value attack_;
    Value defence_;
    Value criticalStrikesRate_;
    Value dodgeRate_;
    Value sunderArmorRate_;
    Value hit_;
    Value tenacity_;
    Value hitPower_;
    Value tenacityPower_;
    Value attackReduction_;
    Value attackAppend_;
    Value hpRenew_;
    Value mpRenew_;
    Value attackSpeed_;
    Value status_;
    Value attackMetal_;
    Value attackWood_;
    Value attackWater_;
    Value attackFire_;
    Value attackEarth_;
    Value lingdiGuildId_;
};
