// ActiveStepWin lies outside the client: the activation prompt of an
// advancement line. This stand-in keeps the lines it was asked for and
// shows the placeholder window "activeStepWin" with the line as parameter.
// stand-in: outside
#pragma once

#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"

namespace ActiveStepWin {

inline constexpr const char* kWindowName = winnames::activeStepWin;

inline std::vector<int>& openedLines() {
    static std::vector<int> lines;
    return lines;
}

inline void createTipWin(int line) {
    openedLines().push_back(line);
    UIManager::instance().showWindow(kWindowName, line);
}

}  // namespace ActiveStepWin
