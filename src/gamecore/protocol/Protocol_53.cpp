// System 53: a family whose feature lies outside the client; the fields go by
// type and position. Every request with fields carries the argument check; the
// 64-bit field of 3 is given as decimal text.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_53(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();
    m.raw(1);
    m.enc(2).noCheck();
    m.none(2);
    m.enc(3, {I32, I64}).check({"number", "string"});
    m.raw(3);
    m.enc(4).noCheck();
    m.raw(4);
    m.enc(5).noCheck();
    m.raw(5);
    m.enc(6).noCheck();
    m.raw(6);
    m.none(7);
    m.enc(8, {I32, I32});
    m.dec(8, {I32, I32, I32});
    m.raw(9);
    m.raw(10);
    m.dec(11, {I32});
}
