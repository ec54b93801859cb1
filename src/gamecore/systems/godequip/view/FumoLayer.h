// The enchant page (附魔), tab 2 of the god-equipment hall: the column of
// worn pieces by the enchant table's position rows, the selected slot's
// level now and next with three attribute rows, the experience gauge (the
// upper half ring: 50 % is a full level) with its glow, the material, the
// enchant button, and the list of enchant suits. Positions are slot type − 1.
// The button sends (7, 49) whatever the material count: the server decides.
// Game thread only.
#pragma once

#include <memory>

#include "gamecore/systems/godequip/config/GodEquipConfig.h"
#include "gamecore/systems/godequip/view/GodEquipSlotPage.h"

namespace engine {
class Button;
class ListView;
class ProgressTimer;
class Text;
}  // namespace engine
class CsbFileEffect;

class FumoLayer : public GodEquipSlotPage {
public:
    static constexpr const char* kClassName = "FumoLayer";
    static constexpr const char* kLayout = "csd/godequip/FumoLayer";
    static constexpr const char* kGaugePicture = "ui/godequip/bar.png";
    static constexpr int kGlowEffect = 364;
    static constexpr int kRows = 3;
    static inline const engine::Color3B kActiveColour{60, 200, 90};
    static inline const engine::Color3B kInactiveColour{255, 90, 74};

    FumoLayer();

    void updateView() override;
    std::string_view pageClass() const override { return kClassName; }

    // The enchant button.
    void onFumoClick();

    float gaugePercent() const;
    bool glowShown() const { return glowShown_; }
    const std::shared_ptr<engine::ListView>& suitList() const { return suits_; }

private:
    void onSelected() override { drawDetail(); }
    void drawDetail();
    void clearDetail();
    void buildSuits();
    void setGlow(bool shown);
    void showRow(int i, const GodEquipConfig::FumoLevel& now, const GodEquipConfig::FumoLevel* next);

    std::shared_ptr<engine::Text> curLv_;
    std::shared_ptr<engine::Text> nextLv_;
    std::shared_ptr<engine::Widget> icon_;
    std::shared_ptr<engine::Widget> material_;
    std::shared_ptr<engine::Text> materialCount_;
    std::shared_ptr<engine::Button> button_;
    std::shared_ptr<engine::ListView> suits_;
    std::shared_ptr<engine::ProgressTimer> gauge_;
    std::shared_ptr<CsbFileEffect> glow_;
    bool glowShown_ = false;
};
