// What the title model needs of the titles window "chenghaoWin", to redraw
// it when a title list comes (the character window's title dot goes through
// RoleWinView). A window that is not open is not asked.
// Game thread only.
#pragma once

#include <optional>

#include "common/ui/WindowNames.h"
#include "gamecore/systems/chenghao/model/ChenghaoEntry.h"

class ChenghaoWinView {
public:
    static constexpr const char* kWindowName = winnames::chenghaoWin;

    virtual ~ChenghaoWinView() = default;
    // The list changed: with the entry an activation brought, that title's
    // row only; without, a full refresh.
    virtual void updateWin(const std::optional<ChenghaoEntry>& activated) = 0;
};
