// The daily group buy (每日团购): the day's goods with their buyer counts and
// sale windows (151, 127), a purchase by the goods' place (151, 128) and its
// reply. The page is rebuilt only for a list the client asked for itself,
// while it is the shown page of "GuoQingActivityWin"; the buy reply is not
// stored.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class DayGrouponModel : public ModelSingleton<DayGrouponModel> {
public:
    static constexpr int kSettingId = 66;

    struct Goods {
        std::int32_t index = 0;
        std::int32_t maxBuyCount = 0;
        std::int32_t haveBuyCount = 0;
        int ishaveBuy = 0;
        std::int32_t startTime = 0;
        std::int32_t endTime = 0;
    };
    struct State {
        std::optional<std::int32_t> curday;
        std::vector<Goods> data;
        bool mysend = false;
    };

    void registerProtocol();
    void fini() { state_ = {}; }

    void requestDayGrouponWinData();
    void requestBuyByIndex(int position);
    const State& data() const { return state_; }
    // The configuration of record 66 (1 without one).
    static int conf();

    void onList(native::NetPacket& pack);
    void onBuy(native::NetPacket& pack);

private:
    friend ModelSingleton;
    DayGrouponModel() = default;

    State state_;
};
