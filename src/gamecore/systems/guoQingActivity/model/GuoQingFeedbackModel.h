// The spending red bag (消费红包): the event day and the seven bags (151, 106),
// each holding a share of the gold spent on its day, claimable from day 8
// on (151, 107). A reply redraws the shown page of "GuoQingActivityWin" and
// the national-day red dots.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class GuoQingFeedbackModel : public ModelSingleton<GuoQingFeedbackModel> {
public:
    static constexpr int kSettingId = 61;
    static constexpr int kBags = 7;
    // The first day the bags can be claimed.
    static constexpr int kClaimDay = 8;

    struct Bag {
        std::int32_t day = 0;
        std::int32_t money = 0;
        int state = 0;  // 0 stored, 1 claimable, 2 claimed
    };
    struct State {
        std::optional<std::int32_t> currDay;
        std::vector<Bag> redData;
        std::optional<bool> canGet;
    };

    void registerProtocol();
    void fini() { state_ = {}; }

    void requestFeedbackWinData();
    void requestGetHongBao(int bag);
    const State& data() const { return state_; }
    std::optional<bool> canGet() const { return state_.canGet; }
    // The share of day `day` as a fraction (percent / 100) of configuration 1.
    static double getFanLiPresent(int day);
    // The value of bag i (from 1): its money times its day's percent, fraction dropped; 0 without an entry.
    std::int64_t bagValue(int i) const;

    void onData(native::NetPacket& pack);

private:
    friend ModelSingleton;
    GuoQingFeedbackModel() = default;

    State state_;
};
