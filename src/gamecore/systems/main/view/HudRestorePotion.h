// The HUD's restore-potion button ("restoreDanPanel", drawn at 0.8): the
// potion chosen in the settings with its count from the bag; a tap uses one
// potion, a 2 s hold opens the settings. The frame's operations of the same
// names forward here.
#pragma once

#include "engine/ui/Widget.h"
#include "gamecore/systems/main/view/HudPart.h"

class Callback;

class HudRestorePotion : public HudPart {
public:
    explicit HudRestorePotion(MainPanel& hud) : HudPart(hud) {}

    // A construction step: the panel takes its scale.
    void initRestoreDan();
    // The button from the settings' choice and the bag's potion state; arms
    // its touches.
    void initDanData();
    // Starts the potion cooldown for the potion state's cool time, then
    // refreshes the button.
    void useRestoreDan();
    bool isRestoreDanCD() const;

private:
    void onRestoreDanTouch(engine::Widget::TouchEventType type);

    // The chosen potion's count and whether a choice is made.
    int restoreCount_ = 0;
    bool restoreUnset_ = true;
    Callback* restoreCD_ = nullptr;
    Callback* restoreHold_ = nullptr;
};
