// What the role information model needs of the decoration window
// "DecorateWin" and the rename window "EditNameWin", to redraw them when a
// reply comes. A window that is not open is not asked.
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"

class DecorateWinView {
public:
    static constexpr const char* kWindowName = winnames::DecorateWin;
    // The tabs, by their number.
    static constexpr int kHeadTab = 1;
    static constexpr int kFrameTab = 2;
    static constexpr int kBubbleTab = 3;

    virtual ~DecorateWinView() = default;
    // Refills the tab's list from the model's show list.
    virtual void refreshTab(int tab) = 0;
};

class EditNameWinView {
public:
    static constexpr const char* kWindowName = winnames::EditNameWin;

    virtual ~EditNameWinView() = default;
    // The rename cooldown still to run, in seconds (0 or less: none).
    virtual void updateNameData(int seconds) = 0;
};
