// System 143: a family whose feature lies outside the client; the fields go by
// type and position. Every request with fields carries the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_143(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();
    m.raw(1);
    m.enc(2).noCheck();
    m.dec(2, {I32, I32, I32, I32, I32, I32, I32, I32, I32, I32, I32});
    for (int sub = 3; sub <= 6; ++sub) {
        m.enc(sub).noCheck();
        m.raw(sub);
    }
    m.enc(7, {I32, I32});
    m.enc(8, {I32});
    m.enc(9).noCheck();
    m.enc(10).noCheck();
    m.enc(11, {I32, I32});
    for (int sub = 12; sub <= 16; ++sub) m.enc(sub, {I32});
}
