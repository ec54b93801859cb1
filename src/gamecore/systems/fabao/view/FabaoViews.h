// What the treasure model and controller call on the treasure window
// "fabaoWin" while it is open.
// Game thread only.
#pragma once

#include <optional>

#include "common/ui/WindowNames.h"

class FabaoWinView {
public:
    static constexpr const char* kWindowName = winnames::fabaoWin;
    virtual ~FabaoWinView() = default;
    // Rebuilds every row; `curIdx`, a list position to select.
    virtual void updateList(std::optional<int> curIdx = std::nullopt) = 0;
    // Redraws the three formation slots.
    virtual void updateFazhen() = 0;
};
