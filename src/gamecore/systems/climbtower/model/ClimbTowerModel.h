// The tower dungeon model. For now it holds the least: its registration (handlers that only note that a message
// arrived), its reset and the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 23
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "common/helpers/Timer.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/climbtower/config/ClimbTowerConfig.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class ClimbTowerModel : public ModelSingleton<ClimbTowerModel> {
public:
    // Registers the handlers of system 48, sub ids 5, 6, 9, 12. The entry
    // reply (48, 6) (floor, total seconds) reaches the open battle info node;
    // the others only note that they came.
    void initFubenProtocol();
    void onEnterFloor(int floor, std::int64_t seconds);

    // Asks for the tower data: (48, 5).
    void requestPlayerData() { PacketDispatcher::send_protocol(48, 5); }
    // Asks the server for the tower's remaining time: (48, 18).
    void requestAdjustTime() { PacketDispatcher::send_protocol(48, 18); }

    // Reset: stops its tip and exit timers, cancels its guide callback and clears its tower-scene, pop-tip and opened-
    // in-time flags. Nothing of it is held yet.
    void fini() {
        state_ = State{};
        if (timer_) timer_->stop();
        timer_.reset();
    }

    // The floor the hero has reached, -1 before it climbed at all (the
    // tower's messages set it).
    int getCurLevel() const { return state_.curLevel; }
    void setCurLevel(int floor) { state_.curLevel = floor; }
    // The fight value the next floor asks; none past the last floor.
    std::optional<std::int64_t> getCurNeedFightValue() const {
        return ClimbTowerConfig::getNeedFightValue(state_.curLevel + 1);
    }
    // The tip timer: the model holds it while the tip period runs.
    const std::shared_ptr<Timer>& getTimer() const { return timer_; }
    void setTimer(std::shared_ptr<Timer> timer) { timer_ = std::move(timer); }

    // The pending climb tip and the return from the tower, read and cleared
    // by the next world-scene entry.
    bool getIsNeedPopTip() const { return state_.needPopTip; }
    void setIsNeedPopTip(bool flag) { state_.needPopTip = flag; }
    bool getIsClimbScene() const { return state_.climbScene; }
    void setClimbScene(bool flag) { state_.climbScene = flag; }
    // Whether the climb tip opened in the current period.
    bool getHasOpenInTime() const { return state_.hasOpenInTime; }
    void setHasOpenInTime(bool flag) { state_.hasOpenInTime = flag; }

    // Whether the tower window points at the current floor.
    void setArrowState(bool on) { state_.arrowState = on; }
    bool getArrowState() const { return state_.arrowState; }

    // The tip period: a repeating 1 s timer kept here. Each tick counts one
    // and offers the climb tip unless it opened in this period; when the
    // count reaches the table's period length the period ends (count back
    // to 0, the opened flag cleared, the timer stopped and dropped). Nothing
    // when a period runs already.
    void startTipPeriod();

private:
    friend ModelSingleton;
    ClimbTowerModel() = default;
    // What fini forgets.
    struct State {
        bool needPopTip = false;
        bool climbScene = false;
        bool hasOpenInTime = false;
        bool arrowState = false;
        int curLevel = -1;
    };
    State state_;
    std::shared_ptr<Timer> timer_;
};
