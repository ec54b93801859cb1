// The climb tower (dungeon 4): the floor reached and today's sweep from the
// player data (48, 5), the entry to a floor (48, 6) with the dungeon HUD's
// floor and time, the result of a floor (48, 9) with its win flow, the rank
// list (48, 12), and the state that reopens the tower window when the hero
// is back in the field.
//
// The win flow of a first clear of floor F: floor 4 posts the guide event
// "wdxm" 2; a floor that unlocks a level of the experience wheel shows the
// wheel's pop-up instead of the result screen; otherwise the result screen
// shows the floor's first-clear awards with "退出挑战" and "挑战下关", and a
// count of 8 s on the game clock leaves the tower (floors below 5) or
// enters the next floor (from floor 5; at the top floor it leaves). While
// the tower guide runs there is no count; on floor 1 the next floor is
// disabled and the tower is left 6 s later. The result screen's teardown
// stops the count and the guide's exit.
//
// The tip period (startTipPeriod) is run by the hero's fight-value change.
// Game thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/climbtower/config/ClimbTowerConfig.h"

struct ProtocolArgs;
class ClimbVictoryWin;
class ClimbFailWin;
namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

// One climber of the rank list (48, 12).
struct PlayerDataValueStruct {
    std::string playerName;
    std::int32_t id = 0;
    std::int32_t passNum = 0;
    bool operator==(const PlayerDataValueStruct&) const = default;
};

class ClimbTowerModel : public ModelSingleton<ClimbTowerModel> {
public:
    static constexpr int kSys = 48;
    static constexpr int kFeatureId = 5;
    static constexpr const char* kWindowName = winnames::climbTowerWin;
    static constexpr const char* kExitTitle = "退出挑战";
    static constexpr const char* kNextTitle = "挑战下关";
    static constexpr const char* kAutoExit = "秒后自动退出";
    static constexpr const char* kAutoNext = "秒后进入下一层";
    static constexpr int kCountFrom = 8;
    // The floor from which a won floor goes on by itself.
    static constexpr int kAutoNextFloor = 5;
    static constexpr int kGuideFloor = 4;
    static constexpr float kGuideEventDelay = 2.8f;
    static constexpr float kGuideExitDelay = 6.0f;

    // Registers the handlers of (48, 5), (48, 6), (48, 9) and (48, 12).
    void initFubenProtocol();
    static void requestPlayerDataResponse(const ProtocolArgs& args);
    static void requestEnterFubenResponse(const ProtocolArgs& args);
    static void requestResultResponse(const ProtocolArgs& args);
    static void requestRankDataResponse(const ProtocolArgs& args);

    // (48, 5), (48, 6) floor, (48, 7), (48, 12), (48, 15), (48, 18).
    void requestPlayerData() { PacketDispatcher::send_protocol(kSys, 5); }
    void requestEnterFuben(int level) { PacketDispatcher::send_protocol(kSys, 6, {level}); }
    void requestEnterNextFuben() { PacketDispatcher::send_protocol(kSys, 7); }
    void requestRankData() { PacketDispatcher::send_protocol(kSys, 12); }
    void requestCleanOut() { PacketDispatcher::send_protocol(kSys, 15); }
    void requestAdjustTime() { PacketDispatcher::send_protocol(kSys, 18); }

    // Reset on the return to login: the tip period, the count and the guide's
    // exit stop; the tip, arrow, in-tower and pop-tip flags clear. The floor,
    // the sweep and the rank list stay until their next replies.
    void fini();

    // The floor reached, -1 before the first (48, 5).
    int getCurLevel() const { return curLevel_.value_or(-1); }
    void setCurLevel(int floor) { curLevel_ = floor; }
    // The recommended fight value of the next floor; nothing past the last floor.
    std::optional<std::int64_t> getCurNeedFightValue() const {
        return ClimbTowerConfig::getCommandFightValue(std::max(getCurLevel(), 0) + 1);
    }
    // The first-clear awards of the floor reached (floor 1 before any). Takes no object.
    static std::vector<AwardRecord> getAwards();
    // Whether a sweep is possible now. Takes no object.
    static bool GetIsCanClean() { return instance().isCanClean_.value_or(false); }
    void SetIsCanClean(bool value) { isCanClean_ = value; }
    void setCleanLevel(int level) { passLevel_ = level; }
    int getCleanLevel() const { return passLevel_.value_or(0); }

    // The tip timer: the model holds it while the tip period runs.
    const std::shared_ptr<Timer>& getTimer() const { return timer_; }
    void setTimer(std::shared_ptr<Timer> timer) { timer_ = std::move(timer); }
    bool getIsNeedPopTip() const { return state_.needPopTip; }
    void setIsNeedPopTip(bool flag) { state_.needPopTip = flag; }
    bool getIsClimbScene() const { return state_.climbScene; }
    void setClimbScene(bool flag) { state_.climbScene = flag; }
    bool getHasOpenInTime() const { return state_.hasOpenInTime; }
    void setHasOpenInTime(bool flag) { state_.hasOpenInTime = flag; }
    void setArrowState(bool on) { state_.arrowState = on; }
    bool getArrowState() const { return state_.arrowState; }
    const std::vector<PlayerDataValueStruct>& getPlayerRankList() const { return rankList_; }

    // Opens "climbTowerWin"; true when a window came.
    bool openWin();

    // The tip period: a repeating 1 s timer kept here. Each tick counts one
    // and offers the climb tip unless it opened in this period; when the
    // count reaches the table's period length the period ends. Nothing when
    // a period runs already.
    void startTipPeriod();

    // ---- the win flow (the result screen's actions) ----
    void winFlow(int floor);
    // Leaves the tower from the result screen; the button, when given, is retitled.
    void towerExit(engine::Button* button = nullptr);
    // The next floor, or the tower exit on the top floor.
    void nextFloor(int floor, engine::Button* button = nullptr);
    // The result screen's hook once its scroll has landed.
    void countDownHook(int floor, engine::Text& text, engine::Button& exitBtn, engine::Button& nextBtn);
    // Stops the count and the guide's exit.
    void stopTowerTimers();
    bool countRunning() const { return !exitTimer_.isIdle(); }
    bool guideExitPending() const { return !instructionCallBack_.isIdle(); }

    // The result nodes of the tower (not used by its own flow).
    static std::shared_ptr<ClimbVictoryWin> openVicResult(engine::Widget& host);
    static std::shared_ptr<ClimbFailWin> openFailResult(engine::Widget& host);

private:
    friend ModelSingleton;
    ClimbTowerModel() = default;
    struct State {
        bool needPopTip = false;
        bool climbScene = false;
        bool hasOpenInTime = false;
        bool arrowState = false;
    };
    State state_;
    std::optional<int> curLevel_;
    std::optional<int> passLevel_;
    std::optional<bool> isCanClean_;
    std::vector<PlayerDataValueStruct> rankList_;
    std::shared_ptr<Timer> timer_;
    Timer exitTimer_;
    int exitCount_ = 0;
    Callback instructionCallBack_;
    Callback guideEvent_;
};
