// The recharge gift tiers' table (res/data/config/yunying/RechargeGiftConf.json),
// one row per configuration variant: up to three tiers, each with its
// recharge range and its extra-gold percentages (tier 1: the one-time
// percentage, then the lasting one). Read on the first lookup; a missing or
// broken file is logged once and reads as empty.
// Game thread only.
#pragma once

#include <vector>

struct RechargeGiftTier {
    std::vector<int> rechargeRange;
    std::vector<int> returnYB;
};

class RechargeGiftConf {
public:
    static constexpr const char* kFile = "res/data/config/yunying/RechargeGiftConf.json";
    // The tiers of the variant (`GiftConf`), or nothing.
    static const std::vector<RechargeGiftTier>* giftConf(int variant);
    static void reload();
};
