// HunDunMiBaoConf lies outside the client: the chaos-treasure table (a list
// of variants, each with its draw pools and its exchange list). This
// stand-in is the least its callers need: the identification attributes a
// pool lists for an item, looked up in the first variant; the table is not
// shipped, so every item answers none.
// Game thread only.
// stand-in: outside
#pragma once

#include <optional>
#include <vector>

class HunDunMiBaoConf {
public:
    HunDunMiBaoConf() = delete;

    // One identification attribute of a pool row.
    struct IdentifyAttr {
        int type = 0;
        std::vector<double> value;  // the first is shown
        int color = 0;              // quality level
    };

    // The identifyAttr of the first draw-pool row of the item id that has one
    // (the first draw entry of the first variant), else of the first exchange
    // row of the item id that has one, else none.
    static std::optional<std::vector<IdentifyAttr>> getIdentifyAttr(int itemId) {
        (void)itemId;
        return std::nullopt;
    }
};
