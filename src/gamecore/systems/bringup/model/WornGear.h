// The worn gear of a companion feature (the child's gear, the curse seals),
// keyed by template type, with its put-on and take-off requests. The
// feature's model holds one and fills it when its data arrive.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/config/ItemConfig.h"

class WornGear {
public:
    using EquipList = std::map<int, std::shared_ptr<UserItem>>;

    WornGear(int systemId, int takeOnSub, int takeOffSub)
        : systemId_(systemId), takeOnSub_(takeOnSub), takeOffSub_(takeOffSub) {}

    // Nothing before the data arrived.
    std::optional<EquipList>& list() { return list_; }
    const std::optional<EquipList>& list() const { return list_; }

    // Put on / take off a piece: one message each with the series.
    void requestTakeOn(std::int64_t series) {
        takeOnSeries_ = series;
        PacketDispatcher::send_protocol(systemId_, takeOnSub_, {series});
    }
    void requestTakeOff(std::int64_t series) { PacketDispatcher::send_protocol(systemId_, takeOffSub_, {series}); }
    // The bag piece of the last put-on request.
    std::optional<std::int64_t> takeOnSeries() const { return takeOnSeries_; }

    // The worn piece of the same item kind as the id, or none.
    std::shared_ptr<UserItem> byItemId(int itemId) const {
        const auto type = ItemConfig::getItemTypeById(itemId);
        if (!type || !list_) return nullptr;
        auto it = list_->find(*type);
        return it == list_->end() ? nullptr : it->second;
    }

    void reset() {
        list_.reset();
        takeOnSeries_.reset();
    }

private:
    int systemId_;
    int takeOnSub_;
    int takeOffSub_;
    std::optional<EquipList> list_;
    std::optional<std::int64_t> takeOnSeries_;
};
