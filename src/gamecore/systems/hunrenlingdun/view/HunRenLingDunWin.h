// The soul blade and spirit shield window "HunRenLingDunWin". For now it is
// an empty window under that name that notes the refreshes of its two
// panels, which the mall asks for after a purchase; the feature completes it.
// Game thread only.
// stand-in: 27
#pragma once

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "outside/StandInCalls.h"

class HunRenLingDunWin : public GUIWindow {
public:
    using GUIWindow::GUIWindow;
    static constexpr const char* kWindowName = "HunRenLingDunWin";
    // An empty layout.
    static constexpr const char* kLayoutPath = "common/standInWin";

    static void registerIfAbsent() {
        auto& ui = UIManager::instance();
        if (!ui.isRegistered(kWindowName)) ui.registerWindow<HunRenLingDunWin>(kWindowName, kLayoutPath);
    }

    // Refresh the soul-blade panel, the spirit-shield panel.
    void FlushPanelHunRen() { StandInCalls::note("HunRenLingDunWin::FlushPanelHunRen"); }
    void FlushPanelLingDun() { StandInCalls::note("HunRenLingDunWin::FlushPanelLingDun"); }
};
