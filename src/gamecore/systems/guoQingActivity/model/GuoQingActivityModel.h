// The national-day event container (国庆活动): six possible tabs (the
// cumulative, consecutive and single recharge, the egg smash, the spending
// red bag and the daily group buy), each open while its stored times hold
// the server time, the start allowed up to 3 s ahead of the clock, whatever
// the record's index. Its button "国庆有礼" on the HUD's third row once the
// hero has feature 201's level and a tab is open; the window
// "GuoQingActivityWin".
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventContainerModel.h"

class GuoQingActivityModel : public EventContainerModel, public ModelSingleton<GuoQingActivityModel> {
public:
    static constexpr const char* kWindowName = winnames::GuoQingActivityWin;
    // A start this far ahead of the server clock already opens its tab.
    static constexpr double kStartLead = 3.0;

    // Row ids by name.
    struct MenuType {
        static constexpr int happyRecharge = 1;
        static constexpr int recharge = 2;
        static constexpr int danbichongzhi = 3;
        static constexpr int zadan = 4;
        static constexpr int xiaofeifanli = 5;
        static constexpr int meirituangou = 6;
    };

    // Start-up after the hero's creation: the cumulative and consecutive
    // recharge data are asked for, whether or not a tab is open.
    void init();
    // The level hook: adds the HUD button, or resets the container when
    // nothing is open.
    void showBtn();
    bool isRowOpen(const EventMenuRow& row) const override;

    // Red-dot predicates of the rows (the daily and flower containers use them too).
    static bool checkPonit1() { return false; }
    static bool checkPonit2();
    static bool checkPonit3();
    static bool checkPonit4();
    static bool checkPonit5();

    static EventContainerParams instanceParams();

private:
    friend ModelSingleton;
    GuoQingActivityModel();
};
