// System 134: a family whose feature lies outside the client. Request 1
// carries the argument check; reply 1 is a flag, handed over as the number
// read.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_134(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {U8, U8, U16});
    m.dec(1, {I8});
    m.enc(2).noCheck();
    m.raw(2);
}
