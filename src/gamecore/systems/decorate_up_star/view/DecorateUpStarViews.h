// What the decoration star-up model needs of its two windows, to hand them
// the server's answers. A window that is not open is not asked.
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"

class DecorateUpStarWinView {
public:
    static constexpr const char* kWindowName = winnames::DecorateUpStarWin;

    virtual ~DecorateUpStarWinView() = default;
    // A star state of one decoration kind.
    virtual void flushWin(int decorateType, int star, int progress) = 0;
    // Re-reads the owned count of the material.
    virtual void flushItemCount() = 0;
};

class DecorateResolveWinView {
public:
    static constexpr const char* kWindowName = winnames::DecorateResolveWin;

    virtual ~DecorateResolveWinView() = default;
    // Rebuilds the stack list from the bag, nothing chosen.
    virtual void flushWinData() = 0;
    // Recomputes the material total of the chosen stacks.
    virtual void flushJingHuaNum() = 0;
};
