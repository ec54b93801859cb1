// The hero's currencies as the server reports them, the money types every
// cost table and window uses, the amount of a type and the money check with
// its tips. Owned by the hero (PlayerAvatar::purse()). Unset amounts stay
// unset until the server sends one. Game thread only.
#pragma once

#include <cstdint>
#include <optional>

class Avatar;

class HeroPurse {
public:
    // Money types: the number every cost table and window uses.
    static constexpr int kMoneyBindCoin = 0;
    static constexpr int kMoneyNoBindCoin = 1;
    static constexpr int kMoneyBindYuanBao = 2;
    static constexpr int kMoneyNoBindYuanBao = 3;
    static constexpr int kMoneyGuildContribution = 4;
    static constexpr int kMoneyZhanGong = 5;
    static constexpr int kMoneyRenown = 7;
    static constexpr int kMoneyJingPo = 9;
    static constexpr int kMoneyHonor = 16;

    using Amount = std::optional<std::int64_t>;

    // The figure whose spirit (jingPo) counts as a money type.
    explicit HeroPurse(const Avatar& hero) : hero_(hero) {}
    HeroPurse(const HeroPurse&) = delete;
    HeroPurse& operator=(const HeroPurse&) = delete;

    // The amount of a money type; none for a type without an amount and
    // before the amount's first value.
    Amount getMoneyByType(int type) const;
    // Whether the amount of the type covers the cost. Not enough: with tips
    // (true) yuanbao opens the recharge offer and bound money and bound
    // yuanbao show their toast; with tips absent only yuanbao opens the
    // offer; with false nothing shows. A type without an amount, or one not
    // known yet, is never enough and shows nothing.
    bool checkMoneyEnough(int type, std::int64_t amount, std::optional<bool> showTips = std::nullopt) const;
    // The recharge offer: a popup leading to "rechargeWin".
    static void showRechargeOffer();

    // The unbound yuanbao toasts a gain ("你获得%d元宝"; the first value
    // toasts itself) and above 10 has the operational events re-check their
    // red dot; both yuanbao show on the HUD.
    void setBindCoin(std::int64_t v) { bindCoin_ = v; }
    Amount getBindCoin() const { return bindCoin_; }
    void setNoBindCoin(std::int64_t v) { noBindCoin_ = v; }
    Amount getNoBindCoin() const { return noBindCoin_; }
    void setBindYuanBao(std::int64_t v);
    Amount getBindYuanBao() const { return bindYuanBao_; }
    void setNoBindYuanBao(std::int64_t v);
    Amount getNoBindYuanBao() const { return noBindYuanBao_; }
    void setRenown(std::int64_t v) { renown_ = v; }
    Amount getRenown() const { return renown_; }
    void setZhanGong(std::int64_t v) { zhanGong_ = v; }
    Amount getZhanGong() const { return zhanGong_; }
    void setHonor(std::int64_t v) { honor_ = v; }
    Amount getHonor() const { return honor_; }
    void setGlory(std::int64_t v) { glory_ = v; }
    Amount getGlory() const { return glory_; }
    // The realm's experience; the menu re-checks the realm's red dot.
    void setLiLian(std::int64_t v);
    Amount getLiLian() const { return liLian_; }
    void setGuildExp(std::int64_t v) { guildExp_ = v; }
    Amount getGuildExp() const { return guildExp_; }

private:
    const Avatar& hero_;
    Amount bindCoin_;
    Amount noBindCoin_;
    Amount bindYuanBao_;
    Amount noBindYuanBao_;
    Amount renown_;
    Amount zhanGong_;
    Amount honor_;
    Amount glory_;
    Amount liLian_;
    Amount guildExp_;
};
