/*
 * Drives a page that pairs a worn piece with a bag piece and requests the swallow. The first
 * setBeginType builds the entry list and selects position 1; each accepted selection runs
 * updateUI, which clears the page, draws the worn piece on the left and rebuilds the candidate
 * grid. A tap on the right slot opens that grid, a tap on a candidate closes it and fills the
 * right side, and the button passes the choice to SwallowModel. List positions count from 1, while
 * candidates_ and gridRows_ count from 0. A redraw drops the chosen candidate, so it has to be
 * picked again.
 */
#include "gamecore/systems/swallow/view/SwallowWin.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "config/AttributeType.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/swallow/model/SwallowModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace {

// A row holds three steps of 110, which makes 330, and the first centre lies half a step in, so
// the slots sit at x = 55, 165 and 275.
constexpr float kGridRowW = 330;
constexpr float kGridRowH = 96;
constexpr float kGridStep = 110;
constexpr float kGridFirstX = 55;

engine::Color4B opaque(engine::Color3B c) {
    return {c.r, c.g, c.b, 255};
}

// Null when the item id has no template row; callers check before they read it.
const ItemRow* templateOf(const UserItem& item) {
    return ItemConfig::getItemById(item.itemId);
}

// A piece without a template yields -1 instead of a stage.
int stageOf(const UserItem& item) {
    const ItemRow* row = templateOf(item);
    return row ? EquipStageConfig::getStageByLevel(row->level) : -1;
}

// The legend rows a record shows here: its stars, at most three and at most its entries.
int legendRows(const UserItem& item) {
    // The smallest of the three keeps both the legendAttr and the rows_ index in range: 5 stars
    // with 2 entries give 2 rows, 5 stars with 6 entries give 3.
    return std::min<int>(
        {static_cast<int>(item.legendStarNum), static_cast<int>(item.legendAttr.size()), SwallowWin::kRows});
}

}  // namespace

SwallowWin::SwallowWin() {
    view_ = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout).getNode());
    if (!view_) throw std::runtime_error(std::string("the page layout ") + kLayout + " cannot be loaded");
    list_ = widget<engine::ListView>("ListView_equip");
    grid_ = widget<engine::ListView>("ListView_candidates");
    catcher_ = widget("Panel_catcher");
    leftSlot_ = widget("Panel_leftSlot");
    rightSlot_ = widget("Panel_rightSlot");
    plus_ = widget("Image_plus");
    leftName_ = widget<engine::Text>("Text_leftName");
    rightName_ = widget<engine::Text>("Text_rightName");
    // Widget names count from 1 and rows_ from 0, so "Panel_attr1" lands in rows_[0].
    for (int i = 1; i <= kRows; ++i) {
        const std::string n = std::to_string(i);
        AttrRow& row = rows_[i - 1];
        row.panel = widget("Panel_attr" + n);
        row.leftName = widget<engine::Text>("Text_leftAttr" + n);
        row.leftValue = widget<engine::Text>("Text_leftValue" + n);
        row.rightName = widget<engine::Text>("Text_rightAttr" + n);
        row.rightValue = widget<engine::Text>("Text_rightValue" + n);
    }
    rightSlot_->setTouchEnabled(true);
    rightSlot_->addClickEventListenerEx([this](engine::Widget*) { onRightSlotClick(); });
    catcher_->setTouchEnabled(true);
    catcher_->addClickEventListenerEx([this](engine::Widget*) { onCatcherClick(); });
    widget("Button_swallow")->addClickEventListenerEx([this](engine::Widget*) { onSwallowClick(); });
    // The page starts with the grid closed, whatever visibility the layout file gives it.
    showGrid(false);
}

SwallowWin::~SwallowWin() = default;

// Throws instead of returning null, which is why the other methods use the widget members without
// checking them.
template <typename T>
std::shared_ptr<T> SwallowWin::widget(std::string_view name) const {
    auto w = engineUIHelper::findWidgetByName<T>(view_.get(), name);
    if (!w) throw std::runtime_error("the swallow page layout has no widget " + std::string(name));
    return w;
}

// Unlike widget(), this returns null for an unknown name and leaves the check to the caller.
engine::WidgetPtr SwallowWin::seekWidgetByName(std::string_view name) const {
    return engineUIHelper::findWidgetByName<engine::Widget>(view_.get(), name);
}

// The bound is strict: level 5 passes and level 4, which is kCandidateColour, does not, so no
// piece can stand on both sides of a swallow.
bool SwallowWin::accepts(const UserItem& piece) {
    return piece.colorLv > 4;
}

// The slot type only matters on the first call, where it orders the list. Later calls store it but
// neither rebuild the entries nor move the selection.
void SwallowWin::setBeginType(std::optional<int> slotType) {
    beginType_ = slotType;
    if (built_) return;
    built_ = true;
    entries_ = equipOrderTenSlots(beginType_, [](const UserItem& piece, const ItemRow&) { return accepts(piece); });
    column_.build(*list_, entries_, kPlaceholderText, [this](int position) { setSelectEquip(position); });
    setSelectEquip(1);
}

// Positions run from 1 to the number of entries. One outside that range is ignored and the earlier
// selection stays, which lets other methods index entries_ with *curIndex_ - 1.
void SwallowWin::setSelectEquip(int index) {
    if (index < 1 || index > static_cast<int>(entries_.size())) return;
    curIndex_ = index;
    updateUI();
    column_.select(index);
}

// Returns a copy, so a caller's entry keeps its piece alive even if entries_ changes meanwhile.
std::optional<EquipListEntry> SwallowWin::getCurEntry() const {
    if (!curIndex_ || *curIndex_ > static_cast<int>(entries_.size())) return std::nullopt;
    return entries_[*curIndex_ - 1];
}

std::shared_ptr<UserItem> SwallowWin::getCurItem() const {
    const auto entry = getCurEntry();
    return entry ? entry->piece : nullptr;
}

// Replaces the selected entry's record with the one EquipModel now holds for that slot, since
// refreshEntries only redraws the stored records. When nothing is worn there, the old record
// stays. A placeholder is left as it is.
void SwallowWin::onResultUpStage() {
    if (!curIndex_) return;
    EquipListEntry& entry = entries_[*curIndex_ - 1];
    if (entry.placeholder()) return;
    if (auto worn = EquipModel::instance().getEquipByType(entry.slotType)) {
        entry.piece = worn;
        column_.setPiece(*curIndex_, worn);
    }
    updateUI();
}

// Redraws each real entry's piece and its up-stage marker from entries_; it does not fetch new
// records from EquipModel. Positions beyond the column's current size are skipped.
void SwallowWin::refreshEntries() {
    for (int p = 1; p <= static_cast<int>(entries_.size()); ++p) {
        const EquipListEntry& entry = entries_[p - 1];
        if (entry.placeholder()) continue;
        if (p <= column_.size()) {
            column_.setPiece(p, entry.piece);
            column_.setMarker(p, EquipModel::instance().isCanUpStage(*entry.piece));
        }
    }
}

// Empties both sides and forgets the chosen candidate. The plus sign comes back because the right
// slot is empty again, and all attribute rows are hidden until updateUI or chooseCandidate fills
// them.
void SwallowWin::clearDetail() {
    curSelItem_.reset();
    plus_->setVisible(true);
    for (AttrRow& row : rows_) {
        row.leftName->setString("");
        row.leftValue->setString("");
        row.rightName->setString("");
        row.rightValue->setString("");
        row.panel->setVisible(false);
    }
    leftSlot_->removeAllChildren();
    rightSlot_->removeAllChildren();
    leftItem_.reset();
    rightItem_.reset();
    leftName_->setString("");
    rightName_->setString("");
}

// Centres a slot in the holder and returns its object, which the caller has to store for as long
// as the slot is shown. Without onTap no touch area is added, so the holder's own listener is the
// only one set up here.
std::shared_ptr<BagSlot> SwallowWin::putSlot(engine::Widget& holder, const UserItem& item, float scale,
                                             std::function<void()> onTap) {
    holder.removeAllChildren();
    auto slot = BagSlot::create();
    slot->setIconByItemId(item.itemId, item.colorLv);
    slot->setAnchorPoint(0.5f, 0.5f);
    const auto size = holder.getContentSize();
    slot->setPosition(size.width / 2, size.height / 2);
    slot->setScale(scale);
    holder.addChild(slot->view, 1);
    if (onTap) {
        // A touch area over the slot takes the tap.
        auto area = engine::Layout::create();
        area->setName("tapArea");
        area->setContentSize(size);
        area->setTouchEnabled(true);
        area->addClickEventListenerEx([onTap = std::move(onTap)](engine::Widget*) { onTap(); });
        holder.addChild(area, 2);
    }
    return slot;
}

// Everything from the previous selection is cleared before the first early return, so a
// placeholder leaves an empty page with no candidates. The grid's widgets are removed and its rows
// forgotten together, which keeps row and candidate indices from pointing at an older list.
void SwallowWin::updateUI() {
    refreshEntries();
    clearDetail();
    candidates_.clear();
    gridRows_.clear();
    grid_->removeAllItems();
    gridItems_.clear();
    showGrid(false);
    const auto entry = getCurEntry();
    if (!entry || entry->placeholder()) return;

    const UserItem& worn = *entry->piece;
    // The tap handler holds its own reference, so the tips show the drawn record even after the
    // entry has been given another one.
    const std::shared_ptr<UserItem> piece = entry->piece;
    leftItem_ = putSlot(*leftSlot_, worn, kDetailScale,
                        [piece] { TipsModel::instance().openTips(piece, TipsStatus::NoButton); });
    leftName_->setString(ItemConfig::getItemNameByItemId(worn.itemId).value_or(""));
    leftName_->setTextColor(opaque(kRed));

    for (int i = 1; i <= legendRows(worn); ++i) {
        const auto& attr = worn.legendAttr[i - 1];
        AttrRow& row = rows_[i - 1];
        row.leftName->setString(tipstext::attrName(attr.type));
        row.leftValue->setString("+" + attr.value.toString());
        row.panel->setVisible(true);
    }
    candidates_ = candidatesFor(worn);
    buildGrid();
    EquipModel::instance().updateEquipLayer();
}

// Filters the bag by the worn piece's template type, then by colour level, stars and stage. A worn
// piece without a template has no type to search for and gets an empty list.
std::vector<std::shared_ptr<UserItem>> SwallowWin::candidatesFor(const UserItem& worn) {
    std::vector<std::shared_ptr<UserItem>> out;
    const ItemRow* row = templateOf(worn);
    if (!row) return out;
    const int stage = stageOf(worn);
    for (const auto& item : ItemModel::instance()._getItemsByTypse({row->type})) {
        if (!item || item->colorLv != kCandidateColour || item->legendStarNum == 0) continue;
        if (stageOf(*item) != stage) continue;
        out.push_back(item);
    }
    return out;
}

// Cuts candidates_ into rows of kPerRow; the last row may be shorter. Seven candidates give the
// index rows {0, 1, 2}, {3, 4, 5} and {6}, so gridRows() reports 3, 3, 1.
void SwallowWin::buildGrid() {
    for (std::size_t first = 0; first < candidates_.size(); first += kPerRow) {
        // The size before the push at the end of the loop is the index this row will get, so the
        // row's click handler finds its own members.
        const std::size_t r = gridRows_.size();
        auto line = engine::Layout::create();
        line->setName("candidateRow" + std::to_string(r + 1));
        line->setContentSize({kGridRowW, kGridRowH});
        line->setTouchEnabled(true);
        line->addClickEventListenerEx([this, r](engine::Widget*) { onCandidateRowClick(r); });
        std::vector<std::size_t> members;
        for (std::size_t k = first; k < candidates_.size() && k < first + kPerRow; ++k) {
            auto holder = engine::Layout::create();
            holder->setName("candidate" + std::to_string(k + 1));
            holder->setContentSize({BagSlot::kSlotSize, BagSlot::kSlotSize});
            holder->setAnchorPoint({0.5f, 0.5f});
            holder->setPosition({kGridFirstX + kGridStep * static_cast<float>(k - first), kGridRowH / 2});
            gridItems_.push_back(putSlot(*holder, *candidates_[k], 1.0f, [this, k] { onCandidateClick(k); }));
            line->addChild(holder, 1);
            members.push_back(k);
        }
        gridRows_.push_back(std::move(members));
        grid_->pushBackCustomItem(line);
    }
}

std::vector<int> SwallowWin::gridRows() const {
    std::vector<int> out;
    for (const auto& r : gridRows_) out.push_back(static_cast<int>(r.size()));
    return out;
}

bool SwallowWin::gridShown() const {
    return grid_->isVisible();
}

// The catcher follows the grid, so it takes taps only while the grid is open and does not block
// the page otherwise.
void SwallowWin::showGrid(bool on) {
    grid_->setVisible(on);
    catcher_->setVisible(on);
    catcher_->setTouchEnabled(on);
}

void SwallowWin::onRightSlotClick() {
    const auto entry = getCurEntry();
    if (!entry || entry->placeholder()) return;
    showGrid(true);
}

void SwallowWin::onCatcherClick() {
    showGrid(false);
    if (!curSelItem_) plus_->setVisible(true);
}

// A tap on the row itself, outside its slots, counts as its last candidate: in the row {3, 4, 5}
// it chooses 5.
void SwallowWin::onCandidateRowClick(std::size_t row) {
    if (row >= gridRows_.size() || gridRows_[row].empty()) return;
    onCandidateClick(gridRows_[row].back());
}

void SwallowWin::onCandidateClick(std::size_t index) {
    if (index >= candidates_.size()) return;
    showGrid(false);
    chooseCandidate(candidates_[index]);
}

void SwallowWin::chooseCandidate(const std::shared_ptr<UserItem>& item) {
    plus_->setVisible(false);
    curSelItem_ = item;
    // The new tap area lies over the right slot, so it gets the same handler; a tap on a chosen
    // piece reopens the grid for another choice.
    rightItem_ = putSlot(*rightSlot_, *item, kDetailScale, [this] { onRightSlotClick(); });
    const ItemRow* row = templateOf(*item);
    rightName_->setString(row ? row->name : std::string());
    const auto colour = ItemConfig::getColor(row ? row->color : 0).value_or(engine::Color3B{255, 255, 255});
    rightName_->setTextColor(opaque(colour));
    const int stars = legendRows(*item);
    // All rows are visited so that text from an earlier choice is overwritten. Past the
    // candidate's stars only the right texts are cleared and the panel's visibility is left alone,
    // since the left side may use the row: with 3 worn rows and 1 candidate row, rows 2 and 3 stay
    // visible.
    for (int k = 1; k <= kRows; ++k) {
        AttrRow& line = rows_[k - 1];
        if (k <= stars) {
            const auto& attr = item->legendAttr[k - 1];
            line.rightName->setString(tipstext::attrName(attr.type));
            line.rightValue->setString("+" + attr.value.toString());
            line.panel->setVisible(true);
        } else {
            line.rightName->setString("");
            line.rightValue->setString("");
        }
    }
}

void SwallowWin::onSwallowClick() {
    if (!curSelItem_) return;
    // The choice is taken out before any check, so a second click sends nothing until a candidate
    // is chosen again, also after a refused attempt.
    const auto candidate = std::exchange(curSelItem_, nullptr);
    // The bag may have lost the piece since it was chosen.
    if (!ItemModel::instance().getItemBySeries(candidate->series)) {
        Log::logWarn("SwallowWin: the chosen piece has left the bag; nothing sent");
        return;
    }
    const ItemRow* row = templateOf(*candidate);
    if (!row) return;
    // The template type serves as the slot type here; candidatesFor picked the piece by the worn
    // piece's type, so the two agree.
    SwallowModel::instance().reqSwallow(row->type, candidate->series);
}
