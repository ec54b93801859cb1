// What the head-title model and the menu's cultivation dot need of the open
// head-title window "headTitleWin". A window that is not open is not asked.
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"

class HeadTitleWinView {
public:
    static constexpr const char* kWindowName = winnames::headTitleWin;

    virtual ~HeadTitleWinView() = default;
    // The hero's level changed (an upgrade answer: with the effect).
    virtual void updateHeadTitle(int level, bool isUpdate) = 0;
    // The hero's fight value against the next level's condition.
    virtual void updateFightValue() = 0;
    // The bag's count of the needed item against the next level's condition.
    virtual void updateNumberChange() = 0;
};
