// The list of worn pieces on the left of every page of the equipment window
// "equipBaseWin", and the two orders in which the pages fill it.
//
// A row is made from the layout "csd/equip/strong_item": "item_panel"
// holding "slot_panel" (the piece's item slot, its red-dot picture "up_level"
// drawn above it), the name line "equip_nane_text", the description line
// "equip_desc" (hidden unless the page writes one) and the selection
// background "selected_bg". The name line is the quality prefix and the
// template name in the quality colour; the slot carries the spirit-casting
// glow of its slot type's casting level. A placeholder row (a slot type
// without a piece the page accepts) shows "icon/upQuality/<type>.jpg" in
// place of the item slot and the page's text in grey.
//
// Positions are 1-based, in list order. Choosing a row calls the page back
// with its position, at the end of the touch (or, for the refine page, at
// its start); the page then calls select() to move the selection
// background. Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/ui/Widget.h"
#include "gamecore/struct/UserItem.h"

namespace engine {
class ImageView;
class ListView;
class Text;
}  // namespace engine

struct ItemRow;
class BagSlot;

// One entry of a page's list: a worn piece, or a placeholder for a slot type
// (piece none).
struct EquipListEntry {
    int slotType = 0;
    std::shared_ptr<UserItem> piece;
    bool placeholder() const { return piece == nullptr; }
};

// Every worn piece but the guardian gear, ascending by slot type (equal types
// in the worn list's order); the worn piece of `beginType`, when there is
// one, first. No placeholders.
std::vector<EquipListEntry> equipOrderAllWorn(std::optional<int> beginType);

// Whether a page takes the worn piece of a slot.
using EquipListAccepts = std::function<bool(const UserItem& piece, const ItemRow& itemTemplate)>;

// Ten entries: for slot types 1..10 the worn piece the page accepts (the
// accepted piece of `beginType` at the front), then one placeholder per
// remaining slot type, ascending.
std::vector<EquipListEntry> equipOrderTenSlots(std::optional<int> beginType, const EquipListAccepts& accepts);

class EquipListColumn {
public:
    static constexpr const char* kRowLayout = "csd/equip/strong_item";
    static constexpr const char* kPlaceholderDir = "icon/upQuality/";
    static inline const engine::Color3B kGrey{50, 50, 50};

    enum class SelectOn { TouchEnd, TouchStart };
    using Select = std::function<void(int position)>;

    struct Row {
        EquipListEntry entry;
        std::shared_ptr<engine::Widget> view;  // "item_panel"
        std::shared_ptr<BagSlot> slot;         // none on a placeholder
        std::shared_ptr<engine::ImageView> placeholderImage;
        std::shared_ptr<engine::Widget> marker;  // "up_level"
        std::shared_ptr<engine::Text> name;
        std::shared_ptr<engine::Text> desc;
        std::shared_ptr<engine::Widget> selectedBg;
    };

    // Empties the list and makes one row per entry (markers hidden, no row
    // selected). `placeholderText` names the missing piece on placeholder
    // rows. A row layout that cannot be loaded logs and makes no rows.
    void build(engine::ListView& list, std::vector<EquipListEntry> entries, const std::string& placeholderText,
               Select onSelect, SelectOn when = SelectOn::TouchEnd);
    // Shows the selection background of that position only (none: no row).
    void select(std::optional<int> position);
    // Lights or hides the red-dot picture of a row.
    void setMarker(int position, bool on);
    // Writes and shows the description line of a row; an empty text hides it.
    void setDesc(int position, const std::string& text);
    // Rewrites the spirit-casting glow of every piece row.
    void refreshZhuLing();
    // Puts the entry's piece (same slot type) into an existing row: the slot,
    // the name line and the glow are drawn again.
    void setPiece(int position, std::shared_ptr<UserItem> piece);

    int size() const { return static_cast<int>(rows_.size()); }
    const Row* row(int position) const;
    const std::vector<Row>& rows() const { return rows_; }
    std::optional<int> selected() const { return selected_; }

private:
    void drawPiece(Row& row);

    std::vector<Row> rows_;
    std::optional<int> selected_;
};
