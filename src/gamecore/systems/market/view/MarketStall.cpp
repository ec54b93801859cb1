// The stall window and the listing dialog.
#include <algorithm>
#include <any>
#include <charconv>
#include <utility>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/input/Event.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/mall/view/InputBuyNumWin.h"
#include "gamecore/systems/market/config/MarketConfig.h"
#include "gamecore/systems/market/view/MarketWindows.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsWindow.h"
#include "outside/GroupButton.h"

namespace {

using marketview::ListCell;

// Space between the two cells of a listing line; buildListings also adds it to the line's height,
// which keeps the lines apart.
constexpr float kCellGap = 10;
constexpr const char* kTitle = "我的摊位";

// Reads the purse afresh on each call and keeps nothing. Without an avatar, or when the purse has
// no value yet, the text is "0".
std::string heroGold() {
    const auto hero = EntityManager::instance().get_player_avatar();
    return std::to_string(hero ? hero->purse().getNoBindYuanBao().value_or(0) : 0);
}

// The pad beside the dialog, clear of its fields.
constexpr float kPadX = 960;

// createByLabel's result goes straight in here, so both a null window and a window without a view
// are accepted and left alone.
void placePad(const std::shared_ptr<InputBuyNumWin>& pad) {
    if (pad && pad->view) pad->view->setPositionX(kPadX);
}

// Shows the listing dialog and hands it back typed. The callers test the result before they fill
// it, and must then call initSellView or initSellingView, because the constructor sets neither an
// item nor a mode.
std::shared_ptr<Market_shelves_win> openShelves() {
    return UIManager::instance().showWindowAs<Market_shelves_win>(Market_shelves_win::kWindowName);
}

}  // namespace

// ---- stall window ----------------------------------------------------------------

Market_mywin::~Market_mywin() = default;

// Builds the whole window in one pass. readBag has to run before the grid, the title and the
// listings, since all of them work from bag_ and mine_ and not from the models.
Market_mywin::Market_mywin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      grid_(requiredWidget<engine::ScrollView>("ScrollView_bag")),
      myList_(requiredWidget<engine::ListView>("ListView_my")),
      title_(requiredWidget<engine::Text>("Text_title")),
      gold_(requiredWidget<engine::Text>("Text_gold")) {
    // The browse window waits hidden for the all-goods tab.
    UIManager::instance().hide_window(Market_allwin::kWindowName, false);
    // The handler captures nothing and hides the window by its name, so one lambda serves both the
    // back panel and the return button.
    const auto hide = [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); };
    requiredWidget<engine::Widget>("Panel_back")->addClickEventListenerEx(hide);
    requiredWidget<engine::Button>("Button_return")->addClickEventListenerEx(hide);
    readBag();
    // The order here gives the tab numbers used below: 1 is all goods, 2 is my stall. The group
    // button, paintTabs and the callback have to agree on it.
    tabs_ = {requiredWidget<engine::Button>("Button_all"), requiredWidget<engine::Button>("Button_my")};
    tabGroup_ = std::make_unique<GroupButton>(std::vector<std::shared_ptr<engine::Widget>>(tabs_.begin(), tabs_.end()),
                                              [this](int k) {
                                                  // Tab 1 leaves for the browse window. Tab 2 is this
                                                  // window itself, so there is nothing to do and the
                                                  // callback returns false.
                                                  if (k == 1) {
                                                      onTabAll();
                                                      return true;
                                                  }
                                                  return false;
                                              },
                                              "ui/common_/tab_top2.png");
    tabGroup_->setSelectIndex(2);
    marketview::paintTabs(tabs_, 2);
    // rows_ starts at 0, so this call creates 5 * 4 = 20 cells. The later call with gridRows adds
    // to them when the bag needs it: 23 sellable items give 6 rows, 24 cells, the last one empty.
    setGridRows(kMinRows);
    updateYuanbaoView();
    setGridRows(marketview::gridRows(bag_.size()));
    fillGrid();
    setTitle(false);
    buildListings();
    for (const char* name : {"Button_friend", "Button_enemy", "Button_help"}) {
        requiredWidget<engine::Widget>(name)->setVisible(false);
    }
}

// The model's caches are dropped here, while bag_ and mine_ are this window's own vectors and stay
// until the object goes.
void Market_mywin::destroy() {
    MarketModel::instance().destroyData();
    // Leaving the market from the stall closes the hidden browse window too
    // (so the system menu that opened it comes back); the all-goods tab
    // shows it again instead.
    if (!toBrowse_) UIManager::instance().hide_window(Market_allwin::kWindowName);
    GUIWindow::destroy();
}

// Takes a fresh snapshot of both lists. bag_ shares the item objects with the model, while mine_
// holds copies of the rows. A null listing pointer counts as no listings. Cell and listing indices
// refer to these snapshots, so the views must be rebuilt after each call, as updateView does.
void Market_mywin::readBag() {
    bag_.clear();
    for (const auto& item : ItemModel::instance().getAllBagItem()) {
        if (item && marketview::sellable(*item)) bag_.push_back(item);
    }
    const auto& mine = MarketModel::instance().getMyMarketList();
    mine_ = mine ? *mine : std::vector<MarketRow>{};
}

// Shows the used and the allowed number of listings. With 3 listings and a limit of 10 the text
// ends in "3/10", set off by a space when blank is true. mine_ must be current when this runs.
void Market_mywin::setTitle(bool blank) {
    title_->setString(std::string(kTitle) + (blank ? " " : "") + std::to_string(mine_.size()) + "/" +
                      std::to_string(MarketConfig::person_stall_limit()));
}

// The order matters: the title and the rows are counted from what readBag stored, and fillGrid
// fills no more cells than setGridRows has made.
void Market_mywin::updateView() {
    readBag();
    setTitle(true);
    setGridRows(marketview::gridRows(bag_.size()));
    fillGrid();
    buildListings();
}

void Market_mywin::updateYuanbaoView() { gold_->setString(heroGold()); }

void Market_mywin::onTabAll() {
    // Must be set before the hide, because destroy reads it to decide whether the browse window is
    // closed too. After the hide no member is touched, so nothing here depends on this window
    // still existing.
    toBrowse_ = true;
    UIManager::instance().hide_window(kWindowName);
    UIManager::instance().showWindow(Market_allwin::kWindowName);
}

// Grows or shrinks the grid to the given number of rows, then lays out all cells again. With rows
// equal to rows_ no cell is made or removed and just the layout is repeated. New cells are blank
// until fillGrid runs.
void Market_mywin::setGridRows(int rows) {
    auto* inner = grid_->getInnerContainer();
    if (rows > rows_) {
        for (int r = rows_; r < rows; ++r) {
            for (int c = 0; c < kPerRow; ++c) {
                auto slot = BagSlot::create();
                // Taken before the push, so the first cell gets 1. The click handler keeps this
                // number by value, and it is also the item's 1-based place in bag_.
                const int index = static_cast<int>(gridCells_.size()) + 1;
                slot->view->setName("gridCell_" + std::to_string(index));
                slot->setClickEvent([this, index] { onGridCell(index); });
                gridCells_.push_back(slot);
                inner->addChild(slot->view);
            }
        }
    } else {
        // The removed rows leave the grid with all their cells.
        while (static_cast<int>(gridCells_.size()) > rows * kPerRow) {
            // Cells go from the end, so the numbers held by the click handlers of the remaining
            // cells stay right.
            gridCells_.back()->view->removeFromParent();
            gridCells_.pop_back();
        }
    }
    rows_ = rows;
    const auto view = grid_->getContentSize();
    // The container is at least as high as the visible area, so a short grid still starts at its
    // top edge. Six rows need 6 * 90 = 540.
    const float height = std::max(view.height, static_cast<float>(rows) * kRowHeight);
    grid_->setInnerContainerSize({view.width, height});
    // Old cells are placed again as well: y counts up from the container's bottom, so a changed
    // height would leave them at the wrong distance from the top. Cell i = 5 falls in row 1,
    // column 1, with x = 4 + 89 = 93 and y = height - 4 - 90.
    for (std::size_t i = 0; i < gridCells_.size(); ++i) {
        const int row = static_cast<int>(i) / kPerRow;
        const int col = static_cast<int>(i) % kPerRow;
        gridCells_[i]->view->setAnchorPoint({0, 1});
        gridCells_[i]->view->setPosition(4 + static_cast<float>(col) * kPitchX,
                                         height - 4 - static_cast<float>(row) * kRowHeight);
    }
}

// Puts bag_[i] into cell i.
void Market_mywin::fillGrid() {
    const auto hero = EntityManager::instance().get_player_avatar();
    // Without an avatar the level is 0, so equipment that needs level 1 or more is not marked as
    // wearable.
    const int heroLevel = hero ? hero->getLevel().value_or(0) : 0;
    // Clears all cells first, since the loop below stops at the end of the bag and would leave old
    // icons in the cells after it.
    for (auto& cell : gridCells_) cell->setEmpty();
    for (std::size_t i = 0; i < bag_.size() && i < gridCells_.size(); ++i) {
        const UserItem& item = *bag_[i];
        BagSlot& slot = *gridCells_[i];
        slot.setIconByItemId(item.itemId, item.colorLv, item.flag.value_or(0));
        slot.setCount(item.count);
        // The equipment test comes first, so an item that passes both tests gets the equipment
        // marks and not the upgrade mark. Other items show just icon and count.
        if (ItemModel::isEquip(item.itemId)) {
            slot.setTest(item.isTest().value_or(false));
            const ItemRow* row = ItemConfig::getItemById(item.itemId);
            // An item without a template row counts as not wearable.
            slot.setIsCanTest(row && row->level <= heroLevel);
        } else if (ItemModel::isUpStepEquip(item.itemId)) {
            slot.setIsCanUpgrade(EquipModel::instance().isCanWearUpstep(item));
        }
    }
}

// Index 1 is gridCells_[0]; zero and negative numbers give nullptr as well.
BagSlot* Market_mywin::gridSlot(int index) const {
    if (index < 1 || index > static_cast<int>(gridCells_.size())) return nullptr;
    return gridCells_[static_cast<std::size_t>(index - 1)].get();
}

void Market_mywin::onGridCell(int index) {
    // Checked against the bag and not the grid: with 18 items in 20 cells, a tap on cell 19 or 20
    // does nothing.
    if (index < 1 || index > static_cast<int>(bag_.size())) return;
    const UserItem& item = *bag_[static_cast<std::size_t>(index - 1)];
    if (auto win = openShelves()) win->initSellView(item.itemId, item.series, item.count, item);
    // Asked for after the dialog is filled, because fill writes the template's default price into
    // the average label and would overwrite a figure set earlier through updateaverage_price.
    MarketModel::instance().requestItemAveragePrice(item.itemId);
}

// Same path as onGridCell, but for a row of mine_ and with the dialog in its listed mode, where
// the count is fixed.
void Market_mywin::onListing(int index) {
    if (index < 1 || index > static_cast<int>(mine_.size())) return;
    const MarketRow& row = mine_[static_cast<std::size_t>(index - 1)];
    if (auto win = openShelves()) win->initSellingView(row.item.itemId, row.item.series, row.item.count, row.item);
    MarketModel::instance().requestItemAveragePrice(row.item.itemId);
}

// Throws away all lines and builds them anew from mine_, two cells to a line. Five listings give
// lines of 2, 2 and 1. listingCells_ stays one flat list in the order of mine_.
void Market_mywin::buildListings() {
    myList_->removeAllItems();
    listingCells_.clear();
    for (std::size_t i = 0; i < mine_.size(); i += 2) {
        auto line = engine::Layout::create();
        line->setName("myLine_" + std::to_string(i / 2 + 1));
        float width = 0;
        float height = 0;
        for (std::size_t j = i; j < std::min(i + 2, mine_.size()); ++j) {
            const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(kMyCell);
            auto panel = tree ? engine::seekWidgetByName<engine::Layout>(tree.get(), "Panel_item") : nullptr;
            if (!panel) {
                // All cells come from the same layout, so a missing panel ends the build here
                // instead of being logged once per listing. The current line is not added.
                Log::logError("Market_mywin: the layout", kMyCell, "has no Panel_item");
                return;
            }
            // The panel has to leave the loaded tree before it can become a child of the line; the
            // shared pointer keeps it alive in between.
            panel->removeFromParent();
            const MarketRow& row = mine_[j];
            ListCell cell{panel, nullptr};
            if (auto t = engine::seekWidgetByName<engine::Text>(panel.get(), "Text_name")) {
                t->setString(marketview::plainName(row.item.itemId));
            }
            if (auto t = engine::seekWidgetByName<engine::Text>(panel.get(), "Text_price")) {
                t->setString(std::to_string(row.price));
            }
            if (auto holder = engine::seekWidgetByName(panel.get(), "Panel_slot")) {
                cell.slot = BagSlot::create();
                cell.slot->setIconByItemId(row.item.itemId, row.item.colorLv, row.item.flag);
                cell.slot->setCount(row.item.count);
                const auto hs = holder->getContentSize();
                cell.slot->view->setAnchorPoint({0.5f, 0.5f});
                cell.slot->view->setPosition(hs.width / 2, hs.height / 2);
                holder->addChild(cell.slot->view);
                // The handler owns a copy of the item, because readBag replaces mine_ and a
                // reference into it would dangle.
                const UserItem record = row.item;
                cell.slot->setClickEvent([record] { TipsModel::instance().openTips(record, TipsStatus::ComparisonWin); });
            }
            // 1-based position in the whole list, not in the line, as onListing expects.
            const int index = static_cast<int>(j) + 1;
            panel->setTouchEnabled(true);
            panel->addClickEventListener([this, index](engine::Widget*) { onListing(index); });
            const auto size = panel->getContentSize();
            panel->setAnchorPoint({0, 0});
            panel->setPosition(static_cast<float>(j - i) * (size.width + kCellGap), 0);
            line->addChild(panel);
            // Grows with the cells placed so far: one cell 300 wide gives 300, two give 2 * 300 +
            // 10 = 610.
            width = static_cast<float>(j - i + 1) * size.width + static_cast<float>(j - i) * kCellGap;
            height = std::max(height, size.height + kCellGap);
            listingCells_.push_back(std::move(cell));
        }
        line->setContentSize({width, height});
        myList_->pushBackCustomItem(line);
    }
    myList_->refreshView();
}

// ---- listing dialog ---------------------------------------------------------------

Market_shelves_win::~Market_shelves_win() = default;

// Wires the buttons and fields to their handlers and starts listening for the number pad. Which
// buttons are shown, and for what item, is settled afterwards by initSellView or initSellingView.
Market_shelves_win::Market_shelves_win(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      priceLabel_(requiredWidget<engine::Text>("Text_danjia")),
      countLabel_(requiredWidget<engine::Text>("Text_count")),
      total_(requiredWidget<engine::Text>("Text_total")),
      basePrice_(requiredWidget<engine::Text>("Text_baseprice")),
      average_(requiredWidget<engine::Text>("Text_average")),
      add_(requiredWidget<engine::Button>("Button_add")),
      sub_(requiredWidget<engine::Button>("Button_sub")),
      sell_(requiredWidget<engine::Button>("Button_sell")),
      down_(requiredWidget<engine::Button>("Button_down")),
      up_(requiredWidget<engine::Button>("Button_up")) {
    const auto hide = [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); };
    requiredWidget<engine::Widget>("Panel_back")->addClickEventListenerEx(hide);
    requiredWidget<engine::Button>("Button_break")->addClickEventListenerEx(hide);
    add_->addClickEventListenerEx([this](engine::Widget*) { onAdd(); });
    sub_->addClickEventListenerEx([this](engine::Widget*) { onSub(); });
    sell_->addClickEventListenerEx([this](engine::Widget*) { onSell(); });
    down_->addClickEventListenerEx([this](engine::Widget*) { onDown(); });
    up_->addClickEventListenerEx([this](engine::Widget*) { onUp(); });
    auto priceField = requiredWidget<engine::Widget>("Image_danjia_bg");
    priceField->setTouchEnabled(true);
    priceField->addClickEventListener([this](engine::Widget*) { onPriceField(); });
    auto countField = requiredWidget<engine::Widget>("Image_need");
    countField->setTouchEnabled(true);
    countField->addClickEventListener([this](engine::Widget*) { onCountField(); });
    count_ = 1;
    // A starting value; both init methods replace it with the size of the stack at hand.
    countCap_ = MarketConfig::sell_limit_count();
    priceFlag_ = false;
    countLabel_->setString("1");
    // The pad reports through a global event and not through a return value. The event carries
    // just a number, so priceFlag_ tells which field it is for. Events without a number, or
    // arriving while the manager does not find this dialog, are ignored.
    padListener_ = CustomEventHelper::listenEvent(CustomEvent::InputNumEvent, [this](engine::EventCustom* e) {
        if (!UIManager::instance().find_window(kWindowName)) return;
        const int* number = e ? e->getUserDataAs<int>() : nullptr;
        if (number) onPadNumber(*number);
    });
}

void Market_shelves_win::destroy() {
    // Released before the pad is hidden and before the base class tears the window down, because
    // the callback works on this dialog's members.
    padListener_.reset();
    if (UIManager::instance().find_window(InputBuyNumWin::kWindowName)) {
        UIManager::instance().hide_window(InputBuyNumWin::kWindowName);
    }
    GUIWindow::destroy();
}

// The part shared by both modes: slot, price, average and name. It leaves the count and the totals
// alone, so the caller sets count_ and calls refresh afterwards.
void Market_shelves_win::fill(int itemId, std::int64_t series, const UserItem& item) {
    series_ = series;
    if (auto holder = requiredWidget<engine::Widget>("Panel_slot")) {
        // The dialog can be filled again while it exists, so the former slot is taken out first;
        // otherwise the icons would pile up in the holder.
        if (slot_) slot_->view->removeFromParent();
        slot_ = BagSlot::create();
        slot_->setIconByItemId(itemId, item.colorLv, item.flag);
        const auto hs = holder->getContentSize();
        slot_->view->setAnchorPoint({0.5f, 0.5f});
        slot_->view->setPosition(hs.width / 2, hs.height / 2);
        holder->addChild(slot_->view);
        const UserItem record = item;
        slot_->setClickEvent([record] { TipsModel::instance().openTips(record, TipsStatus::NoButton); });
    }
    // Both modes start from the template's base price, so a relisting begins there too until
    // another price is typed.
    price_ = marketview::basePrice(itemId);
    basePrice_->setString(std::to_string(price_));
    const ItemRow* row = ItemConfig::getItemById(itemId);
    // Stands in until updateaverage_price brings a figure; 0 if the template is missing or has no
    // default.
    average_->setString(std::to_string(row && row->sellDefaultPrice ? *row->sellDefaultPrice : 0));
    requiredWidget<engine::Text>("Text_name")->setString(marketview::plainName(itemId));
}

void Market_shelves_win::initSellView(int itemId, std::int64_t series, int count, const UserItem& item) {
    listed_ = false;
    // The stack size is the most that can be listed, and limits both the add button and the pad.
    countCap_ = count;
    // The dialog is hidden, not closed: a new listing starts from one, never
    // from the last stack's count.
    count_ = 1;
    fill(itemId, series, item);
    add_->setTouchEnabled(true);
    sub_->setTouchEnabled(true);
    sell_->setVisible(true);
    down_->setVisible(false);
    up_->setVisible(false);
    refresh();
}

// The count is that of the listing and cannot be edited: the add and subtract buttons are greyed
// and untouchable, and listed_ makes the count handlers return at once. The price stays open,
// since onUp sends a new one.
void Market_shelves_win::initSellingView(int itemId, std::int64_t series, int count, const UserItem& item) {
    listed_ = true;
    countCap_ = count;
    count_ = count;
    fill(itemId, series, item);
    sell_->setVisible(false);
    for (auto* b : {add_.get(), sub_.get()}) {
        b->setTouchEnabled(false);
        engineUIHelper::setIsGray(true, b);
    }
    down_->setVisible(true);
    up_->setVisible(true);
    refresh();
}

void Market_shelves_win::refresh() {
    priceLabel_->setString(std::to_string(price_));
    countLabel_->setString(std::to_string(count_));
    // Multiplied as long long, because the product can pass the int range: 99999 * 30000 is
    // 2999970000.
    total_->setString(std::to_string(static_cast<long long>(price_) * count_));
}

void Market_shelves_win::updateaverage_price(int price) { average_->setString(std::to_string(price)); }

void Market_shelves_win::onAdd() {
    if (listed_) return;
    // Stops at the cap: with a stack of 5, a tap at 5 leaves 5.
    count_ = std::min(count_ + 1, countCap_);
    refresh();
}

void Market_shelves_win::onSub() {
    if (listed_) return;
    // Does not go below 1; a 0 typed on the pad also becomes 1 here.
    count_ = std::max(count_ - 1, 1);
    refresh();
}

void Market_shelves_win::onPriceField() {
    // Set before the pad opens, so that the number it sends lands in the price. onCountField
    // clears the flag for the same reason.
    priceFlag_ = true;
    placePad(InputBuyNumWin::createByLabel(priceLabel_, kPriceCap, 0, std::string(kPriceCapNotice)));
}

void Market_shelves_win::onCountField() {
    if (listed_) return;
    priceFlag_ = false;
    placePad(InputBuyNumWin::createByLabel(countLabel_, countCap_, 0, std::string(kCountCapNotice)));
}

// Takes the number as it comes, since the caps were handed to the pad when it opened. A zero price
// is refused later by onSell and onUp, a zero count by onSell.
void Market_shelves_win::onPadNumber(int number) {
    if (priceFlag_) {
        price_ = number;
    } else {
        count_ = number;
    }
    refresh();
}

// A refused check shows its message and leaves the dialog open for correction. The dialog is
// hidden after the request has gone out.
void Market_shelves_win::onSell() {
    auto& chat = ChatModel::instance();
    if (price_ == 0) {
        chat.showText(kZeroPrice);
        return;
    }
    if (count_ == 0) {
        chat.showText(kZeroCount);
        return;
    }
    // The value is used as the number of free places: below 1 nothing more can be listed.
    if (MarketModel::instance().getMyStallData() < 1) {
        chat.showText(kStallsFull);
        return;
    }
    MarketModel::instance().responseConsignment(series_, MarketModel::kMoneyType, price_, count_);
    UIManager::instance().hide_window(kWindowName);
}

// Withdrawing needs just the listing's series, so neither price nor count is checked.
void Market_shelves_win::onDown() {
    MarketModel::instance().requestCancelConsignment(series_);
    UIManager::instance().hide_window(kWindowName);
}

// Relists under the same series with the price shown. The count is not sent, as it cannot change
// in this mode.
void Market_shelves_win::onUp() {
    if (price_ == 0) {
        ChatModel::instance().showText(kZeroPrice);
        return;
    }
    MarketModel::instance().requestReUp(series_, MarketModel::kMoneyType, price_);
    UIManager::instance().hide_window(kWindowName);
}
