// System 20: the dungeon system as the world needs it.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_20(CatalogueModule& m) {
    using namespace wire;
    m.enc(2);    // leave the dungeon
    m.raw(26);   // dungeon statistics: kind, its text and number, position
}
