// Systems 40 and 50: two families of one message set, written once here and
// loaded under each system id. Their features lie outside the client; the
// fields go by type and position. Every request with fields carries the
// argument check; the 64-bit fields of 18 and 19 are given as decimal text.
#include "gamecore/protocol/TwinFamilyRows.h"

void twinFamilyRows(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();
    m.raw(1);
    m.enc(4, {I32});
    m.dec(4, {I32});
    m.enc(18, {I64}).check({"string"});
    m.dec(18, {I64});
    m.enc(19, {I64}).check({"string"});
    m.dec(19, {I64});
    m.dec(20, {I32});
    m.dec(21, {I32});
    m.enc(31, {U8});
    m.raw(31);
    m.enc(32).noCheck();
    m.enc(35).noCheck();
    m.dec(35, {I32, I32, I32, I32, U8});
    m.enc(36, {I8});
    m.dec(36, {I8, I32, I32, I32, I32, I32, I32});
    m.enc(40).noCheck();
    m.raw(40);
    m.enc(41, {I32});
    m.raw(41);
    m.enc(42, {U8});
    m.raw(42);
    m.enc(100).noCheck();
    m.raw(100);
    m.enc(101, {I32});
    m.raw(101);
}

void Protocol_40(CatalogueModule& m) {
    twinFamilyRows(m);
}
