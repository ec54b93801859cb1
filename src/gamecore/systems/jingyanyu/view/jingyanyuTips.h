// The experience-jade tip: the stored experience of a jade out of its
// capacity, over the screen. For now it holds the least the bag window
// calls: the jade's item id (the first row of the jade table) and the
// opening of the tip, kept in order (the tip itself comes with the jade
// feature).
// Game thread only.
// stand-in: 28
#pragma once

#include <cstdint>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"

class jingyanyuTips : public ModelSingleton<jingyanyuTips> {
public:
    // The item id of the jade table's first row.
    static constexpr int jadeItemId() { return 46015; }

    struct Opened {
        std::int64_t series = 0;
        std::uint32_t capacity = 0;
        std::uint32_t stored = 0;
        bool operator==(const Opened&) const = default;
    };
    void openJadeTips(const UserItem& item, std::uint32_t capacity, std::uint32_t stored) {
        opened_.push_back({item.series, capacity, stored});
    }
    const std::vector<Opened>& opened() const { return opened_; }
    void fini() { opened_.clear(); }

private:
    friend ModelSingleton;
    jingyanyuTips() = default;
    std::vector<Opened> opened_;
};
