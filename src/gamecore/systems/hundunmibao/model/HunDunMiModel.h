// The chaos treasure's model (operational activity 40): what the server
// last sent (the draw view per label, the chaos tears, the last draw's
// board positions, the free-draw seconds, the exchange shop), the two
// histories, the lookups in the variant of HunDunMiBaoConf that the
// activity record's conf names (1 without a record) and the two 1 s
// timers: the free-draw down-counter, which owns the HUD button's red dot,
// and the open window's countdown to the end of the server day.
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "outside/HunDunMiBaoConf.h"

class Timer;

// What the model and the controller ask of the chaos treasure window.
class HunDunMiBaoViews {
public:
    virtual ~HunDunMiBaoViews() = default;
    virtual void FlushPanelMiBao() = 0;
    virtual void FlushMiBaoBtns(std::optional<int> freeTime) = 0;
    virtual void ShowReward() = 0;
    virtual void SetSelectItem(std::optional<int> index) = 0;
    virtual void FlushHunDunLeiCount() = 0;
    virtual void FlushListMyHistory() = 0;
    virtual void FlushPanelExchange() = 0;
    virtual void FlushListAllServerHistory() = 0;
    virtual void onNextDay() = 0;
};

class HunDunMiModel : public ModelSingleton<HunDunMiModel> {
public:
    static constexpr int kActivityId = 40;
    // Past this many personal entries a draw result first drops the oldest one.
    static constexpr std::size_t kMyHistoryKeep = 20;
    static constexpr float kRedDotX = 50, kRedDotY = 45;

    struct ViewData {
        int next_free_remain_time = 0;
        int gold_lottery_remain_times = 0;
        // Positions 1 to 12 the ring, 13 and 14 the two special prizes; position 1 at 0.
        std::vector<AwardRecord> award;
        int hdl_num = 0;
    };
    struct ExchangeEntry {
        int id = 0, count = 0, star = 0, need_hdl = 0, index = 0;
    };
    struct ExchangeData {
        int hundunlei = 0;
        std::vector<ExchangeEntry> exchange_item_data;
    };
    struct HistoryEntry {
        int id = 0;
        int num = 0;
        std::string player_name;
        int type = 0;
    };

    // ---- what the server sent (the controller's handlers) ----
    void setViewData(int label, ViewData data);
    const ViewData* GetMiBaoViewData() const;
    std::optional<int> labelId() const { return label_id_; }
    std::optional<int> getHdlNum() const { return hdl_num_; }
    void setHdlNum(int n) { hdl_num_ = n; }
    void setLotteryResult(std::vector<int> positions, int freeTime);
    const std::optional<std::vector<int>>& GetLotteryResult() const { return lottery_result_; }
    std::optional<int> freeTime() const { return freeTime_; }
    void setAllServerLotteryHistory(std::vector<HistoryEntry> list) { all_history_list_ = std::move(list); }
    const std::vector<HistoryEntry>& GetAllServerLotteryHistory() const { return all_history_list_; }
    // The personal history of the hero in the game; empty for another role.
    const std::vector<HistoryEntry>& GetMyLotteryHistory() const;
    // After a draw result: past 20 entries the oldest goes (once per result),
    // then one entry per drawn position with a prize. The history outlives
    // leaving the scene and belongs to the role that drew it: another role's
    // first draw starts it afresh.
    void SetMyLotteryHistory();
    void setExchangeData(ExchangeData data) { exchange_data_ = std::move(data); }
    const ExchangeData& GetExchangeViewData() const { return exchange_data_; }

    // ---- lookups in the variant in use ----
    static const HunDunMiBaoConf::Variant* getConfig();
    static const HunDunMiBaoConf::Draw* drawConf();
    // The single and the ten prices; 0 for a missing one.
    static std::pair<int, int> getConsumeValue();
    static std::optional<AwardRecord> GetConsumeItem(int button);
    std::optional<std::vector<AwardRecord>> GetRewardsResult() const;
    static const HunDunMiBaoConf::Exchange* GetExchangeItemCfg(int itemId);
    // The entries of the tab's tier (1 the highest reached, 2 the next up).
    std::vector<ExchangeEntry> GetExchangeDataList(int tab) const;
    // The exchange tabs' grades: 4 + floor((level - 90) / 20), within 4 to 15.
    static int exchangeGrade(int heroLevel);

    // ---- timers ----
    using TickFn = std::function<void(const std::string& text, float dt)>;
    // The free-draw down-counter: red dot off (on at once for 0 or less),
    // then a 1 s tick; at 0 or less the end action and the red dot.
    void CreateDownCounter(int seconds, TickFn onTick = {}, std::function<void()> onEnd = {});
    bool downCounting() const;
    // The countdown to the end of the server day on the window's label;
    // at midnight the window and the HUD button are hidden.
    void showLeftTime(std::function<void(const std::string&)> onText);
    void stopTimer();
    bool leftTimeRunning() const;
    // The HUD button's red dot (shown while the button is hidden too).
    static void setRedDot(bool on);
    bool redDot() const { return redDot_; }

    // Stops both timers; everything the server sent stays.
    void fini();
    // Back to the program's start.
    void reset();

private:
    friend ModelSingleton;
    HunDunMiModel();
    ~HunDunMiModel();

    std::optional<int> label_id_;
    std::map<int, ViewData> mibao_view_data_list_;
    std::optional<int> hdl_num_;
    std::optional<std::vector<int>> lottery_result_;
    std::optional<int> freeTime_;
    std::vector<HistoryEntry> all_history_list_, my_history_list_;
    std::optional<std::int32_t> my_history_role_;  // the role whose draws the personal history holds
    ExchangeData exchange_data_;
    std::unique_ptr<Timer> down_counter_, leftTimeTimer_;
    int downLeft_ = 0;
    bool redDot_ = false;
};
