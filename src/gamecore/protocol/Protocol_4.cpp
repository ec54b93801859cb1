// System 4: buffs, to the client only (an empty encoder table).
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_4(CatalogueModule& m) {
    m.raw(1);  // a buff added
    m.raw(2);  // a buff removed
    m.raw(3);  // a buff updated
    m.raw(4);  // the hero's buff list
}
