// The HUD's restore-potion button ("restoreDanPanel", drawn at 0.8): the
// potion chosen in the settings with its count from the bag; a tap uses one
// potion, a 2 s hold opens the settings; while the potion cools down its
// sweep darkens the button's background "skillBg_1" and turns away. The
// frame's operations of the same names forward here.
#pragma once

#include <memory>

#include "engine/ui/Widget.h"
#include "gamecore/systems/main/view/HudPart.h"

class Callback;
class SlotSkill;

class HudRestorePotion : public HudPart {
public:
    explicit HudRestorePotion(MainPanel& hud) : HudPart(hud) {}

    // A construction step: the panel takes its scale.
    void initRestoreDan();
    // The button from the settings' choice and the bag's potion state; arms
    // its touches.
    void initDanData();
    // Starts the potion cooldown's sweep for the potion state's cool time,
    // then refreshes the button.
    void useRestoreDan();
    bool isRestoreDanCD() const;
    // The sweep goes.
    void destroy();

private:
    void onRestoreDanTouch(engine::Widget::TouchEventType type);
    // The sweep over "skillBg_1", made once.
    void makeSweep();

    // The chosen potion's count and whether a choice is made.
    int restoreCount_ = 0;
    bool restoreUnset_ = true;
    std::shared_ptr<SlotSkill> slotRestoreBtn_;
    Callback* restoreHold_ = nullptr;
};
