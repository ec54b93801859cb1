// System 56: a family whose feature lies outside the client; the fields go by
// type and position. Every request carries the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_56(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {I8});
    m.raw(1);
    m.enc(2, {I8});
    m.enc(3, {I8, I32});
    m.dec(3, {I8, I32, I32});
}
