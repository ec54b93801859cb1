// The slot row builders of engineUIHelper.
#include <algorithm>

#include "engine/ui/Layout.h"
#include "gamecore/systems/bag/view/BagSlot.h"

namespace engineUIHelper {

namespace {

// Left to right from x = 0: the slot at position k at (dx * (k - 1), dy),
// anchored at its lower-left corner. `parent` gets each view before the slot
// is filled; `award` gives the record of position k (none: an empty slot).
template <typename AwardAt>
SlotTable leftToRight(engine::Node* parent, std::size_t n, float dx, float dy, float scale, AwardAt award) {
    SlotTable slots;
    slots.reserve(n);
    for (std::size_t k = 1; k <= n; ++k) {
        auto slot = BagSlot::create();
        if (parent != nullptr) parent->addChild(slot->view);
        slot->setAwardData(award(k));
        slot->setScale(scale);
        slot->setPosition(dx * static_cast<float>(k - 1), dy);
        slots.push_back(std::move(slot));
    }
    return slots;
}

// From the middle of the parent outwards: odd positions to the right of the
// middle (the first on it), even ones to the left, each centre-anchored; the
// row is shifted by half a step when the count is even, so it stays centred.
template <typename AwardAt>
SlotTable fromTheMiddle(engine::Node& parent, std::size_t n, float dx, float dy, float scale, AwardAt award) {
    const float middle = parent.getContentSize().width / 2;
    const float shift = n % 2 == 0 ? dx / 2 : 0.0f;
    SlotTable slots;
    slots.reserve(n);
    int m = 1;
    for (std::size_t k = 1; k <= n; ++k) {
        float x = 0.0f;
        if (k % 2 == 0) {
            x = middle - dx * static_cast<float>(m - 1);
        } else {
            x = middle + dx * static_cast<float>(m - 1);
            ++m;
        }
        auto slot = BagSlot::create();
        parent.addChild(slot->view);
        slot->setAwardData(award(k));
        slot->setScale(scale);
        slot->setAnchorPoint(0.5f, 0.5f);
        slot->setPosition(x + shift, dy);
        slots.push_back(std::move(slot));
    }
    return slots;
}

}  // namespace

std::pair<std::shared_ptr<engine::Layout>, SlotTable> createBagSlotPanel(const std::vector<AwardRecord>& awards,
                                                                         float dx, float dy, float scale) {
    auto panel = engine::Layout::create();
    SlotTable slots = leftToRight(nullptr, awards.size(), dx, dy, scale, [&](std::size_t k) { return &awards[k - 1]; });
    for (const auto& slot : slots) panel->addChild(slot->view);
    if (!slots.empty()) {
        const auto n = static_cast<float>(slots.size());
        panel->setContentSize({dx * (n - 1) + BagSlot::kSlotSize * scale, BagSlot::kSlotSize * scale});
    }
    return {panel, std::move(slots)};
}

std::optional<SlotTable> createMultiBagSlot(engine::Node* parent, const std::vector<AwardRecord>& awards, float dx,
                                            float dy, float scale) {
    if (parent == nullptr) return std::nullopt;
    return leftToRight(parent, awards.size(), dx, dy, scale, [&](std::size_t k) { return &awards[k - 1]; });
}

std::optional<SlotTable> createMultiBagSlotMid(engine::Node* parent, const std::vector<AwardRecord>& awards, float dx,
                                               float dy, float scale) {
    if (parent == nullptr) return std::nullopt;
    return fromTheMiddle(*parent, awards.size(), dx, dy, scale, [&](std::size_t k) { return &awards[k - 1]; });
}

std::optional<SlotTable> createMultiBagSlotMidBuyCount(engine::Node* parent, int count, float dx, float dy,
                                                       float scale) {
    if (parent == nullptr || count <= 0) return std::nullopt;
    return fromTheMiddle(*parent, static_cast<std::size_t>(count), dx, dy, scale,
                         [](std::size_t) -> const AwardRecord* { return nullptr; });
}

std::optional<SlotTable> createMultiBagSlotByCount(engine::Node* parent, int count, float dx, float dy, float scale) {
    if (parent == nullptr || count <= 0) return std::nullopt;
    return leftToRight(parent, static_cast<std::size_t>(count), dx, dy, scale,
                       [](std::size_t) -> const AwardRecord* { return nullptr; });
}

}  // namespace engineUIHelper
