// The combat values the server sends about a player figure beyond the
// actor's own: the critical damage and its reduction, the rates, the
// dragon-soul values, the soul-blade and spirit-shield damage and the fixed
// damage terms. Nothing on the figure shows them; the role window reads the
// hero's. Owned by its figure (Avatar::combatValues()). Unset values stay
// unset until the server sends one. Game thread only.
#pragma once

#include <cstdint>
#include <optional>

class AvatarCombatValues {
public:
    void setCriticalStrikeDamage(std::int64_t v) { criticalStrikeDamage_ = v; }
    std::optional<std::int64_t> criticalStrikeDamage() const { return criticalStrikeDamage_; }
    void setCriticalDamageReduce(std::int64_t v) { criticalDamageReduce_ = v; }
    std::optional<std::int64_t> criticalDamageReduce() const { return criticalDamageReduce_; }
    // Rates arrive in hundredths: 1234 is 12.34.
    void setCriteRate(std::int64_t v) { aCriteRate_ = hundredths(v); }
    std::optional<double> criteRate() const { return aCriteRate_; }
    void setTenacityRate(std::int64_t v) { aTenacityRate_ = hundredths(v); }
    std::optional<double> tenacityRate() const { return aTenacityRate_; }
    void setDogeRate(std::int64_t v) { aDogeRate_ = hundredths(v); }
    std::optional<double> dogeRate() const { return aDogeRate_; }
    void setHitRate(std::int64_t v) { aHitRate_ = hundredths(v); }
    std::optional<double> hitRate() const { return aHitRate_; }
    // Dragon-soul values arrive in hundredths and count whole, rounded up.
    void setDragonSoulAttack(std::int64_t v) { aDragonSoulAttack_ = ceilHundredths(v); }
    std::optional<std::int64_t> dragonSoulAttack() const { return aDragonSoulAttack_; }
    void setDragonSoulDefence(std::int64_t v) { aDragonSoulDefence_ = ceilHundredths(v); }
    std::optional<std::int64_t> dragonSoulDefence() const { return aDragonSoulDefence_; }
    void setHunRenDamage(std::int64_t v) { hunRenDamage_ = v; }
    std::optional<std::int64_t> hunRenDamage() const { return hunRenDamage_; }
    void setLingDunDamage(std::int64_t v) { lingDunDamage_ = v; }
    std::optional<std::int64_t> lingDunDamage() const { return lingDunDamage_; }
    void setBaoJiFixedDamageAdd(std::int32_t v) { baoJiFixedDamageAdd_ = v; }
    std::optional<std::int32_t> baoJiFixedDamageAdd() const { return baoJiFixedDamageAdd_; }
    void setFixedDamageDec(std::int32_t v) { fixedDamageDec_ = v; }
    std::optional<std::int32_t> fixedDamageDec() const { return fixedDamageDec_; }

private:
    static double hundredths(std::int64_t v) { return static_cast<double>(v) / 100.0; }
    static std::int64_t ceilHundredths(std::int64_t v) { return v >= 0 ? (v + 99) / 100 : -((-v) / 100); }

    std::optional<std::int64_t> criticalStrikeDamage_;
    std::optional<std::int64_t> criticalDamageReduce_;
    std::optional<double> aCriteRate_;
    std::optional<double> aTenacityRate_;
    std::optional<double> aDogeRate_;
    std::optional<double> aHitRate_;
    std::optional<std::int64_t> aDragonSoulAttack_;
    std::optional<std::int64_t> aDragonSoulDefence_;
    std::optional<std::int64_t> hunRenDamage_;
    std::optional<std::int64_t> lingDunDamage_;
    std::optional<std::int32_t> baoJiFixedDamageAdd_;
    std::optional<std::int32_t> fixedDamageDec_;
};
