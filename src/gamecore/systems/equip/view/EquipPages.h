// The page classes of the equipment window, under the class names its tab
// rows give.
#pragma once

#include <map>
#include <string>

#include "gamecore/systems/equip/view/EquipBaseWin.h"

// The window's own page makers by class name.
std::map<std::string, EquipBaseWin::LayerFactory> equipPages();
