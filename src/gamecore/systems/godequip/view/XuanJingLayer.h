// The xuanjing page (玄晶), tab 4 of the god-equipment hall: per slot a
// level and five holes for stones. For the selected piece it shows the level
// with a hint to the next, the level's attributes (a min view at level 0, a
// max view at the last level), a centre stone picture, the stones set in the
// five holes and the total line, the level's headline attribute with its
// increase to the next level. Each hole's button asks the server to set that
// hole's stone (7, 67) when the bag holds one, and says "背包%s不足"
// otherwise. Positions are the slot types 1..10. It asks for the whole list
// (7, 66) when it is made.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "gamecore/systems/godequip/config/GodEquipConfig.h"
#include "gamecore/systems/godequip/view/GodEquipSlotPage.h"

class XuanJingLayer : public GodEquipSlotPage {
public:
    static constexpr const char* kClassName = "XuanJingLayer";
    static constexpr const char* kLayout = "csd/godequip/XuanJingLayer";
    static constexpr const char* kBackground = "async_ui/godequip/XuanJingBg.png";
    static constexpr const char* kBottom = "async_ui/godequip/XJBottom.png";
    static constexpr int kLines = 4;
    static constexpr int kHoles = 5;

    XuanJingLayer();

    void updateView() override;
    std::string_view pageClass() const override { return kClassName; }

    // The column's description line of a record's level ("零等" without one).
    static std::string levelText(const int* level);
    // The button of hole h (1..5).
    void onHoleClick(int hole);
    bool minFlag() const { return minFlag_; }

private:
    void onSelected() override { updateView(); }
    void initXuanJingAttrView();
    void updateEquipList();
    void clearAllDetail();
    void showMinView(int pos);
    void showMaxView();
    static std::string centreStone(int level);

    bool minFlag_ = false;
};
