// The festival event container (欢度新春): eleven possible tabs, open while
// the time service has a record of the tab's setting with index 5; its
// button on the HUD's third row once the hero has feature 200's level; the
// window "FestivalActivityWin".
//
// The festival's reset from showBtn (nothing open at a level message)
// leaves the boss and moon-rabbit reminders running: they test their own
// record. Leaving the scene (fini) stops them too.
// Game thread only.
#pragma once

#include <optional>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventContainerModel.h"

class FestivalActivityModel : public EventContainerModel, public ModelSingleton<FestivalActivityModel> {
public:
    static constexpr const char* kWindowName = winnames::FestivalActivityWin;
    static constexpr int kRecordIndex = 5;

    // Festival start-up after the hero's creation: the boss and moon-rabbit
    // reminders, the lucky-number data (151, 111), whether or not a tab is open.
    void init();
    // The level hook: adds the HUD button, or resets the container when
    // nothing is open.
    void showBtn();
    // Leaving the scene: the container and its sub-models.
    void fini() override;

    // Red-dot predicates of the rows.
    static bool checkPonit1() { return false; }
    static bool checkPonit2();
    static bool checkPonit3();
    static bool checkRedEnvepoePoint();
    static bool checkCollectRed();

    static EventContainerParams instanceParams();

private:
    friend ModelSingleton;
    FestivalActivityModel();
    // The container's own reset, without the reminders.
    void resetContainer();
};
