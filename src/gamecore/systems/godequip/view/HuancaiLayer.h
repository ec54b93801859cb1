// The star-colour page (幻彩), tab 3 of the god-equipment hall: the column of
// worn pieces by the star-colour table's position rows, a current and a next
// column for the selected slot (level text, four attributes, eight stars,
// the piece, a background by the row's picture number), the cost of the next
// star and the confirm button, enabled while the bag holds the cost.
// Positions are slot type − 1. A slot without a record, and the top star,
// leave the detail empty of costs and the button disabled.
// Game thread only.
#pragma once

#include <memory>

#include "gamecore/systems/godequip/config/GodEquipConfig.h"
#include "gamecore/systems/godequip/view/GodEquipSlotPage.h"

namespace engine {
class Button;
}  // namespace engine

class HuancaiLayer : public GodEquipSlotPage {
public:
    static constexpr const char* kClassName = "HuancaiLayer";
    static constexpr const char* kLayout = "csd/godequip/HuancaiLayer";
    static constexpr const char* kPrefix = "神装幻彩等阶:";
    static constexpr const char* kStarLit = "ui/up_step/stars.png";
    static constexpr const char* kStarGrey = "ui/up_step/starsGrey.png";
    static constexpr int kLines = 4;
    static constexpr int kStars = 8;

    HuancaiLayer();

    void updateView() override;
    std::string_view pageClass() const override { return kClassName; }

    // The confirm button.
    void onConfirm();

private:
    void onSelected() override { updateDetail(); }
    void updateDetail();
    void clearAllDetail();
    // One column ("cur" or "next"): lines of the row, k lit stars, the piece.
    void drawColumn(const std::string& side, const GodEquipConfig::HuancaiStar* row, int lit, int tips);

    std::shared_ptr<engine::Button> button_;
};
