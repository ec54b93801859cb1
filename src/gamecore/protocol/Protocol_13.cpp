// System 13: a family whose feature lies outside the client; the fields go by
// type and position. Every request with fields carries the argument check;
// the 64-bit field of 3 is given as decimal text, and the flag of 2 as a
// boolean, written as one int8. A flag to the client reaches the handler as
// the number read.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_13(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {I32});
    m.dec(1, {I32, STR, U8, U8, U8});
    m.enc(2, {I32, boolean()});
    m.dec(2, {STR});
    m.enc(3, {U64, I32, I32}).check({"string", "number", "number"});
    m.dec(3, {I32, STR, U16});
    m.enc(4, {I32, I32});
    m.dec(4, {I8, I64, I32, I32});
    m.enc(5).noCheck();
    m.raw(5);
    m.enc(6).noCheck();
    m.dec(6, {I8, I32, I32});
    m.enc(7).noCheck();
    m.dec(7, {I32, I32});
    m.enc(8).noCheck();
    m.dec(8, {I8, I8});
    m.none(9);
    m.none(10);
    m.none(11);
    m.none(12);
}
