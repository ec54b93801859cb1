// HunDunMiBaoConf, the chaos-treasure table (res/data/config/yunying/
// HunDunMiBaoConf.json): a list of variants, row k for the activity
// record's conf k. A variant names its showcase (0 the pet, else a holy
// artifact), its draw rows (only the first is read: the draw label, the 14
// prizes by board position, the items bought with a single and with ten
// draws and their gold prices) and its exchange rows (item id and the hero
// level from which the row's tier applies). Rows may carry the
// identification attributes of unidentified equipment.
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "common/utils/AwardRecord.h"

class HunDunMiBaoConf {
public:
    HunDunMiBaoConf() = delete;

    static constexpr const char* kTableFile = "res/data/config/yunying/HunDunMiBaoConf.json";

    // One identification attribute of a pool row.
    struct IdentifyAttr {
        int type = 0;
        std::vector<double> value;  // the first is shown
        int color = 0;              // quality level
    };
    struct Prize {
        AwardRecord award;
        std::optional<std::vector<IdentifyAttr>> identifyAttr;
    };
    struct Draw {
        int LabelId = 1;
        // By board position, position 1 first; a position without a row holds none.
        std::vector<std::optional<Prize>> DrawItemsConf;
        std::vector<AwardRecord> OneTimeDrawAward, TenTimesDrawAward;
        std::optional<int> OneTimeDrawNeedYB, TenTimesDrawNeedYB;
    };
    struct Exchange {
        int itemId = 0;
        int levelLimit = 0;
        std::optional<std::vector<IdentifyAttr>> identifyAttr;
    };
    struct Variant {
        int showShengqiId = 0;
        std::vector<Draw> DrawConf;
        std::vector<Exchange> ExchangeConf;
    };

    // The variant of conf k (from 1), or none.
    static const Variant* variant(int conf);
    static const std::vector<Variant>& variants();
    // Forgets the table: the next lookup reads it again.
    static void reload();

    // The identifyAttr of the first draw-pool row of the item id that has one
    // (the first draw entry of the first variant), else of the first exchange
    // row of the item id that has one, else none.
    static std::optional<std::vector<IdentifyAttr>> getIdentifyAttr(int itemId);
};
