// The national-day recharge pages: the cumulative recharge (国庆累充), the
// seven-day consecutive recharge (国庆连充) and the single recharge
// (单笔充值). Each lists its reward tiers claimable first, then not reached,
// then claimed, and claims through its model; the first two also run the
// container's day countdown.
// Game thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiTypes.h"
#include "gamecore/systems/festivalActivity/view/EventPage.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingPageHooks.h"

class BagSlot;

// One tier row of a recharge list.
struct RechargeRow {
    engine::WidgetPtr view;
    std::shared_ptr<engine::Text> title;
    engine::ButtonPtr button;
    engine::WidgetPtr got;
    std::vector<std::shared_ptr<BagSlot>> slots;
    int position = 0;  // from 1, in tier order
    int state = -1;
};

namespace rechargerows {
// A row of the layout (its "Panel_item" with "Text_title", "Button_get",
// "Image_got" and "Panel_icons") holding a slot per award, left to right or
// from the right edge; throws when the layout lacks one of them.
RechargeRow make(const char* layout, const std::vector<AwardRecord>& awards, bool rightToLeft);
// The list refilled: claimable, then not reached, then claimed; other states are left out.
void order(engine::ListView& list, const std::vector<RechargeRow>& rows);
}  // namespace rechargerows

class GuoQingHappyRechargeLayer : public EventPage, public HappyRechargeHook {
public:
    static constexpr const char* kLayout = "csd/guoQingActivity/guoQingHappyRechargeLayer";
    static constexpr const char* kRowLayout = "csd/yunying/award_item3";

    explicit GuoQingHappyRechargeLayer(const EventPageArgs& args);
    void update(int curIndex) override;
    void onNewDay(std::optional<int> day) override;
    void updatAward(const std::vector<RechargeTier>& awardList) override;
    void updateHappyRechargeWin() override;
    const std::vector<RechargeRow>& rows() const { return rows_; }

private:
    std::string winName_;
    engine::ListViewPtr list_;
    std::vector<RechargeRow> rows_;
    bool hasTiers_ = false;
};

class GuoQingRechargeLayer : public EventPage, public SevenRechargeHook {
public:
    static constexpr const char* kLayout = "csd/yunying/recharge_layer";
    static constexpr const char* kRowLayout = "csd/yunying/award_item3";

    explicit GuoQingRechargeLayer(const EventPageArgs& args);
    void update(int curIndex) override;
    void onNewDay(std::optional<int> day) override;
    void updatAward(const std::vector<RechargeTier>& awardList) override;
    void updateSevenRechargeWin() override;
    const std::vector<RechargeRow>& rows() const { return rows_; }
    // A row's button: the claim when it reads "领取", else the recharge window.
    void clickRow(std::size_t i);

protected:
    // The countdown to the server's midnight on the page's "Text_time".
    virtual void startCountdown(int curIndex);

private:
    engine::ListViewPtr list_;
    std::vector<RechargeRow> rows_;
    bool hasTiers_ = false;
};

class GuoQingRapidAwardLayer : public EventPage, public RapidAwardHook {
public:
    static constexpr const char* kLayout = "csd/wonderfulActivity/rapid_layer";
    static constexpr const char* kRowLayout = "csd/wonderfulActivity/reward_item_1";

    explicit GuoQingRapidAwardLayer(const EventPageArgs& args);
    void update(int curIndex) override;
    void updateRapid(const std::vector<RapidTier>& sorted) override;
    const std::vector<RechargeRow>& rows() const { return rows_; }

private:
    engine::ListViewPtr list_;
    std::vector<RechargeRow> rows_;
};
