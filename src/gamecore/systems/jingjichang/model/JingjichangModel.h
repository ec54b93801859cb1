// The arena: a ladder of one-against-one duels on this server. The model
// asks for the arena data, sends challenges (through the dungeon hub's team
// guard), purchases and opponent refreshes, keeps the player's rank, the
// offered opponents, the top ten and the challenge counters, starts the duel
// HUD when the hero arrives in the arena scene and hands the outcome to the
// common result screen. It also carries the generic activity count-down
// (ShowCountdown, HideCountdown) that every timed dungeon uses.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/jingjichang/view/DuelCounts.h"

struct ProtocolArgs;
namespace engine {
class Text;
}
namespace native {
class NetPacket;
}

// One ranked arena player as the arena replies carry it.
struct ArenaPlayerEntry {
    std::int32_t Id = 0;
    std::string Name;
    std::int32_t ModelId = 0;
    std::int32_t Sex = 0;
    std::int32_t professional = 0;
    std::int32_t level = 0;
    std::int32_t fightvalue = 0;
    std::int32_t rank = 0;
    std::int32_t chibangModel = 0;
    std::int32_t weaponsModel = 0;
    std::int32_t headlevel = 0;
    std::int32_t iconId = 0;
    std::string guidName;
};

class JingjichangModel : public ModelSingleton<JingjichangModel> {
public:
    static constexpr float kRefreshCooldown = 3.0f;
    static constexpr float kDataAfterLeave = 0.5f;
    static constexpr int kMaxCishu = 10;
    static constexpr const char* kCooldownFormat = "(倒计时{}秒)";

    // Registers the replies of system 39 in the order 1, 3, 4, 8, 10, 23.
    void initjingjichangProtocol();

    static void receiveJingjichangData(const ProtocolArgs& args);
    static void receiveUpdateCdResponse(const ProtocolArgs& args);
    static void receiveUpdatePkDataResponse(const ProtocolArgs& args);
    static void receive10PlayerDataResponse(const ProtocolArgs& args);
    static void receiveUpdateResultResponse(const ProtocolArgs& args);
    static void receiveShowWinResponse(const ProtocolArgs& args);

    // ---- requests ----
    void requestData();
    // The arena link: asks for the data (39, 1) and waits for the server; true.
    bool wantTorequestData();
    // A challenge, through the team guard: stops the recovery count-down,
    // hides the arena window and sends (39, 2) with the id and rank − 1.
    void requestPK(std::int32_t playerId, std::int32_t playerRank);
    void requestupdate();
    void requestAddCishu();
    void requestupdatePkData();
    // Leaves a duel's result: (39, 22), then (39, 1).
    void requestExitPkWin();
    void requestCountdownWin();

    // ---- the generic count-down ----
    // Opens "countDownWin" (or takes the open one) and counts from `seconds`.
    void ShowCountdown(double seconds);
    // Hides "countDownWin" when it is open.
    void HideCountdown();

    // ---- the fight ----
    int getFubenId() const;
    int getSceneId() const;
    // The hero arrived in the arena scene: (39, 24), the duel HUD with its
    // 3-2-1, and the dungeon HUD hidden.
    void Countdown();
    // The rewards of a result: the win list for 1 and 3, else the loss list.
    static const std::vector<AwardRecord>& rewardsFor(int result);
    void setResult(int result, int newRank, int oldRank);
    void show_resultWindow();

    // ---- state ----
    const std::vector<AwardRecord>& getRewards() const;
    const std::vector<ArenaPlayerEntry>& getJingjichangData() const { return data_; }
    void setJingjichangData(std::vector<ArenaPlayerEntry> d) { data_ = std::move(d); }
    const std::vector<ArenaPlayerEntry>& getPkPlayerData() const { return pkPlayerData_; }
    void setPkPlayerData(std::vector<ArenaPlayerEntry> d) { pkPlayerData_ = std::move(d); }
    int getRank() const { return myRank_; }
    void setRank(int rank) { myRank_ = rank; }
    // A (39, 1) was asked for and has not come yet: a window opened now shows
    // the player's rank of its answer.
    bool awaitsData() const { return dataAsked_; }
    // Challenges left; 0 while no (39, 4) has arrived.
    int getTiaozhanCishu() const { return cishu_.value_or(0); }
    void setTiaozhanCishu(int n) { cishu_ = n; }
    int get_recovetime() const { return recovetime_; }
    void set_recovetime(int s) { recovetime_ = s; }
    int getnextBuyMoney() const { return money_; }
    void setnextBuyMoney(int m) { money_ = m; }
    int getBuyCishu() const { return buyCishu_; }
    void setBuyCishu(int n) { buyCishu_ = n; }
    int getCdTime() const { return cdTime_; }
    void setCdTime(int t) { cdTime_ = t; }
    bool getisResult() const { return isNeed_; }
    void setisResult(bool flag) { isNeed_ = flag; }
    int getmaxcishu() const { return kMaxCishu; }
    // Challenges left; when none is known yet, 10 (stored).
    int getcishu();

    // ---- timers ----
    // Starts the 3 s refresh cooldown on the open window's label; false (and
    // nothing) while one runs.
    bool setfirstTime();
    void startUpdate(double seconds);
    // Stops the refresh cooldown.
    void endTime();
    bool refreshCooling() const { return !refreshTimer_.isIdle(); }
    // The recovery count-down on `label` (hours, minutes, seconds on the game
    // clock); nothing while one runs. It ends at the first tick at 0 or less
    // and asks for the count (39, 3) only when a positive count ran out.
    void updateTimeValue(std::shared_ptr<engine::Text> label, double seconds);
    bool recoveryCounting() const { return !recoveryTimer_.isIdle(); }
    // Stops the recovery count-down.
    void destroy();
    // Reset: stops the recovery count-down; the lists stay.
    void fini() { destroy(); }

    // Reads one entry of (39, 1) or, with the icon, of (39, 8).
    static ArenaPlayerEntry readEntry(native::NetPacket& pack, bool withIcon);

private:
    friend ModelSingleton;
    JingjichangModel() = default;

    std::vector<ArenaPlayerEntry> data_;
    std::vector<ArenaPlayerEntry> pkPlayerData_;
    int myRank_ = 0;
    bool dataAsked_ = false;
    std::optional<int> cishu_;
    int money_ = 0;
    int buyCishu_ = 0;
    int recovetime_ = -1;
    int cdTime_ = 0;
    int result_ = 0;
    int newRank_ = 0;
    int oldRank_ = 0;
    bool isNeed_ = false;
    Timer refreshTimer_;
    double refreshLeft_ = 0.0;
    double refreshEnd_ = 0.0;
    Timer recoveryTimer_;
    ClockCount recoveryClock_;
    std::weak_ptr<engine::Text> recoveryLabel_;
    Callback dataAfterLeave_;
};
