// System 128: a family whose feature lies outside the client. Request 2
// carries the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_128(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();
    m.raw(1);
    m.enc(2, {U8});
    m.raw(2);
    m.enc(3).noCheck();
}
