// The four market windows. Each is found, opened and hidden by its name
// through the window manager and sends the player's choices through
// MarketModel; closing the browse window or the stall window drops the
// model's caches.
//
//   "market_allwin"       browse: the category menu, the aggregate view (one
//                         cell per item with the quantity on sale), the
//                         listing view (one cell per listing), the tabs
//                         "Button_all" and "Button_my", the player's gold
//   "market_buy_win"      buy dialog for one listing: the whole listing,
//                         no count to change
//   "market_mywin"        my stall: the own listings, the grid of sellable
//                         bag items (4 a row, at least 5 rows), the tabs
//   "market_shelves_win"  listing dialog: a new listing from the bag, or a
//                         listed item to withdraw or relist
//
// Cells go two to a list row. Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "engine/base/Types.h"
#include "common/ui/GUIWindow.h"
#include "gamecore/systems/market/model/MarketModel.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class ListView;
class ScrollView;
class Text;
}  // namespace engine
class BagSlot;
class GroupButton;
class TreeMenu;

namespace marketview {

// The shown name: equipment (template kind 1 to 10) carries its stage and
// slot, "(3阶武器)"; anything else the plain template name.
std::string nameWithStage(int itemId);
// The plain template name.
std::string plainName(int itemId);
// The aggregate entries in ascending sellType, each before the first placed
// entry whose key is greater or equal.
std::vector<const MarketRow*> sortedAggregate(const MarketModel::ItemRows& rows);
// A bag item goes into the stall grid: no flag bit set and a template
// sellBasePrice of at least 1.
bool sellable(const UserItem& item);
// The stall grid's rows for that many items: 5 up to 20, else ceil(n / 4).
int gridRows(std::size_t items);
// The unit price a listing dialog starts from: the template's
// sellBasePrice, at least 1.
int basePrice(int itemId);
// The two tabs' captions: the chosen tab's dark on its pale selection
// picture, the other's pale on its dark picture.
inline constexpr engine::Color3B kChosenTabTitle{123, 38, 0};
inline constexpr engine::Color3B kOtherTabTitle{255, 241, 196};
void paintTabs(const std::vector<std::shared_ptr<engine::Button>>& tabs, int chosen);

// A cell of a two-a-row list, built from its layout.
struct ListCell {
    std::shared_ptr<engine::Layout> view;
    std::shared_ptr<BagSlot> slot;
};

}  // namespace marketview

class Market_allwin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::market_allwin;
    static constexpr const char* kLayout = "market/market_allwin";
    static constexpr const char* kTypeCell = "csd/market/market_type";
    static constexpr const char* kItemCell = "csd/market/market_allItem";
    static constexpr float kMenuHeight = 458;

    Market_allwin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    ~Market_allwin() override;

    // Set: the aggregate view is shown or wanted next; clear: the listing view.
    bool initType = true;
    int selectItemId = 0;

    void initTypeView(const MarketModel::ItemRows* rows);
    void initItemView(int category, std::optional<int> itemId = std::nullopt);
    void updateYuanbaoView();
    // A choice of the category menu (its row id).
    void onMenu(int row);
    void onTabAll();
    void onTabMy();

    // The cells of the shown list, in order.
    const std::vector<marketview::ListCell>& cells() const { return cells_; }
    bool emptyShown() const;
    TreeMenu* menu() const { return menu_.get(); }

    void destroy() override;

private:
    void clearLists();
    void showEmpty();
    void addCells(engine::ListView& list, std::vector<marketview::ListCell> cells);

    std::shared_ptr<engine::ListView> typeList_;
    std::shared_ptr<engine::ListView> itemList_;
    std::shared_ptr<engine::Widget> titleBar_;
    std::shared_ptr<engine::Widget> emptyImage_;
    std::shared_ptr<engine::Widget> emptyText_;
    std::shared_ptr<engine::Text> gold_;
    std::vector<std::shared_ptr<engine::Button>> tabs_;
    std::unique_ptr<GroupButton> tabGroup_;
    std::unique_ptr<TreeMenu> menu_;
    std::vector<marketview::ListCell> cells_;
    int category_ = 0;
};

class Market_buy_win : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::market_buy_win;
    static constexpr const char* kLayout = "market/market_buy_win";

    Market_buy_win(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);
    ~Market_buy_win() override;

    void initView(const MarketRow& row);
    void onBuy();

private:
    std::optional<MarketRow> row_;
    std::shared_ptr<BagSlot> slot_;
    int count_ = 1;
};

class Market_mywin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::market_mywin;
    static constexpr const char* kLayout = "market/market_mywin";
    static constexpr const char* kMyCell = "csd/market/market_myItem";
    static constexpr int kPerRow = 4;
    static constexpr float kPitchX = 82 + 7;
    static constexpr float kRowHeight = 90;
    static constexpr int kMinRows = 5;

    Market_mywin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);
    ~Market_mywin() override;

    void updateView() override;
    void updateYuanbaoView();
    void onTabAll();
    // A tap on grid cell i (1-based) and on own listing i.
    void onGridCell(int index);
    void onListing(int index);

    int gridRowCount() const { return rows_; }
    std::size_t gridCellCount() const { return gridCells_.size(); }
    // Grid cell i's slot (1-based); nullptr past the grid.
    BagSlot* gridSlot(int index) const;
    const std::vector<std::shared_ptr<UserItem>>& bagList() const { return bag_; }
    const std::vector<marketview::ListCell>& listingCells() const { return listingCells_; }

    void destroy() override;

private:
    void readBag();
    void setGridRows(int rows);
    void fillGrid();
    void buildListings();
    void setTitle(bool blank);

    std::shared_ptr<engine::ScrollView> grid_;
    std::shared_ptr<engine::ListView> myList_;
    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::Text> gold_;
    std::vector<std::shared_ptr<engine::Button>> tabs_;
    std::unique_ptr<GroupButton> tabGroup_;
    std::vector<std::shared_ptr<UserItem>> bag_;
    std::vector<MarketRow> mine_;
    std::vector<std::shared_ptr<BagSlot>> gridCells_;
    std::vector<marketview::ListCell> listingCells_;
    int rows_ = 0;
    bool toBrowse_ = false;
};

class Market_shelves_win : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::market_shelves_win;
    static constexpr const char* kLayout = "market/market_shelves_win";
    static constexpr int kPriceCap = 99999;
    static constexpr const char* kPriceCapNotice = "已达上限价格";
    static constexpr const char* kCountCapNotice = "数量已达上限";
    static constexpr const char* kZeroPrice = "单价不能为零";
    static constexpr const char* kZeroCount = "上架数量不能为零";
    static constexpr const char* kStallsFull = "您上架的物品数量已达上限";

    Market_shelves_win(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    ~Market_shelves_win() override;

    // New-listing mode, from a bag cell.
    void initSellView(int itemId, std::int64_t series, int count, const UserItem& item);
    // Listed-item mode, from one of the own listings.
    void initSellingView(int itemId, std::int64_t series, int count, const UserItem& item);
    void updateaverage_price(int price);

    void onAdd();
    void onSub();
    void onPriceField();
    void onCountField();
    void onSell();
    void onDown();
    void onUp();

    int unitPrice() const { return price_; }
    int count() const { return count_; }
    int countCap() const { return countCap_; }

    void destroy() override;

private:
    void fill(int itemId, std::int64_t series, const UserItem& item);
    void refresh();
    void onPadNumber(int number);

    std::shared_ptr<engine::Text> priceLabel_;
    std::shared_ptr<engine::Text> countLabel_;
    std::shared_ptr<engine::Text> total_;
    std::shared_ptr<engine::Text> basePrice_;
    std::shared_ptr<engine::Text> average_;
    std::shared_ptr<engine::Button> add_;
    std::shared_ptr<engine::Button> sub_;
    std::shared_ptr<engine::Button> sell_;
    std::shared_ptr<engine::Button> down_;
    std::shared_ptr<engine::Button> up_;
    std::shared_ptr<BagSlot> slot_;
    EventListenerHandle padListener_;
    std::int64_t series_ = 0;
    int price_ = 1;
    int count_ = 1;
    int countCap_ = 1;
    bool priceFlag_ = false;
    bool listed_ = false;
};
