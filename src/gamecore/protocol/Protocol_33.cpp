// System 33: the magic treasures. Only the feature's open state is read yet.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_33(CatalogueModule& m) {
    using namespace wire;
    m.dec(9, {U8});  // the treasure feature's open state: 1 open, 0 closed
}
