// XianMoRelicConf lies outside the client: the relic battle's table. This
// stand-in is the least its callers need: the boss list (monster id and its
// place in 32-px logic tiles), the award records of a boss's owner and the
// relic quest limit. The table's own data fills it; until that table exists
// nobody does (tests set it).
// stand-in: outside
#pragma once

#include <optional>
#include <utility>
#include <vector>

class XianMoRelicConf {
public:
    XianMoRelicConf() = delete;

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

    static const std::vector<Boss>& getBossConf() { return data().bosses; }
    static std::optional<BossConf> getBossConfById(int bossId) {
        for (const auto& [id, conf] : data().confs) {
            if (id == bossId) return conf;
        }
        return std::nullopt;
    }
    static int getMaxTask() { return data().maxTask; }

    static void setForTests(std::vector<Boss> bosses, std::vector<std::pair<int, BossConf>> confs, int maxTask) {
        data() = Data{std::move(bosses), std::move(confs), maxTask};
    }

private:
    struct Data {
        std::vector<Boss> bosses;
        std::vector<std::pair<int, BossConf>> confs;
        int maxTask = 0;
    };
    static Data& data() {
        static Data d;
        return d;
    }
};
