// The advancement-return page of the daily container (row 2): the hero's
// stage in the day's advancement line, one tier per stage with its awards
// and a button (go and advance, or claim), the countdown to the server's
// midnight, the day ranking's three leading players and the way to the
// ranking window. Claim states and leading players come from the
// server-opening rank model while the page is shown.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/systems/festivalActivity/view/EventPage.h"
#include "gamecore/systems/openserver/model/RankDisplay.h"

class BagSlot;
namespace engine {
class Button;
class ListView;
class Text;
}  // namespace engine

// What the server-opening rank model hands the page shown in the daily
// container.
class UpstepReturnHook {
public:
    virtual void updateUpstepWin(const std::vector<int>& states) = 0;
    virtual void updateDisplay(const std::vector<DisplayEntry>& list) = 0;

protected:
    ~UpstepReturnHook() = default;
};

class UpstepReturnLayer : public EventPage, public UpstepReturnHook {
public:
    static constexpr const char* kLayout = "csd/dailyactivity/upstep_return_layer";
    static constexpr const char* kItemLayout = "csd/openserver/award_item";
    static constexpr const char* kClaim = "领取";

    explicit UpstepReturnLayer(const EventPageArgs& args);
    static void registerPage();

    void update(int curIndex) override;
    void onNewDay(std::optional<int> day) override;
    void setAwardData();
    void onGotoBtnClick(int index, const std::string& text);
    void updateUpstepWin(const std::vector<int>& states) override;
    void updateDisplay(const std::vector<DisplayEntry>& list) override;
    void onRankBtnClick();

    // The link of a day's line: days past 7 count in a cycle of 7.
    static int linkOfDay(int day);

    struct Item {
        engine::WidgetPtr panel;
        std::shared_ptr<engine::Text> title;
        std::shared_ptr<engine::Button> button;
        engine::WidgetPtr got;
        std::vector<std::shared_ptr<BagSlot>> slots;
    };
    const std::vector<Item>& items() const { return awardListUI_; }
    const rankdisplay::TopThreePlaces& places() const { return places_; }

private:
    std::string windowName_;
    std::optional<int> openServerDay_;
    int confId_;
    int curIndex_ = 0;
    std::shared_ptr<engine::ListView> list_;
    std::vector<Item> awardListUI_;
    rankdisplay::TopThreePlaces places_;
};
