// The daily first top-up (operational activity 14): each day pays one reward
// for the day's first top-up and one for reaching the day's cumulative
// amount. The server sends the day, the cumulative reward's stage and one
// status per reward (0 not reached, 1 claimable, 2 claimed) in its state
// message (138, 39); the model keeps them, rebuilds its HUD button at the end
// of the second row with its red dot, refreshes the open window, and greets
// a hero who has just reached the feature's level with the promotional
// bubble once per hero on this device (preference "FirstTopUp").
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"
#include "gamecore/systems/firsttopup/config/DailyRechargeConf.h"
#include "outside/OperationalActivitiesConfig.h"

namespace native {
class NetPacket;
}

// What the model asks of the open first top-up window.
class FirstTopUpViews {
public:
    virtual ~FirstTopUpViews() = default;
    // A state message arrived: the reward panels and the refresh.
    virtual void stateArrived() = 0;
};

class FirstTopUpModel : public ModelSingleton<FirstTopUpModel> {
public:
    static constexpr int kSys = 138;
    static constexpr int kActivityId = 14;
    static constexpr const char* kButtonName = "每日首充";
    static constexpr const char* kWindowName = winnames::firstTopUpWin;
    // The local record of the heroes greeted by the bubble.
    static constexpr const char* kShownKey = "FirstTopUp";
    static constexpr float kBubbleDelay = 0.5f;
    static constexpr int kBubbleKind = 1;

    // The state record of the last state message.
    struct Data {
        int getWin = 0;
        int getDay = 0;
        std::int32_t getRechange = 0;
        // At least 1.
        int jinjieCount = 1;
    };

    // Registers the handler of the state message (138, 39).
    void init_FirstTopUpModel();

    // The feature-open model's level hook: while activity 14 runs, the HUD
    // button and the state request (138, 40).
    void showBtn();
    void sendUpItemData();
    // Claims the reward of `mode` (1 first top-up, 2 cumulative).
    void sendShowItemsData(int mode);

    // The pop-up question: 1 once per hero on this device and once between
    // two resets, else 0.
    int getshowdata();

    const std::optional<Data>& getData() const { return s_.data; }
    // One status per mode, mode 1 first.
    const std::vector<int>& statuses() const { return s_.statuses; }
    // The status of `mode`; a missing one counts as claimed.
    int status(int mode) const;
    bool bothClaimed() const;
    // The day entry of the state's day, or nothing (before a state, or a day outside the table).
    const dailyrechargeconf::Day* dayEntry() const;
    // The two rewards of the day's entry, first top-up first; empty without one.
    std::vector<const dailyrechargeconf::DayReward*> getDayItems() const;

    const EventHudButton& button() const { return s_.btn; }
    // Takes the button off the row and forgets it.
    void removeBtn();

    // Reset on leaving the scene: the button goes, the pop-up flag clears;
    // the state record stays until the next state message.
    void fini();
    // Back to the program's start.
    void reset();

private:
    friend ModelSingleton;
    FirstTopUpModel() = default;

    void onState(native::NetPacket& p);
    void putButton();

    struct State {
        std::optional<Data> data;
        std::vector<int> statuses;
        EventHudButton btn{EventHudButton::Row::Second, OperationalActivitiesConfig::MEIRISHOUCHONG, kButtonName};
        bool asked = false;
    };
    State s_;
    Callback bubbleDelay_;
};
