// What the four slot-upgrade pages of the god-equipment hall share: the view
// loaded from the page's layout file, the column of worn pieces
// (GodEquipColumn) and the selection it drives: the selected piece and its
// position (the page's numbering of the slot). The page class draws its
// detail when an entry is selected.
//
// A layout that cannot be loaded, or lacks a widget the page needs, makes
// the constructor throw std::runtime_error naming it (the page factory logs
// it and makes no page).
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/EngineUIHelper.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/godequip/view/GodEquipColumn.h"
#include "gamecore/systems/godequip/view/GodEquipHallPages.h"

class BagSlot;

class GodEquipSlotPage : public GodEquipPage {
public:
    static constexpr const char* kColumnList = "ListView_equip";
    static inline const engine::Color3B kBlue{38, 105, 168};

    engine::NodePtr getView() const override { return view_; }
    std::optional<int> currentPosition() const { return position_; }
    const std::shared_ptr<UserItem>& currentPiece() const { return piece_; }
    const GodEquipColumn& column() const { return column_; }

    // Selects the eligible entry of the position (as a touch on it does).
    void selectPosition(int position);

    // The widget of that name and kind in the view, or none.
    template <typename T = engine::Widget>
    std::shared_ptr<T> find(std::string_view name) const {
        return engineUIHelper::findWidgetByName<T>(view_.get(), name);
    }

protected:
    explicit GodEquipSlotPage(std::string_view layout);

    // The widget, which the page's layout must hold.
    template <typename T = engine::Widget>
    std::shared_ptr<T> widget(std::string_view name) const {
        auto w = find<T>(name);
        if (!w) throw std::runtime_error("the page layout has no widget " + std::string(name));
        return w;
    }

    // Builds the column and selects its first entry when that is eligible;
    // with none the page's detail is drawn without a selection.
    void buildColumn(const std::vector<GodEquipColumn::Slot>& slots, const GodEquipColumn::Rule& rule,
                     const std::string& greyName, const std::string& greyDesc);
    // Draws the detail after a selection (and after a column built without one).
    virtual void onSelected() = 0;

    // A new item slot of the piece in the holder (emptied first), scaled; a tap opens its tooltip.
    static void pieceSlot(engine::Widget& holder, const UserItem& piece, float scale);
    // A new item slot of an item id in the holder (emptied first); a tap opens its tooltip by id.
    static void itemSlot(engine::Widget& holder, int itemId);
    // Enables and brightens, or disables and greys, the button.
    static void setButtonState(engine::Widget& button, bool enabled);

    std::shared_ptr<engine::Widget> view_;
    GodEquipColumn column_;
    std::optional<int> position_;
    std::shared_ptr<UserItem> piece_;
};

// The slots in type order 1..10, numbered by slot type, for the soul-fusion
// and xuanjing pages; and their rule, `minQuality` and the stage of
// `minLevel` of the soul-fusion table.
std::vector<GodEquipColumn::Slot> godEquipSlotsByType();
bool godEquipSoulFusionRule(const UserItem& piece, const ItemRow& itemTemplate, const GodEquipColumn::Slot& slot);
// "未获得%s阶以上" with the stage that rule needs.
std::string godEquipSoulFusionGreyName();

// The enchant and star-colour pages: one slot per position row (`posId`, the
// slot type being `posId` + 1, the placeholder the row's 1-based place), and
// the row's own thresholds `minColor` and `minLevel` (a stage).
template <class PosRow>
std::vector<GodEquipColumn::Slot> godEquipSlotsByRows(const std::vector<PosRow>& rows) {
    std::vector<GodEquipColumn::Slot> slots;
    int place = 0;
    for (const auto& row : rows) slots.push_back({row.posId, row.posId + 1, ++place});
    return slots;
}
template <class PosRow>
GodEquipColumn::Rule godEquipRowRule(const std::vector<PosRow>& rows) {
    return [&rows](const UserItem& piece, const ItemRow& tmpl, const GodEquipColumn::Slot& slot) {
        for (const auto& row : rows) {
            if (row.posId == slot.position) {
                return piece.colorLv >= row.minColor && GodEquipColumn::stageOf(tmpl) >= row.minLevel;
            }
        }
        return false;
    };
}
