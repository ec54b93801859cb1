// The corner push tips: small tips at the upper right of the screen that
// offer one thing the player can act on now (a new title to activate, full
// experience jade). Used as a singleton: its operations are called on the
// class.
//
// For now no tip can be opened yet, so the title-tip registry stays empty;
// the tips themselves come with the titles and bag features.
//
// Class name: tanchuangTips (the dialog window "TanchuangTips" is another
// class, beside the character panels).
#pragma once

#include <cstddef>

class tanchuangTips {
public:
    tanchuangTips() = delete;

    // Closes every title tip and empties the registry (the jade tip stays).
    static void destroy();
    // The title tips on screen.
    static std::size_t titleTipCount();
};

