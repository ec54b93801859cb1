// The smelting model: which bag records may be smelted, the two smelting
// requests (7.21 the furnace data, 7.23 a smelt), the last furnace data, the
// player's list mode, and the two replies (7.22 furnace data, 7.24 result),
// which refresh the smelting layer of the open bag window when it shows.
// Game thread only.
#pragma once

#include "gamecore/struct/UserItem.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class ronglianmodel : public ModelSingleton<ronglianmodel> {
public:
    static constexpr int kSys = 7;
    // One 7.23 carries its series count in one signed byte.
    static constexpr int kMaxSeriesPerRequest = 127;
    static constexpr int kTopLevel = 250;

    struct Attr {
        int type = 0;
        int value = 0;
        bool operator==(const Attr&) const = default;
    };
    // The furnace as the server reports it.
    struct FurnaceData {
        int level = 0;
        int fight = 0;
        std::vector<Attr> temp;
        int min = 0;
        int max = 0;
        bool operator==(const FurnaceData&) const = default;
    };
    // One chosen grid entry: the record's series and its place (from 1) in
    // the layer's list.
    struct Selection {
        std::int64_t series = 0;
        int index = 0;
        bool operator==(const Selection&) const = default;
    };

    // Registers the handlers of 7.22 and 7.24.
    void initronglianProtocol();
    // Reset on leaving the scene: list mode unset, no worn list, no furnace data.
    void fini();

    void setSelectState(bool flag) { selectState_ = flag; }
    std::optional<bool> getSelectState() const { return selectState_; }

    // May the bag record be smelted (the tooltips' smelt button asks).
    bool isCanRonglian(const UserItem& item);
    // Upgrade gear: the worn gear of its type has a first base attribute at
    // least as large as the record's.
    static bool isCanRonglianUpstep(const UserItem& item);

    void requestEnterRonglin();
    // Sends the selection in order; more than 127 entries go out as several
    // requests of at most 127 series each.
    void requestRonglin(const std::vector<Selection>& list);

    void setRonglian(FurnaceData record) { data_ = std::move(record); }
    const std::optional<FurnaceData>& getRonglian() const { return data_; }
    // The worn list that the last isCanRonglian read (the list itself).
    const std::vector<std::shared_ptr<UserItem>>* myEquip() const { return myEquip_; }

    // The reply handlers (the packet at its first body byte).
    void receiveRonglinData(native::NetPacket& pack);
    void receiveRonglinResponse(native::NetPacket& pack);

private:
    friend ModelSingleton;
    ronglianmodel() = default;

    std::optional<bool> selectState_;
    const std::vector<std::shared_ptr<UserItem>>* myEquip_ = nullptr;
    std::optional<FurnaceData> data_;
};
