// The HUD's map corner: the map button and the map name, which open the map
// window; in a dungeon the mini map, in the field the demon-hunt button
// (bright while its feature is open). The frame's operations of the same
// names forward here.
#pragma once

#include <string_view>

#include "gamecore/systems/main/view/HudPart.h"

class HudMapCorner : public HudPart {
public:
    explicit HudMapCorner(MainPanel& hud) : HudPart(hud) {}

    // A construction step: the buttons, the mini map and the demon hunt.
    void initMapPanel();
    void updateMapLayout();
    void setMapName(std::string_view name);
    // The name of the scene (the dungeon's, in a dungeon) the hero stands in
    // now, for a HUD built after the scene's entry; nothing before any entry.
    void showSceneName();
    void fillShown(HudShown& out) const;

private:
    // The mini-map panel, the demon-hunt panel and its button.
    engine::WidgetPtr miniMapPanel_, bossBg_, killBossBtn_;
};
