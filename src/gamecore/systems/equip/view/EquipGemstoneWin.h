// The gem page of the equipment window: the worn pieces on the left (the
// shared list column, each row with a strip of four hole icons), the four
// holes of the selected piece, and the bag's gems that fit the selected
// hole. Inlaying a gem, replacing one by a higher gem and upgrading the gem
// of a hole are requests (7, 14); the page redraws when the reply comes.
//
// Holes 1 to `GemHoldNum` of the piece's strengthen row are open; the prism
// hole (4) needs the hero's VIP level 5 besides and is hidden while closed.
// Only unexpired bag stacks count as gems the player has.
//
// With no listed piece (only guardian gear worn) the page shows an empty
// list and locked holes and sends nothing.
// Game thread only.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Widget.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/equip/view/EquipListColumn.h"
#include "gamecore/systems/equip/view/GemSlot.h"

namespace engine {
class ListView;
class Text;
}  // namespace engine
class BagSlot;

class EquipGemstoneWin : public EquipBaseLayer,
                         public EquipLayerUpdateUI,
                         public EquipLayerGemList,
                         public EquipLayerCurItem {
public:
    static constexpr const char* kClassName = "EquipGemstoneWin";
    static constexpr const char* kLayout = "csd/equip/equip_gemstone";
    // The strip of hole icons added to each list row.
    static constexpr const char* kRowHoles = "csd/equip/gem_item";
    static constexpr const char* kHoleBg = "ui/icon_color/rect_white.png";
    static constexpr float kHoleIconScale = 1.2f;
    static constexpr int kHoles = 4;
    static constexpr int kPrismVip = 5;
    static constexpr const char* kNoReplace = "不能替换低级宝石";

    EquipGemstoneWin();
    ~EquipGemstoneWin() override;

    // ---- the host and the model ----
    engine::NodePtr getView() const override { return view_; }
    void setBeginType(std::optional<int> slotType) override;
    void update() override {}
    engine::WidgetPtr seekWidgetByName(std::string_view name) const override;
    template <typename T>
    std::shared_ptr<T> find(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(seekWidgetByName(name));
    }
    void updateUI() override;
    void showGemstoneList(int hole) override;
    void onSelectHold(int hole) override;
    std::shared_ptr<UserItem> getCurItem() const override;

    // ---- the player's touches ----
    // A touch on a list row (1-based).
    void setSelectEquip(int position);
    // A touch on a gem of the gem list: puts it into the hole of its kind.
    void putGem(const ItemModel::Stack& gem);

    // ---- what the page shows ----
    // The number of open holes of a piece (the prism hole counted only from
    // VIP 5), and whether hole i is open.
    static int openHoles(const UserItem& piece);
    static bool isHoleOpen(const UserItem& piece, int hole);
    // The unexpired bag stacks of a hole's gem kind, highest level first
    // (bag order among equal levels).
    static ItemModel::BagList gemsOf(int hole);

    const EquipListColumn& column() const { return column_; }
    GemSlot* hole(int hole) const;
    std::optional<int> selectedHole() const { return hole_; }
    const std::vector<ItemModel::Stack>& listedGems() const { return listedGems_; }
    const std::vector<std::shared_ptr<BagSlot>>& gemSlots() const { return gemSlots_; }
    const std::vector<std::shared_ptr<UserItem>>& pieces() const { return pieces_; }
    // The icon strip of a row: hole background i and hole icon i (1-based).
    engine::Widget* rowHoleBg(int position, int hole) const;
    engine::Widget* rowHoleIcon(int position, int hole) const;
    const std::shared_ptr<BagSlot>& pieceSlot() const { return pieceSlot_; }

private:
    struct RowHoles {
        engine::WidgetPtr strip;
        std::array<std::shared_ptr<engine::Widget>, kHoles> bg{};
        std::array<std::shared_ptr<engine::Widget>, kHoles> icon{};
    };

    void buildList();
    void refreshRows();
    void refreshRow(int position);
    void refreshPiece();
    void onHoleTouched(int gemType, std::optional<int> gemItemId);
    void onArrowTouched(int gemType);
    void clearGemList();

    engine::WidgetPtr view_;
    std::shared_ptr<engine::ListView> equipList_;
    std::shared_ptr<engine::ListView> gemList_;
    std::shared_ptr<engine::Text> strongLevel_;
    std::shared_ptr<engine::Widget> equipPanel_;
    std::array<std::shared_ptr<GemSlot>, kHoles> holes_{};

    std::optional<int> beginType_;
    std::vector<std::shared_ptr<UserItem>> pieces_;
    std::vector<RowHoles> rowHoles_;
    EquipListColumn column_;
    bool listBuilt_ = false;
    int index_ = 1;
    std::optional<int> hole_;
    std::vector<ItemModel::Stack> listedGems_;
    std::vector<std::shared_ptr<BagSlot>> gemSlots_;
    std::shared_ptr<BagSlot> pieceSlot_;
};
