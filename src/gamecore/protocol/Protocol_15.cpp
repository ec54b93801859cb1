// System 15: drops on the ground and loot rolls.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_15(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {I64, U8});  // pick up a drop: handle, kind (always 1)
    m.dec(1, {I64});      // pick-up done
    m.raw(2);             // a new drop on the ground
    m.dec(3, {I64});      // a drop disappears
    m.raw(4);             // loot roll offer
    m.enc(5, {I64, U8});  // roll for loot: handle, choice
    m.raw(5);             // own roll result
    m.raw(6);             // loot won
    m.raw(7);             // roll expired
}
