/*
 * Orders the worn pieces for an equipment page and draws them as the rows of its left-hand list.
 * One of the two order functions reads EquipModel and returns entries; build() turns those into
 * widgets and keeps their handles in rows_, on which the later updates work. A tap goes from the
 * list view's listener to the page as a position, and the page answers with select(), so build()
 * itself marks no row. First drawing and replacement share drawPiece(), which keeps both alike.
 */
#include "gamecore/systems/equip/view/EquipListColumn.h"

#include <algorithm>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/model/EquipZhuLingModel.h"

namespace {

constexpr int kSlotTypes = 10;

// A piece without an item template gets type 0, so it sorts ahead of the numbered slot types 1 to
// 10.
int slotTypeOf(const UserItem& piece) {
    const ItemRow* row = ItemConfig::getItemById(piece.itemId);
    return row ? row->type : 0;
}

engine::Color4B opaque(engine::Color3B c) { return {c.r, c.g, c.b, 255}; }

}  // namespace

// Each piece is inserted at its sorted place, then the begin piece is put in front. Worn types 5,
// 1, 3 with a beginType of 3 give 1, 5 after the loop and 3, 1, 5 at the end.
std::vector<EquipListEntry> equipOrderAllWorn(std::optional<int> beginType) {
    std::vector<EquipListEntry> out;
    for (const auto& piece : EquipModel::instance().getEquipExceptOne()) {
        const int type = slotTypeOf(*piece);
        // Left out here because the block after the loop puts this type at the front; without the
        // skip it would appear twice.
        if (beginType && type == *beginType) continue;
        // Before the first piece of a greater slot type: ascending, equal
        // types in the worn list's order.
        const auto at = std::find_if(out.begin(), out.end(), [type](const EquipListEntry& e) { return e.slotType > type; });
        out.insert(at, EquipListEntry{type, piece});
    }
    if (beginType) {
        if (auto first = EquipModel::instance().getEquipByType(*beginType)) {
            out.insert(out.begin(), EquipListEntry{*beginType, std::move(first)});
        }
    }
    return out;
}

// Accepted pieces and gaps are gathered separately, so gaps always end up last. If only types 2, 4
// and 7 are accepted and beginType is 4, the result is 4, 2, 7 and then placeholders 1, 3, 5, 6,
// 8, 9, 10. An empty `accepts` turns all ten into placeholders.
std::vector<EquipListEntry> equipOrderTenSlots(std::optional<int> beginType, const EquipListAccepts& accepts) {
    std::vector<EquipListEntry> out;
    std::vector<EquipListEntry> placeholders;
    for (int type = 1; type <= kSlotTypes; ++type) {
        auto piece = EquipModel::instance().getEquipByType(type);
        const ItemRow* row = piece ? ItemConfig::getItemById(piece->itemId) : nullptr;
        // A worn piece becomes a placeholder too when it has no template or the page refuses it,
        // so a placeholder does not prove that the slot is empty.
        if (piece && row && accepts && accepts(*piece, *row)) {
            EquipListEntry entry{type, std::move(piece)};
            if (beginType && type == *beginType) {
                out.insert(out.begin(), std::move(entry));
            } else {
                out.push_back(std::move(entry));
            }
        } else {
            placeholders.push_back(EquipListEntry{type, nullptr});
        }
    }
    out.insert(out.end(), placeholders.begin(), placeholders.end());
    return out;
}

void EquipListColumn::build(engine::ListView& list, std::vector<EquipListEntry> entries,
                            const std::string& placeholderText, Select onSelect, SelectOn when) {
    // Rows and selection are dropped together with the list items, since positions from an earlier
    // build mean nothing for the new entries.
    list.removeAllItems();
    rows_.clear();
    selected_.reset();
    for (auto& entry : entries) {
        auto root = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kRowLayout).getNode());
        auto panel = root ? engineUIHelper::findWidgetByName<engine::Widget>(root.get(), "item_panel") : nullptr;
        if (!panel) {
            Log::logError("EquipListColumn: the row layout cannot be loaded:", std::string(kRowLayout));
            rows_.clear();
            return;
        }
        // The panel is taken out of its loaded layout root first, because a node can have only one
        // parent and the list becomes its new one.
        panel->removeFromParent();
        Row row;
        row.entry = std::move(entry);
        row.view = panel;
        auto holder = engineUIHelper::findWidgetByName<engine::Widget>(panel.get(), "slot_panel");
        row.marker = engineUIHelper::findWidgetByName<engine::Widget>(panel.get(), "up_level");
        row.name = engineUIHelper::findWidgetByName<engine::Text>(panel.get(), "equip_nane_text");
        row.desc = engineUIHelper::findWidgetByName<engine::Text>(panel.get(), "equip_desc");
        row.selectedBg = engineUIHelper::findWidgetByName<engine::Widget>(panel.get(), "selected_bg");
        // These three parts start hidden; setMarker(), setDesc() and select() bring them out
        // later. Parts the layout lacks stay null, so each use checks first.
        if (row.marker) row.marker->setVisible(false);
        if (row.desc) row.desc->setVisible(false);
        if (row.selectedBg) row.selectedBg->setVisible(false);
        if (holder) {
            const auto size = holder->getContentSize();
            if (row.entry.placeholder()) {
                row.placeholderImage = engine::ImageView::create(kPlaceholderDir + std::to_string(row.entry.slotType) + ".jpg");
                row.placeholderImage->setName("placeholder");
                row.placeholderImage->setAnchorPoint({0.5f, 0.5f});
                row.placeholderImage->setPosition(size.width / 2, size.height / 2);
                holder->addChild(row.placeholderImage, 1);
            } else {
                row.slot = BagSlot::create();
                row.slot->setAnchorPoint(0.5f, 0.5f);
                row.slot->view->setPosition(size.width / 2, size.height / 2);
                // Scaled by the shorter side so that the square slot fits inside the holder: in a
                // holder of 90 by 70 it is drawn 70 wide and high.
                row.slot->setScale(std::min(size.width, size.height) / BagSlot::kSlotSize);
                // The row takes the touches; the slot's own tap is not used.
                row.slot->view->setTouchEnabled(false);
                holder->addChild(row.slot->view, 1);
            }
            // The red dot is drawn above the slot.
            if (row.marker) row.marker->setLocalZOrder(3);
        }
        if (row.entry.placeholder()) {
            if (row.name) {
                row.name->setString(placeholderText);
                row.name->setTextColor(opaque(kGrey));
            }
        } else {
            // Needs row.slot to exist already, as drawPiece() fills the slot only when there is
            // one.
            drawPiece(row);
        }
        panel->setTouchEnabled(true);
        list.pushBackCustomItem(panel);
        rows_.push_back(std::move(row));
    }
    const auto wanted = when == SelectOn::TouchStart ? engine::ListView::EventType::OnSelectedItemStart
                                                     : engine::ListView::EventType::OnSelectedItemEnd;
    // The lambda owns the callback and the wanted event, and does not refer to this column. The
    // list view counts from 0 and reports a negative index when nothing is chosen, so index 0
    // reaches the page as position 1 and a negative one is dropped.
    list.addEventListener([onSelect = std::move(onSelect), wanted](engine::ListView* sender, engine::ListView::EventType type) {
        if (type != wanted || !onSelect) return;
        const int index = sender->getCurSelectedIndex();
        if (index >= 0) onSelect(index + 1);
    });
}

// The entry must hold a piece, as it is dereferenced unconditionally; build() and setPiece() both
// make sure of that before calling.
void EquipListColumn::drawPiece(Row& row) {
    const UserItem& piece = *row.entry.piece;
    if (row.slot) {
        row.slot->setIconByItemId(piece.itemId, piece.colorLv);
        row.slot->setZhuLingEff(BagSlot::ZhuLingData{row.entry.slotType,
                                                     EquipZhuLingModel::instance().GetZhuLingLevel(row.entry.slotType)});
    }
    if (row.name) {
        const ItemRow* tpl = ItemConfig::getItemById(piece.itemId);
        row.name->setString(ItemConfig::getEqupTextByColor(piece.colorLv) + (tpl ? tpl->name : std::string()));
        // A quality level without a colour of its own falls back to white.
        row.name->setTextColor(opaque(ItemConfig::getColor(piece.colorLv).value_or(engine::Color3B{255, 255, 255})));
    }
}

// The position is stored as given, even when no row has it; in that case, as with none, every
// background is hidden.
void EquipListColumn::select(std::optional<int> position) {
    selected_ = position;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].selectedBg) rows_[i].selectedBg->setVisible(position && static_cast<int>(i) + 1 == *position);
    }
}

// The pointer refers into rows_, so it must not be kept across a build(), which clears and refills
// that vector.
const EquipListColumn::Row* EquipListColumn::row(int position) const {
    if (position < 1 || position > size()) return nullptr;
    return &rows_[static_cast<std::size_t>(position - 1)];
}

void EquipListColumn::setMarker(int position, bool on) {
    if (const Row* r = row(position); r && r->marker) r->marker->setVisible(on);
}

void EquipListColumn::setDesc(int position, const std::string& text) {
    const Row* r = row(position);
    if (!r || !r->desc) return;
    r->desc->setString(text);
    r->desc->setVisible(!text.empty());
}

// The level is looked up by slot type and not by piece, so this can run without any piece having
// changed.
void EquipListColumn::refreshZhuLing() {
    for (auto& r : rows_) {
        if (r.slot) {
            r.slot->setZhuLingEff(BagSlot::ZhuLingData{r.entry.slotType,
                                                       EquipZhuLingModel::instance().GetZhuLingLevel(r.entry.slotType)});
        }
    }
}

// Only the piece is replaced. The entry's slotType stays, and the glow is read from it, so the new
// piece must belong to the same slot type.
void EquipListColumn::setPiece(int position, std::shared_ptr<UserItem> piece) {
    if (position < 1 || position > size() || !piece) return;
    Row& r = rows_[static_cast<std::size_t>(position - 1)];
    if (!r.slot) return;  // a placeholder row has no slot to draw into
    r.entry.piece = std::move(piece);
    drawPiece(r);
}
