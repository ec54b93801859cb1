// The one message set of the three cultivation lines (systems 63, 64 and 65).
#pragma once

#include "gamecore/protocol/CatalogueModule.h"

// Writes the rows of a cultivation line into the module of its system id;
// `decodesReply33`: the line decodes reply 33 as one uint8.
void cultivationLineRows(CatalogueModule& m, bool decodesReply33);
