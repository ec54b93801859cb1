// The activity hall "activityHallWin": everything the player can do today.
// The daily tab holds the grid of the daily activities (seven groups: still
// to do, clearable in one step, done but resettable, the idle row, done, the
// sect treasure, not open), the list of today's timed activities (running on
// top, then upcoming by start, then ended, then those not open today with
// when they open) and the description panel of the selected activity with
// its rewards; the target tab holds the activeness targets, the day's
// activeness on its bar and the five boxes with their tip. The rule panel
// shows the selected activity's rulebook over either tab.
//
// The daily grid is built once per window; the timed list is rebuilt after
// every state list, the target tab on every target reply. The operations
// bound to the daily rows are called under an error guard: a failure is
// logged and a fallback used (state 0 for the item, -1 for the ordering,
// count 0, maximum 2 not stored), and the building goes on.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/common/ui/WindowPages.h"

class BagSlot;
struct AwardRecord;
namespace engine {
class Button;
class ImageView;
class ListView;
class LoadingBar;
class Text;
class Widget;
}  // namespace engine

class ActivityHallWin : public GUIWindow, public TargetPage {
public:
    static constexpr const char* kWindowName = winnames::activityHallWin;
    static constexpr const char* kLayout = "csd/activity/activityHallWin";
    static constexpr const char* kDailyItemLayout = "csd/activity/activityItem";
    static constexpr const char* kTimedItemLayout = "csd/activity/activity_smallItem";
    static constexpr const char* kTargetItemLayout = "csd/activity/targetItem";
    static constexpr const char* kRuleItemLayout = "csd/xianmo/xianmorank_item3";
    static constexpr const char* kSelected = "ui/activity/activity_select.png";
    static constexpr const char* kUnselected = "ui/activity/activity_unselect.png";
    static constexpr const char* kNotOpen = "未开启";
    static constexpr const char* kNotYet = "活动时间未到";
    static constexpr int kColumns = 4;
    static constexpr float kGridRowHeight = 220.0f;
    static constexpr float kItemScale = 0.9f;
    static constexpr float kTimedRowHeight = 100.0f;

    ActivityHallWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);
    static std::shared_ptr<ActivityHallWin> find();

    // ---- the daily grid ----
    // The daily rows in grid order (groups 1 to 7); writes openLevel, openDay
    // and activityState into the rows.
    static std::vector<activitymodel::DailyRow*> SortDailyActivityList(std::vector<activitymodel::DailyRow>& rows);
    // The count of daily row `id`: "%d/%d" of the count (0 when none) and the row's maximum.
    void updateDailyActivityCount(int id, std::optional<int> count);

    // ---- the timed list ----
    void updateactivityData();
    // Enters a start time ("20:00") into the start-time list; its position.
    int SortActivityTime(const std::string& time);
    // The time text of a record not open today.
    static std::string weekLimitText(const activitymodel::TimedRecord& record, const ActivityScheduleRow& row,
                                     int openDay);

    // ---- the target tab ----
    void changeToTargetWin() override;
    void showTargetWin();
    void UpdateWangchengdu();
    void updateTargetState(bool flag);
    void initTipsview(int index, bool canGet);
    // The bar's percentage for the activeness total.
    static int barPercent(double total);

    // ---- the rule panel ----
    void checkRuleData();

    // ---- the description panel ----
    void showDescribe(const std::string& text, int showCheck);
    void showQuiestion();

    // What the window holds (read by the neighbours that open it).
    bool isDailyItem() const { return isDailyItem_; }
    int currentId() const { return currentId_; }
    int currentBtn() const { return currentBtn_; }
    bool isDailyWin() const { return isDailyWin_; }
    // The daily row ids in grid order.
    const std::vector<int>& dailyOrder() const { return dailyOrder_; }
    // The daily item (its Image_Item) of a row id.
    std::shared_ptr<engine::Widget> dailyItem(int id) const;
    // The timed rows in list order: record id and row panel.
    const std::vector<std::pair<int, std::shared_ptr<engine::Widget>>>& timedRows() const { return timedRows_; }
    const std::vector<std::string>& activityStartTime() const { return ActivityStartTime_; }
    // The target rows (Panel_12) in list order.
    const std::vector<std::shared_ptr<engine::Widget>>& targetRows() const { return targetRows_; }
    const std::vector<std::shared_ptr<BagSlot>>& rewardSlots() const { return rewardSlots_; }
    const std::vector<std::shared_ptr<BagSlot>>& tipSlots() const { return tipSlots_; }

    void destroy() override;

private:
    struct DailyItem {
        int id = 0;
        std::shared_ptr<engine::Widget> background;
        std::shared_ptr<engine::Text> number;
    };
    enum class Placement { Ended, Running, Upcoming };

    void buildDailyGrid();
    std::shared_ptr<engine::Widget> createDailyItem(activitymodel::DailyRow& row, int position);
    void selectDaily(int position, const activitymodel::DailyRow& row);
    std::shared_ptr<engine::Widget> createLimitItem(activitymodel::TimedRecord& record, Placement& placement,
                                                    int& startMinutes);
    std::shared_ptr<engine::Widget> createWeekLimitItem(activitymodel::TimedRecord& record);
    // The row's name, kind tag and its own activity's icon (every timed activity has one).
    void decorateTimedRow(const std::shared_ptr<engine::Widget>& panel, const activitymodel::TimedRecord& record);
    void selectTimed(int id, const std::shared_ptr<engine::Widget>& mark);
    void joinTimed(int id);
    // The selected row's rewards: a daily row's own list when it has one,
    // else the description table's band for the hero's level.
    std::vector<AwardRecord> findReward() const;
    void registerTouch();
    void showDailyTab();
    void showTargetTab(bool report);
    void initTargetWin();
    void initActiveView();
    std::shared_ptr<engine::Widget> createTagetItem(const activitymodel::TargetEntry& entry);
    void goTarget(int kind);
    void setBoxOpened(int index);
    void initQuestionView();
    std::shared_ptr<engine::Widget> createQusetionItem(const std::string& title, const std::string& text);
    void closeHall();

    bool isDailyItem_ = true;
    int currentId_ = 0;
    int currentBtn_ = 1;
    bool isDailyWin_ = true;
    std::vector<int> dailyOrder_;
    std::vector<std::shared_ptr<engine::Widget>> btnList_;
    std::vector<DailyItem> dailyItems_;
    std::vector<std::shared_ptr<engine::Widget>> Image_selectlist_;
    std::vector<std::string> ActivityStartTime_;
    std::vector<std::pair<int, std::shared_ptr<engine::Widget>>> timedRows_;
    std::vector<std::shared_ptr<engine::Widget>> targetRows_;
    std::vector<std::shared_ptr<BagSlot>> rewardSlots_;
    std::vector<std::shared_ptr<BagSlot>> tipSlots_;
    // The accumulated activeness of the target rows built.
    double total_ = 0.0;

    std::shared_ptr<engine::Widget> dailyPanel_, targetPanel_, tipsPanel_, questionPanel_;
    std::shared_ptr<engine::ListView> grid_, timedList_, targetList_, ruleList_;
    std::shared_ptr<engine::Widget> describe_, reward_;
    std::shared_ptr<engine::Button> checkBtn_, dayTab_, targetTab_;
    std::shared_ptr<engine::Widget> targetRed_;
};
