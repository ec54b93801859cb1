// What the title model needs of the windows that show titles, to redraw them
// when a title list comes: the titles window "chenghaoWin" and the title
// button's dot of the character window "roleWin". A window that is not open
// is not asked.
// Game thread only.
#pragma once

#include <optional>

#include "gamecore/systems/chenghao/model/ChenghaoEntry.h"

class ChenghaoWinView {
public:
    static constexpr const char* kWindowName = "chenghaoWin";

    virtual ~ChenghaoWinView() = default;
    // The list changed: with the entry an activation brought, that title's
    // row only; without, a full refresh.
    virtual void updateWin(const std::optional<ChenghaoEntry>& activated) = 0;
};

class RoleWinTitleDot {
public:
    static constexpr const char* kWindowName = "roleWin";

    virtual ~RoleWinTitleDot() = default;
    // Puts the title model's red dot on the window's title button.
    virtual void updateXiangqianNotice() = 0;
};
