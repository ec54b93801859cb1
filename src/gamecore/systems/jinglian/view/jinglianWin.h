// The refine page (精炼) of the equipment window "equipBaseWin": the worn
// pieces but the guardian gear in slot order on the left (each with its
// stage and slot name, and the refine arrow of the server's slot list), and
// for the selected piece its three refine rows (stone, total, gain of the
// next refine, refines done over the cap), its power figure and the refine
// and one-key refine buttons. Every figure comes from the server's refine
// data (7, 39) of the selected piece; the page asks for it for the first
// piece when it is made, and for a piece the player taps.
//
// A row is taken at the start of the touch. From such a tap until the next
// refine data the list is locked (taps change nothing); the request made at
// creation does not lock it. With nothing listed nothing is selected, no
// request goes out and both buttons do nothing.
//
// The page is made by the window with create(); a layout that cannot be
// loaded, or lacks a widget the page needs, is logged and makes no page.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/equip/view/EquipListColumn.h"
#include "gamecore/systems/jinglian/model/jinglianmodel.h"

namespace engine {
class Button;
class ListView;
class Text;
}  // namespace engine
class BagSlot;

class jinglianWin : public EquipBaseLayer, public EquipLayerCurItem {
public:
    static constexpr const char* kClassName = "jinglianWin";
    static constexpr const char* kLayout = "csd/equip/equip_jinglianwin";
    static constexpr const char* kList = "ListView_equip";
    static constexpr int kRows = 3;
    // The stones of the three rows (life, attack, defence), as the refine table lists them.
    static constexpr std::array<int, kRows> kStoneIds = {39202, 39200, 39201};

    jinglianWin();
    // The page, or none (logged) when its layout cannot be used.
    static std::unique_ptr<EquipBaseLayer> create();

    engine::NodePtr getView() const override { return view_; }
    engine::WidgetPtr seekWidgetByName(std::string_view name) const override;
    std::shared_ptr<UserItem> getCurItem() const override { return piece_; }

    // Builds the list of pieces (once, by the constructor).
    void createjinglianEquipList();
    // Shows refine data: the power figure and the rows (rows without an entry are emptied).
    void updateWinView(int fight, const std::vector<jinglianmodel::Entry>& entries);
    // Sets the refine arrows of the pieces whose slot the list names.
    void updateUpState(const std::vector<jinglianmodel::State>& states);
    // The refine reply: the figures change only with the next refine data.
    void showResult() {}
    // Marks the entry (1-based) as selected.
    void setSelectEquip(int index);
    // A touch on a list entry (1-based) beginning.
    void onTouchEntry(int index);
    // The refine and one-key refine buttons.
    void onRefine(int kind);

    const EquipListColumn& column() const { return column_; }
    std::optional<int> selectedIndex() const { return selected_; }
    bool waitingServer() const { return waitingServer_; }

private:
    template <typename T = engine::Widget>
    std::shared_ptr<T> widget(std::string_view name) const;
    void remember(int index);
    void showPiece();

    std::shared_ptr<engine::Widget> view_;
    EquipListColumn column_;
    std::vector<std::shared_ptr<UserItem>> pieces_;
    std::optional<int> selected_;
    std::shared_ptr<UserItem> piece_;
    std::int64_t guid_ = 0;
    int itemId_ = 0;
    int colorLv_ = 0;
    bool waitingServer_ = false;
    std::array<std::shared_ptr<BagSlot>, kRows> stoneSlots_{};
    std::shared_ptr<BagSlot> pieceSlot_;
};
