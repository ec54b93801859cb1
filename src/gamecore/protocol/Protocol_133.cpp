// System 133: a family whose feature lies outside the client; the fields go by
// type and position. Every request with fields carries the argument check;
// the 64-bit fields of 4 and 5 are given as decimal text. Requests 2, 6, 7
// and 8 share one layout.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_133(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {U16, U16, U16});
    m.dec(1, {U64, U16});
    m.enc(2, {U16, U16, U8, U8, U8});
    m.dec(2, {U8, U64, U8});
    m.enc(3).noCheck();
    m.raw(3);
    m.enc(4, {U64}).check({"string"});
    m.dec(4, {U64});
    m.enc(5, {U64, U16}).check({"string", "number"});
    m.dec(5, {U64});
    m.enc(6, {U16, U16, U8, U8, U8});
    m.enc(7, {U16, U16, U8, U8, U8});
    m.enc(8, {U16, U16, U8, U8, U8});
}
