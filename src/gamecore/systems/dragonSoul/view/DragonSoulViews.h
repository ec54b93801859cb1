// What the dragon-soul model calls on its two windows while they are open:
// the hero's window "dragonSoulWin" and the read-only view of another
// player's dragon souls "dragonSuitWatchWin".
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"

class DragonSoulWinView {
public:
    static constexpr const char* kWindowName = winnames::dragonSoulWin;
    virtual ~DragonSoulWinView() = default;
    // The ten parts, then the two suit skills.
    virtual void upDataEquPanelInfo() = 0;
    // The selected part's panel; nothing while the summary shows.
    virtual void upDataEquAttriPanel() = 0;
    // The summary of everything the dragon souls give.
    virtual void refreshLeftAttri() = 0;
};

class DragonSuitWatchView {
public:
    static constexpr const char* kWindowName = winnames::dragonSuitWatchWin;
    virtual ~DragonSuitWatchView() = default;
    // The ten parts, the two suit skills, then the viewed player's figure.
    virtual void upDataEquPanelInfo() = 0;
    virtual void refreshLeftAttri() = 0;
};
