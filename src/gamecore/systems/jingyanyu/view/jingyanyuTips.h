// The experience-jade tip: the stored experience of a jade out of its
// capacity, over the screen. For now it holds the least the bag window
// calls: the jade's item id (the first row of the jade table), and the
// opening of the tip, noted among the stand-in calls with the jade's series,
// capacity and stored experience (the tip itself comes with the jade
// feature).
// Game thread only.
// stand-in: 28
#pragma once

#include <cstdint>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"
#include "outside/StandInCalls.h"

class jingyanyuTips : public ModelSingleton<jingyanyuTips> {
public:
    // The item id of the jade table's first row.
    static constexpr int jadeItemId() { return 46015; }

    void openJadeTips(const UserItem& item, std::uint32_t capacity, std::uint32_t stored) {
        StandInCalls::note("jingyanyuTips::openJadeTips", item.series, capacity, stored);
    }
    void fini() {}

private:
    friend ModelSingleton;
    jingyanyuTips() = default;
};
