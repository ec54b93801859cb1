// The linglong illusion event (operational activity 110): two draw games
// that share one table row and the messages of system 174, sub ids 220 to
// 223. Every message begins with the board kind: 1 the illusion board
// ("linglonghuanjingWin"), 2 the pavilion hunt ("tiangeduobaoWin"). The
// model keeps no view data: it turns each reply into reward entries (award
// records of the board kind's reward rows, sorted by position) and hands
// them to whichever window is open; a claim reply opens "ShowRewardsWin".
// It owns the third-row HUD button and the board's stored auto-play choice,
// and reads its table (res/data/config/yunying/linglonghuanjingConf.json)
// by the record's conf (row 1 without a record).
// Game thread only.
#pragma once

#include <optional>
#include <set>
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
namespace engine {
class Text;
}

// One reward of a board or hunt set: the award of its reward row and its
// position (a board cell 1 to 66, or a hunt slot).
struct LinglongReward {
    AwardRecord award;
    int pos = 0;
    bool operator==(const LinglongReward&) const = default;
};
using LinglongRewards = std::vector<LinglongReward>;

// What the model asks of the board window.
class LinglongBoardView {
public:
    virtual ~LinglongBoardView() = default;
    virtual void updateWinData(int currentPos, int isFree, double freeTime, int jifen, int duobaoNum,
                               const LinglongRewards& rewards) = 0;
    virtual void PlayLotteryAnim(const std::vector<int>& cells) = 0;
};

// What the model asks of the hunt window.
class LinglongHuntView {
public:
    virtual ~LinglongHuntView() = default;
    virtual void updateWinData(int currentPos, int duobaoNum, int jifen, const LinglongRewards& rewards,
                               const std::set<int>& taken) = 0;
    virtual void PlayLotteryAnim(int pos) = 0;
    virtual void flushRewards(const LinglongRewards& rewards, const std::set<int>& taken) = 0;
};

// What the model asks of the claimed-rewards window.
class LinglongClaimView {
public:
    virtual ~LinglongClaimView() = default;
    virtual void SetData(std::vector<AwardRecord> awards) = 0;
};

class linglonghuanjingModel : public ModelSingleton<linglonghuanjingModel> {
public:
    static constexpr int kSys = 174;
    static constexpr int kActivityId = 110;
    static constexpr int kBoard = 1, kHunt = 2;
    static constexpr const char* kCaption = "玲珑幻境";
    static constexpr const char* kTableFile = "res/data/config/yunying/linglonghuanjingConf.json";

    // A hunt's price: money type, amount of it, points.
    struct Price {
        int YBtype = 3;
        int YBcount = 0;
        int integral = 0;
    };
    // One row of the table.
    struct ConfRow {
        std::vector<AwardRecord> pool;     // board rewards, row 1 first
        std::vector<AwardRecord> rewards;  // hunt rewards
        int maxNum = 0;                    // hunt slots
        std::vector<Price> mixLottery;     // price of hunt n at n - 1
        std::vector<AwardRecord> specShowAwards;
        int onePlay = 0, tenPlay = 0, flush = 0;
    };

    // Registers the handlers of (174, 220) to (174, 223).
    void init_protocol();
    // Forgets the button and the stored auto-play choice; leaves the HUD alone.
    void fini();

    // The level hook: the button while activity 110 runs and feature 192 is open.
    void checkIsOpen();
    void addBtn();
    // The end of the activity: both windows closed, the button removed.
    void removeBtn();
    bool hasButton() const { return btn_.held(); }
    const EventHudButton& button() const { return btn_; }

    void askToWinData(int winType);
    void askToPlayGame(int winType, int gameType);
    void askToFlush(int winType, int flushType);
    void askToGetRewards(int winType);

    // The row in use; nullptr when the table lacks it.
    static const ConfRow* getCfg();
    static std::optional<AwardRecord> getReward(int winType, int index);
    static Price getTiangeduobaoNeed(int n);
    static std::vector<AwardRecord> getTiangeduobaoShowRewards();
    static int getTiangeduobaoShowRewardsNum();
    static int getOnePlayNeed();
    static int getTenPlayNeed();
    static int getFlushNeed();
    // Forgets the table: the next lookup reads it again.
    static void reloadTable();

    // The board's auto-play choice: none until a board stores one.
    std::optional<bool> selcetAudo() const { return selcetAudo_; }
    void setSelcetAudo(bool on) { selcetAudo_ = on; }

    // The activity countdown of both windows on the window's timer, into its
    // label: "<days>天 hh:mm:ss", or only "hh:mm:ss" on the last day. Nothing
    // without the record.
    static void showActivityTime(Timer& timer, engine::Text& label);

private:
    friend ModelSingleton;
    linglonghuanjingModel() = default;

    void onGetWinInfo(native::NetPacket& p);
    void onGetPlayResult(native::NetPacket& p);
    void onGetRushInfo(native::NetPacket& p);
    void onGetRewardResult(native::NetPacket& p);
    static LinglongRewards readRewards(native::NetPacket& p, int winType);

    EventHudButton btn_{EventHudButton::Row::Third, OperationalActivitiesConfig::LINGLONGHUANJING, kCaption};
    std::optional<bool> selcetAudo_;
};
