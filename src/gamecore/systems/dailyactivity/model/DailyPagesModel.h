// The data of the daily container's operational pages, from system 156:
//
//   tier events   the cumulative recharge (累充), the hundredfold rebate,
//                 the spending gift and the single recharge: the amount
//                 that counts (recharged or spent) and the reward tiers
//                 with their states (0 not reached, 1 claimable, 2
//                 claimed); a claim names the tier by its place (from 1)
//   draw boards   the spending wheel and the treasure bowl: the amount,
//                 what one draw needs, the draws left, the sectors and the
//                 sector the last draw hit
//   limited goods the daily limited purchase: price, limit, bought
//
// The handlers come with the first request (a reply only matters after the
// client asked). Each reply is read whole before anything is kept, so a
// short or broken body changes nothing (the dispatcher logs it); then the
// shown page of the daily window is refreshed and the red dots recomputed.
// The rebate's data also decides whether its page is shown: while a tier
// is left to claim.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

// What the daily model hands the shown page after a reply.
class DailyPagesHook {
public:
    virtual void onDailyData() = 0;

protected:
    ~DailyPagesHook() = default;
};

class DailyPagesModel : public ModelSingleton<DailyPagesModel> {
public:
    static constexpr int kSys = 156;
    enum class TierKind { HappyRecharge = 1, HundredReturn = 2, Consumeback = 3, Rapid = 4 };
    enum class DrawKind { Turntable = 1, YiYuan = 2 };

    struct Tier {
        std::int32_t goal = 0;
        int state = 0;
        std::vector<AwardRecord> awards;
    };
    struct TierList {
        std::int32_t amount = 0;
        std::vector<Tier> tiers;
    };
    struct DrawBoard {
        // What counts (spent today, or put into the bowl).
        std::int32_t amount = 0;
        // The amount that earns one draw (the wheel), 0 when draws are bought.
        std::int32_t step = 0;
        // Ingots one draw costs (the bowl), 0 when draws are earned.
        std::int32_t cost = 0;
        std::int32_t left = 0;
        std::vector<std::vector<AwardRecord>> sectors;
        // The sector (from 1) the last draw hit; 0 before any.
        int last = 0;
    };
    struct Goods {
        int index = 0;
        std::int32_t price = 0;
        std::int32_t original = 0;
        int limit = 0;
        int bought = 0;
        std::vector<AwardRecord> awards;
    };

    // Every page's data (the container's open step).
    void requestAll();
    void requestTiers(TierKind kind);
    void claimTier(TierKind kind, int place);
    void requestBoard(DrawKind kind);
    void draw(DrawKind kind);
    void requestGoods();
    void buy(int index);

    const std::optional<TierList>& tiers(TierKind kind) const { return tiers_[slot(kind)]; }
    const std::optional<DrawBoard>& board(DrawKind kind) const { return boards_[slot(kind)]; }
    const std::optional<std::vector<Goods>>& goods() const { return goods_; }

    // A tier of that event can be claimed.
    bool claimable(TierKind kind) const;
    // A draw of that board is left.
    bool canDraw(DrawKind kind) const;
    // The rebate has data and a tier left to claim.
    bool hundredLeft() const;

    // Registers, in this order: (156, 1) the tiers, (156, 3) a draw board,
    // (156, 5) the goods.
    static void registerProtocol();

    void onTiers(native::NetPacket& pack);
    void onBoard(native::NetPacket& pack);
    void onGoods(native::NetPacket& pack);

    void fini();

private:
    friend ModelSingleton;
    DailyPagesModel() = default;
    template <typename K>
    static std::size_t slot(K kind) {
        return static_cast<std::size_t>(kind) - 1;
    }
    static void send(int sub, const std::vector<int>& bytes = {});
    static void refreshPages();

    std::array<std::optional<TierList>, 4> tiers_;
    std::array<std::optional<DrawBoard>, 2> boards_;
    std::optional<std::vector<Goods>> goods_;
    std::array<bool, 2> drawPending_{};
    bool claimPending_ = false;
};
