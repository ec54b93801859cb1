/*
 * Stores the anger even when no HUD is installed to show it.
 */
#include "gamecore/entity/player/HeroReserves.h"

#include "gamecore/entity/player/HeroHud.h"

void HeroReserves::setAngerValue(std::int64_t v) {
    angerValue_ = v;
    if (auto* hud = HeroHud::port.get()) hud->showAnger(v);
}
