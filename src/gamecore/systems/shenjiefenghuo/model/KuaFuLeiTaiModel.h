// The cross-server ring contest (activity 17): a weekly knockout of two lists
// of sixteen (heaven 1, earth 2) over five rounds, best of three bouts each,
// with cheering. The model keeps the bracket, the hero's standing and
// showcase, the cheered player, the past champions, the hero's next fight, the
// top four and the pending fight result; it sends the contest's requests and
// reads the replies (183, 119) to (183, 128); it drives the duel HUD during a
// match, shows the result window 3 s after a result (or after the next scene
// entry), reminds a contestant before the start and takes them to the
// waiting area. Its windows are the ring tab of the cross-server hall, the
// bracket, result, waiting-area, history and reward windows.
//
// The reminder, its auto-go and the result delay run on the game clock.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/crossServerJJC/config/CrossContestConfig.h"
#include "gamecore/systems/jingjichang/view/DuelCounts.h"

struct ProtocolArgs;
class Popup;

class KuaFuLeiTaiModel : public ModelSingleton<KuaFuLeiTaiModel> {
public:
    static constexpr int kActivityId = 17;
    static constexpr int kStages = 5;
    static constexpr int kLists = 2;
    // Players of one list at each stage.
    static constexpr std::array<int, kStages> RankChangMaxCount{16, 8, 4, 2, 1};

    static inline const std::array<const char*, 2> str_rank_type{"天榜", "地榜"};
    static inline const std::array<const char*, 2> str_rank_type2{"天\n榜", "地\n榜"};
    static inline const std::array<const char*, 5> str_fight_type{"16进8", "8进4", "半决赛", "季军赛", "冠军赛"};
    static inline const std::array<const char*, 5> str_fight_type2{"16强", "8强", "4强", "季军", "冠军"};
    static inline const std::array<const char*, 6> str_rank{"第一名", "第二名", "第三名", "第四名", "8强", "16强"};

    static constexpr float kResultDelaySeconds = 3.0f;
    static constexpr double kAutoGoSeconds = 30.0;
    static constexpr int kPrepareSeconds = 10;
    static constexpr const char* kRemindText = "跨服擂台赛{}后开始。\n是否立即前往等候区？";
    static constexpr const char* kGoCaption = "立即前往({})";
    static constexpr float kRemindWidth = 310.0f;

    // One player of one list at one stage.
    struct Entry {
        std::uint32_t id = 0;
        std::int32_t sex = 0;
        std::int32_t icon_id = 0;
        std::int32_t zhanli = 0;
        std::int32_t level = 0;  // 0: an empty seat
        std::string name;
        std::int32_t zhuwei_num = 0;
        int is_up = 0;  // 1: advanced past this stage
    };
    using StageLists = std::array<std::vector<Entry>, kStages>;
    struct MyInfo {
        int rank_type = 0;   // 0 not listed, 1 heaven, 2 earth
        int rank_value = 0;  // 0 not listed, else the placing class of str_rank
    };
    struct ShowPlayer {
        std::string name;
        std::int32_t equip_model_id = 0;
        std::int32_t fashion_model_id = 0;
        std::int32_t wing_model_id = 0;
        std::int32_t zhanli = 0;
        std::int32_t zhuwei_num = 0;
    };
    struct ViewInfo {
        MyInfo my_info;
        std::vector<ShowPlayer> best_info;
    };
    struct HistoryEntry {
        int index = 0;
        std::string name;
        std::int32_t zhuwei_num = 0;
        std::int32_t zhanli = 0;
    };
    struct NextFight {
        int rank_type = 0;
        int fight_type = 0;
        std::int32_t next_timestamp = 0;
        std::int32_t zhanli = 0;
        std::string name;
    };
    struct FightResult {
        int index = 0;   // round 1..5
        int result = 0;  // 1 win, 0 loss
        int type = 0;    // list type
    };

    // Registers the handlers of (183, 119) to (183, 128).
    void InitProtocol();

    // ---- requests ----
    void RequestCompetitionInfo();
    // A cheer for the player at `player_index` of stage `index` of list
    // `rank_type`: stages 4 and 5 go out unchanged; below 4 nothing goes
    // while no bracket has arrived, and the earth list's positions follow
    // the heaven list's.
    void RequestZhuWei(int rank_type, int index, int player_index);
    void RequestMyZhuWeiInfo();
    void RequestViewInfo();
    void RequestHistoryInfo(int rank_type);
    void RequestGetReward();
    void RequestTopFour();
    // (19, 1) with 0, then the activity's enter (174, 213) with 17.
    void RequestEnterWaitRoom();

    // ---- handlers ----
    static void OnRecFightResult(const ProtocolArgs& args);
    static void OnRecRankInfo(const ProtocolArgs& args);
    static void OnRecZhuWeiNumInfo(const ProtocolArgs& args);
    static void OnRecMyZhuWeiInfo(const ProtocolArgs& args);
    static void OnRecEnemyInfo(const ProtocolArgs& args);
    static void OnRecViewInfo(const ProtocolArgs& args);
    static void OnRecHistoryBestList(const ProtocolArgs& args);
    static void OnRecNextFightInfo(const ProtocolArgs& args);
    static void OnRecTopFour(const ProtocolArgs& args);
    static void OnRecCanSaiZiGe(const ProtocolArgs& args);

    // ---- queries ----
    // The five stage lists of a list (1 or 2); none before a bracket or for another list.
    const StageLists* GetRankInfo(int rank_type) const;
    const std::vector<Entry>* GetRankList(int rank_type, int stage) const;
    int GetCurCompetitionType() const { return cur_competition_type_.value_or(0); }
    bool IsZhuWeiTime() const { return is_zhuwei_time_; }
    const MyInfo* GetMyInfo() const { return view_info_ ? &view_info_->my_info : nullptr; }
    const std::vector<ShowPlayer>* GetBestInfo() const { return view_info_ ? &view_info_->best_info : nullptr; }
    const std::optional<ShowPlayer>& GetMyZhuWeiInfo() const { return my_zhuwei_info_; }
    const std::optional<std::vector<HistoryEntry>>& GetHistoryBestList() const { return history_best_list_; }
    const std::optional<NextFight>& GetNextFightInfo() const { return next_fight_info_; }
    const std::vector<std::string>* GetTopFourInfo(int rank_type) const;

    // The pending fight result, or none.
    const std::optional<FightResult>& GetFightResult() const { return fight_result_; }
    void SetFightResult(std::optional<FightResult> result) { fight_result_ = result; }
    // 3 s later opens "LeiTaiSaiResultWin" with the result and clears the
    // pending one; a new call replaces a call still pending. Without an
    // argument the pending result is shown (nothing when there is none).
    void ShowFightResultWin(const FightResult& result);
    void ShowFightResultWin();

    // In the waiting area: the HUD's hero panel back and "FbLeiTaiSaiInfoWin".
    void ShowFbPanel();

    // The contest's dungeons and reminder seconds (its table).
    int GetFightFBId() const { return CrossContestConfig::ringFightFbId(); }
    int GetWaitFBId() const { return CrossContestConfig::ringWaitFbId(); }
    int GetFightSceneId() const { return CrossContestConfig::ringFightSceneId(); }
    const std::vector<int>& GetRemindTimeCfg() const { return CrossContestConfig::ringRemindTimes(); }

    // The activity list's state and start time of activity 17.
    void SetActInfo(int state, std::int64_t start_timestamp);
    std::optional<int> GetActState() const { return act_state_; }
    std::optional<std::int64_t> GetActStartTimeStamp() const { return act_start_timestamp_; }

    // The red dot of the ring tab; setting it refreshes the hall's dots.
    bool CheckRedPoint() const { return red_point_state_; }
    void SetRedPointState(bool on);
    bool IsPlayer() const { return is_player_; }

    // ---- the reminder ----
    // From the entry notice: nothing below feature 218's open level or before
    // a start time is known; else a 1 s timer on the game clock that pops
    // the reminder once at each reminder second, when the time left passes
    // from above it to at or below it (none inside the waiting area), and
    // stops at the start.
    void StartFightRemindDownCounter();
    void StopFightRemindDownCounter();
    // The two-button reminder (only for a contestant): confirm takes the
    // hero to the waiting area through the team guard, cancel closes it;
    // left alone, the confirm runs after 30 s.
    void ShowFightRemindAlert(const std::string& remain_time);
    bool reminding() const { return !remindTimer_.isIdle(); }
    bool autoGoing() const { return !autoGoTimer_.isIdle(); }
    std::shared_ptr<Popup> remindAlert() const { return alert_.lock(); }

    // Finds or opens "pkWin" and starts its preparation count from `seconds`.
    void Countdown(int seconds);

    // A list is shown as not opened when it has no champion and its first
    // stage holds fewer than 16 players (but some) or an empty seat.
    bool GetIsRankLock(int rank_type) const;
    // The final place of a result: 1 or 2 after round 5, 3 or 4 after round 4.
    static std::optional<int> GetMyRank(const FightResult& result);
    // The place rewards of a list with each row's extras appended to its awards.
    static std::vector<RingRewardRow> GetDisplayRewardList(int rank_type);
    // The reward row of a result (round 4 or 5 row 1, 3 row 3, 2 row 4, 1 row
    // 5; a loss one further down); none when the table lacks the row.
    static std::optional<RingRewardRow> GetCurRewardDisplayCfg(const FightResult& result);
    static int GetRewardChengHaoId(int rank_type, int rank);
    static int GetRewardFashionId(int rank_type, int rank);
    static const RingCheerCost& GetZhuWeiConsumeCfg() { return CrossContestConfig::ringCheerCost(); }

    // Opens the cross-server hall on the ring tab.
    static void OpenWin();

    // Reset: stops the reminder and its auto-go, closes an open reminder and
    // cancels the pending result window; the contest's data stay.
    void fini();
    // Forgets every record (bracket, standing, cheers, history, next fight,
    // top four, pending result, activity state, dot and participant flag): a
    // fresh start, which the contest itself never needs between logins.
    void clearRecords();

private:
    friend ModelSingleton;
    KuaFuLeiTaiModel() = default;
    void goToWaitRoom();
    static void refreshRankWin();
    static void refreshHall();

    std::optional<std::array<StageLists, kLists>> rank_info_;
    std::optional<int> cur_competition_type_;
    bool is_zhuwei_time_ = false;
    std::optional<ViewInfo> view_info_;
    std::optional<ShowPlayer> my_zhuwei_info_;
    std::optional<std::vector<HistoryEntry>> history_best_list_;
    std::optional<NextFight> next_fight_info_;
    std::optional<std::array<std::vector<std::string>, kLists>> top_four_info_;
    std::optional<FightResult> fight_result_;
    std::optional<int> act_state_;
    std::optional<std::int64_t> act_start_timestamp_;
    bool red_point_state_ = false;
    bool is_player_ = false;

    Timer remindTimer_;
    double remindLeft_ = 0.0;
    Timer autoGoTimer_;
    ClockCount autoGoClock_;
    std::weak_ptr<Popup> alert_;
    Callback resultCB_;
};
