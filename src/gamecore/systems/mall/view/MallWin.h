// The mall window "mallWin": the shop table as four top tabs ("mallType_1" ..
// "mallType_4"), each with one sub-tab per shop row (top tab 3 shows an
// advert image instead of sub-tab buttons) and a two-column list of goods.
// The player selects goods, sets a count with "minusBtn", "addBtn" or the
// number pad ("showNumBtn"), sees the unit price, the total and the balance
// of the goods' currency, and buys ("buyBtn"). On the bound-yuanbao sub-tab
// (top tab 2, sub-tab 1) and the renown and war-merit ones (top tab 4,
// sub-tabs 1 and 2) "getBtn" opens the ways-to-get window "mallgetload".
//
// The unit price ("curPrice"), the count ("num") and the balance
// ("ownMoney") are read back from their labels when totals are computed.
// Every sub-tab shown asks for its bought counts (12, 11). The wanted item of
// a jump stays for the life of the window.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/mall/config/MallConfig.h"
#include "gamecore/systems/mall/model/MallModel.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
}  // namespace engine
class BagSlot;
class GroupButton;

class MallWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::mallWin;
    static constexpr const char* kLayout = "mall/mallWin";
    static constexpr const char* kCellLayout = "csd/mall/mall_item";
    static constexpr const char* kTopTabLook = "ui/common_/tab_top2.png";
    static constexpr const char* kTopTabNormal = "ui/common_/tab_top1.png";
    static constexpr const char* kSubTabLook = "ui/common_/btn_yellow2.png";
    static constexpr const char* kDiscountImage = "ui/mall/discount.png";
    static constexpr const char* kNoCount = "请选择购买数量";
    static constexpr int kTopTabs = 4;
    static constexpr int kAdvertTab = 3;

    MallWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
            std::any param);
    ~MallWin() override;

    // Forgets the shown top tab and shows top tab `index` (changeMode).
    void openByTag(int index, std::optional<int> itemId = std::nullopt, std::optional<int> subIndex = std::nullopt);
    // Shows top tab `index`; nothing when it is shown already.
    void changeMode(int index, std::optional<int> itemId = std::nullopt, std::optional<int> subIndex = std::nullopt);
    // Shows sub-tab k of the shown top tab.
    void changeType(int k);
    // Selects the goods of cell c (1-based over the listed goods).
    void setSelectState(int cell);

    void updateLeftBuyData(std::vector<MallItemStruct> list);
    // The balance of the money type, of the selected goods' type when none.
    void updateTotalMoneyData(std::optional<int> moneyType = std::nullopt);
    // After a successful purchase: the shown balance less count x unit price.
    void updateMoney();

    // The controls.
    void onShowNum();
    void onMinus();
    void onPlus();
    void onBuy();
    void onGetLoad();

    // What the ways-to-get window reads: the top tab of the last sub-tab that
    // offered it, and the position of the sub-tab shown last.
    static void setTitleIndex(int index);
    static int getTitleIndex();
    static void setTabItemIndex(int index);
    static int getTabItemIndex();

    // The state the window shows.
    const std::optional<int>& curPageIndex() const { return curPageIndex_; }
    int selectSubTabIndex() const { return selectSubTabIndex_; }
    const std::optional<int>& curSelItemId() const { return curSelItemId_; }
    const std::optional<int>& curItemMaxNum() const { return curItemMaxNum_; }
    const std::optional<int>& selectMoneyType() const { return selectMoneyType_; }
    // The listed goods of the shown sub-tab, in cell order.
    const std::vector<MallConfig::Goods>& listedGoods() const { return listed_; }
    // The selected cell (1-based), 0 for none.
    int selectedCell() const { return selectedCell_; }
    // Cell c's root (1-based); nullptr past the built cells.
    engine::Layout* cellView(int cell) const;
    std::size_t subTabButtonCount() const { return subTabButtons_.size(); }
    engine::Button* subTabButton(int k) const;

    void destroy() override;

    // The whole number a label shows (a count, a price); 0 for any other text.
    static long long labelNumber(const engine::Text& label);

private:
    struct Cell;
    void reset();
    void buildCells();
    void setBuyPrice();
    void showMoneyIcons(int moneyType);
    void markTopTabs(int index);

    std::vector<std::shared_ptr<engine::Button>> topTabs_;
    std::unique_ptr<GroupButton> topGroup_;
    std::unique_ptr<GroupButton> subGroup_;
    std::shared_ptr<engine::ListView> subTabList_;
    std::vector<std::shared_ptr<engine::Button>> subTabButtons_;
    std::shared_ptr<engine::ImageView> advert_;
    std::shared_ptr<engine::ListView> goodsList_;
    std::vector<std::unique_ptr<Cell>> cells_;
    std::shared_ptr<engine::Text> num_;
    std::shared_ptr<engine::Text> consumeNum_;
    std::shared_ptr<engine::Text> ownMoney_;
    std::shared_ptr<engine::Layout> pricePanel_;
    std::shared_ptr<engine::Text> oldPrice_;
    std::shared_ptr<engine::Text> curPrice_;
    std::shared_ptr<engine::Text> leftBuyCount_;
    std::shared_ptr<engine::Text> itemName_;
    std::shared_ptr<engine::ListView> descList_;
    std::shared_ptr<engine::Button> buyBtn_;
    std::shared_ptr<engine::Button> getBtn_;
    std::vector<std::shared_ptr<engine::ImageView>> moneyIcons_;
    float buyBtnX_ = 0;

    std::optional<int> curPageIndex_;
    MallConfig::SubTypes subTypes_;
    int selectSubTabIndex_ = 0;
    std::optional<int> selItemId_;
    std::optional<int> curSelItemId_;
    std::optional<MallConfig::Goods> curAward_;
    std::optional<int> selectMoneyType_;
    std::optional<int> curItemMaxNum_;
    std::optional<std::vector<MallItemStruct>> hasBuyDataList_;
    std::vector<MallConfig::Goods> listed_;
    int selectedCell_ = 0;
    EventListenerHandle padListener_;
};
