// The worn equipment model: strengthen, quality, stage, gems and the other growth steps. For now it holds the least:
// its registration (handlers that only note that a message arrived), its reset and the operations the client core
// calls; the feature completes it.
// Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"

class EquipModel : public ModelSingleton<EquipModel> {
public:
    // Registers the handlers of system 7, sub ids 1 to 3, 8 to 15, 30, 34, 38; system 26, sub id 200.
    void init_equip_cc() {
        registerArrivals("EquipModel", 7, {1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15, 30, 34, 38});
        registerArrivals("EquipModel", 26, {200});
    }

    // Asks for the worn equipment (7, 4), then the strengthen data (7, 8).
    void initEquip() {
        PacketDispatcher::send_protocol(7, 4);
        PacketDispatcher::send_protocol(7, 8);
    }

    // Recomputes the equipment red dot (no equipment is held yet: only the
    // calls are counted).
    void checkShowRedPoint() { ++redPointChecks_; }
    int redPointCheckCount() const { return redPointChecks_; }

    // Puts on the item of that series: the request (7, 1) comes with the
    // equipment messages; the series asked for are kept, oldest first.
    template <typename Item>
    void requestPutOnEquit(std::int64_t series, const Item& /*item*/) {
        putOnRequests_.push_back(series);
    }
    const std::vector<std::int64_t>& putOnRequests() const { return putOnRequests_; }

    // Reset: cancels the model's pending callback. Nothing of it is held yet.
    void fini() {
        redPointChecks_ = 0;
        putOnRequests_.clear();
    }

private:
    friend ModelSingleton;
    EquipModel() = default;
    int redPointChecks_ = 0;
    std::vector<std::int64_t> putOnRequests_;
};
