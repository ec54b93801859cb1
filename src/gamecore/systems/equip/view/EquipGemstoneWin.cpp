/*
 * Shows the worn pieces in a column, the gem holes of the selected piece and the bag gems that fit
 * the selected hole. Selecting a piece redraws everything through updateUI and then selects the
 * first hole, which fills the gem list. Touches on gems, holes and arrows only send inlay requests
 * through the equipment model; the page redraws when it is called again through updateUI,
 * onSelectHold or showGemstoneList. Piece positions and hole numbers start at 1, and a hole number
 * is also its gem kind.
 */
#include "gamecore/systems/equip/view/EquipGemstoneWin.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsWindow.h"
#include "outside/ItemType.h"

namespace {

constexpr const char* kOwner = "EquipGemstoneWin:";

template <typename T = engine::Widget>
std::shared_ptr<T> findIn(const engine::Node* root, std::string_view name) {
    return engineUIHelper::findWidgetByName<T>(root, name);
}

// No hero yet, or a hero without a VIP value, counts as VIP 0, which keeps the last hole closed.
int heroVip() {
    const auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getVIP().value_or(0) : 0;
}

// Gives 0 for an empty hole and also for one past the end of the list, so a piece with a short
// hole list reads as having empty holes. Hole 0 wraps to a huge index and gives 0 as well.
int gemAt(const UserItem& piece, int hole) {
    const auto i = static_cast<std::size_t>(hole - 1);
    return i < piece.holes.size() ? piece.holes[i] : 0;
}

// An item without a table row counts as level 0, so it sorts last and any gem of a higher level
// may replace it.
int levelOf(int itemId) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    return row ? row->level : 0;
}

// The hole a gem item type goes into; none for another type.
std::optional<int> holeOfGemType(int itemType) {
    switch (itemType) {
        case ItemType::InlayGemAtk:
            return Gemstone_type::attack;
        case ItemType::InlayGemDef:
            return Gemstone_type::defense;
        case ItemType::InlayGemLift:
            return Gemstone_type::life;
        case ItemType::InlayGemColor:
            return Gemstone_type::color;
        default:
            return std::nullopt;
    }
}

}  // namespace

EquipGemstoneWin::EquipGemstoneWin() {
    view_ = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout).getNode());
    if (!view_) {
        Log::logError(kOwner, "the layout", kLayout, "cannot be loaded; the page stays empty");
        // An empty widget stands in, so getView still has a node to give. The early return leaves
        // the lists, panels and holes null, which is why the methods below test them before use.
        view_ = engine::Widget::create();
        return;
    }
    equipList_ = findIn<engine::ListView>(view_.get(), "listview_equip");
    gemList_ = findIn<engine::ListView>(view_.get(), "listview_gems");
    strongLevel_ = findIn<engine::Text>(view_.get(), "text_strong_level");
    equipPanel_ = findIn(view_.get(), "panel_equip");
    for (int i = 1; i <= kHoles; ++i) {
        auto holder = findIn(view_.get(), "panel_gem" + std::to_string(i));
        auto slot = GemSlot::create(i);
        if (!holder || !slot) {
            Log::logError(kOwner, "hole", i, "cannot be made");
            // The hole's entry stays null and the other holes are still made; hole() passes that
            // null on, and its callers skip it.
            continue;
        }
        const engine::Size size = holder->getContentSize();
        auto* widget = slot->widget();
        widget->setAnchorPoint({0.5f, 0.5f});
        widget->setPosition({size.width / 2, size.height / 2});
        holder->addChild(slot->view);
        slot->setClickEvent([this](int type, std::optional<int> gem) { onHoleTouched(type, gem); });
        slot->setUpArrowClickEvent([this](int type, std::optional<int>) { onArrowTouched(type); });
        // The slot is moved into the page last, since the raw widget pointer and the handlers
        // above are set through the local one.
        holes_[static_cast<std::size_t>(i - 1)] = std::move(slot);
    }
}

EquipGemstoneWin::~EquipGemstoneWin() = default;

engine::WidgetPtr EquipGemstoneWin::seekWidgetByName(std::string_view name) const {
    return engineUIHelper::seekWidgetByName(view_.get(), name);
}

// ---- the rules of the holes ----

int EquipGemstoneWin::openHoles(const UserItem& piece) {
    // The strengthen level picks the table row and the row gives the number of holes, clamped to
    // what the page can show; a level without a row opens none. Only the last hole also depends on
    // VIP: with all holes granted, a VIP 4 hero gets one fewer and a VIP 5 hero gets them all.
    const auto* row = EquipConfig::getStrongConf(static_cast<int>(piece.strong));
    const int open = row ? std::clamp(row->GemHoldNum, 0, kHoles) : 0;
    if (open == kHoles && heroVip() < kPrismVip) return kHoles - 1;
    return open;
}

bool EquipGemstoneWin::isHoleOpen(const UserItem& piece, int hole) {
    // Holes open strictly in order, so a count of 2 means holes 1 and 2 and never 3 alone.
    return hole >= 1 && hole <= openHoles(piece);
}

ItemModel::BagList EquipGemstoneWin::gemsOf(int hole) {
    auto& bag = ItemModel::instance();
    ItemModel::BagList all;
    switch (hole) {
        case Gemstone_type::attack:
            all = bag.getGemAttack();
            break;
        case Gemstone_type::defense:
            all = bag.getGemDefense();
            break;
        case Gemstone_type::life:
            all = bag.getGemLife();
            break;
        case Gemstone_type::color:
            all = bag.getGemColor();
            break;
        default:
            return {};
    }
    ItemModel::BagList out;
    for (const auto& stack : all) {
        // Null and expired stacks are dropped here; the sort below reads through each pointer and
        // relies on that.
        if (stack && !ItemModel::isExpire(stack.get())) out.push_back(stack);
    }
    // Highest level first, with equal levels left in bag order: levels 3, 5, 3 become 5, 3, 3 with
    // the two threes in their old order.
    std::stable_sort(out.begin(), out.end(), [](const ItemModel::Stack& a, const ItemModel::Stack& b) {
        return levelOf(a->itemId) > levelOf(b->itemId);
    });
    return out;
}

// ---- the list ----

void EquipGemstoneWin::setBeginType(std::optional<int> slotType) {
    beginType_ = slotType;
    // The list is built once. A later call only stores the slot type, which changes the order at
    // the next updateUI.
    if (listBuilt_) return;
    buildList();
    if (column_.size() > 0) {
        // Selecting the first row also runs updateUI; with nothing worn it is called directly, so
        // the holes are still drawn as locked.
        setSelectEquip(1);
    } else {
        updateUI();
    }
}

void EquipGemstoneWin::buildList() {
    listBuilt_ = true;
    auto entries = equipOrderAllWorn(beginType_);
    pieces_.clear();
    // Copied before the entries are moved into the column below. pieces_, the column rows and
    // rowHoles_ share one order.
    for (const auto& e : entries) pieces_.push_back(e.piece);
    rowHoles_.clear();
    if (!equipList_) return;
    column_.build(*equipList_, std::move(entries), std::string(), [this](int position) { setSelectEquip(position); });
    for (const auto& row : column_.rows()) {
        RowHoles strip;
        if (auto root = resourceHelper::loadCSB(kRowHoles).getNode()) {
            strip.strip = findIn(root.get(), "gem_holes");
            if (strip.strip && row.view) {
                // A node can have only one parent, so the strip leaves its layout before joining
                // the row. The shared pointer keeps it alive in between, and the rest of the
                // layout is let go.
                strip.strip->removeFromParent();
                row.view->addChild(strip.strip, 3);
                for (int i = 1; i <= kHoles; ++i) {
                    strip.bg[static_cast<std::size_t>(i - 1)] =
                        findIn(strip.strip.get(), "baoshi_bg" + std::to_string(i));
                    strip.icon[static_cast<std::size_t>(i - 1)] =
                        findIn(strip.strip.get(), "baoshi" + std::to_string(i));
                }
            }
        }
        // Added even when the strip could not be loaded, so that index n still belongs to row n +
        // 1; refreshRow skips the null widgets.
        rowHoles_.push_back(std::move(strip));
    }
}

void EquipGemstoneWin::setSelectEquip(int position) {
    if (position < 1 || position > static_cast<int>(pieces_.size())) return;
    // The order matters: updateUI draws the piece that index_ names and may rebuild the column, so
    // the row is marked after it. onSelectHold comes last because it reads the locks that
    // refreshPiece has just set.
    index_ = position;
    updateUI();
    column_.select(position);
    onSelectHold(Gemstone_type::attack);
}

std::shared_ptr<UserItem> EquipGemstoneWin::getCurItem() const {
    // An index outside the list gives no piece, which the callers treat as nothing selected.
    if (index_ < 1 || index_ > static_cast<int>(pieces_.size())) return nullptr;
    return pieces_[static_cast<std::size_t>(index_ - 1)];
}

// Brings the rows and the selected piece up to date but leaves the gem list as it is; onSelectHold
// and showGemstoneList fill that one.
void EquipGemstoneWin::updateUI() {
    if (listBuilt_) {
        auto entries = equipOrderAllWorn(beginType_);
        // Rows are kept when the same slot types stand in the same order. A sword swapped for
        // another sword passes this test, while putting on a piece in an empty slot does not.
        bool sameSlots = static_cast<int>(entries.size()) == column_.size();
        for (std::size_t i = 0; sameSlots && i < entries.size(); ++i) {
            const auto* row = column_.row(static_cast<int>(i) + 1);
            sameSlots = row && row->entry.slotType == entries[i].slotType;
        }
        if (sameSlots) {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const int position = static_cast<int>(i) + 1;
                // Compares the record objects, not their contents: a changed record in the same
                // object needs no new row, as refreshRows redraws its holes and marker anyway.
                if (column_.row(position)->entry.piece != entries[i].piece)
                    column_.setPiece(position, entries[i].piece);
                pieces_[i] = entries[i].piece;
            }
        } else {
            // The worn set changed under the page: the rows are made again.
            const auto kept = column_.selected();
            buildList();
            // Keeps the position where possible: index 5 with 3 pieces left becomes 3. The inner
            // max keeps the upper bound at 1 for an empty list, since a clamp needs its low bound
            // not above its high one; getCurItem then gives none.
            index_ = std::clamp(index_, 1, std::max(1, static_cast<int>(pieces_.size())));
            if (kept) column_.select(std::min(*kept, column_.size()));
        }
        refreshRows();
    }
    refreshPiece();
}

void EquipGemstoneWin::refreshRows() {
    for (int position = 1; position <= static_cast<int>(pieces_.size()); ++position) refreshRow(position);
    column_.refreshZhuLing();
}

void EquipGemstoneWin::refreshRow(int position) {
    const auto& piece = pieces_[static_cast<std::size_t>(position - 1)];
    if (!piece) return;
    // Without the list widget no strips were made, so pieces_ can be longer than rowHoles_.
    if (static_cast<std::size_t>(position) <= rowHoles_.size()) {
        const auto& strip = rowHoles_[static_cast<std::size_t>(position - 1)];
        for (int i = 1; i <= kHoles; ++i) {
            const auto& bg = strip.bg[static_cast<std::size_t>(i - 1)];
            const auto& icon = strip.icon[static_cast<std::size_t>(i - 1)];
            const bool open = isHoleOpen(*piece, i);
            const int gem = gemAt(*piece, i);
            if (auto* image = dynamic_cast<engine::ImageView*>(bg.get())) image->loadTexture(kHoleBg);
            if (bg) bg->setVisible(open);
            if (icon) {
                // A gem in a closed hole stays hidden, for instance in the last hole of a hero
                // below the VIP level.
                icon->setVisible(open && gem != 0);
                if (auto* image = dynamic_cast<engine::ImageView*>(icon.get()); image && gem != 0) {
                    // The item id is the file name, so gem 1203 loads icon/item/1203.png.
                    image->loadTexture("icon/item/" + std::to_string(gem) + ".png");
                    image->setScale(kHoleIconScale);
                }
            }
        }
    }
    column_.setMarker(position, EquipModel::instance().isCanLayIn(*piece));
}

engine::Widget* EquipGemstoneWin::rowHoleBg(int position, int hole) const {
    if (position < 1 || position > static_cast<int>(rowHoles_.size()) || hole < 1 || hole > kHoles) return nullptr;
    return rowHoles_[static_cast<std::size_t>(position - 1)].bg[static_cast<std::size_t>(hole - 1)].get();
}

engine::Widget* EquipGemstoneWin::rowHoleIcon(int position, int hole) const {
    if (position < 1 || position > static_cast<int>(rowHoles_.size()) || hole < 1 || hole > kHoles) return nullptr;
    return rowHoles_[static_cast<std::size_t>(position - 1)].icon[static_cast<std::size_t>(hole - 1)].get();
}

// ---- the selected piece ----

GemSlot* EquipGemstoneWin::hole(int hole) const {
    // Null means either a number out of range or a hole that could not be made, so callers have to
    // test it.
    if (hole < 1 || hole > kHoles) return nullptr;
    return holes_[static_cast<std::size_t>(hole - 1)].get();
}

void EquipGemstoneWin::refreshPiece() {
    const auto piece = getCurItem();
    auto& model = EquipModel::instance();
    for (int i = 1; i <= kHoles; ++i) {
        GemSlot* slot = hole(i);
        if (!slot) continue;
        // Each slot is emptied first, so no icon or mark of the previously selected piece stays on
        // a hole that is now locked or empty.
        slot->setEmpty();
        const bool open = piece && isHoleOpen(*piece, i);
        slot->setLock(!open);
        // The last hole is hidden while closed, whereas the others stay visible with a lock.
        if (i == Gemstone_type::color) slot->setVisible(open);
        if (!piece || !open) continue;
        if (const int gem = gemAt(*piece, i); gem != 0) {
            slot->setIconByItemId(gem);
            // A filled hole shows whether its gem can be upgraded; an empty one shows a red dot
            // when the bag holds a gem that fits. The two marks never come from the same pass.
            slot->setUpTips(model.isCanUpgradGem(gem));
        } else {
            slot->setRedPoint(!gemsOf(i).empty());
        }
    }
    if (equipPanel_) {
        // The piece's slot is made again on each refresh, so the old view leaves the panel before
        // its owner is released.
        equipPanel_->removeAllChildren();
        pieceSlot_.reset();
        if (piece) {
            pieceSlot_ = BagSlot::create();
            pieceSlot_->setIconByItemId(piece->itemId, piece->colorLv);
            const engine::Size size = equipPanel_->getContentSize();
            pieceSlot_->setAnchorPoint(0.5f, 0.5f);
            pieceSlot_->setPosition(size.width / 2, size.height / 2);
            // The handler holds the record weakly: it does not keep a piece alive that the model
            // has let go of, and a click then does nothing.
            std::weak_ptr<UserItem> weak = piece;
            pieceSlot_->setClickEvent([weak] {
                if (auto p = weak.lock()) TipsModel::instance().openTips(p, TipsStatus::NoButton);
            });
            equipPanel_->addChild(pieceSlot_->view);
        }
    }
    if (strongLevel_) strongLevel_->setString(piece ? "+" + std::to_string(piece->strong) : std::string());
}

void EquipGemstoneWin::onSelectHold(int hole) {
    for (int i = 1; i <= kHoles; ++i) {
        // The parameter hides the method of the same name, hence the explicit this.
        if (auto* slot = this->hole(i)) slot->setSelect(false);
    }
    hole_ = hole;
    GemSlot* slot = this->hole(hole);
    // A hole that is locked or was never made shows no gems and no selection mark, though hole_
    // still remembers the number.
    if (!slot || slot->isLock()) {
        clearGemList();
        return;
    }
    showGemstoneList(hole);
    slot->setSelect(true);
}

// ---- the gem list ----

void EquipGemstoneWin::clearGemList() {
    if (gemList_) gemList_->removeAllItems();
    listedGems_.clear();
    gemSlots_.clear();
}

void EquipGemstoneWin::showGemstoneList(int hole) {
    clearGemList();
    const auto gems = gemsOf(hole);
    if (gems.empty() || !gemList_) return;
    for (const auto& stack : gems) {
        auto slot = BagSlot::create();
        slot->setIconByItemId(stack->itemId, std::nullopt, stack->flag);
        slot->isShowLevel(true);
        slot->setCount(stack->count);
        // The stack may leave the bag while it is still listed, so the click looks it up again and
        // does nothing when it is gone.
        std::weak_ptr<UserItem> weak = stack;
        slot->setClickEvent([this, weak] {
            if (auto s = weak.lock()) putGem(s);
        });
        gemList_->pushBackCustomItem(slot->view);
        listedGems_.push_back(stack);
        gemSlots_.push_back(std::move(slot));
    }
}

// The gem's own type chooses the hole, not the one selected on the page, and nothing is sent when
// that hole is closed or the item is no gem.
void EquipGemstoneWin::putGem(const ItemModel::Stack& gem) {
    const auto piece = getCurItem();
    if (!piece || !gem) return;
    const ItemRow* row = ItemConfig::getItemById(gem->itemId);
    const auto target = row ? holeOfGemType(row->type) : std::nullopt;
    if (!target || !isHoleOpen(*piece, *target)) return;
    // Only a strictly higher level may replace a set gem: over a level 4 gem, levels 3 and 4 bring
    // the message and level 5 is sent. An empty hole takes any level.
    if (const int set = gemAt(*piece, *target); set != 0 && levelOf(set) >= row->level) {
        ChatModel::instance().showText(kNoReplace);
        return;
    }
    EquipModel::instance().requestInlayGem(piece->series, gem->series, *target);
}

// ---- the holes' touches ----

void EquipGemstoneWin::onHoleTouched(int gemType, std::optional<int> gemItemId) {
    const auto piece = getCurItem();
    if (!piece) return;
    // A filled hole opens the tip of its gem, while an empty one asks at once for the gem
    // getMaxGemStone picks for that kind. Either way the hole is then selected, so its gem list
    // appears without waiting for the reply.
    if (gemItemId) {
        TipsModel::instance().openTipsByItemId(*gemItemId);
    } else if (const auto best = EquipModel::instance().getMaxGemStone(gemType)) {
        EquipModel::instance().requestInlayGem(piece->series, best->series, gemType);
    }
    onSelectHold(gemType);
}

void EquipGemstoneWin::onArrowTouched(int gemType) {
    const auto piece = getCurItem();
    if (!piece) return;
    // Sends 0 in place of a gem series, where putGem and onHoleTouched name the bag stack to set;
    // the hole number alone tells which gem is meant.
    EquipModel::instance().requestInlayGem(piece->series, 0, gemType);
}
