// The hero's reserves and plain values as the server reports them: the HP
// and MP stores, soul power, spirit points, skill points, the holy weapon's
// fight value, the looks' effect words, the anger that arms the treasure's
// skill, and the character's creation time. Owned by the hero
// (PlayerAvatar::reserves()). Game thread only.
#pragma once

#include <cstdint>
#include <optional>

class HeroReserves {
public:
    using Value = std::optional<std::int64_t>;

    void setHpStore(std::int64_t v) { hpStore_ = v; }
    Value getHpStore() const { return hpStore_; }
    void setMpStore(std::int64_t v) { mpStore_ = v; }
    Value getMpStore() const { return mpStore_; }
    void setHunli(std::int64_t v) { hunli_ = v; }
    Value getHunli() const { return hunli_; }
    void setLingQiPoint(std::int64_t v) { lingQiPoint_ = v; }
    std::int64_t getLingQiPoint() const { return lingQiPoint_; }
    // Reported as "skillPoint", the hero table's name.
    void setSkillPoint(std::int64_t v) { skillpoint_ = v; }
    Value getSkillPoint() const { return skillpoint_; }
    void setShengBingFight(std::int64_t v) { shengbingFight_ = v; }
    Value getShengBingFight() const { return shengbingFight_; }
    void setbingCoinPower(std::int64_t v) { bingCoinPower_ = v; }
    Value getbingCoinPower() const { return bingCoinPower_; }
    // The low 16 bits are the head-ornament effect.
    void setFashionEffect(std::int64_t v) { fashionEffect_ = v; }
    Value getFashionEffect() const { return fashionEffect_; }
    void setFootEffect(std::int64_t v) { footEffect_ = v; }
    Value getFootEffect() const { return footEffect_; }
    void setjingyanlunModel(std::int64_t v) { jingyanlunModel_ = v; }
    Value getjingyanlunModel() const { return jingyanlunModel_; }

    // Anger, 0 to 100; the HUD shows it. The treasure skill may be cast when
    // it is full.
    static constexpr std::int64_t kFullAnger = 100;
    void setAngerValue(std::int64_t v);
    std::int64_t getAngerValue() const { return angerValue_; }
    bool canUseAngerSkill() const { return angerValue_ >= kFullAnger; }

    // Seconds (since 1970) of the character's creation.
    void setCreateTime(std::int64_t seconds) { createTime_ = seconds; }
    Value getCreateTime() const { return createTime_; }

private:
    Value hpStore_;
    Value mpStore_;
    Value hunli_;
    std::int64_t lingQiPoint_ = 0;
    Value skillpoint_;
    Value shengbingFight_;
    Value bingCoinPower_;
    Value fashionEffect_;
    Value footEffect_;
    Value jingyanlunModel_;
    std::int64_t angerValue_ = 0;
    Value createTime_;
};
