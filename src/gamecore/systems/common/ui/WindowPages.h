// Page operations of windows that open on a page chosen by their opener: a
// window with pages implements the interface of the operation it offers, and
// an opener that has just shown the window by name selects the page through
// it. A window without the operation (a stand-in among them) stays on its
// default page.
// Game thread only.
#pragma once

class GUIWindow;

// A window whose pages are chosen by a menu index ("MarryRoleWin", "BringUpWin").
struct MenuClickPages {
    virtual ~MenuClickPages() = default;
    virtual void menuClick(int index) = 0;
};

// A hall of several modes ("kfBossHallWin", "GodEquipHallWin").
struct ChangeModePages {
    virtual ~ChangeModePages() = default;
    virtual void changeMode(int mode) = 0;
};

// A window of layers ("AncientWin").
struct ShowLayerPages {
    virtual ~ShowLayerPages() = default;
    virtual void showLayer(int layer) = 0;
};

// The activity hall's target page ("activityHallWin").
struct TargetPage {
    virtual ~TargetPage() = default;
    virtual void changeToTargetWin() = 0;
};
