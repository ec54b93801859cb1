// The group event container ("520"): the act-type container of record index
// 20 with the one tab "登录有礼" (the login-gift page), its button on the
// HUD's second row under the act type's key and caption once the hero has
// feature 222's level and the tab is open; the window "GroupActivityWin".
// It runs no countdown of its own, so it has no roll-over.
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/flowerActivity/model/ActTypeContainer.h"

class GroupActivityModel : public ActTypeContainerModel, public ModelSingleton<GroupActivityModel> {
public:
    static constexpr const char* kWindowName = winnames::GroupActivityWin;
    static constexpr int kRecordIndex = 20;

    void init();
    // The level hook.
    void FlushMainPanelBtn();

    static EventContainerParams instanceParams();

private:
    friend ModelSingleton;
    GroupActivityModel();
};
