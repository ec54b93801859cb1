// System 20: the dungeon system as the world needs it, and the treasure
// dungeon's data request.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_20(CatalogueModule& m) {
    using namespace wire;
    m.enc(2);   // leave the dungeon
    m.enc(16);  // the treasure dungeon's data
    m.raw(26);  // dungeon statistics: kind, its text and number, position
}
