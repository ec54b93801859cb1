// System 28: a second family of title messages, carrying title ids. Nothing
// sends its requests or handles its messages; they are decoded and dropped.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_28(CatalogueModule& m) {
    using namespace wire;
    m.enc(1);
    m.raw(1);
    m.enc(2, {U16});
    m.dec(2, {U16});
    m.enc(3);
    m.dec(3, {U16, U16, I32});
    m.enc(4, {U16, U8});
    m.dec(4, {U16, U8});
    m.enc(5);
    m.raw(5);
    m.dec(6, {I64, U16, U32});
    m.dec(7, {I64, U16});
    m.enc(8, {list(U8, records())});  // count, then that many title id records
    m.raw(8);
    m.raw(9);
}
