// System 55: a family whose feature lies outside the client; reply 1 and
// request 2 share one field list (five int32, then one int8).
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_55(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();
    m.dec(1, {I32, I32, I32, I32, I32, I8});
    m.enc(2, {I32, I32, I32, I32, I32, I8});
    m.dec(2, {I32});
}
