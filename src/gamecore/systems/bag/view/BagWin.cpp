/*
 * Builds the bag window's controls and keeps the chosen mode, the chosen page and the items behind
 * the visible slots in step. A mode change goes through changeMode, which tears down the old tab
 * layer, shows or hides the bag panels and builds the next layer. A page change goes through
 * changeBagType into updateItems, which reads the page's list from ItemModel, fits the row count
 * and refills the slots through fillSlot. Slot callbacks carry only a position and look it up in
 * items_, so the list and the visible grid have to be refilled together. All pages share the one
 * items_ list, which belongs to the page in page_.
 */
#include "gamecore/systems/bag/view/BagWin.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/systems/compose/ComposeLayer.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/jingyanyu/view/jingyanyuTips.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/role/view/equip_Layer.h"
#include "gamecore/systems/ronglian/view/ronglianWin.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/GroupButton.h"
#include "outside/MountModel.h"

namespace {

const engine::Color3B kSelectedColour{123, 38, 0};
const engine::Color3B kNormalColour{247, 240, 221};
constexpr const char* kPagePressed = "ui/common_/v_btn_press.png";
constexpr const char* kModeSelected = "ui/common_/tab_top2.png";
constexpr int kJadeTipsType = 90;
constexpr const char* kSmeltSheet = "ui/ronglian/0.plist";
constexpr const char* kSmeltSheetTexture = "ui/ronglian/0.png";

void colour(const std::shared_ptr<engine::Text>& label, bool selected) {
    if (label) label->setTextColor(engine::Color4B(selected ? kSelectedColour : kNormalColour));
}


// Builds a layer only for modes 2 and 3. The bag's own name yields null, and changeMode does not
// ask for it because mode 1 uses the window's own panels.
std::unique_ptr<BagTabLayer> makeLayer(std::string_view name) {
    if (name == ronglianWin::kClassName) return std::make_unique<ronglianWin>();
    if (name == ComposeLayer::kClassName) return std::make_unique<ComposeLayer>();
    return nullptr;
}

}  // namespace

// The best gear piece of each template type per gear kind, for the up arrows.
struct Candidates {
    // The slot pointer is borrowed from the page's grid. It stays good because updateItems settles
    // the row count before it collects candidates and drops them when it returns.
    struct Entry {
        BagSlot* slot = nullptr;
        long long fv = 0;
    };
    // Each map is keyed by the template row's type, and the three gear kinds stay apart so that
    // equal type numbers in two kinds do not compete.
    std::map<int, Entry> upstep, child, zhouyin;
};

// An item with no template row counts as 0.
long long CountUpstepFightValue(const UserItem& item) {
    const ItemRow* row = ItemConfig::getItemById(item.itemId);
    return row ? ItemModel::countFightValue(row->staitcAttrs) : 0;
}

// The order is part of the contract: changeMode reads entry index - 1, so mode 2 must stay at
// position 1. A mode without a gate always keeps its tab visible.
const std::array<BagWin::Mode, BagWin::kModes>& BagWin::modes() {
    static const std::array<Mode, kModes> rows{{
        {1, kWindowName, std::nullopt},
        {2, ronglianWin::kClassName, SystemIDS::isRongLian},
        {3, ComposeLayer::kClassName, SystemIDS::siCompose},
    }};
    return rows;
}


std::shared_ptr<BagWin> BagWin::find() {
    return std::dynamic_pointer_cast<BagWin>(UIManager::instance().find_window(kWindowName));
}

// The window keeps ownership of the layer. The pointer is good only until the next mode change or
// the window's destroy, so callers should ask again rather than store it.
BagTabLayer* BagWin::currentLayerOfOpenWindow() {
    auto win = find();
    return win ? win->getCurrentLayer() : nullptr;
}

BagWin::BagWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    listHost_ = requiredWidget<engine::Widget>("panel_listview");
    gridCount_ = requiredWidget<engine::Text>("gridcount_txt");
    equipPanel_ = requiredWidget<engine::Widget>("Panel_equip");
    money_ = requiredWidget<engine::Text>("text_menoy");
    rightPanel_ = requiredWidget<engine::Widget>("Panel_7");
    auto close = requiredWidget<engine::Widget>("Button_break");
    close->addClickEventListenerInstruction([this](engine::Widget*) { closeWindow(); });
    if (auto* parent = close->getParent()) {
        engineUIHelper::addAreaToWidget(parent, close.get(), [this](engine::Widget*) { closeWindow(); }, 2);
    }

    std::vector<std::shared_ptr<engine::Widget>> pageButtons;
    for (int i = 1; i <= kPages; ++i) {
        pageButtons.push_back(requiredWidget<engine::Widget>("tab_" + std::to_string(i)));
        pageLabels_[static_cast<std::size_t>(i - 1)] = requiredWidget<engine::Text>("tab_text" + std::to_string(i));
    }
    pageTabs_ = std::make_unique<GroupButton>(
        std::move(pageButtons),
        [this](int i) {
            // A tap passes no item type, so the refill puts up arrows on the best pieces of every
            // type. Tapping the page already shown refills nothing, but the action is still
            // recorded, as "01" to "04".
            changeBagType(i);
            colourPageLabels(i);
            LoginModel::instance().savePlayerActionsDot("04", "0" + std::to_string(i));
            return false;
        },
        kPagePressed);

    // The smelting grid's check mark is a frame of this sheet.
    auto& frames = engine::SpriteFrameCache::getInstance();
    if (!frames.isSpriteFramesWithFileLoaded(kSmeltSheet)) frames.addSpriteFramesWithFile(kSmeltSheet, kSmeltSheetTexture);

    // The worn equipment: the character panels' slot layer, whose slots open
    // the worn pieces' tooltips in the worn context (take off, renew).
    equipLayer_ = equip_Layer::create();
    if (equipLayer_) {
        equipLayer_->setWinType(TipsStatus::EquipWin);
        equipLayer_->view()->setPosition(kEquipLayerX, kEquipLayerY);
        equipPanel_->addChild(equipLayer_->view());
    }

    std::vector<std::shared_ptr<engine::Widget>> modeButtons;
    const auto& gating = GameSysModel::instance();
    for (const Mode& mode : modes()) {
        auto tab = requiredWidget<engine::Widget>("tag_" + std::to_string(mode.index));
        // A gated tab is hidden but still joins the button list, which keeps each button's
        // position equal to its mode number.
        if (mode.gate && !gating.isSysEnabled(*mode.gate)) tab->setVisible(false);
        tab->setTouchEnabled(true);
        modeButtons.push_back(std::move(tab));
        modeLabels_[static_cast<std::size_t>(mode.index - 1)] =
            requiredWidget<engine::Text>("txt_" + std::to_string(mode.index));
    }
    modeTabs_ = std::make_unique<GroupButton>(
        std::move(modeButtons),
        [this](int i) {
            changeMode(i);
            return false;
        },
        kModeSelected);
    // mode_ is still 0 here, so the same-mode check lets this call through and the panels and
    // label colours get their first state. No page is filled yet, because changeMode does that
    // only when an earlier mode existed.
    changeMode(1);
    // Openers choose a page or a mode right after the window is built; a
    // window opened by its name alone (the debug console) fills
    // itself on the next frame, as the bag's own opener would.
    createCallback().start(0.0f, [this](float) { fillUnchosenPage(); });
}

// Reached from the next-frame callback and from entering the bag tab. Whichever comes first in bag
// mode with no page chosen does the work; afterwards page_ is set and further calls return at
// once.
void BagWin::fillUnchosenPage() {
    if (page_ != kNoPage || mode_ != 1) return;
    ItemModel::instance().sortItems();
    // The pointer form of any_cast gives null when the parameter is absent or is not an int, so
    // such windows fall through to the default page instead of throwing.
    if (const auto* type = std::any_cast<int>(&param)) {
        setCurentPage(ItemConfig::ITEM_TYPE_BAG_UPSETP, *type);
    } else {
        setDefaultPage();
    }
}

// Defined here, where GroupButton and equip_Layer are complete types; the header only declares
// them, and unique_ptr needs the full type to delete its object.
BagWin::~BagWin() = default;

void BagWin::selectTag(int index) {
    modeTabs_->setSelectIndex(index);
    changeMode(index);
}

// Asking for the current mode does nothing, so a live layer is not rebuilt by a second tap. A
// number outside 1 to 3 is ignored too.
void BagWin::changeMode(int index) {
    if (index == mode_ || index < 1 || index > kModes) return;
    for (int i = 1; i <= kModes; ++i) colour(modeLabels_[static_cast<std::size_t>(i - 1)], i == index);
    if (layer_) {
        // The layer is taken out of layer_ first, so getCurrentLayer already answers null while
        // the old layer shuts down.
        auto layer = std::move(layer_);
        // The view is fetched before destroy and held in v, because it still has to be detached
        // from the window after the layer has stopped its work.
        if (auto v = layer->getView()) {
            v->setVisible(false);
            layer->destroy();
            v->removeFromParent();
        } else {
            layer->destroy();
        }
    }
    const bool bagMode = index == 1;
    equipPanel_->setVisible(bagMode);
    listHost_->setVisible(bagMode);
    rightPanel_->setVisible(bagMode);
    // Read before mode_ is overwritten. mode_ in turn must be set before fillUnchosenPage, which
    // returns unless the mode is 1.
    const bool built = mode_ != 0;
    mode_ = index;
    if (bagMode && built) fillUnchosenPage();
    if (!bagMode) {
        auto layer = makeLayer(modes()[static_cast<std::size_t>(index - 1)].name);
        auto v = layer ? layer->getView() : nullptr;
        // On this path the mode has already changed and the bag panels are hidden; layer_ stays
        // empty, so getCurrentLayer gives null until another mode is entered.
        if (!v) {
            Log::logError("BagWin: the tab layer has no view", modes()[static_cast<std::size_t>(index - 1)].name);
            return;
        }
        view->addChild(v);
        v->setVisible(true);
        layer_ = std::move(layer);
    }
}

// Nothing after hide_window touches a member, so the two guide notifications do not depend on the
// window's state once it is hidden. Keep it that way when adding steps.
void BagWin::closeWindow() {
    UIManager::instance().hide_window(kWindowName);
    Instruction::instance().handleUIComponentClick(instruct_index::Strong);
    Instruction::instance().handleUIComponentClick(instruct_index::IDENTIFY);
}

void BagWin::colourPageLabels(int page) {
    for (int i = 1; i <= kPages; ++i) colour(pageLabels_[static_cast<std::size_t>(i - 1)], i == page);
}

void BagWin::setDefaultPage() { setCurentPage(1); }

void BagWin::setCurentPage(int index, std::optional<int> type) {
    if (index < 1 || index > kPages) return;
    colourPageLabels(index);
    pageTabs_->setSelectIndex(index);
    changeBagType(index, type);
}

// The type has an effect only when the page really changes. To refresh the page already shown,
// call updateItems directly, since this returns early for it.
void BagWin::changeBagType(int page, std::optional<int> type) {
    if (page == page_ || page < 1 || page > kPages) return;
    // updateItems works on page_, so it must be set first. The visibility loop comes last because
    // updateItems may have only just created this page's list, and the other pages' lists must be
    // hidden behind it.
    page_ = page;
    updateItems(type);
    for (auto& [p, grid] : grids_) {
        if (grid.list) grid.list->setVisible(p == page);
    }
}

// Rounds up to whole rows, with 5 as the minimum. With 4 columns, 20 items give 5 rows, 21 give
// (21 + 3) / 4 = 6 and 25 give 7. The page makes no difference.
int BagWin::getNeedGridRow(int /*page*/, int itemCount) {
    if (itemCount <= kRowsPerScreen * kColumns) return kRowsPerScreen;
    return (itemCount + kColumns - 1) / kColumns;
}

int BagWin::updateListView(int page, int itemCount) {
    const int rows = getNeedGridRow(page, itemCount);
    auto it = grids_.find(page);
    if (it == grids_.end() || !it->second.list) {
        createListView(page, rows);
    } else {
        updateListViewRows(page, rows);
    }
    return rows;
}

// createOneRow looks up the same grids_ entry and appends to its slots while this reference is
// held; std::map keeps references valid, so both see one grid. Rows must be made in order from 1,
// leaving rows * kColumns slots.
void BagWin::createListView(int page, int rows) {
    auto& grid = grids_[page];
    grid.list = engine::ListView::create();
    grid.list->setDirection(engine::ScrollView::Direction::Vertical);
    grid.list->setContentSize(listHost_->getContentSize());
    grid.list->setBounceEnabled(false);
    grid.slots.clear();
    grid.rows = 0;
    for (int r = 1; r <= rows; ++r) {
        grid.list->pushBackCustomItem(createOneRow(r, page));
        ++grid.rows;
    }
    listHost_->addChild(grid.list);
}

// Adds or drops rows only at the end, so the remaining slots keep their positions and callbacks.
// Going from 7 rows to 5 removes the last row twice and cuts the slots to 24, then 20, keeping the
// list and the slot table the same length.
void BagWin::updateListViewRows(int page, int rows) {
    auto& grid = grids_[page];
    while (grid.rows < rows) {
        grid.list->pushBackCustomItem(createOneRow(grid.rows + 1, page));
        ++grid.rows;
    }
    while (grid.rows > rows) {
        grid.list->removeLastItem();
        grid.slots.resize(static_cast<std::size_t>((grid.rows - 1) * kColumns));
        --grid.rows;
    }
}

std::shared_ptr<engine::Widget> BagWin::createOneRow(int rowIndex, int page) {
    auto row = engine::Layout::create();
    row->setTouchEnabled(false);
    row->setContentSize({kRowWidth, kSlotSize});
    auto& slots = grids_[page].slots;
    for (int j = 1; j <= kColumns; ++j) {
        auto slot = BagSlot::create();
        slot->setPosition(kSlotStep * static_cast<float>(j - 1), 0.0f);
        // Positions count from 1 across the whole page: row 3, column 2 is 4 * 2 + 2 = 10, stored
        // at slots[9] and placed at x = 85.
        const int index = kColumns * (rowIndex - 1) + j;
        // The callback keeps the position, not the item, so a refill needs no new callbacks: a tap
        // finds whatever items_ holds there now. Padding slots past the end of the list ignore the
        // tap.
        slot->setClickEvent([this, index] {
            if (index < 1 || index > static_cast<int>(items_.size())) return;
            onItemClick(items_[static_cast<std::size_t>(index - 1)], index);
        });
        row->addChild(slot->view);
        if (static_cast<int>(slots.size()) < index) slots.resize(static_cast<std::size_t>(index));
        slots[static_cast<std::size_t>(index - 1)] = std::move(slot);
    }
    return row;
}

std::shared_ptr<BagSlot> BagWin::slot(int page, int index) const {
    auto it = grids_.find(page);
    if (it == grids_.end() || index < 1 || index > static_cast<int>(it->second.slots.size())) return nullptr;
    return it->second.slots[static_cast<std::size_t>(index - 1)];
}

int BagWin::rowCount(int page) const {
    auto it = grids_.find(page);
    return it == grids_.end() ? 0 : it->second.rows;
}

std::shared_ptr<engine::ListView> BagWin::listView(int page) const {
    auto it = grids_.find(page);
    return it == grids_.end() ? nullptr : it->second.list;
}

// Only sets the marks that apply and clears none, so the slot must be emptied first, as
// updateItems does. A piece that may deserve an up arrow is merely noted in candidates, since the
// best of its type is unknown until the whole page has been read.
void BagWin::fillSlot(BagSlot& slot, const UserItem& item, Candidates& candidates) {
    auto& model = ItemModel::instance();
    slot.setIconByItemId(item.itemId, item.colorLv, item.flag.value_or(0));
    slot.setCount(item.count);
    if (item.deadline > 0) slot.setIsTimeLimit(true);
    const ItemRow* row = ItemConfig::getItemById(item.itemId);
    const auto hero = EntityManager::instance().get_player_avatar();
    const int heroLevel = hero ? hero->getLevel().value_or(0) : 0;

    std::optional<int> grade;
    std::shared_ptr<UserItem> worn;
    std::map<int, Candidates::Entry>* kind = nullptr;
    bool upstep = false;
    if (ItemModel::isEquip(item.itemId)) {
        // An unknown state counts as unidentified. Such a piece gets only the can-test mark,
        // judged by the hero's level (0 without a hero); the wash, exchange and wear marks are for
        // identified pieces.
        const bool identified = item.isTest().value_or(false);
        slot.setTest(identified);
        slot.setIsShowCount(false);
        if (item.legendStarNum != 0) slot.setChuanQiAttr(item.legendStarNum);
        if (!identified) {
            slot.setIsCanTest(row && row->level <= heroLevel);
        } else {
            auto& equip = EquipModel::instance();
            if (row && equip.getEquipByType(row->type)) slot.setIsCanWash(equip.isCanWash(item));
            slot.setIsCanExchangeWear(equip.isCanExchangeWear(item));
            slot.setIsCanWear(equip.isCanWear(item));
        }
    } else if (ItemModel::isUpStepEquip(item.itemId)) {
        if (row) grade = MountModel::instance().getGradeByType(row->type);
        if (row) worn = MountModel::instance().getItemByType(row->type);
        kind = &candidates.upstep;
        upstep = true;
    } else if (ItemModel::isChildEquip(item.itemId)) {
        grade = BringUpModel::instance().getChildGrade();
        worn = BringUpModel::instance().getItemByItemId(item.itemId);
        kind = &candidates.child;
    } else if (ItemModel::isZhouYinEquip(item.itemId)) {
        grade = ZhouYinModel::instance().getCurZhouYinGrade();
        worn = ZhouYinModel::instance().getItemByItemId(item.itemId);
        kind = &candidates.zhouyin;
    }
    if (kind && row) {
        // The first condition's value is the grade needed, or 0 without conditions. With a need of
        // 5, a grade of 4 or no grade at all disables the slot, while a grade of 5 goes on to the
        // comparison.
        const int need = row->conds.empty() ? 0 : row->conds.front().value;
        if (!grade || need > *grade) {
            slot.setState(static_cast<int>(BagWinState::Disable));
        } else {
            const long long fv = CountUpstepFightValue(item);
            bool candidate = false;
            // Against a worn piece of 100, one of 120 becomes a candidate, one of 80 is marked
            // Down and one of 100 gets neither. With nothing worn, child and zhouyin pieces are
            // candidates but upstep pieces are not.
            if (worn) {
                const long long wornFv = CountUpstepFightValue(*worn);
                if (fv > wornFv) candidate = true;
                if (fv < wornFv) slot.setState(static_cast<int>(BagWinState::Down));
            } else if (!upstep) {
                candidate = true;
            }
            if (candidate) {
                auto it = kind->find(row->type);
                // The comparison is strict, so among equal pieces of one type the first in the
                // list keeps the arrow.
                if (it == kind->end() || fv > it->second.fv) (*kind)[row->type] = {&slot, fv};
            }
        }
    }
    if (item.itemId == ItemModel::kJadeItem) {
        const std::uint32_t capacity = ItemModel::jadeCapacity(item);
        const int owned = model.getItemCountById(item.itemId);
        // A jade with 40 stored of 100 takes the disable mark, and one with 100 of 100 the red
        // mark. A capacity of 0 goes with the first case, although 0 < 0 is false.
        if (ItemModel::jadeStored(item) < capacity || capacity == 0) {
            slot.setIsDisable(owned);
        } else {
            slot.setIsRed(owned);
        }
        slot.setCountString("");
    }
    if (item.itemId == ItemModel::kFullJadeItem) slot.setIsRed(model.getItemCountById(ItemModel::kFullJadeItem));
}

// Refills the current page in two passes: every slot is filled first, then the up arrows are set.
// The optional type limits only those arrows; the items listed are the same with or without it.
void BagWin::updateItems(std::optional<int> type) {
    // Opened straight into smelting: no page yet, nothing to fill.
    if (page_ < 1) return;
    auto& model = ItemModel::instance();
    auto list = model.getBagDataByType(page_);
    // A page for which the model has no list is treated as empty, so old items are still cleared
    // from its slots.
    items_ = list ? *list : ItemModel::BagList{};
    const int rows = updateListView(page_, static_cast<int>(items_.size()));
    Candidates candidates;
    auto& grid = grids_[page_];
    for (int i = 1; i <= rows * kColumns && i <= static_cast<int>(grid.slots.size()); ++i) {
        auto& s = grid.slots[static_cast<std::size_t>(i - 1)];
        // Slots are reused between refreshes, so each is emptied before the check for an item;
        // otherwise a shorter list would leave old icons behind.
        s->setEmpty();
        if (i > static_cast<int>(items_.size()) || !items_[static_cast<std::size_t>(i - 1)]) continue;
        fillSlot(*s, *items_[static_cast<std::size_t>(i - 1)], candidates);
    }
    // Gives at most one arrow per type in each gear kind. If two pieces of one type count 120 and
    // 150 against a worn 100, only the 150 is marked.
    for (auto* map : {&candidates.upstep, &candidates.child, &candidates.zhouyin}) {
        for (const auto& [itemType, entry] : *map) {
            if (!type || *type == itemType) entry.slot->setState(static_cast<int>(BagWinState::Up));
        }
    }
    gridCount_->setString(std::to_string(model.getAllBagItemCount()) + "/" +
                          std::to_string(ItemConfig::getBagMaxCount(ItemConfig::ITEM_TYPE_BAG_COMMON)));
    updateCoin();
}

// Without a hero, or without a value for money type 0, the line shows 0. The current layer gets
// the same amount if it offers BagCoinLayer; in bag mode layer_ is empty and the cast simply gives
// null.
void BagWin::updateCoin() {
    const auto hero = EntityManager::instance().get_player_avatar();
    const std::int64_t coin = hero ? hero->purse().getMoneyByType(0).value_or(0) : 0;
    money_->setString(std::to_string(coin));
    if (auto* layer = dynamic_cast<BagCoinLayer*>(layer_.get())) layer->updateCoin(coin);
}

void BagWin::onItemClick(const std::shared_ptr<UserItem>& item, int index) {
    if (!item) return;
    showItemDetail(item, index);
}

void BagWin::showItemDetail(const std::shared_ptr<UserItem>& item, int index) {
    if (!item) return;
    // Jade items take their own tip window and return here, so the guide is notified only for
    // items opened through TipsModel.
    if (ItemModel::getItemType(item->itemId) == kJadeTipsType) {
        jingyanyuTips::instance().openJadeTips(*item, ItemModel::jadeCapacity(*item), ItemModel::jadeStored(*item));
        return;
    }
    // The bag's own record: a piece put on from the tooltip is this object.
    TipsModel::instance().openTips(item, TipsStatus::BagWin, index);
    Instruction::instance().handleUIComponentClick(instruct_index::IDENTIFY);
}

// True means the routine's name was recognised, not that an item was opened: the click may still
// find no page or an empty list.
bool BagWin::runInstructionRoutine(std::string_view routine) {
    if (routine != "clickInstructionJianDingItem") return false;
    clickInstructionJianDingItem();
    return true;
}

// Acts like a tap on the first slot of the current page, so the item it opens depends on the order
// of items_.
void BagWin::clickInstructionJianDingItem() {
    if (page_ < 1 || items_.empty() || !items_.front()) return;
    onItemClick(items_.front(), 1);
}

engine::NodePtr BagWin::getInstructionChild(const std::string& name) const {
    auto* child = equipLayer_ ? equipLayer_->getInstructionChild(name) : nullptr;
    // The layer hands out a plain pointer; shared_from_this turns it into a handle that shares
    // ownership of the node with its existing owners.
    return child ? child->shared_from_this() : nullptr;
}

// The window's own parts go before GUIWindow::destroy. The worn-equipment layer and the tab layer
// are each told to stop and then released, so later checks of equipLayer_ and layer_ find them
// empty; the two tab groups hold callbacks into this window and are dropped as well.
void BagWin::destroy() {
    // The jade tip the bag opened goes with it.
    jingyanyuTips::instance().close();
    if (equipLayer_) {
        equipLayer_->destroy();
        equipLayer_.reset();
    }
    if (layer_) {
        layer_->destroy();
        layer_.reset();
    }
    pageTabs_.reset();
    modeTabs_.reset();
    GUIWindow::destroy();
}
