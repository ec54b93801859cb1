// The activity hall model. Its calendar half keeps the server's state list of
// the 19 timed activities, decides with the schedule table which are open on
// the current server day, runs the begin, ready and end hooks of the features
// behind them, shows the running or next timed activity on the HUD with its
// 1 s countdown on the game clock and sends the entry request. Its daily half
// builds the daily activities with their bound counts, keeps the activeness
// targets, the claimed boxes and the dungeon counts, and decides the hall's HUD
// red dot, the guide highlight on the HUD's activity button and the chat
// strip's activity icon.
//
// Times are server times: hour, minute and weekday are those of the last
// server-time message (they do not advance between two), countdowns use the
// advancing stamp of the game clock.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/activity/config/ActivityConfig.h"

namespace engine {
class Text;
}
namespace native {
class NetPacket;
}
struct ProtocolArgs;

class activitymodel : public ModelSingleton<activitymodel> {
public:
    static constexpr int kTimedCount = 19;
    static constexpr int kDailyCount = 14;
    // The timed activity whose begin and ready hooks reach the territory war.
    static constexpr int kLingdiActivityId = 16;

    // An action bound to a timed record: takes the activity id, returns true
    // when the activity hall is to close.
    using Action = std::function<bool(int id)>;

    // One of the 19 timed activities.
    struct TimedRecord {
        std::string name;
        int id = 0;
        int systemId = 0;
        Action click;       // join, while it runs; may be empty
        Action checkclick;  // view
        Action endFun;      // end hook; may be empty
        std::optional<int> state = 0;
        std::optional<std::int64_t> time;
        // Not open today: true when the server-open day holds it back.
        bool isLimitTime = false;
    };

    // One entry of a state list: id, state (0 preparing, 1 ready, 2 running,
    // 3 ended) and a server stamp (the end in state 2, the start in state 1).
    struct ActivityRecord {
        int id = 0;
        int state = 0;
        std::int64_t time = 0;
    };

    // ---- registration, start and reset ----
    // Registers 172/139, 26/36, 26/60, 26/111 to 26/115 in this order, and listens to the end of each scene load.
    void initactivityFubenProtocol();
    // When the HUD builds its chat strip: forgets the state list and asks for the dungeon counts.
    void _init();
    // Forgets the state list, the records' states, the server and open times, the countdown, the notice flag, the
    // targets, the claimed boxes and the dungeon counts. The daily table, the target red-dot flag and the activeness
    // total stay.
    void fini();

    // ---- calendar queries ----
    const std::vector<ActivityRecord>& getActivityData() const { return activityData_; }
    const std::array<TimedRecord, kTimedCount>& getActivityLimiData() const { return records_; }
    TimedRecord* getTimedRecord(int id);
    const ActivityScheduleRow* getActivityConfig(int id) const { return ActivityConfig::getRow(id); }
    bool getActivityStateById(int id) const;
    std::int64_t getActivityTimeById(int id) const;
    // The server-open day; 1 while the welfare model knows none.
    int getOpenServerDay() const;

    struct OpenToday {
        bool open = false;
        bool heldBack = false;  // closed by the server-open day rather than the weekday
    };
    // The opening rule for a schedule row on server-open day `day` and weekday `weekday` (0 Sunday).
    static OpenToday isActivityOpen(const ActivityScheduleRow& row, int day, int weekday);
    // The same for activity id on today's server day and weekday; closed for an id without a row.
    OpenToday isActivityOpenToday(int id) const;

    // Where the clock stands against the row's time slots.
    struct SlotPosition {
        enum class Kind { Running, Later, Over } kind = Kind::Over;
        std::string start, end;  // the next slot's strings when Later
    };
    static SlotPosition findCanPlayTime(const ActivityScheduleRow& row, int hour, int minute);
    SlotPosition findCanPlayTime(const ActivityScheduleRow& row) const;
    // The earlier of two times of day; on a tie the second (b, true).
    static std::pair<std::string, bool> Sort_ActivityTime(const std::string& a, const std::string& b);

    // Seconds to the next phase of a two-weekday activity and its flag: 1 to today's start, 2 to 00:00 of the
    // next activity day, 3 to the end while it runs. Nothing for an id without a row or with fewer than two weekdays.
    struct PhaseTime {
        std::int64_t seconds = 0;
        int flag = 0;
    };
    std::optional<PhaseTime> getOpenDayTime(int id) const;

    double getCountDownTime() const { return countDown_; }
    bool getneedNotice() const { return needNotice_; }
    void setneedNotice(bool flag) { needNotice_ = flag; }
    bool getEnterBackground() const { return enterBackground_; }
    void setEnterBackground(bool flag) { enterBackground_ = flag; }
    bool isEnterBackground() const { return enterBackground_; }

    // ---- requests ----
    void requestActivityData();
    void requestServerTime();
    // 174/213 with the id and, when given, the scene id; nothing without an id.
    void reqEnterActivity(std::optional<int> id, std::optional<int> sceneId = std::nullopt);

    // ---- setters for other subsystems ----
    void setCurServerTime(double time) { curServerTime_ = time; }
    double getCurServerTime() const { return curServerTime_; }
    void setOpenServerTime(std::int64_t time) { openServerTime_ = time; }
    std::int64_t getOpenServerTime() const { return openServerTime_; }
    // The first step of a return from the background: countdown stopped, every record's state none.
    void EnterBackgroundActivity();

    // ---- state list ----
    void onStateList(native::NetPacket& p);
    // Applies a list: it becomes the state list, and the named records take its states and times.
    void setActivityData(std::vector<ActivityRecord> data);

    // ---- HUD icon ----
    enum class IconMode { Running, Today, Tomorrow };
    // What the HUD panel was last asked to show: an activity in a mode, or
    // nothing (hidden), whether or not the HUD is open.
    struct ShownIcon {
        int id = 0;
        IconMode mode = IconMode::Today;
    };
    std::optional<ShownIcon> getShownIcon() const { return shownIcon_; }
    void sortMainWinActivity();
    void showMainActivityIcon(const TimedRecord& record, IconMode mode, const std::string& start);
    void hideMainActivityIcon();
    void showMainActivity();
    void updateTimeValue(const std::shared_ptr<engine::Text>& label, double seconds);
    // Stops and drops the countdown.
    void destroy();
    void enterScene();
    // Runs the end hooks waiting for the end of the next scene load, then enterScene.
    void onEnterSceneFinish();
    // The HUD countdown's timer while it runs (others ask whether it runs).
    std::unique_ptr<Timer> downCountTimer;

    // ---- daily half ----
    struct DailyRow {
        std::string name;
        int id = 0;
        int systemId = -1;
        std::function<int()> state;      // 0 can join, 1 in progress, 2 completed, -1 not open
        std::function<int()> cishu;      // entries left today
        std::function<int()> max_cishu;  // the allowance, -1 unlimited
        std::function<bool()> click;     // the join; true when it succeeded
        bool clickCloseWin = false;
        std::function<int()> leftBuyCount;     // may be empty
        std::function<bool()> checkCleanFunc;  // may be empty
        int act_type = 0;  // 0 limited, 1 one-step clear, 2 limited with resets, 3 no limit
        std::string dot;
        int openLevel = 0;
        // Written by the hall: the server-open day the row still waits for, and the state its ordering used.
        std::optional<int> openDay = std::nullopt;
        int activityState = 0;
        // The row's own reward list; empty: the description table's band for the hero's level.
        std::function<std::vector<AwardRecord>()> awards = {};
        // True while the row's join reaches only a stand-in of a system this
        // client does not have; empty: the row's system is the client's own.
        std::function<bool()> outside = {};
    };
    void Init();
    const std::vector<DailyRow>& GetDailyCfg() const { return dailyData_; }
    // The rows the hall writes into (its ordering's state, open level and day, the evaluated maximum).
    std::vector<DailyRow>& dailyRows() { return dailyData_; }
    DailyRow* dailyRow(int id);
    bool GetIsCanShowRedPoint(int id) const;
    static int getnumber1() { return 0; }
    static int getnumber2() { return -1; }

    void getFubenData();
    void getActivityProgresData();
    void getActivityReward(int index);
    void getActivitycishu();

    struct TargetEntry {
        int id = 0;
        int cishu = 0;
    };
    struct FubenCount {
        int id = 0;
        int cishu = 0;
        int maxCishu = 0;
    };
    void setTargetData(std::vector<TargetEntry> list) { targetData_ = std::move(list); }
    const std::vector<TargetEntry>& getTargetData() const { return targetData_; }
    void setWangchengData(std::vector<int> list) { wangchengData_ = std::move(list); }
    const std::vector<int>& getWangchengData() const { return wangchengData_; }
    void setMyhuoyuedu(int value) { myhuoyuedu_ = value; }
    int getMyhuoyuedu() const { return myhuoyuedu_; }
    void SetHasTargetRedPoint(bool flag) { hasTargetRedPoint_ = flag; }
    bool getHasTargetRedPoint() const { return hasTargetRedPoint_; }
    void setFubenCountData(std::vector<FubenCount> list);
    const std::vector<FubenCount>& getFubenCountData() const { return fubenCountData_; }

    void updateActivityRedState();
    // The hall's HUD dot; returns what it set.
    bool checkRedPoint();
    // The guide highlight on the HUD's activity button; returns what it decided.
    bool checkShowGuildRect();
    void updateActivityState();
    bool isActivityIconShown() const { return activityIconShown_; }
    // The new count of a daily row reaches the open hall.
    void updateActivityCount(int id, int count);

    // Handlers (public: the registration names them).
    void onTargets(native::NetPacket& p);
    void onTargetProgress(const ProtocolArgs& a);
    void onBoxClaimed(const ProtocolArgs& a);
    void onFubenCounts(native::NetPacket& p);

private:
    friend ModelSingleton;
    activitymodel();
    void buildRecords();
    void buildDaily();
    void runStateHooks(const ActivityRecord& entry);
    void stopCountDown();

    std::array<TimedRecord, kTimedCount> records_;
    std::vector<ActivityRecord> activityData_;
    std::vector<int> pendingEndHooks_;
    EventListenerHandle sceneListener_;
    double curServerTime_ = 0.0;
    std::int64_t openServerTime_ = 0;
    double countDown_ = 0.0;
    bool needNotice_ = false;
    bool enterBackground_ = false;
    bool activityIconShown_ = false;
    std::optional<ShownIcon> shownIcon_;

    std::vector<DailyRow> dailyData_;
    bool dailyBuilt_ = false;
    std::vector<TargetEntry> targetData_;
    std::vector<int> wangchengData_;
    std::vector<FubenCount> fubenCountData_;
    int myhuoyuedu_ = 0;
    bool hasTargetRedPoint_ = false;
    Callback redPointStart_;
    std::vector<std::unique_ptr<Callback>> targetDots_;
};
