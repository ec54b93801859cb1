// The boss gifts: the last state lists of the three boss categories (1 the
// demon-suppressing tower, 2 the demon-sealing altar, 3 the field bosses),
// their claims, and the boss-gift part of the welfare dot. The welfare hall's
// last tab shows them.
// Game thread only.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class shouLingLiBaoModel : public ModelSingleton<shouLingLiBaoModel> {
public:
    // The boss-gift table's lists, in category order.
    static constexpr std::array<const char*, 3> ConfigIndex{"zhenyaotaConf", "fengmotanConf", "yewaibossConf"};

    struct Entry {
        int index = 0;  // the gift's number in its category
        int state = 0;  // 0 not claimable, 1 claimable, 2 claimed
        int ceng = 0;   // categories 1 and 2: the floor
        bool operator==(const Entry&) const = default;
    };

    // Registers (150, 10).
    void initShouLingLiBaoProtocol();
    void requestShoulingLiBaoData();
    // Claims the gifts of one floor: (150, 11) with the category and the floor.
    void requestGetShoulingLiBaoByIndex(int category, int number);

    // The lists as last received; none before the first.
    const std::optional<std::array<std::vector<Entry>, 3>>& winData() const { return winData_; }
    // The state of the gift with a sequence number on a floor (0 when none matches).
    int getLiBaoState(int category, int floor, int sequence) const;
    bool getLiBaoRedByCeng(int category, int floor) const;
    // Some category has a claimable gift.
    bool getShouLingRed() const { return red_[0] || red_[1] || red_[2]; }
    bool categoryRed(int category) const {
        return category >= 1 && category <= 3 && red_[static_cast<std::size_t>(category - 1)];
    }

    void receiveShouLingLiBaoDataResponse(native::NetPacket& p);

    void fini();

private:
    friend ModelSingleton;
    shouLingLiBaoModel() = default;

    std::optional<std::array<std::vector<Entry>, 3>> winData_;
    std::array<bool, 3> red_{};
};
