// The one list of the client's features (gamecore/model/Feature.h) and its
// installation: the application's start-up installs it beside the ports,
// before the first state runs; running it again changes nothing.
#pragma once

#include <vector>

#include "gamecore/model/Feature.h"

namespace assembly {

// Every feature's descriptor, in the order of the list.
const std::vector<const feature::Descriptor*>& featureList();
// Installs the list (feature::install) unless it is installed already.
void installFeatures();
// The window manager's table from the installed features' windows
// (UIManager::installWindowTable), and their start-up steps, once per
// installed list.
void installWindowTable();

}  // namespace assembly
