// The spending red bag page (消费红包, GuoQingFeedbackWin, a page despite its
// name) and the daily group-buy page (每日团购, DayGrouponLayer) of the
// national-day container.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Types.h"
#include "engine/ui/UiTypes.h"
#include "gamecore/systems/festivalActivity/view/EventPage.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingPageHooks.h"

class BagSlot;
class Timer;

class GuoQingFeedbackWin : public EventPage, public FeedbackHook {
public:
    static constexpr const char* kLayout = "csd/guoQingActivity/GqFeedbackWin";
    static constexpr const char* kClaimText = "请领取存入元宝";

    explicit GuoQingFeedbackWin(const EventPageArgs& args);
    ~GuoQingFeedbackWin() override;
    void update(int curIndex) override;
    void onHide() override;
    void destroy() override;
    void updateFeedbackView() override;
    // The countdown to the end of the spending days.
    void showCountTime();
    // The text of a time left: whole days, "天", then hours, minutes and seconds.
    static std::string leftText(double remaining);
    bool countdownRuns() const;

private:
    void draw(double remaining);
    std::unique_ptr<Timer> timer_;
    double remaining_ = 0;
};

class DayGrouponLayer : public EventPage, public GrouponHook {
public:
    static constexpr const char* kLayout = "csd/guoQingActivity/day_groupon_layer";
    static constexpr const char* kRowLayout = "csd/guoQingActivity/shop_item";
    // The colour of the goods row's plate ("ui/guoqing/shop_bg.png") and the size of its time texts.
    static constexpr engine::Color3B kRowPlate{60, 30, 24};
    static constexpr float kTimeFontSize = 18.0f;

    struct Row {
        engine::WidgetPtr view;
        engine::ButtonPtr buy;
        std::shared_ptr<engine::Text> count;
        std::shared_ptr<engine::Text> time;
        std::shared_ptr<BagSlot> slot;
        int position = 0;  // from 1, in table order
        int type = 0;      // 1 on sale, 2 not started, 3 bought, 4 over, 5 sold out
        double left = 0;
    };

    explicit DayGrouponLayer(const EventPageArgs& args);
    ~DayGrouponLayer() override;
    void update(int curIndex) override;
    void destroy() override;
    void updateShopItem() override;
    void updateText() override;
    void showCountTime();
    bool countdownRuns() const;
    // The rows in shown order.
    const std::vector<Row>& rows() const { return rows_; }

private:
    // False when a goods reached 0 and the list was asked for again.
    bool tick();
    std::unique_ptr<Timer> timer_;
    engine::ListViewPtr list_;
    std::vector<Row> rows_;
};
