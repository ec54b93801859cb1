// The server-merge event container (合服争霸): five possible tabs, each open
// while its stored times hold the server time (both ends included), whatever
// the record's index; its button on the HUD's third row once the hero has
// feature 199's level and a tab is open. The button stays until the reset
// even when every tab has ended; its click then only toasts. The window
// "hefuActivity". Nothing of it starts at the hero's creation.
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventContainerModel.h"

class HeFuActivityModel : public EventContainerModel, public ModelSingleton<HeFuActivityModel> {
public:
    static constexpr const char* kWindowName = winnames::hefuActivity;

    // The level hook.
    void addHeFuActivityBtn();

    static EventContainerParams instanceParams();

private:
    friend ModelSingleton;
    HeFuActivityModel();
};
