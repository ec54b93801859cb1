// The one message set of the twin systems 40 and 50.
#pragma once

#include "gamecore/protocol/CatalogueModule.h"

// Writes the rows of the twin family into the module of its system id; each
// system carries its own id in its headers and its dispatch.
void twinFamilyRows(CatalogueModule& m);
