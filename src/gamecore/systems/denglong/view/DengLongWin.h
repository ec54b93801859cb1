// The lantern-hanging window "DengLongWin": the activity's dates, the five
// lanterns the bag holds, the rare rewards, the single and ten hangings
// with their prices and the free hangings left, and the exchange shop. It
// reads the lanterns, prices, needs and rare rewards from the table row the
// model uses, so texts and purchases quote one row. Every hanging result
// goes to the shared draw-result window with its again offer.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/denglong/model/DengLongModel.h"

class BagSlot;
namespace engine {
class Button;
class ListView;
class Text;
class Widget;
}  // namespace engine

class DengLongWin : public GUIWindow, public DengLongViews {
public:
    static constexpr const char* kLayout = "gaoguadenglong/DengLongWin";
    static constexpr const char* kRowLayout = "csd/gaoguadenglong/denglongItem.csb";
    static constexpr const char* kTipOne = "DengLongWin1";
    static constexpr const char* kTipTen = "DengLongWin2";
    static constexpr int kLanterns = 5;

    DengLongWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);

    void initView() override;
    void updateView() override;
    void ShowReward() override;
    void guadeng1();
    void guadeng2();

    // "活动时间：2027年1月5日—2027年1月12日".
    static std::string datesText(double startTime, double endTime);
    // The title of a purchase button: eleven blanks, "购买", a line break, the item's name, its count and "个".
    static std::string buyTitle(const std::optional<AwardRecord>& item);

    std::optional<int> curBtnIndex() const { return cur_btn_index_; }
    struct Row {
        std::shared_ptr<engine::Widget> panel;
        std::shared_ptr<engine::Text> cishu;
        std::shared_ptr<engine::Widget> duihuan;
        std::shared_ptr<BagSlot> slot;
    };
    const std::vector<Row>& rows() const { return itemList_; }

private:
    Row createItem(int position, const DengLongModel::ExchangeRow& row);
    std::shared_ptr<BagSlot> createslot(int itemId);
    std::shared_ptr<BagSlot> createAwardslot(const AwardRecord* award);
    void ask(const char* tipKey, const char* form, int kind);
    void updateLanterns();

    std::optional<int> cur_btn_index_;
    std::vector<Row> itemList_;
    std::vector<std::shared_ptr<BagSlot>> rareSlots_;
    std::shared_ptr<engine::Text> cishu_, price1_, price2_;
    std::shared_ptr<engine::Button> guadeng1_, guadeng2_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Widget> rewardBg_;
};
