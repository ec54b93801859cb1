// System 31: a family whose feature lies outside the client; the fields go by
// type and position. Both requests carry the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_31(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {I32});
    m.dec(1, {I32, STR, STR});
    m.none(2);
    m.enc(3, {I32});
    m.dec(3, {I32, STR});
}
