// System 32: a family whose feature lies outside the client; the fields go by
// type and position. Every request with fields carries the argument check;
// the 64-bit field of 4 is given as decimal text, and the flag of 8 as a
// boolean, written as one int8.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_32(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();
    m.raw(1);
    m.enc(2).noCheck();
    m.dec(2, {STR});
    m.enc(3, {I32, STR});
    m.enc(4, {U64, I32, I32}).check({"string", "number", "number"});
    m.dec(4, {I32, I32, I32});
    m.enc(5, {I32});
    m.raw(5);
    m.enc(6, {STR, I32});
    m.dec(6, {U64, I32, STR});
    m.enc(7, {I32});
    m.dec(7, {I32, I32, STR, STR});
    m.enc(8, {boolean(), STR});
    m.enc(9).noCheck();
    m.enc(10).noCheck();
    m.dec(10, {U8, U8, I32, STR, U8, I32, U16, U32});
    m.enc(11).noCheck();
    m.dec(11, {U8, U8});
    m.enc(12).noCheck();
    m.dec(12, {U8});
    m.raw(13);
    m.dec(14, {I32, I32});
    m.dec(15, {I32, U64, STR});
    m.raw(16);
    m.none(17);
}
