// The draw pages of the daily container: the spending wheel (消费转盘),
// whose draws the day's spending earns, and the treasure bowl (聚宝盆),
// whose draws cost ingots; and the daily limited purchase (每日限购). A
// draw page shows its sectors' awards in the layout's places
// "Panel_sector_<n>", the amount, the rule, the draws left and the sector
// the last draw hit ("Image_hit" over it); its button draws once. The
// purchase lists the day's goods with price, limit and a buy button. The
// data comes from DailyPagesModel while the page is shown.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiTypes.h"
#include "gamecore/systems/dailyactivity/model/DailyPagesModel.h"
#include "gamecore/systems/festivalActivity/view/EventPage.h"

class BagSlot;

struct DailyDrawLooks {
    DailyPagesModel::DrawKind kind;
    const char* layout;
    // The rule line, "{}" standing for the step (the wheel) or the cost (the bowl).
    const char* rule;
};

class DailyDrawPage : public EventPage, public DailyPagesHook {
public:
    DailyDrawPage(const EventPageArgs& args, const DailyDrawLooks& looks);
    void update(int curIndex) override;
    void onNewDay(std::optional<int> day) override;
    void onDailyData() override;
    // The slot of each sector place shown, in place order.
    const std::vector<std::shared_ptr<BagSlot>>& slots() const { return slots_; }

private:
    DailyDrawLooks looks_;
    std::vector<engine::WidgetPtr> places_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};

class ConsumptionTurntableLayer : public DailyDrawPage {
public:
    explicit ConsumptionTurntableLayer(const EventPageArgs& args);
};

class YiYuanLayer : public DailyDrawPage {
public:
    explicit YiYuanLayer(const EventPageArgs& args);
};

class MeiRiXianGouLayer : public EventPage, public DailyPagesHook {
public:
    static constexpr const char* kLayout = "csd/dailyactivity/meirixiangou_layer";
    static constexpr const char* kItemLayout = "csd/dailyactivity/xiangou_item";

    struct Row {
        engine::WidgetPtr view;
        std::shared_ptr<BagSlot> slot;
        engine::ButtonPtr button;
        int index = 0;
    };

    explicit MeiRiXianGouLayer(const EventPageArgs& args);
    void update(int curIndex) override;
    void onNewDay(std::optional<int> day) override;
    void onDailyData() override;
    const std::vector<Row>& rows() const { return rows_; }

private:
    engine::ListViewPtr list_;
    std::vector<Row> rows_;
};
