// The advancement tip window "upstepTipWin": shows one pending advancement
// tip. For now the pending tips are a plain list of tip ids that the mount
// and growth features fill once they come; the window shows the one it is
// given.
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "common/ui/GUIWindow.h"

class UpstepTipWin : public GUIWindow {
public:
    using GUIWindow::GUIWindow;

    static constexpr const char* kWindowName = "upstepTipWin";
    static constexpr const char* kLayoutPath = "common/standInWin";

    // The pending advancement tips, oldest first.
    static std::vector<int>& getTipShows() {
        static std::vector<int> tips;
        return tips;
    }
    // Shows the tip.
    void show(int tip) { shown_ = tip; }
    std::optional<int> shownTip() const { return shown_; }

    static void registerWindow();

private:
    std::optional<int> shown_;
};
