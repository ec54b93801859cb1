// The popup model: the choices that popups were told not to ask again. For now it holds the least: its reset; the
// feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class PopupModel : public ModelSingleton<PopupModel> {
public:
    // Reset: forgets the choices that popups were told not to ask again. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    PopupModel() = default;
};
