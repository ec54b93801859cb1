// YunYingModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include <functional>
#include <memory>

#include "engine/ui/UiTypes.h"
#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class Timer;
namespace engine {
class Text;
}

class YunYingModel : public ModelSingleton<YunYingModel> {
public:
    // Registers nothing.
    void init_fuli_cc() {}

    // Its first request when the game scene is entered; nothing to send here.
    void requestClothesScore() {}

    // The treasure-bowl event's window lies with the operations model: the
    // opening is noted.
    void openYiYuanJB() { StandInCalls::note("YunYingModel::openYiYuanJB"); }

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {
        stopTimer();
        showHundred_ = false;
        todayTotalCharge_ = 0;
    }

    // Asks for the data of the operations consumption window; nothing to send here: noted.
    void reqConumeWinInfo() { StandInCalls::note("YunYingModel::reqConumeWinInfo"); }

    // The operational events' red dot, their opening by level and the
    // hundred-fold-return button: nothing is held here, the calls are noted.
    void checkShowRedPoint() { StandInCalls::note("YunYingModel::checkShowRedPoint"); }
    void checkIsOpen() { StandInCalls::note("YunYingModel::checkIsOpen"); }
    void showHunderdReturnBtn() { StandInCalls::note("YunYingModel::showHunderdReturnBtn"); }
    // Opens the hundred-fold rebate event's window: noted.
    void OpenHurdredReturn() { StandInCalls::note("YunYingModel::OpenHurdredReturn"); }

    // The server-opening activity's HUD button while it is on the second
    // row; the welfare model forgets it once the opening days are over.
    engine::WidgetPtr _menuIcon;

    // The hundred-fold page's condition: shown while the daily pages' model
    // says a rebate tier is left (settable); the daily container's red dots
    // come from that model itself.
    bool isShowHundred() const { return showHundred_; }
    void setShowHundred(bool show) { showHundred_ = show; }

    // The player's recharge of the current day, in ingots, as the last state
    // that carries it told: the daily first top-up's state (138, 39) and the
    // seven-day recharge's state (152, 20) set it; 0 before either came.
    long long getTodayTotalCharge() const { return todayTotalCharge_; }
    void setTodayTotalCharge(long long ingots) { todayTotalCharge_ = ingots; }

    // The cumulative-recharge and consumption-wheel data: their messages
    // come with their pages (noted).
    void requestHappyCharge() { StandInCalls::note("YunYingModel::requestHappyCharge"); }
    void requestConsumeRound() { StandInCalls::note("YunYingModel::requestConsumeRound"); }

    // The countdown to the server's midnight on `label` for row `menuType`,
    // as the daily container's: without a day count when `isDailyWin` (the
    // model keeps no rows, so it counts no days otherwise either); at
    // midnight `onNextDay` runs. It replaces the one that ran.
    void showLeftTime(const std::shared_ptr<engine::Text>& label, int menuType, bool isDailyWin = false,
                      std::function<void()> onNextDay = {});
    void stopTimer();
    bool countdownRuns() const;

private:
    friend ModelSingleton;
    YunYingModel();
    ~YunYingModel();
    bool showHundred_ = false;
    long long todayTotalCharge_ = 0;
    std::unique_ptr<Timer> countdown_;
};
