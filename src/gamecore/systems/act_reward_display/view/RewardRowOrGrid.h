// The reward layout of the result windows: up to four awards stand in one
// row of slots 80 apart, centred on a panel 320 wide; five and more go to a
// grid list over a scroll view (four across, 12 and 5 apart), so that every
// award of a long list can be reached. The panel and the scroll view belong
// to the window's layout; the layout shows one of them at a time.
// Game thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/ui/GUIGrid.h"
#include "common/utils/AwardRecord.h"

class BagSlot;
namespace engine {
class ScrollView;
class Widget;
}  // namespace engine

class RewardRowOrGrid {
public:
    static constexpr float kSlotScale = 0.85f;
    static constexpr float kRowWidth = 320, kRowStep = 80, kRowY = 40;
    static constexpr std::size_t kRowMax = 4;

    RewardRowOrGrid(std::shared_ptr<engine::Widget> row, std::shared_ptr<engine::ScrollView> scroll);

    // Shows the awards, replacing what was shown.
    void show(const std::vector<AwardRecord>& awards);
    // Drops the slots (the window goes).
    void clear();

    // The row slots of a short list, in order.
    const std::vector<std::shared_ptr<BagSlot>>& rowSlots() const { return rowSlots_; }
    const GUIGrid<AwardRecord>& grid() const { return *grid_; }
    bool rowShown() const;

    // The grid's cell factory and fill operation: a slot at 0.85 scale (about
    // 70 by 70) kept by its cell index, and the award drawn into it.
    engine::NodePtr CreateAwardSlot(int index);
    void SetSlotData(const AwardRecord* data, int index);

    // A slot of the layout: 0.85 scale, anchored at its centre.
    static std::shared_ptr<BagSlot> newSlot();

private:
    std::shared_ptr<engine::Widget> row_;
    std::shared_ptr<engine::ScrollView> scroll_;
    std::vector<std::shared_ptr<BagSlot>> rowSlots_;
    std::map<int, std::shared_ptr<BagSlot>> gridSlots_;
    std::unique_ptr<GUIGrid<AwardRecord>> grid_;
};
