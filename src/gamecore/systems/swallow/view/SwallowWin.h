// The swallow page (吞噬) of the growth window "equipBaseWin": a worn red
// piece (quality level 5 and above) takes the legend attributes of an
// orange piece (level exactly 4) from the bag that fills the same slot, has
// the same stage and carries at least one legend star.
//
// The list on the left holds the ten slots: the red pieces (the preselected
// slot's first), then one placeholder per other slot. For the selected red
// piece the left side shows it and its legend rows (one per star, at most
// three); a tap on the right slot opens the grid of candidates, three to a
// row; choosing one shows it and its legend rows on the right. The swallow
// button sends (26, 126) for the chosen candidate and forgets it; the
// server's item messages and the successful reply redraw the page.
// Game thread only.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Widget.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/equip/view/EquipListColumn.h"

namespace engine {
class ImageView;
class Layout;
class ListView;
class Text;
}  // namespace engine
class BagSlot;

class SwallowWin : public EquipBaseLayer,
                   public EquipLayerUpdateUI,
                   public EquipLayerCurItem,
                   public EquipLayerUpStage {
public:
    static constexpr const char* kClassName = "SwallowWin";
    static constexpr const char* kLayout = "csd/equip/equip_swallow";
    static constexpr const char* kPlaceholderText = "未获得红装";
    static constexpr int kRows = 3;
    static constexpr int kPerRow = 3;
    static constexpr int kCandidateColour = 4;
    static constexpr float kDetailScale = 1.15f;
    static inline const engine::Color3B kRed{255, 0, 0};

    // Throws std::runtime_error when the layout is missing or lacks a widget.
    SwallowWin();
    ~SwallowWin() override;

    engine::NodePtr getView() const override { return view_; }
    engine::WidgetPtr seekWidgetByName(std::string_view name) const override;
    // Stores the preselected slot type; the first call builds the list.
    void setBeginType(std::optional<int> slotType) override;

    void updateUI() override;
    void setSelectEquip(int index);
    // The selected worn piece; none for a placeholder.
    std::shared_ptr<UserItem> getCurItem() const override;
    // The selected entry (its slot type, and its piece unless a placeholder).
    std::optional<EquipListEntry> getCurEntry() const;
    void onResultUpStage() override;

    // The bag's candidates for a worn piece, in bag order.
    static std::vector<std::shared_ptr<UserItem>> candidatesFor(const UserItem& worn);
    // Whether the page takes the worn piece of a slot.
    static bool accepts(const UserItem& piece);

    // The right slot, a candidate (or its grid row's last), the catcher, the button.
    void onRightSlotClick();
    void onCatcherClick();
    void onCandidateClick(std::size_t index);
    void onCandidateRowClick(std::size_t row);
    void onSwallowClick();

    const EquipListColumn& column() const { return column_; }
    const std::vector<EquipListEntry>& entries() const { return entries_; }
    std::optional<int> curIndex() const { return curIndex_; }
    const std::shared_ptr<UserItem>& curSelItem() const { return curSelItem_; }
    const std::vector<std::shared_ptr<UserItem>>& candidates() const { return candidates_; }
    // The number of candidates in each grid row.
    std::vector<int> gridRows() const;
    bool gridShown() const;

private:
    struct AttrRow {
        std::shared_ptr<engine::Widget> panel;
        std::shared_ptr<engine::Text> leftName;
        std::shared_ptr<engine::Text> leftValue;
        std::shared_ptr<engine::Text> rightName;
        std::shared_ptr<engine::Text> rightValue;
    };

    template <typename T = engine::Widget>
    std::shared_ptr<T> widget(std::string_view name) const;
    void refreshEntries();
    void clearDetail();
    void buildGrid();
    void showGrid(bool on);
    void chooseCandidate(const std::shared_ptr<UserItem>& item);
    // A new item slot of the record in the holder (emptied first); a tap on it runs onTap.
    static std::shared_ptr<BagSlot> putSlot(engine::Widget& holder, const UserItem& item, float scale,
                                            std::function<void()> onTap = {});

    std::shared_ptr<engine::Widget> view_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::ListView> grid_;
    std::shared_ptr<engine::Widget> catcher_;
    std::shared_ptr<engine::Widget> leftSlot_;
    std::shared_ptr<engine::Widget> rightSlot_;
    std::shared_ptr<engine::Widget> plus_;
    std::shared_ptr<engine::Text> leftName_;
    std::shared_ptr<engine::Text> rightName_;
    std::array<AttrRow, kRows> rows_;
    // The item slots drawn in the holders (a slot's view goes with its object).
    std::shared_ptr<BagSlot> leftItem_;
    std::shared_ptr<BagSlot> rightItem_;
    std::vector<std::shared_ptr<BagSlot>> gridItems_;
    EquipListColumn column_;
    std::optional<int> beginType_;
    bool built_ = false;
    std::vector<EquipListEntry> entries_;
    std::optional<int> curIndex_;
    std::shared_ptr<UserItem> curSelItem_;
    std::vector<std::shared_ptr<UserItem>> candidates_;
    std::vector<std::vector<std::size_t>> gridRows_;
};
