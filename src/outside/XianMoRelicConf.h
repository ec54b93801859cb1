// XianMoRelicConf lies outside the client: the relic battle's table. This
// stand-in is the least its callers need: the boss list (monster id and its
// place in 32-px logic tiles), the award records of a boss's owner and the
// relic quest limit, read on first use from the table
// res/data/config/xianmorelic/xianMoRelic.json:
//   {"bosses": [{"bossId": 1, "posX": 10, "posY": 20}, ...],
//    "killerAwards": {"<boss id>": [[type, id, count], ...]},
//    "maxTask": 5}
// The shipped table is empty until the relic battle comes.
// stand-in: outside
#pragma once

#include <optional>
#include <utility>
#include <vector>

class XianMoRelicConf {
public:
    XianMoRelicConf() = delete;

    static constexpr const char* kTableFile = "res/data/config/xianmorelic/xianMoRelic.json";

    struct Boss {
        int bossId = 0;
        int posX = 0;
        int posY = 0;
    };
    // An award record: item type, id and count.
    struct Award {
        int type = 0;
        int id = 0;
        int count = 0;
        bool operator==(const Award&) const = default;
    };
    struct BossConf {
        std::vector<Award> killerAwards;
    };

    static const std::vector<Boss>& getBossConf();
    static std::optional<BossConf> getBossConfById(int bossId);
    static int getMaxTask();

    // Forgets the table read: the next lookup reads it again.
    static void reset();
};
