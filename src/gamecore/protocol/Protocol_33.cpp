// System 33: the magic treasures. Only the choice of the battle treasure has a user.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_33(CatalogueModule& m) {
    using namespace wire;
    m.enc(4, {I16});  // make the treasure of this index the battle treasure
}
