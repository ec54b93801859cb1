// The browse window, the buy dialog and the helpers the market windows share.
#include <algorithm>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/jinglian/model/jinglianmodel.h"
#include "gamecore/systems/market/view/MarketWindows.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsWindow.h"
#include "outside/GroupButton.h"
#include "outside/TreeMenu.h"

namespace marketview {

std::string plainName(int itemId) { return ItemConfig::getItemNameByItemId(itemId).value_or(""); }

// Only types 1 to 10 get the stage and type name in brackets; other items keep the bare name. An
// id without a template gives an empty string.
std::string nameWithStage(int itemId) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    if (!row) return "";
    if (row->type < 1 || row->type > 10) return row->name;
    return row->name + "(" + std::to_string(EquipStageConfig::getStageByLevel(row->level)) + "阶" +
           jinglianmodel::getEquip_type_name(row->type) + ")";
}

// Orders the aggregate rows by ascending paixuType. Each entry goes in front of the first one
// whose value is equal or greater, so ties end up in descending item id: items 5, 7 and 9 with
// values 2, 1 and 2 come out as 7, 9, 5. The pointers lead into the given map and must not outlive
// it.
std::vector<const MarketRow*> sortedAggregate(const MarketModel::ItemRows& rows) {
    std::vector<const MarketRow*> out;
    for (const auto& [itemId, list] : rows) {
        if (list.empty()) continue;
        const MarketRow* entry = &list.front();
        const auto at = std::find_if(out.begin(), out.end(),
                                     [&](const MarketRow* placed) { return placed->paixuType >= entry->paixuType; });
        out.insert(at, entry);
    }
    return out;
}

// An unset flag counts as 0. An item with any other flag, without a template or with a base price
// below 1 is refused.
bool sellable(const UserItem& item) {
    if (item.flag.value_or(0) != 0) return false;
    const ItemRow* row = ItemConfig::getItemById(item.itemId);
    return row && row->sellBasePrice >= 1;
}

// Four items make a row, rounded up, with a minimum of five rows: 20 items give 5, 21 to 24 give 6
// and 25 give 7.
int gridRows(std::size_t items) {
    if (items <= 20) return 5;
    return static_cast<int>((items + 3) / 4);
}

// Never below 1: an unknown item or a template price of 0 gives 1, while a price of 50 stays 50.
int basePrice(int itemId) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    return std::max(1, row ? row->sellBasePrice : 0);
}

// Tabs are stored from 0 but chosen counts from 1, as the tab group reports it, hence the + 1.
// Null entries are skipped.
void paintTabs(const std::vector<std::shared_ptr<engine::Button>>& tabs, int chosen) {
    for (std::size_t k = 0; k < tabs.size(); ++k) {
        if (tabs[k]) tabs[k]->setTitleColor(static_cast<int>(k) + 1 == chosen ? kChosenTabTitle : kOtherTabTitle);
    }
}

}  // namespace marketview

namespace {

using marketview::ListCell;

constexpr float kCellGap = 10;

// The market's menu: 21 rows, row 3 the parent of rows 4 to 13.
const std::vector<TreeMenu::Row>& menuRows() {
    // The third value is the parent's row number. The numbers are also the input of categoryOfRow,
    // so inserting or renumbering a row here means changing the mapping there.
    static const std::vector<TreeMenu::Row> rows = {
        {1, "全部商品", {}}, {2, "消耗品", {}}, {3, "装备", {}},    {4, "武器", 3},    {5, "衣服", 3},
        {6, "头盔", 3},      {7, "护腕", 3},    {8, "裤子", 3},     {9, "戒指", 3},    {10, "项链", 3},
        {11, "饰品", 3},     {12, "腰带", 3},   {13, "鞋子", 3},    {14, "宝石", {}},  {15, "坐骑", {}},
        {16, "宠物", {}},    {17, "神兵", {}},  {18, "仙羽", {}},   {19, "法器", {}},  {20, "剑气", {}},
        {21, "影迹", {}},
    };
    return rows;
}

// The category a menu row asks for; none for the parent row.
std::optional<int> categoryOfRow(int row) {
    // Row 3 is only a heading and has no category, so the numbers after it shift by two: rows 1
    // and 2 give 0 and 1, row 4 gives 2 and row 21 gives 19. Numbers outside the menu give none,
    // like the heading.
    if (row == 1) return 0;
    if (row == 2) return 1;
    if (row == 3 || row < 1 || row > 21) return std::nullopt;
    return row - 2;
}

// Builds a fresh tree for every cell and keeps only its Panel_item. The panel is detached so that
// addCells can put it under a line of its own; the slot stays null until the caller fills it.
std::optional<ListCell> makeCell(const char* layout) {
    const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(layout);
    auto panel = tree ? engine::seekWidgetByName<engine::Layout>(tree.get(), "Panel_item") : nullptr;
    if (!panel) {
        Log::logError("market: the layout", layout, "has no Panel_item");
        return std::nullopt;
    }
    panel->removeFromParent();
    return ListCell{panel, nullptr};
}

// A layout without the named label is tolerated: the text is simply not shown.
void setText(const engine::Layout& cell, std::string_view name, const std::string& value) {
    if (auto t = engine::seekWidgetByName<engine::Text>(&cell, name)) t->setString(value);
}

// A slot in the cell's "Panel_slot" with the item's icon (and its count).
std::shared_ptr<BagSlot> addSlot(engine::Node& holder, const UserItem& item, bool withCount) {
    auto slot = BagSlot::create();
    slot->setIconByItemId(item.itemId, item.colorLv, item.flag);
    if (withCount) slot->setCount(item.count);
    const auto size = holder.getContentSize();
    slot->view->setAnchorPoint({0.5f, 0.5f});
    slot->view->setPosition(size.width / 2, size.height / 2);
    holder.addChild(slot->view);
    return slot;
}

// The hero's unbound yuanbao as the gold labels show it.
std::string heroGold() {
    const auto hero = EntityManager::instance().get_player_avatar();
    return std::to_string(hero ? hero->purse().getNoBindYuanBao().value_or(0) : 0);
}

}  // namespace

// ---- browse --------------------------------------------------------------------

Market_allwin::~Market_allwin() = default;

// Sets up the widgets, the two tabs and the category menu, then asks for category 0. No rows are
// drawn here: the lists fill when the browse reply reaches MarketModel::onBrowse, which finds this
// window by name and, as initType is true, calls initTypeView.
Market_allwin::Market_allwin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      typeList_(requiredWidget<engine::ListView>("ListView_type")),
      itemList_(requiredWidget<engine::ListView>("ListView_item")),
      titleBar_(requiredWidget<engine::Widget>("Panel_title")),
      emptyImage_(requiredWidget<engine::Widget>("Image_empty")),
      emptyText_(requiredWidget<engine::Widget>("Text_empty")),
      gold_(requiredWidget<engine::Text>("Text_gold")) {
    itemList_->setVisible(false);
    requiredWidget<engine::Button>("Button_return")->addClickEventListenerEx([](engine::Widget*) {
        UIManager::instance().hide_window(kWindowName);
    });
    tabs_ = {requiredWidget<engine::Button>("Button_all"), requiredWidget<engine::Button>("Button_my")};
    // The group passes tab numbers counted from 1 in the order of tabs_, so 2 is Button_my;
    // changing the order of tabs_ changes what the test for 2 means.
    tabGroup_ = std::make_unique<GroupButton>(std::vector<std::shared_ptr<engine::Widget>>(tabs_.begin(), tabs_.end()),
                                              [this](int k) {
                                                  marketview::paintTabs(tabs_, k);
                                                  if (k == 2) onTabMy();
                                                  return false;
                                              },
                                              "ui/common_/tab_top2.png");
    marketview::paintTabs(tabs_, 1);
    auto menuArea = requiredWidget<engine::Widget>("Panel_menu");
    menu_ = std::make_unique<TreeMenu>(menuRows(), menuArea->getContentSize().width, kMenuHeight,
                                       [this](int row) { onMenu(row); });
    menu_->view()->setAnchorPoint({0, 0});
    menu_->view()->setPosition(0, 0);
    menuArea->addChild(menu_->view());
    initType = true;
    selectItemId = 0;
    for (const char* name : {"Button_friend", "Button_enemy", "Button_help"}) {
        requiredWidget<engine::Widget>(name)->setVisible(false);
    }
    emptyImage_->setVisible(false);
    emptyText_->setVisible(false);
    updateYuanbaoView();
    auto& model = MarketModel::instance();
    // The look type is reset along with the request, so that a purchase made before any menu
    // choice refreshes category 0 and not one left from an earlier opening.
    model.setLookType(0);
    model.browseSoon(0);
}

// Drops the model's caches, which only a new browse reply fills again. The menu, whose callback
// holds this window, is released before the base class's own destroy runs.
void Market_allwin::destroy() {
    MarketModel::instance().destroyData();
    menu_.reset();
    GUIWindow::destroy();
}

void Market_allwin::updateYuanbaoView() { gold_->setString(heroGold()); }

// Choosing a category also leaves the listing view: with initType set, the coming reply is drawn
// as aggregate rows. setLookType records the choice for the browse that follows a purchase. The
// heading row changes nothing and sends nothing.
void Market_allwin::onMenu(int row) {
    const auto category = categoryOfRow(row);
    if (!category) return;
    initType = true;
    category_ = *category;
    MarketModel::instance().responseBrowse(4, *category, 1, 1);
    MarketModel::instance().setLookType(*category);
}

void Market_allwin::onTabAll() {
    tabGroup_->setSelectIndex(1);
    marketview::paintTabs(tabs_, 1);
}

// Does not open the player's window itself; the reply to requestOwnData does that in
// MarketModel::onMyList. The stall count is requested as well, since the number of free stalls is
// worked out from it.
void Market_allwin::onTabMy() {
    tabGroup_->setSelectIndex(2);
    MarketModel::instance().requestSenderMyStallData();
    MarketModel::instance().requestOwnData();
}

bool Market_allwin::emptyShown() const { return emptyImage_->isVisible() && emptyText_->isVisible(); }

// cells_ holds shared references to the views and slots, so emptying the two lists alone would not
// release them.
void Market_allwin::clearLists() {
    typeList_->removeAllItems();
    itemList_->removeAllItems();
    cells_.clear();
}

// The empty state shows the cleared item list together with the image and text. The next
// initTypeView or initItemView hides both again before it draws.
void Market_allwin::showEmpty() {
    clearLists();
    titleBar_->setVisible(true);
    typeList_->setVisible(false);
    itemList_->setVisible(true);
    emptyImage_->setVisible(true);
    emptyText_->setVisible(true);
}

// Lays the cells out two to a line. With cells 200 wide and a gap of 10, the second starts at 210
// and the line is 410 wide; five cells make three lines, the last with one cell and a width of
// 200.
void Market_allwin::addCells(engine::ListView& list, std::vector<ListCell> cells) {
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        auto line = engine::Layout::create();
        line->setName("marketLine_" + std::to_string(i / 2 + 1));
        float width = 0;
        float height = 0;
        // The upper bound is cut to the number of cells, so an odd last cell gets a line of its
        // own instead of an index past the end.
        for (std::size_t j = i; j < std::min(i + 2, cells.size()); ++j) {
            const auto size = cells[j].view->getContentSize();
            cells[j].view->setAnchorPoint({0, 0});
            cells[j].view->setPosition(static_cast<float>(j - i) * (size.width + kCellGap), 0);
            line->addChild(cells[j].view);
            width = static_cast<float>(j - i + 1) * size.width + static_cast<float>(j - i) * kCellGap;
            // The gap is added to the height too, which is what separates one line from the next
            // in the list.
            height = std::max(height, size.height + kCellGap);
        }
        line->setContentSize({width, height});
        list.pushBackCustomItem(line);
    }
    list.refreshView();
    // Moved only after the loop, because the lines above still read the views from cells. cells_
    // then keeps views and slots until clearLists.
    for (auto& c : cells) cells_.push_back(std::move(c));
}

// Draws one cell per item of a category from the aggregate rows. It also sets the mode to
// aggregate, so later browse replies come back here until a cell is clicked.
void Market_allwin::initTypeView(const MarketModel::ItemRows* rows) {
    emptyImage_->setVisible(false);
    emptyText_->setVisible(false);
    initType = true;
    clearLists();
    typeList_->setVisible(true);
    titleBar_->setVisible(true);
    itemList_->setVisible(false);
    updateYuanbaoView();
    // Null means the category is not cached, an empty map means the reply had no listings; the
    // player sees the same empty state.
    if (!rows || rows->empty()) {
        showEmpty();
        return;
    }
    std::vector<ListCell> cells;
    for (const MarketRow* entry : marketview::sortedAggregate(*rows)) {
        auto cell = makeCell(kTypeCell);
        // A layout that fails once would fail for the remaining rows too, so the loop stops
        // instead of logging the same error for each. Cells already built are still added.
        if (!cell) break;
        setText(*cell->view, "Text_name", marketview::nameWithStage(entry->userItemId));
        setText(*cell->view, "Text_count", std::to_string(entry->count));
        if (auto holder = engine::seekWidgetByName(cell->view.get(), "Panel_slot")) {
            cell->slot = addSlot(*holder, entry->item, false);
            // The handler keeps its own copy, because entry points into the model's cache, which
            // the next browse reply replaces while clicks can still come. For the same reason the
            // id and category below are taken out as plain values.
            const UserItem item = entry->item;
            cell->slot->setClickEvent([item] { TipsModel::instance().openTips(item, TipsStatus::ComparisonWin); });
        }
        const int itemId = entry->userItemId;
        const int category = entry->type;
        cell->view->setTouchEnabled(true);
        cell->view->addClickEventListener([this, itemId, category](engine::Widget*) {
            // Remembered beyond this click: when a later browse reply arrives in listing mode,
            // initItemView is called without an item and uses this one.
            selectItemId = itemId;
            initItemView(category, itemId);
        });
        cells.push_back(std::move(*cell));
    }
    addCells(*typeList_, std::move(cells));
}

// Draws every listing of one item, each with its own price and count. Without an itemId it takes
// the item last clicked. The rows come from the cache, so no request is sent unless the item has
// none left.
void Market_allwin::initItemView(int category, std::optional<int> itemId) {
    emptyImage_->setVisible(false);
    emptyText_->setVisible(false);
    initType = false;
    clearLists();
    const int item = itemId.value_or(selectItemId);
    titleBar_->setVisible(false);
    typeList_->setVisible(false);
    itemList_->setVisible(true);
    updateYuanbaoView();
    const auto* rows = MarketModel::instance().getMarketDataById(category, item);
    if (!rows || rows->empty()) {
        // Nothing left of the item: the answer brings the aggregate view back.
        initType = true;
        MarketModel::instance().responseBrowse(4, category, 1, 1);
        return;
    }
    std::vector<ListCell> cells;
    for (const MarketRow& row : *rows) {
        auto cell = makeCell(kItemCell);
        if (!cell) break;
        setText(*cell->view, "Text_name", marketview::nameWithStage(row.userItemId));
        setText(*cell->view, "Text_price", std::to_string(row.price));
        if (auto holder = engine::seekWidgetByName(cell->view.get(), "Panel_slot")) {
            cell->slot = addSlot(*holder, row.item, true);
            const UserItem record = row.item;
            cell->slot->setClickEvent([record] { TipsModel::instance().openTips(record, TipsStatus::ComparisonWin); });
        }
        // Copied so that the buy dialog gets the listing the player clicked, even if the cache has
        // been rebuilt by then.
        const MarketRow copy = row;
        cell->view->setTouchEnabled(true);
        cell->view->addClickEventListener([copy](engine::Widget*) {
            auto win = UIManager::instance().showWindowAs<Market_buy_win>(Market_buy_win::kWindowName);
            if (win) win->initView(copy);
        });
        cells.push_back(std::move(*cell));
    }
    addCells(*itemList_, std::move(cells));
}

// ---- buy dialog -----------------------------------------------------------------

Market_buy_win::~Market_buy_win() = default;

Market_buy_win::Market_buy_win(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // Captures nothing, so the same handler can serve both the background panel and the close
    // button.
    const auto hide = [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); };
    requiredWidget<engine::Widget>("Panel_back")->addClickEventListenerEx(hide);
    requiredWidget<engine::Button>("Button_break")->addClickEventListenerEx(hide);
    // The dialog always offers the whole listing.
    for (const char* name : {"Button_add", "Button_sub"}) {
        auto b = requiredWidget<engine::Button>(name);
        b->setTouchEnabled(false);
        engineUIHelper::setIsGray(true, b.get());
    }
    requiredWidget<engine::Button>("Button_buy")->addClickEventListenerEx([this](engine::Widget*) { onBuy(); });
}

// Has to follow showWindowAs, since the constructor knows no listing and onBuy does nothing
// without one. It may be called again on an open dialog: the listing, the slot and all texts are
// replaced.
void Market_buy_win::initView(const MarketRow& row) {
    row_ = row;
    count_ = row.item.count;
    if (auto holder = requiredWidget<engine::Widget>("Panel_slot")) {
        // Without this, a second call would stack the new icon on the previous one, as addSlot
        // only adds to the holder.
        if (slot_) slot_->view->removeFromParent();
        slot_ = addSlot(*holder, row.item, false);
        const int itemId = row.item.itemId;
        slot_->setClickEvent([itemId] { TipsModel::instance().openTipsByItemId(itemId); });
    }
    requiredWidget<engine::Text>("Text_name")->setString(marketview::plainName(row.item.itemId));
    requiredWidget<engine::Text>("Text_price")->setString(std::to_string(row.price));
    requiredWidget<engine::Text>("Text_gold")->setString(heroGold());
    requiredWidget<engine::Text>("Text_count")->setString(std::to_string(count_));
    // Widened before multiplying: a price of 50,000,000 times 99 is 4,950,000,000, which does not
    // fit in a 32-bit int.
    requiredWidget<engine::Text>("Text_total")->setString(std::to_string(static_cast<long long>(row.price) * count_));
}

// Names the listing by its series and sends the price shown to the player. The dialog closes
// without waiting for the answer; the browse window is refreshed later through
// MarketModel::onBuyResult.
void Market_buy_win::onBuy() {
    if (!row_) return;
    MarketModel::instance().responseAuction(row_->item.series, row_->price, count_);
    UIManager::instance().hide_window(kWindowName);
}
