// System 22: a family whose feature lies outside the client. The 64-bit field
// of request 1 is given as decimal text, and the argument check asks for it.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_22(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {I64}).check({"string"});
    m.raw(1);
    m.dec(2, {I64});
}
