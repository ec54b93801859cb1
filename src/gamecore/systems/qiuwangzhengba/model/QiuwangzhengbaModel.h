// The winter contest (operational activity 106): free, ten and fifty draws
// whose prizes the server picks, a score shown as a skiing distance that
// selects the draw pool and the next stage reward, and two rank lists. The
// model keeps what the four messages of system 151 (248 to 251) carry, the
// player's skip-animation choice, the free-draw countdown and the HUD
// button of the second row, and answers the window from the row of
// DragonBoatConf (res/data/config/yunying/) that the record's conf names.
// Game thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"
#include "outside/OperationalActivitiesConfig.h"

class Timer;
namespace native {
class NetPacket;
}

class QiuwangzhengbaModel : public ModelSingleton<QiuwangzhengbaModel> {
public:
    static constexpr int kSys = 151;
    static constexpr int activityId = 106;
    static constexpr const char* kCaption = "冬日奇缘";
    static constexpr const char* kTableFile = "res/data/config/yunying/DragonBoatConf.json";

    struct RankEntry {
        int sId = 0;
        int headId = 0;
        std::string name;
        int sex = 0;
        unsigned score = 0;
    };
    struct RankBand {
        int min = 0, max = 0;
        std::vector<AwardRecord> award;
    };
    struct Stage {
        int value = 0;
        std::vector<AwardRecord> pool;  // the first award of each pool entry
        std::vector<AwardRecord> award;
    };
    struct ConfRow {
        std::vector<RankBand> rank;
        std::vector<AwardRecord> freeDrawAward, tenTimeDrawAward, fiftyTimesDrawAward;
        int tenTimeDrawNeedYB = 0, fiftyTimesDrawNeedYB = 0;
        std::vector<Stage> progress;
    };
    struct PoolResult {
        // A stage is reached (false below the first stage).
        bool reached = false;
        int firstValue = 0;
        int currentValue = 0;
        int nextValue = 0;  // -1 at the last stage
        int lastValue = 0;
        std::vector<AwardRecord> pool;
        std::vector<AwardRecord> nextReward;
    };

    // What the model asks of the window.
    class Views {
    public:
        virtual ~Views() = default;
        virtual void updateScoreAndFreeBtn() = 0;
        virtual void updateAllRankList() = 0;
        virtual void updateFirstRankList() = 0;
        virtual void ShowReward() = 0;
    };

    // Registers the handlers of system 151, sub ids 248 to 251.
    void BindProtocol();
    // Stops the countdown, forgets the button, the standing, both lists, the
    // free time and the pool cache, and turns the skip choice off.
    void fini();
    // fini, and the last draw forgotten too (as at program start).
    void reset();

    // The level hook: the button while activity 106 runs and the feature is open.
    void checkIsOpen();
    void addBtn();
    void removeBtn();
    bool hasButton() const { return btn_.held(); }

    void RequestWinInfo();
    void RequestAllRankInfo();
    void RequestBuy(int kind);

    bool isSkipAnimation() const { return is_skip_animation_; }
    void setSkipAnimation(bool on) { is_skip_animation_ = on; }

    static const ConfRow* getConfig();
    static std::vector<RankBand> getRankRewardListInfo();
    // The ten-draw and the fifty-draw prices.
    static std::pair<int, int> getConsumeValue();
    // The item pack of button 0 (free), 1 (ten) or 2 (fifty).
    static std::optional<AwardRecord> GetConsumeItem(int index);
    const std::optional<std::vector<AwardRecord>>& GetRewardsResult() const { return rewardData_; }
    PoolResult GetCurrentPoolRewards(int score);
    static void reloadTable();

    // The free-draw countdown: a 1 s tick with the seconds left, never
    // below 0; at 0 the end action and the stop.
    using TickFn = std::function<void(int left, float dt)>;
    void CreateDownCounter(int seconds, TickFn onTick, std::function<void()> onEnd = {});
    bool downCounting() const;

    int myRankIndex() const { return myRankIndex_; }
    unsigned myScore() const { return myScore_; }
    int leftFreeTime() const { return leftFreeTime_; }
    const std::vector<RankEntry>& firstRankList() const { return firstRankList_; }
    const std::vector<RankEntry>& allRankList() const { return allRankList_; }
    std::size_t cachedPools() const { return currentPool_.size(); }

    void onMyInfo(native::NetPacket& p);
    void onAllRank(native::NetPacket& p);
    void onDraw(native::NetPacket& p);
    void onFirstRank(native::NetPacket& p);

private:
    friend ModelSingleton;
    QiuwangzhengbaModel();
    ~QiuwangzhengbaModel();

    void setFreeTime(unsigned nextFree);
    void clearStanding();

    int myRankIndex_ = 0;
    unsigned myScore_ = 0;
    int leftFreeTime_ = 0;
    std::vector<RankEntry> firstRankList_, allRankList_;
    std::map<int, std::vector<AwardRecord>> currentPool_;
    bool is_skip_animation_ = false;
    std::optional<std::vector<AwardRecord>> rewardData_;
    EventHudButton btn_{EventHudButton::Row::Second, OperationalActivitiesConfig::QIUWANGZHENGBA, kCaption};
    std::unique_ptr<Timer> down_counter_;
    int downLeft_ = 0;
};
