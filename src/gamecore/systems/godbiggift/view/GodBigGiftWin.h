// The god-equipment gift pack's windows: "GodBigGiftWin" with the price, the
// buy button behind its confirmation, the activity countdown the model
// writes and the award grid; "GiftAwardWin", the same grid after the
// purchase. The grid holds ten cells in two rows of five (cells 1 to 5
// below, 6 to 10 above), each a slot with the item's name.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/godbiggift/model/GodBigGiftModel.h"

class BagSlot;
namespace engine {
class Text;
}

class GodBigGiftGrid {
public:
    static constexpr int kCells = 10;
    // Builds the grid into the holder; returns the slots, one per cell.
    static std::vector<std::shared_ptr<BagSlot>> build(engine::Widget& holder,
                                                       std::vector<std::shared_ptr<engine::Text>>& names);
};

class GodBigGiftWin : public GUIWindow, public GodBigGiftViews {
public:
    static constexpr const char* kLayout = "giftpack/GodBigGiftWin";
    GodBigGiftWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    void setActivityTimer(const std::string& text) override;
    void updateBuyBtn(int isBuy) override;
    void initAwardItemList();
    const std::vector<std::shared_ptr<engine::Text>>& names() const { return names_; }

private:
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::vector<std::shared_ptr<engine::Text>> names_;
};

class GiftAwardWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "giftpack/GiftAwardWin";
    GiftAwardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);
    void initAwardItemList();

private:
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::vector<std::shared_ptr<engine::Text>> names_;
};
