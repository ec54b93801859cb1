// The welfare model (sign-in, online, level and offline rewards). For now it
// holds the least that the client core calls: its registration (handlers
// that only note that a message arrived), its requests and its reset.
// stand-in: 33
#pragma once

#include <optional>

#include "gamecore/model/GameModel.h"
#include "outside/StandInCalls.h"

namespace engine {
class Widget;
}

class FuliModel {
public:
    static FuliModel& instance();

    // A button the player may press (touchable, bright and shown) or not
    // (greyed and untouchable).
    static void setButtonState(engine::Widget& button, bool state);

    FuliModel(const FuliModel&) = delete;
    FuliModel& operator=(const FuliModel&) = delete;

    // Sends (150, 2), the online reward data request.
    void requestGetOnlineData();
    // Registers the handlers of system 150, sub ids 1 to 4, 6, 7, and of
    // system 26, sub ids 119, 120.
    void init_fuli_cc();
    // Asks for the online rewards (150, 2), then the resource retrieval (150, 6).
    void init();
    // Reset: stops the online and repair timers and forgets the open day,
    // online time, sign-in, level award, retrieval, first-login and offline
    // data and the seven-day button. Nothing of it is held yet.
    void fini() {}

    // The role was created in this run (the role creation window sets it
    // when it asks for the creation); kept for the run.
    void setFirstInGame(bool flag) { firstInGame_ = flag; }
    bool isFirstInGame() const { return firstInGame_; }

    // Recomputes the welfare window's red dot (nothing of it is held yet:
    // the call is noted).
    void checkShowRedPoint() { StandInCalls::note("FuliModel::checkShowRedPoint"); }
    // The seven-day login button: an empty operation.
    void showSevenLoginBtn() {}
    // Opens the welfare window on its offline-idle page. The welfare window is
    // not built yet: like a closed feature, it opens nothing.
    void openGuaJiWin() {}

    // The server-open day the server-time reply carries; the game model keeps it.
    void setServerOpenDay(int day) { GameModel::instance().setServerOpenDay(day); }
    // The server-open day (1 on the server's first day); none before the
    // server has sent it.
    std::optional<int> getServerOpenDay() const {
        const int day = GameModel::instance().getServerOpenDay();
        return day > 0 ? std::optional<int>(day) : std::nullopt;
    }

private:
    FuliModel() = default;
    bool firstInGame_ = false;
};
