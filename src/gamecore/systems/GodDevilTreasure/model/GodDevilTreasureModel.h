// The god-devil treasure draw model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 38
#pragma once

#include <cstdint>
#include <vector>

#include "gamecore/protocol/PacketDispatcher.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class GodDevilTreasureModel : public ModelSingleton<GodDevilTreasureModel> {
public:
    // Registers the handlers of system 175, sub ids 75 to 78, 80 to 83.
    void init_protocol_cc() { registerArrivals("GodDevilTreasureModel", 175, {75, 76, 77, 78, 80, 81, 82, 83}); }

    // Reset: forgets its records, awards, button and warehouse data. Nothing of it is held yet.
    void fini() { warehouse_.clear(); }

    // The operational activity of the god-devil treasure.
    static constexpr int actId = 105;

    // ---- warehouse ----
    struct WarehouseEntry {
        int itemId = 0;
        std::int64_t series = 0;
        bool operator==(const WarehouseEntry&) const = default;
    };
    // The warehouse list (the feature fills it from its messages).
    std::vector<WarehouseEntry>& warehouseData() { return warehouse_; }
    const std::vector<WarehouseEntry>& getWarehouseData() const { return warehouse_; }
    // Takes the entries out: (175, 79) with their count and each series.
    void requestGetWarehouseItem(const std::vector<WarehouseEntry>& entries) {
        ValueList series;
        for (const auto& entry : entries) series.emplace_back(entry.series);
        const auto count = static_cast<std::int64_t>(series.size());
        PacketDispatcher::send_protocol(175, 79, {Value(count), Value(std::move(series))});
    }

private:
    friend ModelSingleton;
    GodDevilTreasureModel() = default;
    std::vector<WarehouseEntry> warehouse_;
};
