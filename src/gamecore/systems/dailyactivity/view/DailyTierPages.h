// The tier pages of the daily container: the cumulative recharge (欢乐累充),
// the hundredfold rebate (百倍返利), the spending gift (消费好礼) and the
// single recharge (单笔充值), each with its own layout and texts over one
// body: the amount that counts, the countdown to the server's midnight, the
// reward tiers (claimable first, then not reached, then claimed) with a
// claim button each, and the way to the recharge window or the mall. The
// data comes from DailyPagesModel while the page is shown. The seven-day
// consecutive recharge (七日连充) is the national-day page on the daily
// countdown.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/systems/dailyactivity/model/DailyPagesModel.h"
#include "gamecore/systems/festivalActivity/view/EventPage.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingRechargePages.h"

// What tells the tier pages apart.
struct DailyTierLooks {
    DailyPagesModel::TierKind kind;
    const char* layout;
    // The row title, "{}" standing for the tier's amount.
    const char* rowTitle;
    // The page's button opens the mall (spending) or the recharge window.
    bool toMall = false;
};

class DailyTierPage : public EventPage, public DailyPagesHook {
public:
    static constexpr const char* kRowLayout = "csd/yunying/award_item3";

    DailyTierPage(const EventPageArgs& args, const DailyTierLooks& looks);
    void update(int curIndex) override;
    void onNewDay(std::optional<int> day) override;
    void onDailyData() override;
    const std::vector<RechargeRow>& rows() const { return rows_; }

private:
    void goButton();

    std::string winName_;
    DailyTierLooks looks_;
    engine::ListViewPtr list_;
    std::vector<RechargeRow> rows_;
};

class HappyRechargeLayer : public DailyTierPage {
public:
    explicit HappyRechargeLayer(const EventPageArgs& args);
};

class HundredReturnLayer : public DailyTierPage {
public:
    explicit HundredReturnLayer(const EventPageArgs& args);
};

class ConsumebackLayer : public DailyTierPage {
public:
    explicit ConsumebackLayer(const EventPageArgs& args);
};

class RapidAwardLayer : public DailyTierPage {
public:
    explicit RapidAwardLayer(const EventPageArgs& args);
};

// The seven-day consecutive recharge in the daily container: its countdown
// is the daily container's.
class LianChongLayer : public GuoQingRechargeLayer {
public:
    explicit LianChongLayer(const EventPageArgs& args) : GuoQingRechargeLayer(args) {}

protected:
    void startCountdown(int curIndex) override;
};
