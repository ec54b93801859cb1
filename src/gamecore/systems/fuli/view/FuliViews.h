// What the welfare model asks of its open windows: the hall "fuliWin"
// (refresh, the online tick, the online tab's dot) and the month box window
// "boxTipsWin" (the claim answered).
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"

class FuliHallViews {
public:
    static constexpr const char* kWindowName = winnames::fuliWin;

    virtual ~FuliHallViews() = default;
    // Refreshes the current page and the tab dots.
    virtual void update(bool isFirst = false) = 0;
    // The online seconds, every second, to every page built so far.
    virtual void onTick(int seconds) = 0;
    // Shows the online tab's dot.
    virtual void showOnlineRedPoint() = 0;
    // Shows tab `id` (its page built on first use).
    virtual void onMenuClick(int id) = 0;
    // Highlights the tab at place `id` of the menu (any place but 1).
    virtual void onSelectFunc(int id) = 0;
};

class BoxTipsViews {
public:
    static constexpr const char* kWindowName = winnames::boxTipsWin;

    virtual ~BoxTipsViews() = default;
    // Greys the claim button and closes the window.
    virtual void onGetSuccess() = 0;
};
