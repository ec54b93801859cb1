/*
 * Takes over the master's treasure quality when there is a master.
 */
#include "gamecore/systems/fabao/view/Fabao.h"

#include "gamecore/entity/player/Avatar.h"

void Fabao::updateQuality() {
    if (auto master = getMaster()) quality_ = master->getFabaoQuality();
}

bool Fabao::attack(int skillId) { return false; }
