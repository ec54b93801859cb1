// System 200: the hero's pet.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_200(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {U16, I64, U16, U16, U8});  // the pet's skill on a target at a map point, direction 0
}
