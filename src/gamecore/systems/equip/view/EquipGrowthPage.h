// What the quality-up and stage-up pages of "equipBaseWin" share: the page
// layout with the ten-slot list column on the left, the selection by
// position, the piece-now and piece-after panels, the three static
// attribute rows, the material counts and the handling of a success reply.
//
// The list is built once, by setBeginType, and keeps its order for the
// page's life; a success reply puts the slot's current worn record back at
// the selected position. Material counts take only the bag stacks that
// have not expired. The page class decides which pieces it accepts, which
// growth row a piece has, and draws the rest of its detail side.
//
// A layout that cannot be loaded, or lacks a widget the page needs, makes
// the constructor throw std::runtime_error naming it.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "engine/base/Types.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/equip/view/EquipListColumn.h"

namespace engine {
class Button;
class ListView;
class Text;
}  // namespace engine

struct ItemRow;
class BagSlot;

class EquipGrowthPage : public EquipBaseLayer, public EquipLayerCurItem, public EquipLayerUpdateUI {
public:
    static constexpr int kAttrRows = 3;
    static inline const engine::Color3B kShort{255, 0, 0};
    static inline const engine::Color3B kEnough{0, 255, 0};

    engine::NodePtr getView() const override { return view_; }
    engine::WidgetPtr seekWidgetByName(std::string_view name) const override;
    // Remembers the slot to put first and builds the list.
    void setBeginType(std::optional<int> slotType) override;
    std::shared_ptr<UserItem> getCurItem() const override;
    // The full refresh: every row, then the detail side of the selection.
    void updateUI() final;

    // Builds the rows once (a second call does nothing), selects position 1
    // and refreshes.
    void createEquipList();
    // Makes the position current, refreshes and moves the selection background.
    void setSelectEquip(int position);
    // Rewrites the name, the marker, the glow (and the page's description)
    // of a piece row; a placeholder row is left alone.
    void updateEquipList(int position);
    // The main button.
    virtual void onUpQualityClick() = 0;
    // The success reply: the slot's worn record goes back into the selected
    // position, then a full refresh and that row once more. Nothing while a
    // placeholder is selected.
    void onResult();

    // ---- what the page holds ----
    const std::vector<EquipListEntry>& entries() const { return equipList_; }
    int curIndex() const { return curIndex_; }
    const EquipListColumn& column() const { return column_; }
    std::optional<int> needItemId() const { return needItemid_; }
    // The item slots of the piece now, the piece after and the material
    // (none while not shown).
    const std::shared_ptr<BagSlot>& nowSlot() const { return nowSlot_; }
    const std::shared_ptr<BagSlot>& afterSlot() const { return afterSlot_; }
    const std::shared_ptr<BagSlot>& costSlot() const { return costSlot_; }
    // The widget of that name and kind in the view, or none.
    template <typename T = engine::Widget>
    std::shared_ptr<T> find(std::string_view name) const;

    // A number as the pages write it: a whole value without a decimal part.
    static std::string number(double value);
    // The owned / needed texts: "<owned>/" and the needed count, red when
    // the bag holds fewer, green otherwise.
    static void writeCounts(engine::Text& has, engine::Text& need, int owned, int needed);
    // The unexpired count of an item in the bag.
    static int ownedCount(int itemId);

protected:
    EquipGrowthPage(std::string_view layout, std::string missingText, EquipListAccepts accepts);

    template <typename T = engine::Widget>
    std::shared_ptr<T> widget(std::string_view name) const;

    // The page's growth row of an item, or none.
    virtual const EquipConfig::GrowthRow* growthRow(int itemId) const = 0;
    // Whether the piece can be raised now (the row's marker).
    virtual bool canGrow(const UserItem& piece) const = 0;
    // After the shared part of a row refresh.
    virtual void drawRowExtra(int /*position*/, const UserItem& /*piece*/) {}
    // The detail side for a placeholder, and for a piece (after the rows).
    virtual void drawEmpty() = 0;
    virtual void drawPiece(const UserItem& piece) = 0;
    // Called first in every full refresh.
    virtual void beginRefresh() {}

    // The selected entry.
    const EquipListEntry* current() const;
    // A new item slot named "slot" in the holder, replacing the old one,
    // centred and scaled; a tap runs `onTap`. The caller keeps it.
    static std::shared_ptr<BagSlot> putSlot(engine::Widget& holder, int itemId, std::optional<int> colour, float scale,
                                            std::function<void()> onTap);
    // Removes the item slot named "slot" from the holder.
    static void removeSlot(engine::Widget& holder);
    // Both item panels: the piece's slot (tap: its tooltip without buttons)
    // and the target's (colour of the target template; tap: its tooltip by id).
    void drawPanels(const UserItem& piece, int targetId);
    void clearPanels();
    // The rows 1..3: name and value of the piece template's static attribute
    // i, the target's value of the same type (0 without it) and the
    // difference. `hideMissing` hides the panel of a row without an
    // attribute (else its texts are emptied).
    void drawAttrRows(const ItemRow* now, const ItemRow* after, bool hideMissing);
    // Empties the four texts of row i and hides its arrow.
    void clearRow(int row);
    // The main button's title.
    void setTitle(const std::string& title);

    std::shared_ptr<engine::Widget> view_;
    std::string missingText_;
    EquipListAccepts accepts_;
    EquipListColumn column_;
    std::vector<EquipListEntry> equipList_;
    int curIndex_ = 1;
    std::optional<int> beginType_;
    bool isFirstCrt_ = false;
    std::optional<int> needItemid_;
    std::optional<int> needItemCount_;
    std::shared_ptr<BagSlot> nowSlot_, afterSlot_, costSlot_;
    std::shared_ptr<engine::Button> mainButton_;
};

// The page factory of the growth pages: a page whose layout cannot be made
// logs and gives no page.
template <class Page>
std::unique_ptr<EquipBaseLayer> makeGrowthPage() {
    try {
        return std::make_unique<Page>();
    } catch (const std::exception& e) {
        Log::logError("equipBaseWin: the page", Page::kClassName, "cannot be made:", e.what());
        return nullptr;
    }
}

template <typename T>
std::shared_ptr<T> EquipGrowthPage::find(std::string_view name) const {
    return engineUIHelper::findWidgetByName<T>(view_.get(), name);
}

template <typename T>
std::shared_ptr<T> EquipGrowthPage::widget(std::string_view name) const {
    auto w = find<T>(name);
    if (!w) throw std::runtime_error("the page layout has no widget " + std::string(name));
    return w;
}
