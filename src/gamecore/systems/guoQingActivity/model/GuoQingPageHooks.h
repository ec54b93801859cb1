// The refreshes that the national-day page models call on the shown page of
// a container (found through currentPageOf, EventPageHost.h): each page
// class derives from the hooks it offers, and a page without a hook is left
// alone. The reward tier lists the recharge replies hand to the pages.
// Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "common/utils/AwardRecord.h"

// One reward tier of a recharge page: its awards and what it needs.
struct RechargeTier {
    std::vector<AwardRecord> awards;
    // Cumulative: the gold recharged during the event.
    std::int32_t rechargeGoal = 0;
    // Seven-day: the recharge days and the gold of a day.
    int daily = 0;
    std::int32_t rechargeMoney = 0;
};

// The tier list of a reply: the rows are rebuilt from it.
class RechargeAwardHook {
public:
    virtual void updatAward(const std::vector<RechargeTier>& awardList) = 0;

protected:
    ~RechargeAwardHook() = default;
};

// The cumulative recharge page: the states of the stored data.
class HappyRechargeHook : public RechargeAwardHook {
public:
    virtual void updateHappyRechargeWin() = 0;

protected:
    ~HappyRechargeHook() = default;
};

// The seven-day recharge page: the states of the stored data.
class SevenRechargeHook : public RechargeAwardHook {
public:
    virtual void updateSevenRechargeWin() = 0;

protected:
    ~SevenRechargeHook() = default;
};

// One tier of the single recharge, in shown order.
struct RapidTier {
    int index = 0;
    int flag = 0;
    bool operator==(const RapidTier&) const = default;
};

class RapidAwardHook {
public:
    virtual void updateRapid(const std::vector<RapidTier>& sorted) = 0;

protected:
    ~RapidAwardHook() = default;
};

// The spending red bag page.
class FeedbackHook {
public:
    virtual void updateFeedbackView() = 0;

protected:
    ~FeedbackHook() = default;
};

// The daily group-buy page.
class GrouponHook {
public:
    virtual void updateShopItem() = 0;
    virtual void updateText() = 0;

protected:
    ~GrouponHook() = default;
};
