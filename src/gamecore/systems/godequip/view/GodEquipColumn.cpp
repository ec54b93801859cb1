/*
 * Fills a list view with one entry per slot and keeps those entries so that later calls can
 * restyle them in place. The build step stores the select callback, looks up the worn piece of
 * each slot type and has each entry made as eligible or greyed. From then on an entry's piece
 * pointer is what decides eligibility: refreshing, highlighting and finding the first entry read
 * it rather than asking the rule again. The touch handlers hold the column's own address, so the
 * column must stay where it is while the views can be touched.
 */
#include "gamecore/systems/godequip/view/GodEquipColumn.h"

#include <utility>

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"

namespace {

// Shared by the item slot and the greyed placeholder, so both kinds of entry line up.
constexpr float kSlotScale = 0.9f;
constexpr float kTextX = 100.0f;

// The anchor is the middle of the left edge, so x is where the text starts however long it
// becomes, and y is its vertical centre. The caller still has to add the text to a parent.
std::shared_ptr<engine::Text> text(std::string name, float y, float size) {
    auto t = engine::Text::create("", "", size);
    t->setName(std::move(name));
    t->setAnchorPoint({0.0f, 0.5f});
    t->setPosition(kTextX, y);
    return t;
}

engine::Color4B opaque(engine::Color3B c) {
    return {c.r, c.g, c.b, 255};
}

}  // namespace

// The tap area is a sibling of the slot, not its child, so the slot's scale does not reach it and
// its size is multiplied by hand. Its z-order of 4 against the slot's 2 puts it on top. An empty
// `onTap` is allowed and makes a tap do nothing.
GodEquipItemSlot godEquipItemSlot(engine::Node& parent, engine::Vec2 centre, std::optional<int> itemId, std::optional<int> colour,
                                  float scale, std::function<void()> onTap) {
    GodEquipItemSlot out;
    out.slot = BagSlot::create();
    if (itemId) out.slot->setIconByItemId(*itemId, colour);
    out.slot->setAnchorPoint(0.5f, 0.5f);
    out.slot->setPosition(centre.x, centre.y);
    out.slot->setScale(scale);
    parent.addChild(out.slot->view, 2);
    out.area = engine::Layout::create();
    out.area->setName("tapArea");
    out.area->setContentSize({BagSlot::kSlotSize * scale, BagSlot::kSlotSize * scale});
    out.area->setAnchorPoint({0.5f, 0.5f});
    out.area->setPosition(centre);
    out.area->setTouchEnabled(true);
    out.area->addClickEventListenerEx([onTap = std::move(onTap)](engine::Widget*) {
        if (onTap) onTap();
    });
    parent.addChild(out.area, 4);
    return out;
}

int GodEquipColumn::stageOf(const ItemRow& itemTemplate) {
    return EquipStageConfig::getStageByLevel(itemTemplate.level);
}

void GodEquipColumn::build(engine::ListView& list, const std::vector<Slot>& slots, const Rule& rule,
                           const std::string& greyName, const std::string& greyDesc, Select onSelect) {
    onSelect_ = std::move(onSelect);
    // The touch handlers hold their entries weakly, so once an old entry is released here its
    // handlers find nothing to lock and do nothing.
    entries_.clear();
    list.removeAllItems();
    std::vector<std::shared_ptr<Entry>> greyed;
    for (const Slot& slot : slots) {
        auto piece = EquipModel::instance().getEquipByType(slot.slotType);
        const ItemRow* row = piece ? ItemConfig::getItemById(piece->itemId) : nullptr;
        // The order of the tests matters: the rule takes references, so it may run only when both
        // the piece and its template row exist. An unknown item id therefore greys the slot just
        // as an empty one does.
        if (piece && row && rule(*piece, *row, slot)) {
            entries_.push_back(makeEntry(slot, std::move(piece), greyName, greyDesc));
        } else {
            // A worn piece that fails the rule is dropped here on purpose: a null piece is what
            // marks the entry as greyed.
            greyed.push_back(makeEntry(slot, nullptr, greyName, greyDesc));
        }
    }
    // With slots 1, 2, 3 where only 2 fails, the list becomes 1, 3, 2. firstEligible depends on
    // this grouping.
    entries_.insert(entries_.end(), greyed.begin(), greyed.end());
    for (const auto& entry : entries_) list.pushBackCustomItem(entry->view);
}

std::shared_ptr<GodEquipColumn::Entry> GodEquipColumn::makeEntry(const Slot& slot, std::shared_ptr<UserItem> piece,
                                                                 const std::string& greyName,
                                                                 const std::string& greyDesc) {
    auto entry = std::make_shared<Entry>();
    entry->slot = slot;
    entry->piece = std::move(piece);
    entry->view = engine::Layout::create();
    entry->view->setName("equipEntry" + std::to_string(slot.slotType));
    entry->view->setContentSize({kEntryWidth, kEntryHeight});
    auto bg = engine::ImageView::create(kEntryBg);
    bg->setAnchorPoint({0.5f, 0.5f});
    bg->setPosition(kEntryWidth / 2, kEntryHeight / 2);
    entry->view->addChild(bg, 0);
    entry->highlight = engine::ImageView::create(kHighlight);
    entry->highlight->setName("highlight");
    entry->highlight->setAnchorPoint({0.5f, 0.5f});
    entry->highlight->setPosition(kEntryWidth / 2, kEntryHeight / 2);
    entry->highlight->setVisible(false);
    entry->view->addChild(entry->highlight, 1);
    entry->name = text("name", 64, 20);
    entry->desc = text("desc", 32, 18);
    entry->view->addChild(entry->name, 3);
    entry->view->addChild(entry->desc, 3);

    // The slot is anchored at its centre, so adding half its scaled width leaves a left margin of
    // 12. A slot size of 100, for example, would give 12 + 45 = 57.
    const float slotCentre = 12 + BagSlot::kSlotSize * kSlotScale / 2;
    // Greyed entries return from this branch before any listener is attached, and their texts stay
    // as set here because refresh skips them.
    if (!entry->eligible()) {
        entry->placeholder = engine::ImageView::create("icon/upQuality/" + std::to_string(slot.placeholder) + ".jpg");
        entry->placeholder->setName("placeholder");
        entry->placeholder->setAnchorPoint({0.5f, 0.5f});
        entry->placeholder->setPosition(slotCentre, kEntryHeight / 2);
        entry->placeholder->setScale(kSlotScale);
        entry->view->addChild(entry->placeholder, 2);
        entry->name->setString(greyName);
        entry->desc->setString(greyDesc);
        entry->name->setTextColor(opaque(kGrey));
        entry->desc->setTextColor(opaque(kGrey));
        entry->view->setTouchEnabled(false);
        return entry;
    }

    writeName(*entry);
    // Selection on touch-down, on the entry and on its item slot alike; a
    // tap on the item slot also opens the piece's tooltip. The entry is held
    // by the column, which lives as long as the page whose tree holds the views.
    std::weak_ptr<Entry> weak = entry;
    // The entry owns its view and the view keeps this listener, so a strong pointer here would
    // form a cycle that never frees the entry. The callback is read from the column at touch time,
    // and an empty one is tolerated.
    const auto select = [this, weak](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::Began) return;
        if (auto e = weak.lock(); e && onSelect_) onSelect_(*e);
    };
    entry->bagSlot = godEquipItemSlot(*entry->view, {slotCentre, kEntryHeight / 2}, entry->piece->itemId,
                                      entry->piece->colorLv, kSlotScale, [weak] {
                                          // The piece is read when the tap comes, so the tooltip
                                          // gets the shared record as it is then, not a copy from
                                          // build time.
                                          if (auto e = weak.lock(); e && e->piece) TipsModel::instance().openTips(*e->piece);
                                      });
    entry->view->setTouchEnabled(true);
    entry->view->addTouchEventListener(select);
    // The tap area covers the slot and takes its touches, so without a listener of its own a touch
    // there would open the tooltip but select nothing.
    entry->bagSlot.area->addTouchEventListener(select);
    return entry;
}

// Needs an entry with a piece, since the pointer is used unchecked. Without a template row only
// the quality prefix is written, and a quality without a colour falls back to white.
void GodEquipColumn::writeName(Entry& entry) {
    const ItemRow* row = ItemConfig::getItemById(entry.piece->itemId);
    const int quality = entry.piece->colorLv;
    const std::string name = row ? row->name : std::string();
    entry.name->setString(ItemConfig::getEqupTextByColor(quality) + name);
    entry.name->setTextColor(opaque(ItemConfig::getColor(quality).value_or(engine::Color3B{255, 255, 255})));
}

void GodEquipColumn::refresh(const Describe& describe, engine::Color3B descColour) {
    for (const auto& entry : entries_) {
        if (!entry->eligible()) continue;
        writeName(*entry);
        const std::string line = describe ? describe(*entry) : std::string();
        entry->desc->setString(line);
        entry->desc->setTextColor(opaque(descColour));
        // Set in both directions, so a line hidden by an empty description comes back as soon as a
        // later refresh has text for it.
        entry->desc->setVisible(!line.empty());
    }
}

// Every entry is set, not just the match, so the previous highlight goes out in the same pass. The
// position of a greyed entry lights nothing.
void GodEquipColumn::highlight(std::optional<int> position) {
    for (const auto& entry : entries_) {
        entry->highlight->setVisible(position && entry->eligible() && entry->slot.position == *position);
    }
}

// Also returns greyed entries, so a caller that needs a piece must test eligible() first.
// Positions are expected to be unique: with duplicates the first in display order wins. Do not
// keep the pointer across another build, which drops the entries.
const GodEquipColumn::Entry* GodEquipColumn::find(int position) const {
    for (const auto& entry : entries_) {
        if (entry->slot.position == position) return entry.get();
    }
    return nullptr;
}

// Looking at the front is enough because build puts eligible entries first: a greyed front means
// there is no eligible entry at all.
const GodEquipColumn::Entry* GodEquipColumn::firstEligible() const {
    if (entries_.empty() || !entries_.front()->eligible()) return nullptr;
    return entries_.front().get();
}
