// The soul-fusion page (融魂), tab 1 of the god-equipment hall. A level shows
// as a quality band, floor(level / 10), and a step, level mod 10: two quality
// pictures, nine segments of which the step is lit, a ring filled to
// step × 10 %, and a marker on the next segment. The page shows the current
// level's attributes with the increase to the next, the up to two costs of
// the next level and the confirm button (7, 54), enabled when every cost is
// met. Positions are the slot types 1..10. It asks for the whole list (7, 53)
// when it is made; the model redraws it when the list comes.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "gamecore/systems/godequip/config/GodEquipConfig.h"
#include "gamecore/systems/godequip/view/GodEquipSlotPage.h"

namespace engine {
class Button;
class ProgressTimer;
}  // namespace engine
class BagSlot;

class RongHunLayer : public GodEquipSlotPage {
public:
    static constexpr const char* kClassName = "RongHunLayer";
    static constexpr const char* kLayout = "csd/godequip/RongHunLayer";
    static constexpr const char* kRingPicture = "ui/godequip/loading.png";
    static constexpr const char* kSegmentLit = "ui/godequip/rongHunBg3.png";
    static constexpr const char* kSegmentDim = "ui/godequip/rongHunBg4.png";
    static constexpr int kLines = 4;
    static constexpr int kSegments = 9;
    static constexpr int kCosts = 2;

    RongHunLayer();

    void updateView() override;
    std::string_view pageClass() const override { return kClassName; }

    // The column's description line of a level (the slot's row count decides the top).
    static std::string levelText(int type, int level);
    // The confirm button.
    void onConfirm();
    float ringPercent() const;

private:
    void onSelected() override { updateView(); }
    void initRongHunAttrView();
    void updateEquipList();
    void clearAllDetail();
    void showMaxView(int type, int level);
    void showLine(int k, const AttrEntry& attr, const std::string& value, const std::string* increase);

    std::shared_ptr<engine::Button> button_;
    std::shared_ptr<engine::ProgressTimer> ring_;
    std::shared_ptr<BagSlot> pieceSlot_;
    std::vector<std::shared_ptr<BagSlot>> costSlots_;
    std::vector<int> costItemIds_;
};
