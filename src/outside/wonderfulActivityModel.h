// wonderfulActivityModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "common/Port.h"
#include "gamecore/model/ModelSingleton.h"
#include "outside/GiveGoldModel.h"
#include "outside/LuckyCompassModel.h"
#include "outside/StandInCalls.h"
#include "outside/huoYueYouliModel.h"

#include <memory>
#include <vector>

class Timer;
namespace engine {
class Text;
}

// What the services' red dots read from the features, which lie above them
// (docs/layering.md): the login gift's claimable flag, and the containers
// that borrow the predicates, whose dots are recomputed on request.
class WonderfulRedDots {
public:
    static inline Port<WonderfulRedDots> port{"WonderfulRedDots"};

    // True while the login gift's last state held a claimable row.
    virtual bool loginGiftClaimable() const = 0;
    // The flower and group containers recompute their tabs' and HUD dots.
    virtual void recomputeContainers() = 0;

protected:
    ~WonderfulRedDots() = default;
};

class wonderfulActivityModel : public ModelSingleton<wonderfulActivityModel> {
public:
    // Registers nothing.
    void init_protocol_cc() {}

    // Starts the model after the hero has been created.
    void init() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {
        openServer_ = false;
        stopTimer();
    }

    // True while the event hall is open (closed by default).
    bool hasOpenServer() const { return openServer_; }
    void setOpenServer(bool open) { openServer_ = open; }
    // Opens the event hall on page `index`; the hall lies with the model:
    // the call is noted with the page.
    void openYunYingWin(int index) { StandInCalls::note("wonderfulActivityModel::openYunYingWin", index); }
    // Recomputes the red dots of the containers whose rows borrow the
    // predicates below (the flower and group containers); the wonderful
    // containers' own window is not built. The call is noted.
    void checkShowRedPoint() {
        StandInCalls::note("wonderfulActivityModel::checkShowRedPoint");
        if (auto* dots = WonderfulRedDots::port.get()) dots->recomputeContainers();
    }
    // Red-dot predicates that rows of other containers borrow. The login
    // gift's (1) is the login gift model's claimable flag; the active gift's
    // (8), the festival ingots' (7) and the lucky compass's (9) are their
    // own models', which lie outside and hear no message, so they answer false.
    static bool checkPonit1() {
        const auto* dots = WonderfulRedDots::port.get();
        return dots && dots->loginGiftClaimable();
    }
    static bool checkPonit7() { return GiveGoldModel::instance().checkRedPoint(); }
    static bool checkPonit8() { return huoYueYouliModel::instance().checkRedPoint(); }
    static bool checkPonit9() { return LuckyCompassModel::instance().checkRedPoint(); }
    // Keeps `label` showing the time to the server's midnight for the row
    // a page received last; the containers' rows are not kept here, so no
    // day count. It replaces the one that ran. Its window is not built.
    void showLeftTime(const std::shared_ptr<engine::Text>& label, int curIndex);
    void stopTimer();
    bool countdownRuns() const;

private:
    friend ModelSingleton;
    wonderfulActivityModel();
    ~wonderfulActivityModel();
    bool openServer_ = false;
    std::unique_ptr<Timer> countdown_;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void FlushMainPanelBtn() { StandInCalls::note("wonderfulActivityModel::FlushMainPanelBtn"); }
};
