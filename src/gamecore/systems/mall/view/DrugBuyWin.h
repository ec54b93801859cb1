// The quick-buy window "DrugBuyWin": the offer to buy a count more of one
// item from the mall, through the goods row that sells it. It shows the
// item's slot and name, the unit price, the count (the mall's number pad
// types it; - and + step it), the total and the hero's balance of the price's
// money; 购买 sends the mall's buy request (12, 1) for that row and the
// count. An item no row of the mall sells opens no window: the toast says so.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/mall/config/MallConfig.h"

namespace engine {
class Text;
}  // namespace engine

class DrugBuyWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::DrugBuyWin;
    static constexpr const char* kLayout = "mall/DrugBuyWin";
    static constexpr const char* kNotSold = "商城暂未出售该物品";
    // The money the offer prefers when several rows sell the item: bound yuanbao.
    static constexpr int kPreferredMoney = 2;

    // What the window is opened with: the item and the count offered.
    struct Offer {
        int itemId = 0;
        int count = 1;
    };

    DrugBuyWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);

    // Opens the window offering `count` (at least 1) of the item; nothing but
    // the toast when the mall sells it nowhere.
    static void showByItem(int itemId, int count);

private:
    void setCount(long long count);
    void showTotal();
    void onBuy();

    std::optional<MallConfig::PriceInfo> goods_;
    int moneyType_ = 0;
    std::shared_ptr<engine::Text> num_;
    std::shared_ptr<engine::Text> price_;
    std::shared_ptr<engine::Text> total_;
    std::shared_ptr<engine::Text> own_;
    EventListenerHandle padListener_;
};
