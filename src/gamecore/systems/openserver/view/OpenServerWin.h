// The server-opening rank window "openServerWin" (开服排行): a vertical menu
// of the open pages on the left, the selected page on the right. Pages 1 to
// 7 share one panel the window fills itself (top three with show models,
// award tiers with one action button each, the countdown, the rank button);
// page 8 is the equipment page object. The window owns no ranking state:
// the model sends the requests and hands each reply to the update
// operations, which draw it into the page shown. While open it counts down
// to the next midnight of the advancing server clock and then rolls the
// server-open day over and opens itself again. Opened by its name alone (no
// page chosen by its opener), it shows its first page on the next frame.
// Game thread only.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "gamecore/systems/common/ui/TabPages.h"
#include "gamecore/systems/openserver/model/RankDisplay.h"
#include "gamecore/systems/openserver/view/OpenServerViews.h"

namespace engine {
class Button;
class ListView;
class Text;
}  // namespace engine

class BagSlot;

class OpenServerWin : public GUIWindow, public OpenServerViews {
public:
    static constexpr const char* kLayout = "csd/openserver/openServerWin";
    static constexpr const char* kItemLayout = "csd/openserver/award_item";
    static constexpr float kMenuHeight = 514.0f;
    static constexpr int kHelpKey = 50;
    static constexpr const char* kClaim = "领取";
    static constexpr const char* kGoUpstep = "前往进阶";

    // The advancement line of an open day (1 to 7).
    struct DayLine {
        const char* rankCaption;
        const char* returnCaption;
        int rankType;
        int linkId;
        int lineIndex;
    };
    static std::optional<DayLine> dayLine(std::optional<int> day);

    // One award tier of pages 1 to 7.
    struct AwardItem {
        engine::WidgetPtr panel;
        std::shared_ptr<engine::Text> title;
        engine::WidgetPtr icons;
        std::shared_ptr<engine::Button> button;
        engine::WidgetPtr tips;
        engine::WidgetPtr got;
        std::vector<std::shared_ptr<BagSlot>> slots;
        // The tier's place in the local table (from 1); 0 for the target.
        int index = 0;
    };

    OpenServerWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);

    // ---- OpenServerViews ----
    void onMenuClick(int id) override;
    void updateDisplay(const std::vector<DisplayEntry>& list) override;
    void updatAward(int kind, const OpenServerAwardReply& reply) override;
    void updateTargetState(int state) override;
    void updateJJawardState(const std::vector<int>& states) override;
    void updateWDXMawardState(const std::vector<int>& states) override;
    void updateEquipRankAwardAndGrade(const std::vector<EquipRankTier>& tiers, const EquipScores& scores) override;
    void showRedPoint(const std::vector<bool>& flags) override;
    EquipRankViews* getCurrentLayer() const override;

    // ---- the window's own operations ----
    void setAwardData();
    void onGotoBtnClick(int index, const std::string& text);
    void onGotoTargetBtnClick(const std::string& text);
    void onRankBtnClick();
    bool isUpstep() const;
    void showLeftTime();
    void onNextDay();
    int getLeftDay() const;
    void destroy() override;
    void close();

    int curIndex() const { return curIndex_; }
    std::optional<int> rankType() const { return rankType_; }
    const std::vector<AwardItem>& awardItems() const { return awardListUI_; }
    // The award items in the list view's display order.
    std::vector<engine::WidgetPtr> shownItems() const;
    const TabPages& tabs() const { return *tabs_; }
    const rankdisplay::TopThreePlaces& places() const { return places_; }
    std::shared_ptr<engine::Text> leftTimeText() const { return leftTime_; }

private:
    AwardItem makeItem(const std::string& caption, const std::string& buttonText, bool withButton, int index);
    void applyState(AwardItem& item, int state);
    void refillByStates(const std::vector<int>& states);
    void gotoDayLink() const;
    std::string tierCaption(int kind, const OpenServerTier& tier) const;
    void openStrongGuide() const;

    std::optional<int> openServerDay_;
    std::unique_ptr<TabPages> tabs_;
    int curIndex_ = 0;
    std::optional<int> rankType_;
    std::vector<AwardItem> awardListUI_;
    rankdisplay::TopThreePlaces places_;
    engine::WidgetPtr right_;
    std::shared_ptr<engine::ListView> awardList_;
    std::shared_ptr<engine::Text> timeTips_;
    std::shared_ptr<engine::Text> leftTime_;
    engine::WidgetPtr curStage_;
    std::shared_ptr<engine::Text> curText_;
    std::shared_ptr<engine::Text> curValue_;
    Timer countdown_;
    bool destroyed_ = false;
};
