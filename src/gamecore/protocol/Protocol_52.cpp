// System 52: a family whose feature lies outside the client; the fields go by
// type and position. Every request with fields carries the argument check; the
// 64-bit fields of 1 and 2 are given as decimal text.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_52(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {U64, I32, I32}).check({"string", "number", "number"});
    m.raw(1);
    m.enc(2, {U64, I32, I32}).check({"string", "number", "number"});
    m.dec(2, {I8, U64, I32, I32});
    m.dec(3, {U64});
    m.enc(4).noCheck();
    m.raw(4);
    m.enc(5, {I8, I8});
    m.dec(5, {I8, I8, I8});
    m.enc(6, {U8, U8, U8});
    m.dec(6, {I8, STR});
}
