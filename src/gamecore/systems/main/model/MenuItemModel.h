// The system menu model: the red-dot states of the menu buttons. For now it holds the least: its reset; the feature
// completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class MenuItemModel : public ModelSingleton<MenuItemModel> {
public:
    // Reset: forgets the menu buttons' red-dot states. Nothing of it is held yet.
    void fini() {}
    // Re-checks the cultivation button's red dot (on every fight value); no dot is held yet.
    void solveXiuwei() {}

private:
    friend ModelSingleton;
    MenuItemModel() = default;
};
