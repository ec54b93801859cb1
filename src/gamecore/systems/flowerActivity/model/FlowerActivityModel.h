// The flower event container: the act-type container of record indexes 13
// to 15, eighteen possible tabs (most of them pages of other event
// families), its button on the HUD's third row once the hero has feature
// 222's level and a tab is open, its caption the act type's name when the
// button is added and its icon the current act type's at every check; the
// window "FlowerActivityWin".
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/flowerActivity/model/ActTypeContainer.h"

class FlowerActivityModel : public ActTypeContainerModel, public ModelSingleton<FlowerActivityModel> {
public:
    static constexpr const char* kWindowName = winnames::FlowerActivityWin;

    // Builds the rows and the act-type table; starts nothing.
    void init();
    // The level hook.
    void FlushMainPanelBtn();
    // The HUD caption of an act type: its name, or empty without one.
    static std::string captionOf(const ActTypeCfg* cfg);

    static bool checkPonit1() { return false; }

    static EventContainerParams instanceParams();

private:
    friend ModelSingleton;
    FlowerActivityModel();
};
