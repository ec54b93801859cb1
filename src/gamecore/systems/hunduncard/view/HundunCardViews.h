// What the chaos-card model needs of its windows, to redraw them when a reply
// comes: the card window "HundunCardWin" with its current group page, and the
// activation and star-up window "HundunCardUpstepWin". A window that is not
// open is not asked.
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"

class HundunCardPageView {
public:
    virtual ~HundunCardPageView() = default;
    // Redraws every owned card of the page from the model's list.
    virtual void updateCardInfo() = 0;
    // Redraws one card at the star given; nothing when it is not on the page.
    virtual void updateSingleCardInfo(int cardId, int star) = 0;
};

class HundunCardWindowView {
public:
    static constexpr const char* kWindowName = winnames::HundunCardWin;

    virtual ~HundunCardWindowView() = default;
    virtual HundunCardPageView* getCurrentLayer() const = 0;
    // The tabs' red dots and the window's own chaos-card button.
    virtual void checkRed() = 0;
};

class HundunCardUpstepView {
public:
    static constexpr const char* kWindowName = winnames::HundunCardUpstepWin;

    virtual ~HundunCardUpstepView() = default;
    // Shows the card at the star given.
    virtual void updateStepWin(int cardId, int star) = 0;
};
