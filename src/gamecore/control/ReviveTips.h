// The revive prompts the knock-down messages open: the count-down of a
// revive in place and the knock-down prompt naming the killer.
//
// A port (docs/layering.md): the role feature's windows answer, installed at
// start-up.
#pragma once

#include <functional>
#include <string>

#include "common/Port.h"
#include "outside/RichTextHelper.h"

class ReviveTips {
public:
    static inline Port<ReviveTips> port{"ReviveTips"};

    // The count-down prompt; `onRevive` runs when its button is pressed.
    virtual void showCountdown(const std::string& title, std::function<void()> onRevive, int seconds) = 0;
    virtual void showKnockDown(const RichLabel& killer, const std::string& title, int gap, int seconds, int type,
                               int waitFlag) = 0;
    virtual void hideCountdown() = 0;

protected:
    ~ReviveTips() = default;
};
