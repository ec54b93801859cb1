// System 54: a family whose feature lies outside the client; the fields go by
// type and position. Every request with fields carries the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_54(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();
    m.raw(1);
    m.enc(2, {I8});
    m.dec(2, {I8, I8, I32, I32});
    m.enc(3, {I8});
    m.dec(3, {I8, I8, STR});
    m.dec(4, {I16});
}
