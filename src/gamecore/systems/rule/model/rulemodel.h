// The entry of the help window: a question-mark button asks for the rules of
// its feature, activity or dungeon, and the window "ruleWin" opens listing
// them. When the window manager gives no window, nothing more happens.
// Game thread only.
#pragma once

#include <memory>

#include "gamecore/model/ModelSingleton.h"

class RuleWin;

class rulemodel : public ModelSingleton<rulemodel> {
public:
    void showRuleWin(int key);
    void showActivityRuleWin(int index);
    void showFubenRuleWin(int index);

private:
    friend ModelSingleton;
    rulemodel() = default;
    static std::shared_ptr<RuleWin> open();
};
