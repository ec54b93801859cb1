// System 44: a family whose feature lies outside the client; the fields go by
// type and position. Every request with fields carries the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_44(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();
    m.dec(1, {I32, I32, I32});
    m.enc(2, {I32});
    m.dec(2, {I32, I32, I32});
    m.enc(3).noCheck();
    m.dec(3, {I32, I32, U8, I32, I32});
    m.enc(4).noCheck();
    m.dec(4, {I32, I32});
    m.enc(5).noCheck();
    m.dec(5, {I32, I32, I32});
    m.enc(6).noCheck();
    m.dec(6, {I32, I32});
    m.enc(7, {I32, I32});
    m.dec(7, {I32, I32});
    m.enc(8, {I32});
    m.raw(8);
    m.raw(9);
    m.dec(10, {I32});
    m.enc(11, {I32, STR});
    m.raw(11);
}
