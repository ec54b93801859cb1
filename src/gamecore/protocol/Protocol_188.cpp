// System 188: children.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_188(CatalogueModule& m) {
    using namespace wire;
    m.enc(25, {U16, I64, U16, U16, U8});  // the hero's child uses a skill: skill, target handle, x, y, direction
}
