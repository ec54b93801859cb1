// System 24: the PK mode. Only the change of mode has a user.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_24(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {U64, STR});
    m.dec(1, {U64, STR});
    m.enc(2, {U8, U64});
    m.dec(2, {U64, U8, I32});
    m.enc(3, {U8});  // change the PK mode (0, 2 or 3)
    m.dec(3, {U8});
    m.dec(4, {U8, I16});
}
