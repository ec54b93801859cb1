/*
 * Opens or fetches the help window through the window manager and forwards the key to the list
 * call for its rule kind, skipping it when no window comes back.
 */
#include "gamecore/systems/rule/model/rulemodel.h"

#include "common/ui/UIManager.h"
#include "gamecore/systems/rule/view/RuleWin.h"

std::shared_ptr<RuleWin> rulemodel::open() {
    return UIManager::instance().showWindowAs<RuleWin>(RuleWin::kWindowName);
}

void rulemodel::showRuleWin(int key) {
    if (auto win = open()) win->showRuleWin(key);
}

void rulemodel::showActivityRuleWin(int index) {
    if (auto win = open()) win->showActivityRuleWin(index);
}

void rulemodel::showFubenRuleWin(int index) {
    if (auto win = open()) win->showFubenRuleWin(index);
}
