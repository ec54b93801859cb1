/*
 * Drives a page with an equipment list beside a detail side, leaving the material part and the
 * actions to derived classes through virtual calls. The constructor loads the layout and looks up
 * the widgets, setBeginType fills the list, and after that a tap on a row or a success reply ends
 * in updateUI. That refresh reads the list and the current position, redraws the rows, then hands
 * over to drawEmpty or drawPiece. The remaining functions are drawing helpers for those hooks.
 */
#include "gamecore/systems/equip/view/EquipGrowthPage.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "common/helpers/ResourceHelper.h"
#include "config/AttributeType.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsWindow.h"

namespace {

std::string n(int i) {
    return std::to_string(i);
}

}  // namespace

// Most lookups here discard their result: they run so that an incomplete layout throws at
// construction, where makeGrowthPage turns it into a null page, and not in the middle of a later
// refresh.
EquipGrowthPage::EquipGrowthPage(std::string_view layout, std::string missingText, EquipListAccepts accepts)
    : missingText_(std::move(missingText)), accepts_(std::move(accepts)) {
    view_ = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(layout).getNode());
    if (!view_) throw std::runtime_error("the page layout " + std::string(layout) + " cannot be loaded");
    widget<engine::ListView>("listview_equip");
    // Both panels hold children with the same names, so each child is searched for inside its own
    // panel; holderOf later dereferences its Panel_slot without a check.
    for (const char* panel : {"Panel_item1", "Panel_item2"}) {
        auto p = widget(panel);
        for (const char* part : {"Panel_slot", "equip_name"}) {
            if (!engineUIHelper::findWidgetByName(p.get(), part)) {
                throw std::runtime_error(std::string("the page layout has no widget ") + part + " in " + panel);
            }
        }
    }
    for (int i = 1; i <= kAttrRows; ++i) {
        for (const char* part : {"_key", "_value", "_result", "_add"}) widget<engine::Text>("text_attr" + n(i) + part);
        widget("up_arrow_" + n(i));
        widget("Panel_attr" + n(i));
    }
    widget("Panel_cost");
    widget("Panel_cost_slot");
    for (const char* t : {"text_cost_name", "text_has_num", "text_cost_num"}) widget<engine::Text>(t);
    widget("Panel_tips");
    mainButton_ = widget<engine::Button>("btn_uplevel");
    // The virtual call is resolved when the button is tapped, by which time the derived object is
    // complete.
    mainButton_->addClickEventListenerEx([this](engine::Widget*) { onUpQualityClick(); });
}

engine::WidgetPtr EquipGrowthPage::seekWidgetByName(std::string_view name) const {
    return find(name);
}

// A later call still stores the new slot type, but the list keeps its first order because
// createEquipList returns at once.
void EquipGrowthPage::setBeginType(std::optional<int> slotType) {
    beginType_ = slotType;
    createEquipList();
}

std::shared_ptr<UserItem> EquipGrowthPage::getCurItem() const {
    const auto* e = current();
    return e ? e->piece : nullptr;
}

// Positions are 1-based, so position 1 is element 0. Null comes back for an empty list, where
// curIndex_ keeps its initial 1. The pointer leads into equipList_, so it must not be kept across
// a rebuild of that vector.
const EquipListEntry* EquipGrowthPage::current() const {
    if (curIndex_ < 1 || curIndex_ > static_cast<int>(equipList_.size())) return nullptr;
    return &equipList_[static_cast<std::size_t>(curIndex_ - 1)];
}

void EquipGrowthPage::createEquipList() {
    if (isFirstCrt_) return;
    isFirstCrt_ = true;
    equipList_ = equipOrderTenSlots(beginType_, accepts_);
    column_.build(*widget<engine::ListView>("listview_equip"), equipList_, missingText_,
                  [this](int position) { setSelectEquip(position); });
    setSelectEquip(1);
    // With an empty list the selection above returns early, and this call is what draws the empty
    // detail side.
    updateUI();
}

void EquipGrowthPage::setSelectEquip(int position) {
    if (position < 1 || position > static_cast<int>(equipList_.size())) return;
    // Set before the refresh, because updateUI finds the piece to draw through current().
    curIndex_ = position;
    updateUI();
    column_.select(position);
}

void EquipGrowthPage::updateEquipList(int position) {
    if (position < 1 || position > static_cast<int>(equipList_.size())) return;
    const auto& entry = equipList_[static_cast<std::size_t>(position - 1)];
    // The placeholder test must come before the piece is dereferenced below.
    if (entry.placeholder() || position > column_.size()) return;
    column_.setPiece(position, entry.piece);
    column_.setMarker(position, canGrow(*entry.piece));
    drawRowExtra(position, *entry.piece);
}

void EquipGrowthPage::updateUI() {
    for (int i = 1; i <= static_cast<int>(equipList_.size()); ++i) updateEquipList(i);
    // Cleared before either drawing path, so no material id from the previous selection outlasts
    // the refresh.
    needItemid_.reset();
    beginRefresh();
    const auto* e = current();
    if (!e || e->placeholder()) {
        drawEmpty();
        return;
    }
    drawPiece(*e->piece);
}

void EquipGrowthPage::onResult() {
    const auto* e = current();
    if (!e || e->placeholder()) return;
    const ItemRow* tmpl = ItemConfig::getItemById(e->piece->itemId);
    // The template's type picks the slot to read back; the list entry's own slot type serves when
    // the item has no template.
    const int slotType = tmpl ? tmpl->type : e->slotType;
    // If the model has no record for the slot, the entry keeps its old piece and is still redrawn.
    if (auto record = EquipModel::instance().getEquipByType(slotType)) {
        equipList_[static_cast<std::size_t>(curIndex_ - 1)].piece = std::move(record);
    }
    updateUI();
    updateEquipList(curIndex_);
}

// ---- detail helpers ----

std::string EquipGrowthPage::number(double value) {
    // 5.0 gives "5" and 2.5 gives "2.5". The cast also turns -0.0 into "0", and the size limit
    // keeps it within the range of long long.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return fmt::format("{}", static_cast<long long>(value));
    }
    return fmt::format("{}", value);
}

int EquipGrowthPage::ownedCount(int itemId) {
    return ItemModel::instance().getItemCountById(itemId);
}

void EquipGrowthPage::writeCounts(engine::Text& has, engine::Text& need, int owned, int needed) {
    has.setString(fmt::format("{}/", owned));
    need.setString(std::to_string(needed));
    // Equal counts are enough: 5 owned of 5 needed is green, 6 needed is red. Only the needed
    // count is coloured.
    need.setTextColor(engine::Color4B(needed > owned ? kShort : kEnough));
}

std::shared_ptr<BagSlot> EquipGrowthPage::putSlot(engine::Widget& holder, int itemId, std::optional<int> colour,
                                                  float scale, std::function<void()> onTap) {
    removeSlot(holder);
    auto slot = BagSlot::create();
    slot->setIconByItemId(itemId, colour);
    // removeSlot finds the slot by this name, so without it the next putSlot would stack a second
    // icon on the first.
    slot->view->setName("slot");
    slot->setAnchorPoint(0.5f, 0.5f);
    const auto size = holder.getContentSize();
    slot->setPosition(size.width / 2, size.height / 2);
    slot->setScale(scale);
    if (onTap) {
        slot->setClickEvent(std::move(onTap));
    } else {
        slot->removeEventListener();
    }
    holder.addChild(slot->view, 2);
    return slot;
}

// Loops until no child has the name, so duplicates go too.
void EquipGrowthPage::removeSlot(engine::Widget& holder) {
    while (auto old = holder.getChildByName("slot")) old->removeFromParent();
}

namespace {

engine::Widget& holderOf(const engine::Widget& panel) {
    return *engineUIHelper::findWidgetByName<engine::Widget>(&panel, "Panel_slot");
}

engine::Text& nameOf(const engine::Widget& panel) {
    return *engineUIHelper::findWidgetByName<engine::Text>(&panel, "equip_name");
}

}  // namespace

void EquipGrowthPage::drawPanels(const UserItem& piece, int targetId) {
    auto now = widget("Panel_item1");
    auto after = widget("Panel_item2");
    // The tap handler runs later and keeps its own copy, so it shows the piece as it was drawn
    // even if the list entry has been replaced since.
    const UserItem record = piece;
    nowSlot_ = putSlot(holderOf(*now), piece.itemId, piece.colorLv, 1.1f,
                       [record] { TipsModel::instance().openTips(record, TipsStatus::NoButton); });
    const ItemRow* target = ItemConfig::getItemById(targetId);
    // A target without a template still gets a slot, with no colour passed.
    afterSlot_ = putSlot(holderOf(*after), targetId, target ? std::optional<int>(target->color) : std::nullopt, 1.1f,
                         [targetId] { TipsModel::instance().openTipsByItemId(targetId); });
}

void EquipGrowthPage::clearPanels() {
    for (const char* name : {"Panel_item1", "Panel_item2"}) {
        auto panel = widget(name);
        removeSlot(holderOf(*panel));
        nameOf(*panel).setString("");
    }
    nowSlot_.reset();
    afterSlot_.reset();
}

void EquipGrowthPage::clearRow(int row) {
    for (const char* part : {"_key", "_value", "_result", "_add"}) {
        if (auto t = find<engine::Text>("text_attr" + n(row) + part)) t->setString("");
    }
    if (auto arrow = find("up_arrow_" + n(row))) arrow->setVisible(false);
}

// Rows follow the order of the current piece's attributes; types found only on the target are not
// shown, nor is anything past row kAttrRows. Without a current template every row counts as
// missing.
void EquipGrowthPage::drawAttrRows(const ItemRow* now, const ItemRow* after, bool hideMissing) {
    const AttributeList none;
    const AttributeList& attrs = now ? now->staitcAttrs : none;
    for (int i = 1; i <= kAttrRows; ++i) {
        clearRow(i);
        auto panel = widget("Panel_attr" + n(i));
        if (i > static_cast<int>(attrs.size())) {
            if (hideMissing) panel->setVisible(false);
            continue;
        }
        const auto& attr = attrs[static_cast<std::size_t>(i - 1)];
        // Stays 0 when the target is null or lacks the type. For a value of 120, a target of 150
        // writes 150 and 30, while a missing one writes 0 and -120.
        double next = 0;
        if (after) {
            for (const auto& a : after->staitcAttrs) {
                if (a.type == attr.type) {
                    next = a.value;
                    break;
                }
            }
        }
        // An earlier call with hideMissing may have hidden this panel for a piece with fewer
        // attributes.
        panel->setVisible(true);
        widget<engine::Text>("text_attr" + n(i) + "_key")
            ->setString(std::string(getAttributeTypeText(attr.type).value_or("")));
        widget<engine::Text>("text_attr" + n(i) + "_value")->setString(number(attr.value));
        widget<engine::Text>("text_attr" + n(i) + "_result")->setString(number(next));
        widget<engine::Text>("text_attr" + n(i) + "_add")->setString(number(next - attr.value));
        widget("up_arrow_" + n(i))->setVisible(true);
    }
}

void EquipGrowthPage::setTitle(const std::string& title) {
    mainButton_->setTitleText(title);
}
